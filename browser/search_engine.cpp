#include "browser/search_engine.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "browser/search_scanner.h"
#include "catalog/block_body.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/text_search.h"
#include "platform/platform.h"

namespace melvo::browser {
namespace {

enum class FileEnd { Read, Full };

bool contains(std::string_view text, std::string_view part) {
  return text.size() >= part.size() &&
         ::memmem(text.data(), text.size(), part.data(), part.size()) != nullptr;
}

// Where the needle occurs in a letter file. Every field the searches match
// is a run of the file's bytes that holds the needle (unless NUL bytes were
// dropped from it), so a file without it holds no match, and a block that
// ends before its next place need not be read field by field.
class Hits {
 public:
  Hits(std::string_view text, std::string_view needle)
      : text_(text), needle_(needle),
        everywhere_(needle.empty() || std::memchr(text.data(), '\0', text.size()) != nullptr),
        next_(everywhere_ ? 0 : findText(text, needle)) {}

  bool any() const { return next_ != std::string_view::npos; }
  // The first place at or after `pos`; `pos` itself when any may match.
  size_t from(size_t pos) {
    if (everywhere_) return pos;
    if (next_ < pos) next_ = findText(text_, needle_, pos);
    return next_;
  }
  // Whether a field read from the text may hold `size` bytes from a place.
  bool mayHold(std::string_view field, size_t size) {
    if (everywhere_) return true;
    size_t begin = static_cast<size_t>(field.data() - text_.data());
    size_t at = from(begin);
    return at != std::string_view::npos && at + size <= begin + field.size();
  }

 private:
  std::string_view text_, needle_;
  bool everywhere_;
  size_t next_;
};

// Passes the rest of the block when no place of the needle is in it.
bool passBlock(FieldScanner& in, Hits& hits) { return in.skipBlockBefore(hits.from(in.position())); }

// Reads the letter files in table order. The keyword search checks the
// keyboard as soon as a file is open, the other two after reading it. A
// file that cannot be read is passed over like an empty one. A file
// without `inFile` holds no match; the blocks are read at the places of
// `needle`, which every matching field holds.
SearchEnd eachLetterFile(Platform& platform, const std::string& filesPath, const LetterTable& letters,
                         const SearchHooks& hooks, std::string_view inFile, std::string_view needle,
                         bool checkFirst, const std::function<FileEnd(FieldScanner&, Hits&)>& readBlocks) {
  auto stop = [&] { return hooks.stopRequested && hooks.stopRequested(); };
  for (int f = 0; f <= letters.lastLetter; ++f) {
    std::optional<std::string> bytes = platform.readFile(filePath(filesPath, letters.slots[f].name));
    if (hooks.opened) hooks.opened(f);
    if (checkFirst && stop()) return SearchEnd::Stopped;
    if (bytes) {
      FieldScanner in(*bytes);
      Hits hits(in.text(), needle);
      bool holds = hits.any() || (inFile != needle && Hits(in.text(), inFile).any());
      if (holds && readBlocks(in, hits) == FileEnd::Full) return SearchEnd::Full;
    }
    if (!checkFirst && stop()) return SearchEnd::Stopped;
  }
  return SearchEnd::Done;
}

// Writes the next entry unless the store already holds `limit`.
bool append(ResultStore& results, SearchResult entry, int limit) {
  if (results.last + 1 >= limit) return false;
  results.entries[++results.last] = std::move(entry);
  return true;
}

// A read that runs out of text ends the file; what it found stays.
FileEnd songFile(FieldScanner& in, std::string_view songName, Hits& hits, ResultStore& results) {
  std::string mainName, secondPart;
  std::string_view title, number;
  for (int block = 0; block < kMaxArtistsPerLetter; ++block) {
    if (!in.header(mainName, secondPart)) return FileEnd::Read;
    if (passBlock(in, hits)) {
      if (in.atEnd()) return FileEnd::Read;
      continue;
    }
    for (int i = 0; i < kMaxSongs; ++i) {
      if (!in.songLine(title, number)) {
        if (!in.field(title)) return FileEnd::Read;
        if (isAlbumMarker(title)) break;
        if (!in.field(number)) return FileEnd::Read;
      }
      if (title == songName) append(results, SearchResult{mainName, secondPart, {}, 0}, kResultCapacity);
    }
    do {
      if (!in.plainLine(title) && !in.field(title)) return FileEnd::Read;
    } while (!title.empty());
    if (in.atEnd()) return FileEnd::Read;
  }
  return FileEnd::Read;
}

struct ScratchSong {
  std::string_view title;
  std::string copy;  // holds the title when it could not stay a view
  int16_t album = 0;
};

FileEnd albumFile(FieldScanner& in, std::string_view albumName, Hits& hits, ResultStore& results,
                  std::array<ScratchSong, kMaxSongs>& songs) {
  std::string mainName, secondPart;
  std::string_view text;
  for (int block = 0; block < kMaxArtistsPerLetter && !in.atEnd(); ++block) {
    if (!in.header(mainName, secondPart)) return FileEnd::Read;
    if (passBlock(in, hits)) continue;
    int count = 0;
    bool marker = false;
    while (count < kMaxSongs) {
      ScratchSong& song = songs[count];
      std::string_view number;
      if (in.songLine(song.title, number)) {
        song.album = parseInteger(number);
        ++count;
        continue;
      }
      if (!in.field(text)) return FileEnd::Read;
      if (isAlbumMarker(text)) {
        marker = true;
        break;
      }
      song.title = text;
      if (in.lastFieldCopied()) {
        song.copy = text;
        song.title = song.copy;
      }
      if (!in.integerField(song.album)) return FileEnd::Read;
      ++count;
    }
    if (!marker && !in.field(text)) return FileEnd::Read;
    for (int album = 0;; ++album) {
      if (!in.plainLine(text) && !in.field(text)) return FileEnd::Read;
      if (text.empty()) break;
      if (text != albumName) continue;
      for (int i = 0; i < count; ++i) {
        if (songs[i].album != album || songs[i].title.empty()) continue;
        SearchResult entry{mainName, secondPart, std::string(songs[i].title), 0};
        if (!append(results, std::move(entry), kResultLimit)) return FileEnd::Full;
      }
    }
  }
  return FileEnd::Read;
}

// The keyword store: the entry is written even when 500 are held (past
// `last`), and then the search ends.
bool addMatch(ResultStore& results, const std::string& tag, std::string_view text, int kind) {
  results.entries[results.last + 1] = SearchResult{tag, {}, std::string(text), kind};
  if (results.last + 1 >= kResultLimit) return false;
  ++results.last;
  return true;
}

bool albumListed(const ResultStore& results, std::string_view title) {
  for (int i = 0; i <= results.last; ++i)
    if (results.entries[i].kind == kAlbumMatch && results.entries[i].title == title) return true;
  return false;
}

// The display name is always compared; the titles where the keyword is.
FileEnd keywordFile(FieldScanner& in, std::string_view keyword, Hits& hits, ResultStore& results) {
  std::string mainName, secondPart;
  std::string_view text, number;
  auto holds = [&](std::string_view field) {
    return hits.mayHold(field, keyword.size()) && contains(field, keyword);
  };
  while (!in.atEnd()) {
    if (!in.header(mainName, secondPart)) return FileEnd::Read;
    std::string shown = displayName(mainName, secondPart);
    if (contains(shown, keyword) && !addMatch(results, "(Artist)", shown, kArtistMatch))
      return FileEnd::Full;
    if (passBlock(in, hits)) continue;
    for (;;) {
      bool whole = in.songLine(text, number);
      if (!whole) {
        if (!in.field(text)) return FileEnd::Read;
        if (isAlbumMarker(text)) break;
      }
      if (holds(text) && !addMatch(results, "(Song) " + shown, text, kSongMatch)) return FileEnd::Full;
      int16_t ignored = 0;
      if (!whole && !in.integerField(ignored)) return FileEnd::Read;
    }
    for (;;) {
      if (!in.plainLine(text) && !in.field(text)) return FileEnd::Read;
      if (text.empty()) break;
      if (holds(text) && !albumListed(results, text) && !addMatch(results, "(Album)", text, kAlbumMatch))
        return FileEnd::Full;
    }
  }
  return FileEnd::Read;
}

}  // namespace

SearchEnd findArtistsBySong(Platform& platform, const std::string& filesPath,
                            const LetterTable& letters, const std::string& songName,
                            ResultStore& results, const SearchHooks& hooks) {
  results.clear();
  return eachLetterFile(platform, filesPath, letters, hooks, songName, songName, false,
                        [&](FieldScanner& in, Hits& hits) { return songFile(in, songName, hits, results); });
}

SearchEnd findSongsByAlbum(Platform& platform, const std::string& filesPath,
                           const LetterTable& letters, const std::string& albumName,
                           ResultStore& results, const SearchHooks& hooks) {
  results.clear();
  std::array<ScratchSong, kMaxSongs> songs;
  return eachLetterFile(platform, filesPath, letters, hooks, albumName, albumName, false,
                        [&](FieldScanner& in, Hits& hits) {
                          return albumFile(in, albumName, hits, results, songs);
                        });
}

SearchEnd findKeyword(Platform& platform, const std::string& filesPath, const LetterTable& letters,
                      const std::string& keyword, ResultStore& results, const SearchHooks& hooks) {
  results.clear();
  // A display name is no run of the file's bytes: a match that spans its
  // blank holds the keyword's text before its first blank. Song and album
  // titles hold the whole keyword.
  std::string_view beforeBlank = std::string_view(keyword).substr(0, keyword.find(' '));
  return eachLetterFile(platform, filesPath, letters, hooks, beforeBlank, keyword, true,
                        [&](FieldScanner& in, Hits& hits) { return keywordFile(in, keyword, hits, results); });
}

}  // namespace melvo::browser
