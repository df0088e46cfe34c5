/*
 * Splits THE, A or AN off the front of an upper-cased name, dropping the blanks around the rest; a
 * name without one gives nullopt.
 */
#include "catalog_tool/leading_article.h"

namespace melvo {

std::optional<ArticleSplit> splitLeadingArticle(std::string_view upperName) {
  for (std::string_view article : {"THE", "A", "AN"}) {
    // The blank required after the article keeps "ANNA" whole.
    if (upperName.size() < article.size() + 2 || upperName.substr(0, article.size()) != article ||
        upperName[article.size()] != ' ')
      continue;
    std::string_view rest = upperName.substr(article.size() + 1);
    size_t first = rest.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    rest = rest.substr(first, rest.find_last_not_of(' ') - first + 1);
    return ArticleSplit{std::string(rest), std::string(article)};
  }
  return std::nullopt;
}

}  // namespace melvo
