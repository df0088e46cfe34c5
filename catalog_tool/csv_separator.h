// The field separator of a spreadsheet's CSV: a comma, or where the
// decimal mark is a comma a semicolon, or a tab.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace melvo {

// The separator the header line uses most (outside quotes); a comma when
// it holds none of them.
char headerSeparator(std::string_view text);

// The separator a --delimiter value names: ",", ";", "tab" or a tab.
std::optional<char> namedSeparator(const std::string& name);

}  // namespace melvo
