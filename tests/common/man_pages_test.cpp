// The manual pages of the five programs render with man -l, with no
// warning from the formatter, and each names its program.
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/test_drive.h"

namespace melvo::testing {
namespace {

// What a shell command printed (standard error included) and its status.
std::pair<std::string, int> output(const std::string& command) {
  std::string text;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {"", -1};
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  return {text, pclose(pipe)};
}

TEST(ManPages, EachRendersWithManL) {
  if (output("command -v man").second != 0) GTEST_SKIP() << "man is not installed";
  for (const char* page : {"melvo", "katlog", "varex", "tweakr", "melvo-catalog"}) {
    std::string file = sourceDir() + "/man/" + page + ".1";
    auto [text, status] = output("MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings -l '" + file + "'");
    EXPECT_EQ(status, 0) << page;
    EXPECT_NE(text.find("NAME"), std::string::npos) << page;
    std::string title = std::string(page) + "(1)";
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(text.rfind(title, 0), 0u) << page << "\n" << text.substr(0, 400);
    EXPECT_EQ(text.find("warning"), std::string::npos) << page << "\n" << text.substr(0, 400);
    EXPECT_NE(text.find("SEE ALSO"), std::string::npos) << page;
  }
  // Quotes inside a formatted line come out as quotes.
  std::string file = sourceDir() + "/man/melvo-catalog.1";
  EXPECT_NE(output("MANWIDTH=80 man -l '" + file + "'").first.find("{\"format\": \"melvo-catalog\", \"version\": 1"),
            std::string::npos);
}

}  // namespace
}  // namespace melvo::testing
