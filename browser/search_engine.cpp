#include "browser/search_engine.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "browser/search_scanner.h"
#include "common/letter_files.h"
#include "platform/platform.h"

namespace melvo::browser {
namespace {

enum class FileEnd { Read, Full };

// Every field the searches match is a run of the file's bytes unless NUL
// bytes were dropped from it, so a file without the needle and without NUL
// holds no match and need not be parsed.
bool mayHold(const std::string& bytes, std::string_view needle) {
  if (needle.empty() || std::memchr(bytes.data(), '\0', bytes.size())) return true;
  return ::memmem(bytes.data(), bytes.size(), needle.data(), needle.size()) != nullptr;
}

bool contains(std::string_view text, std::string_view part) {
  return text.size() >= part.size() &&
         ::memmem(text.data(), text.size(), part.data(), part.size()) != nullptr;
}

// Reads the letter files in table order. The keyword search checks the
// keyboard as soon as a file is open, the other two after reading it. A
// file that cannot be read is passed over like an empty one.
SearchEnd eachLetterFile(Platform& platform, const std::string& filesPath, const LetterTable& letters,
                         const SearchHooks& hooks, std::string_view needle, bool checkFirst,
                         const std::function<FileEnd(FieldScanner&)>& readBlocks) {
  auto stop = [&] { return hooks.stopRequested && hooks.stopRequested(); };
  for (int f = 0; f <= letters.lastLetter; ++f) {
    std::optional<std::string> bytes = platform.readFile(filePath(filesPath, letters.slots[f].name));
    if (hooks.opened) hooks.opened(f);
    if (checkFirst && stop()) return SearchEnd::Stopped;
    if (bytes && mayHold(*bytes, needle)) {
      FieldScanner in(*bytes);
      if (readBlocks(in) == FileEnd::Full) return SearchEnd::Full;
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
FileEnd songFile(FieldScanner& in, std::string_view songName, ResultStore& results) {
  std::string mainName, secondPart;
  std::string_view title, number;
  for (int block = 0; block < kMaxArtistsPerLetter; ++block) {
    if (!in.header(mainName, secondPart)) return FileEnd::Read;
    for (int i = 0; i < kMaxSongs; ++i) {
      if (!in.field(title)) return FileEnd::Read;
      if (title == kAlbumMarker) break;
      bool match = title == songName;
      if (!in.field(number)) return FileEnd::Read;
      if (match) append(results, SearchResult{mainName, secondPart, {}, 0}, kResultCapacity);
    }
    do {
      if (!in.field(title)) return FileEnd::Read;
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

FileEnd albumFile(FieldScanner& in, std::string_view albumName, ResultStore& results,
                  std::array<ScratchSong, kMaxSongs>& songs) {
  std::string mainName, secondPart;
  std::string_view text;
  for (int block = 0; block < kMaxArtistsPerLetter && !in.atEnd(); ++block) {
    if (!in.header(mainName, secondPart)) return FileEnd::Read;
    int count = 0;
    bool marker = false;
    while (count < kMaxSongs) {
      if (!in.field(text)) return FileEnd::Read;
      if (text == kAlbumMarker) {
        marker = true;
        break;
      }
      ScratchSong& song = songs[count];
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
      if (!in.field(text)) return FileEnd::Read;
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

FileEnd keywordFile(FieldScanner& in, std::string_view keyword, ResultStore& results) {
  std::string mainName, secondPart;
  std::string_view text;
  while (!in.atEnd()) {
    if (!in.header(mainName, secondPart)) return FileEnd::Read;
    std::string shown = displayName(mainName, secondPart);
    if (contains(shown, keyword) && !addMatch(results, "(Artist)", shown, kArtistMatch))
      return FileEnd::Full;
    for (;;) {
      if (!in.field(text)) return FileEnd::Read;
      if (text == kAlbumMarker) break;
      if (contains(text, keyword) && !addMatch(results, "(Song) " + shown, text, kSongMatch))
        return FileEnd::Full;
      int16_t ignored = 0;
      if (!in.integerField(ignored)) return FileEnd::Read;
    }
    for (;;) {
      if (!in.field(text)) return FileEnd::Read;
      if (text.empty()) break;
      if (contains(text, keyword) && !albumListed(results, text) &&
          !addMatch(results, "(Album)", text, kAlbumMatch))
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
  return eachLetterFile(platform, filesPath, letters, hooks, songName, false,
                        [&](FieldScanner& in) { return songFile(in, songName, results); });
}

SearchEnd findSongsByAlbum(Platform& platform, const std::string& filesPath,
                           const LetterTable& letters, const std::string& albumName,
                           ResultStore& results, const SearchHooks& hooks) {
  results.clear();
  std::array<ScratchSong, kMaxSongs> songs;
  return eachLetterFile(platform, filesPath, letters, hooks, albumName, false,
                        [&](FieldScanner& in) { return albumFile(in, albumName, results, songs); });
}

SearchEnd findKeyword(Platform& platform, const std::string& filesPath, const LetterTable& letters,
                      const std::string& keyword, ResultStore& results, const SearchHooks& hooks) {
  results.clear();
  // A match that spans the blank of a display name holds the keyword's
  // text before its first blank.
  std::string_view needle = std::string_view(keyword).substr(0, keyword.find(' '));
  return eachLetterFile(platform, filesPath, letters, hooks, needle, true,
                        [&](FieldScanner& in) { return keywordFile(in, keyword, results); });
}

}  // namespace melvo::browser
