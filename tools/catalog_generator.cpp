/*
 * Writes a repeatable catalog: for each letter it makes artist records, turns them into text with
 * formatBlock and joins them into one file, then lists the letters in DFE. Texts come from one of
 * two generators, word for random letters or WordDraw for real words. Their state runs on from
 * letter to letter, so adding, dropping or reordering a draw changes what is generated after it.
 */
#include "tools/catalog_generator.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/letter_formatting.h"
#include "tools/title_words.h"

namespace melvo {
namespace {

std::string word(unsigned& seed, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    // The caller's seed moves on with each letter. The letter is taken from the upper bits, as the
    // low bits of such a generator repeat after short periods.
    seed = seed * 1103515245u + 12345u;
    text += static_cast<char>('A' + (seed >> 16) % 26);
  }
  return text;
}

ArtistRecord randomArtist(const std::string& letter, int a, const CatalogShape& shape, unsigned& seed) {
  ArtistRecord record;
  // The number at the end keeps names apart even when the random letters repeat; albums and songs
  // get theirs in the same way.
  record.mainName = letter + word(seed, 7) + std::to_string(a);
  record.secondPart = a % 3 == 0 ? "" : word(seed, 5);
  for (int j = 0; j < shape.albums && j < kMaxAlbums; ++j)
    record.albums[j] = "ALBUM " + word(seed, 6) + " " + std::to_string(j);
  for (int s = 0; s < shape.songs && s < kMaxSongs; ++s)
    record.songs[s].title = "SONG " + word(seed, 8) + " " + std::to_string(s);
  return record;
}

// Draws words as often as they come in real titles: the word of rank r
// about as often as 1 / (r + 3), as word frequencies go.
class WordDraw {
 public:
  // The + 1 gives seed 0 a state other than 0, at which a xorshift generator would stay for ever.
  explicit WordDraw(unsigned seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {
    double total = 0;
    // Running sums, 1/3, then 1/3 + 1/4 = 0.583 and so on, which rise steadily and so can be
    // searched by halves.
    for (size_t r = 0; r < titleWords().size(); ++r) cumulative_.push_back(total += 1.0 / static_cast<double>(r + 3));
  }
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<uint32_t>(state_ >> 32);
  }
  // 0 to n - 1.
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
  std::string_view word() {
    // Scales the draw to the total and takes the first running sum above it: 0.5 lies between
    // 0.333 and 0.583 and gives rank 1. The min below keeps the index in the list should rounding
    // bring the draw up to the total.
    double at = cumulative_.back() * (next() / 4294967296.0);
    size_t r = static_cast<size_t>(std::upper_bound(cumulative_.begin(), cumulative_.end(), at) - cumulative_.begin());
    return titleWords()[std::min(r, titleWords().size() - 1)];
  }
  // A word that starts with `letter`, the frequent ones more often.
  std::string_view wordStartingWith(char letter) {
    for (;;) {
      std::string_view w = word();
      if (w[0] == letter) return w;
      // Rare letters would take long by drawing alone.
      if (below(8) == 0) {
        // One miss in eight ends the loop with an even pick among the matching words. The list
        // needs at least one word for the letter, since below(0) would divide by zero.
        std::vector<std::string_view> all;
        for (std::string_view t : titleWords())
          if (t[0] == letter) all.push_back(t);
        return all[static_cast<size_t>(below(static_cast<int>(all.size())))];
      }
    }
  }
  // A title of `words` words, no longer than `limit` characters.
  std::string title(int words, size_t limit) {
    std::string text(word());
    for (int i = 1; i < words; ++i) {
      std::string_view w = word();
      // The space counts too: 38 characters and a word of two make 41, over a limit of 40. The
      // title ends at the first word that does not fit; no shorter one is tried.
      if (text.size() + 1 + w.size() > limit) break;
      text += ' ';
      text += w;
    }
    return text;
  }

 private:
  uint64_t state_;
  std::vector<double> cumulative_;
};

// How many words a title has: mostly two to four, now and then one or six.
int titleLength(WordDraw& draw, bool album) {
  static constexpr int kSong[] = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6};
  static constexpr int kAlbum[] = {1, 2, 2, 2, 3, 3, 3, 4, 4, 5};
  // The bounds are the lengths of the tables, and a length is as likely as it is often listed: two
  // songs in twelve have one word.
  return album ? kAlbum[draw.below(10)] : kSong[draw.below(12)];
}

// Now and then a number after the title, as classical works and sequels
// have ("NO 5", "PART 2").
std::string numbered(WordDraw& draw, std::string title) {
  // Two draws of forty add a number, so one title in twenty has one. It comes on top of the limit
  // given to title.
  int kind = draw.below(40);
  if (kind == 0) return title + " NO " + std::to_string(1 + draw.below(9));
  if (kind == 1) return title + " PART " + std::to_string(1 + draw.below(3));
  return title;
}

ArtistRecord wordArtist(char letter, const CatalogShape& shape, WordDraw& draw,
                        std::set<std::pair<std::string, std::string>>& names) {
  ArtistRecord record;
  do {
    record.mainName = std::string(draw.wordStartingWith(letter));
    for (int extra = draw.below(3); extra > 0; --extra) record.mainName += " " + std::string(draw.word());
    record.secondPart = draw.below(3) == 0 ? "" : std::string(givenNames()[static_cast<size_t>(
                                                      draw.below(static_cast<int>(givenNames().size())))]);
  } while (!names.emplace(record.mainName, record.secondPart).second);
  // Album titles are unique within one artist only, and song titles may repeat.
  std::set<std::string> albums;
  for (int j = 0; j < shape.albums && j < kMaxAlbums; ++j) {
    do {
      record.albums[j] = numbered(draw, draw.title(titleLength(draw, true), 35));
    } while (!albums.insert(record.albums[j]).second);
  }
  for (int s = 0; s < shape.songs && s < kMaxSongs; ++s)
    record.songs[s].title = numbered(draw, draw.title(titleLength(draw, false), 40));
  return record;
}

}  // namespace

void generateCatalog(const std::string& dir, const CatalogShape& shape) {
  unsigned seed = shape.seed;
  WordDraw draw(shape.seed);
  std::string dfe;
  for (int l = 0; l < shape.letters && l < kMaxLetters; ++l) {
    std::string letter(1, static_cast<char>('A' + l));
    dfe += letter + "\r\n";
    std::string text;
    std::set<std::pair<std::string, std::string>> names;
    for (int a = 0; a < shape.artistsPerLetter; ++a) {
      ArtistRecord record = shape.text == CatalogText::Words ? wordArtist(letter[0], shape, draw, names)
                                                             : randomArtist(letter, a, shape, seed);
      // An index, not a count: 10 albums give 9, and none give -1.
      record.lastAlbum = (shape.albums < kMaxAlbums ? shape.albums : kMaxAlbums) - 1;
      for (int s = 0; s < shape.songs && s < kMaxSongs; ++s) {
        // Deals the songs out in turn: with 3 albums, songs 0 to 4 go to albums 0, 1, 2, 0, 1.
        // Without albums the index is 0, which avoids a remainder by zero.
        record.songs[s].album = static_cast<int16_t>(shape.albums <= 0 ? 0 : s % shape.albums);
        record.songCount = s + 1;
      }
      text += formatBlock(record);
    }
    // The directory must exist already, as ofstream creates files only.
    std::ofstream(dir + "/" + letter, std::ios::binary) << text;
  }
  std::ofstream(dir + "/DFE", std::ios::binary) << dfe;
}

}  // namespace melvo
