// The tool's output as a terminal may show it: its messages quote catalog
// text, file names and input byte for byte, and a control byte among them
// would act on the terminal (set its title, its colours, leave its
// alternate screen). Everything written passes here: line ends (LF, CR LF)
// and valid UTF-8 go through unchanged, every other control byte (00h-1Fh,
// 7Fh), a C1 control (U+0080-U+009F) and a byte that is no UTF-8 are
// written as \xNN.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace melvo {

// `text` as the output shows it, for a whole text at once.
std::string visibleText(std::string_view text);

class VisibleOutput : private std::streambuf {
 public:
  explicit VisibleOutput(std::ostream& target);
  // What is held back (the start of a character, a CR) is written as it
  // stands.
  ~VisibleOutput() override;
  VisibleOutput(const VisibleOutput&) = delete;
  VisibleOutput& operator=(const VisibleOutput&) = delete;

  std::ostream& stream() { return stream_; }

 private:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

  std::ostream& target_;
  std::ostream stream_;
  // Bytes whose meaning the next byte decides: a character begun, a CR.
  std::string held_;
};

}  // namespace melvo
