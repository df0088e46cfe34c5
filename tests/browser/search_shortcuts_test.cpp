// The searches read usual lines and whole blocks by shortcuts; they must
// find exactly what the suite's readers find field by field. Letter files
// of usual blocks with random damage (stray commas, quotes, NUL, tabs,
// blanks, CR-only and LF-only line ends, lost markers and end lines) are
// searched by the engine and by the plain algorithm over FieldReader.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "browser/search_engine.h"
#include "catalog/block_body.h"
#include "catalog/field_reader.h"
#include "catalog/letter_reading.h"
#include "platform/scripted_platform.h"

namespace melvo::browser {
namespace {

// DFE names one letter file; the letter file holds the test's bytes.
struct OneFilePlatform : ScriptedPlatform {
  OneFilePlatform() : ScriptedPlatform("/nonexistent") {}
  std::optional<std::string> readFile(const std::string& path) override {
    if (path.size() >= 3 && path.compare(path.size() - 3, 3, "dfe") == 0) return std::string("A\r\n");
    return bytes;
  }
  std::string bytes;
};

using Found = std::vector<std::string>;

void add(Found& found, const std::string& text, size_t limit) {
  if (found.size() < limit) found.push_back(text);
}

// Artists by song, field by field.
Found plainBySong(const std::string& bytes, const std::string& name) {
  Found found;
  FieldReader in(bytes);
  for (int block = 0; block < kMaxArtistsPerLetter; ++block) {
    std::optional<BlockHeader> header = readHeader(in);
    if (!header) return found;
    for (int i = 0; i < kMaxSongs; ++i) {
      std::optional<std::string> title = in.readField();
      if (!title) return found;
      if (isAlbumMarker(*title)) break;
      if (!in.readField()) return found;
      if (*title == name) add(found, header->mainName + "|" + header->secondPart, kResultCapacity);
    }
    for (;;) {
      std::optional<std::string> album = in.readField();
      if (!album) return found;
      if (album->empty()) break;
    }
    if (in.atEnd()) return found;
  }
  return found;
}

// Songs by album, field by field; a 501st song ends the search.
Found plainByAlbum(const std::string& bytes, const std::string& name) {
  Found found;
  FieldReader in(bytes);
  for (int block = 0; block < kMaxArtistsPerLetter && !in.atEnd(); ++block) {
    std::optional<BlockHeader> header = readHeader(in);
    if (!header) return found;
    std::vector<std::pair<std::string, int>> songs;
    bool marker = false;
    while (songs.size() < static_cast<size_t>(kMaxSongs)) {
      std::optional<std::string> title = in.readField();
      if (!title) return found;
      if (isAlbumMarker(*title)) {
        marker = true;
        break;
      }
      std::optional<int16_t> number = in.readIntegerField();
      if (!number) return found;
      songs.emplace_back(*title, *number);
    }
    if (!marker && !in.readField()) return found;
    for (int album = 0;; ++album) {
      std::optional<std::string> title = in.readField();
      if (!title) return found;
      if (title->empty()) break;
      if (*title != name) continue;
      for (const auto& [song, number] : songs) {
        if (number != album || song.empty()) continue;
        if (found.size() == static_cast<size_t>(kResultLimit)) return found;
        found.push_back(header->mainName + "|" + header->secondPart + "|" + song);
      }
    }
  }
  return found;
}

// The keyword search, field by field.
Found plainKeyword(const std::string& bytes, const std::string& keyword) {
  Found found;
  std::vector<std::string> albums;
  FieldReader in(bytes);
  auto holds = [&](const std::string& text) { return text.find(keyword) != std::string::npos; };
  while (!in.atEnd()) {
    std::optional<BlockHeader> header = readHeader(in);
    if (!header) return found;
    std::string shown = displayName(header->mainName, header->secondPart);
    if (holds(shown)) found.push_back("(Artist)|" + shown);
    for (;;) {
      std::optional<std::string> title = in.readField();
      if (!title) return found;
      if (isAlbumMarker(*title)) break;
      if (holds(*title)) found.push_back("(Song) " + shown + "|" + *title);
      if (!in.readIntegerField()) return found;
    }
    for (;;) {
      std::optional<std::string> title = in.readField();
      if (!title) return found;
      if (title->empty()) break;
      if (holds(*title) && std::find(albums.begin(), albums.end(), *title) == albums.end()) {
        albums.push_back(*title);
        found.push_back("(Album)|" + *title);
      }
    }
    if (found.size() >= static_cast<size_t>(kResultLimit)) break;
  }
  if (found.size() > static_cast<size_t>(kResultLimit)) found.resize(kResultLimit);
  return found;
}

std::string word(std::mt19937& random, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>('A' + random() % 4);
  return text;
}

// Stray bytes that the readers take otherwise than the shortcuts, here
// and there.
std::string damaged(std::mt19937& random, std::string text) {
  const std::string odd = std::string(",\" \t\r\n*1") + '\0';
  int damage = static_cast<int>(random() % 6);
  for (int d = 0; d < damage && !text.empty(); ++d) {
    size_t at = random() % text.size();
    switch (random() % 3) {
      case 0:
        text[at] = odd[random() % odd.size()];
        break;
      case 1:
        text.insert(at, 1, odd[random() % odd.size()]);
        break;
      default:
        text.erase(at, 1 + random() % 8);
    }
  }
  return text;
}

// Usual blocks, long enough for the shortcuts, then damaged here and there.
std::string letterFile(std::mt19937& random) {
  const char* ends[] = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
  std::string end = ends[random() % 5];
  std::string text;
  int blocks = 1 + static_cast<int>(random() % 6);
  for (int b = 0; b < blocks; ++b) {
    text += word(random, 3) + ", " + (random() % 3 ? word(random, 2) : "") + end;
    int songs = static_cast<int>(random() % 30);
    for (int s = 0; s < songs; ++s)
      text += "S " + word(random, 2 + static_cast<int>(random() % 30)) + ",  " + std::to_string(random() % 4) + end;
    text += std::string(kAlbumMarker) + end;
    int albums = static_cast<int>(random() % 5);
    for (int a = 0; a < albums; ++a) text += "AL " + word(random, 1 + static_cast<int>(random() % 3)) + end;
    text += end;
  }
  return damaged(random, text);
}

// A few short common words, so that every letter of a needle is frequent.
std::string words(std::mt19937& random, int count) {
  static const char* const kWords[] = {"THE", "A", "LOVE", "ME", "OF", "TO", "HEART", "NIGHT", "I'M", "ON"};
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::string(kWords[random() % 10]);
  return text;
}

// Usual blocks whose names and titles are made of words, then damaged.
std::string wordFile(std::mt19937& random) {
  const char* ends[] = {"\r\n", "\r\n", "\n", "\r"};
  std::string end = ends[random() % 4];
  std::string text;
  int blocks = 1 + static_cast<int>(random() % 6);
  for (int b = 0; b < blocks; ++b) {
    text += words(random, 1 + static_cast<int>(random() % 2)) + ", " +
            (random() % 3 ? words(random, 1 + static_cast<int>(random() % 2)) : "") + end;
    int songs = static_cast<int>(random() % 30);
    for (int s = 0; s < songs; ++s)
      text += words(random, 1 + static_cast<int>(random() % 5)) + ",  " + std::to_string(random() % 4) + end;
    text += std::string(kAlbumMarker) + end;
    int albums = static_cast<int>(random() % 5);
    for (int a = 0; a < albums; ++a) text += words(random, 1 + static_cast<int>(random() % 3)) + end;
    text += end;
  }
  return damaged(random, text);
}

// A needle the file may well hold: a piece of one of its lines.
std::string needleFrom(std::mt19937& random, const std::string& text, bool whole) {
  if (text.empty()) return "A";
  size_t at = random() % text.size();
  size_t start = text.find_last_of("\r\n,", at);
  start = start == std::string::npos ? 0 : start + 1;
  size_t stop = text.find_first_of("\r\n,", at);
  if (stop == std::string::npos) stop = text.size();
  std::string line = text.substr(start, stop - start);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  if (whole || line.size() < 2) return line.empty() ? "A" : line;
  size_t from = random() % line.size();
  return line.substr(from, 1 + random() % (line.size() - from));
}

// A piece of an artist's display name (second part, blank, main name)
// across its blank, from a line with a comma; a piece of a line when the
// file has none.
std::string acrossDisplayBlank(std::mt19937& random, const std::string& text) {
  size_t comma = text.find(", ", random() % (text.size() + 1));
  if (comma == std::string::npos) return needleFrom(random, text, false);
  size_t start = text.find_last_of("\r\n", comma);
  start = start == std::string::npos ? 0 : start + 1;
  size_t stop = std::min(text.find_first_of("\r\n,", comma + 1), text.size());
  std::string mainName = text.substr(start, comma - start), second = text.substr(comma + 2, stop - comma - 2);
  std::string shown = second + " " + mainName;
  size_t from = random() % (second.size() + 1), to = second.size() + 1 + random() % (mainName.size() + 1);
  return shown.substr(from, to - from);
}

Found entries(const ResultStore& results, int kinds) {
  Found found;
  for (int i = 0; i <= results.last; ++i) {
    const SearchResult& r = results.entries[i];
    if (kinds == 0) found.push_back(r.mainName + "|" + r.secondPart);
    if (kinds == 1) found.push_back(r.mainName + "|" + r.secondPart + "|" + r.title);
    if (kinds == 2) found.push_back(r.mainName + "|" + r.title);
  }
  return found;
}

// Files made by `file`, each searched three ways by the engine and by the
// plain algorithm: a whole line as song and album, a piece of one as the
// keyword (or, with `acrossNames`, half the time a piece of a display name
// across its blank).
void searchAsTheReaders(unsigned seed, std::string (*file)(std::mt19937&), bool acrossNames) {
  std::mt19937 random(seed);
  OneFilePlatform platform;
  LetterTable letters;
  letters.lastLetter = 0;
  letters.slots[0].name = "A";
  static ResultStore results;
  SearchHooks hooks;
  for (int round = 0; round < 3000; ++round) {
    platform.bytes = file(random);
    SCOPED_TRACE("file #" + std::to_string(round));
    std::string song = needleFrom(random, platform.bytes, true);
    findArtistsBySong(platform, "C:", letters, song, results, hooks);
    ASSERT_EQ(plainBySong(platform.bytes, song), entries(results, 0)) << "song " << song;
    std::string album = needleFrom(random, platform.bytes, true);
    findSongsByAlbum(platform, "C:", letters, album, results, hooks);
    ASSERT_EQ(plainByAlbum(platform.bytes, album), entries(results, 1)) << "album " << album;
    std::string keyword = acrossNames && random() % 2 ? acrossDisplayBlank(random, platform.bytes)
                                                      : needleFrom(random, platform.bytes, false);
    if (keyword.empty()) keyword = "A";
    findKeyword(platform, "C:", letters, keyword, results, hooks);
    ASSERT_EQ(plainKeyword(platform.bytes, keyword), entries(results, 2)) << "keyword " << keyword;
  }
}

TEST(SearchShortcuts, FindWhatTheReadersFindFieldByField) { searchAsTheReaders(20261224, letterFile, false); }

// Titles and names of common words: the needle's bytes are everywhere, a
// keyword of several words is held by many titles in part, and one may
// span the blank of a display name.
TEST(SearchShortcuts, FindWhatTheReadersFindInTitlesOfWords) { searchAsTheReaders(20270103, wordFile, true); }

}  // namespace
}  // namespace melvo::browser
