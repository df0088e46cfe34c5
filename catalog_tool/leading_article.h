#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace melvo {

// Splits a leading English article off an upper-cased name: "THE BEATLES" gives main "BEATLES", second "THE".
struct ArticleSplit { std::string main; std::string second; };
std::optional<ArticleSplit> splitLeadingArticle(std::string_view upperName);

}  // namespace melvo
