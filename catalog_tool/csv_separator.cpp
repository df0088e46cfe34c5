/*
 * Settles which character splits a CSV's fields, either by counting candidates in its first record
 * or from a given name.
 */
#include "catalog_tool/csv_separator.h"

namespace melvo {

char headerSeparator(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int commas = 0, semicolons = 0, tabs = 0;
  bool quoted = false;
  for (char c : text) {
    // A doubled quote flips this twice, so quoted line ends don't stop the count.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    commas += c == ',';
    semicolons += c == ';';
    tabs += c == '\t';
  }
  // Ties go to the comma, then the semicolon: 2 semicolons and 2 tabs without commas give ';'.
  if (semicolons > commas && semicolons >= tabs) return ';';
  if (tabs > commas && tabs > semicolons) return '\t';
  return ',';
}

std::optional<char> namedSeparator(const std::string& name) {
  if (name == "," || name == ";" || name == "\t") return name[0];
  if (name == "tab") return '\t';
  return std::nullopt;
}

}  // namespace melvo
