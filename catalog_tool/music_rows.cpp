#include "catalog_tool/music_rows.h"

#include "catalog_tool/leading_article.h"
#include "catalog/text_rules.h"

namespace melvo {
namespace {

std::string trimmed(std::string_view text) { return std::string(withoutEndBlanks(text)); }

// The name `up` folders above the file ("" at the root).
std::string folderName(const std::string& path, int up) {
  size_t end = path.size();
  for (int i = 0; i <= up; ++i) {
    size_t slash = path.rfind('/', end == 0 ? 0 : end - 1);
    if (slash == std::string::npos || slash == 0) return "";
    end = slash;
  }
  size_t begin = path.rfind('/', end - 1);
  return path.substr(begin + 1, end - begin - 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The article rule needs upper case; only ASCII letters are raised here,
// so the UTF-8 of other letters is kept for the import's own rules.
std::string asciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

std::string titleFromFileName(const std::string& name) {
  std::string title = name;
  size_t dot = title.rfind('.');
  if (dot != std::string::npos && dot > 0) title.resize(dot);
  // "07 ", "07. ", "07 - ", "1-07 " (disc and track)
  size_t pos = 0;
  while (pos < title.size() && isDigit(title[pos])) ++pos;
  if (pos > 0 && pos + 1 < title.size() && (title[pos] == '-' || title[pos] == '.') && isDigit(title[pos + 1])) {
    ++pos;
    while (pos < title.size() && isDigit(title[pos])) ++pos;
  }
  size_t rest = pos;
  while (rest < title.size() && (title[rest] == ' ' || title[rest] == '.' || title[rest] == '-' || title[rest] == '_'))
    ++rest;
  // A name that is only a number stays one.
  if (pos > 0 && rest > pos && rest < title.size()) title.erase(0, rest);
  return trimmed(title);
}

std::string musicRow(const MusicTags& tags, const std::string& treePath, bool fromFolders, ImportRow& row) {
  std::string title = trimmed(tags.title);
  std::string album = trimmed(tags.album);
  std::string artist = trimmed(tags.artist);
  // The album artist stands for a track artist left out, unless it names
  // no one ("Various Artists" on a compilation).
  if (artist.empty() && !tags.compilation) artist = trimmed(tags.albumArtist);
  if (fromFolders) {
    if (title.empty()) title = titleFromFileName(treePath.substr(treePath.rfind('/') + 1));
    if (album.empty()) album = trimmed(folderName(treePath, 0));
    if (artist.empty()) artist = trimmed(folderName(treePath, 1));
  }
  if (title.empty()) return "no title tag";
  if (artist.empty()) return "no artist tag";
  if (album.empty()) return "no album tag";
  row.song = std::move(title);
  row.album = std::move(album);
  row.secondPart.clear();
  // "BEATLES, THE" as the other imports take it; else "THE BEATLES" gives
  // its article as the second part.
  row.mainName = std::move(artist);
  splitArtistName(row.mainName, row.secondPart);
  if (row.secondPart.empty()) {
    if (std::optional<ArticleSplit> split = splitLeadingArticle(asciiUpper(row.mainName))) {
      row.mainName = std::move(split->main);
      row.secondPart = std::move(split->second);
    }
  }
  return "";
}

}  // namespace melvo
