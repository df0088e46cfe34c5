/*
 * Builds random catalog changes and carries each one through two separate paths, so that a test
 * can compare the results. A plan is drawn from the in-memory view and holds complete block texts
 * and names, which both paths then use as they stand. One path edits the view directly, the other
 * calls the catalog's write functions on the files. The plan must be applied to the same view
 * state it was drawn from, since blocks are found again by their names. Planning leaves the view
 * untouched, and its only randomness is the caller's generator.
 */
#include "reliability/catalog_ops.h"

#include <algorithm>

#include "catalog/catalog.h"
#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_writing.h"
#include "platform/platform.h"

namespace melvo::testing {
namespace {

using Kind = CatalogOp::Kind;

// Gives an index from 0 to n - 1, so n must be at least 1; callers rule out empty lists first.
int pick(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

struct Place {
  std::string letter;
  size_t index = 0;
};

std::vector<Place> allBlocks(const CatalogView& view) {
  std::vector<Place> places;
  for (const auto& [letter, blocks] : view.letters)
    for (size_t i = 0; i < blocks.size(); ++i) places.push_back({letter, i});
  return places;
}

// A letter whose blocks were all erased still has its map entry, so it does not count as free
// here.
std::vector<std::string> lettersWithoutFile(const CatalogView& view) {
  std::vector<std::string> free;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (view.letters.count(std::string(1, c)) == 0) free.push_back(std::string(1, c));
  return free;
}

// Removes the first block matching both name parts; with no match the blocks stay as they are.
// Returning right after the erase matters, because the erase invalidates the iterator.
void eraseBlock(CatalogView& view, const std::string& letter, const std::string& mainName,
                const std::string& secondPart) {
  std::vector<Block>& blocks = view.letters[letter];
  for (auto it = blocks.begin(); it != blocks.end(); ++it)
    if (it->mainName == mainName && it->secondPart == secondPart) {
      blocks.erase(it);
      return;
    }
}

void replaceBlock(CatalogView& view, const std::string& letter, const std::string& mainName,
                  const std::string& secondPart, const std::string& text) {
  for (Block& block : view.letters[letter])
    if (block.mainName == mainName && block.secondPart == secondPart) {
      block.text = text;
      return;
    }
}

// The album lines equal to `from` become `to`; song lines stay.
std::string renameAlbumLines(const std::string& text, const std::string& from, const std::string& to) {
  // Works on one block or on a whole letter file, because the flag is reset at each empty line
  // that ends a block. Text after the last CR LF would not be copied.
  std::string out;
  bool albums = false;
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string line = text.substr(start, end - start);
    // Tested before the marker check, so renaming starts with the line after the marker. A song
    // line with the same text comes before the marker and is kept.
    if (albums && line == from) line = to;
    if (line == kAlbumMarker) albums = true;
    if (line.empty()) albums = false;
    out += line + "\r\n";
  }
  return out;
}

// Takes the line right after the album marker, skipping the marker and its CR LF. The block must
// contain a marker line.
std::string firstAlbum(const std::string& blockText) {
  size_t marker = blockText.find(std::string(kAlbumMarker) + "\r\n");
  size_t start = marker + std::char_traits<char>::length(kAlbumMarker) + 2;
  return blockText.substr(start, blockText.find("\r\n", start) - start);
}

}  // namespace

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Save: return "save";
    case Kind::Delete: return "delete";
    case Kind::AddArtist: return "add artist";
    case Kind::StartLetter: return "start letter";
    case Kind::Move: return "move";
    case Kind::TwoArtists: return "two artists";
    case Kind::AlbumRename: return "album rename";
  }
  // Reached only by a value outside the enum, as every kind returns above.
  return "?";
}

// Serial 7 gives albums "ALBUM 7 A" and "ALBUM 7 B" and songs "SONG 7 0" to "SONG 7 2". Note that
// lastAlbum is the highest index used, here 1 for two albums, while songCount is a count.
std::string freshBlock(const std::string& mainName, const std::string& secondPart, int serial) {
  ArtistRecord record;
  record.mainName = mainName;
  record.secondPart = secondPart;
  record.albums[0] = "ALBUM " + std::to_string(serial) + " A";
  record.albums[1] = "ALBUM " + std::to_string(serial) + " B";
  record.lastAlbum = 1;
  for (int s = 0; s < 3; ++s) record.songs[s] = Song{"SONG " + std::to_string(serial) + " " + std::to_string(s),
                                                    static_cast<int16_t>(s % 2)};
  record.songCount = 3;
  return formatBlock(record);
}

// Draws the kind first, then the details, from the same generator. The crash test replays a killed
// child's plans from the seed alone, so equal view, generator state and serial must give an equal
// plan. A save has 3 chances in 11.
CatalogOp planOp(const CatalogView& view, std::mt19937& rng, int serial) {
  // Saves most, the changes of two files often, album renames seldom.
  static const Kind weighted[] = {Kind::Save,  Kind::Save,       Kind::Save,       Kind::Delete,
                                  Kind::AddArtist, Kind::StartLetter, Kind::Move, Kind::Move,
                                  Kind::TwoArtists, Kind::TwoArtists, Kind::AlbumRename};
  return planOp(view, rng, serial, weighted[pick(rng, static_cast<int>(std::size(weighted)))]);
}

CatalogOp planOp(const CatalogView& view, std::mt19937& rng, int serial, Kind kind) {
  std::vector<Place> places = allBlocks(view);
  std::vector<std::string> free = lettersWithoutFile(view);
  CatalogOp op;
  op.kind = kind;
  if (op.kind == Kind::StartLetter && free.empty()) op.kind = Kind::AddArtist;
  // Overrides even a kind the caller asked for. Two blocks are the least that the search for a
  // second artist needs to end, and one is needed to choose from at all. If no letter is free, all
  // 26 are in the map, so adding an artist has a letter to pick.
  if (places.size() < 2) op.kind = free.empty() ? Kind::AddArtist : Kind::StartLetter;
  std::string suffix = std::to_string(serial);

  if (op.kind == Kind::StartLetter) {
    op.letter = free[pick(rng, static_cast<int>(free.size()))];
    op.mainName = op.letter + "STARTED" + suffix;
    op.block = freshBlock(op.mainName, "", serial);
    return op;
  }
  if (op.kind == Kind::AddArtist) {
    auto it = view.letters.begin();
    // The map has no random access, so the iterator is stepped forward to the drawn position.
    std::advance(it, pick(rng, static_cast<int>(view.letters.size())));
    op.letter = it->first;
    op.mainName = op.letter + "ADDED" + suffix;
    op.secondPart = "NEW";
    op.block = freshBlock(op.mainName, op.secondPart, serial);
    return op;
  }
  const Place& place = places[pick(rng, static_cast<int>(places.size()))];
  const Block& chosen = view.letters.at(place.letter)[place.index];
  op.letter = place.letter;
  op.mainName = chosen.mainName;
  op.secondPart = chosen.secondPart;
  switch (op.kind) {
    case Kind::Save:
      op.block = freshBlock(op.mainName, op.secondPart, serial);
      break;
    case Kind::Delete:
      break;
    case Kind::Move: {
      std::vector<std::string> others;
      for (const auto& entry : view.letters)
        if (entry.first != op.letter) others.push_back(entry.first);
      if (others.empty()) {
        // With a single letter there is nowhere to move to. The kind is changed in the plan
        // itself, so that applying and performing both follow the save.
        op.kind = Kind::Save;
        op.block = freshBlock(op.mainName, op.secondPart, serial);
        break;
      }
      op.otherLetter = others[pick(rng, static_cast<int>(others.size()))];
      op.otherMain = op.otherLetter + "MOVED" + suffix;
      op.otherSecond = op.secondPart;
      // Only the header line is new: the old text is kept from its first CR LF on, so albums and
      // songs move unchanged. Moving to F with serial 12 gives the main name "FMOVED12".
      op.otherBlock = headerLine(op.otherMain, op.otherSecond) + chosen.text.substr(chosen.text.find("\r\n"));
      break;
    }
    case Kind::TwoArtists: {
      const Place* other = &place;
      // Draws again until the place differs from the first. The second artist may share the first
      // one's letter, so both rewrites can go to one file.
      while (other->letter == place.letter && other->index == place.index)
        other = &places[pick(rng, static_cast<int>(places.size()))];
      const Block& second = view.letters.at(other->letter)[other->index];
      op.block = freshBlock(op.mainName, op.secondPart, serial);
      op.otherLetter = other->letter;
      op.otherMain = second.mainName;
      op.otherSecond = second.secondPart;
      // The next serial keeps the titles of the two new blocks apart.
      op.otherBlock = freshBlock(op.otherMain, op.otherSecond, serial + 1);
      break;
    }
    case Kind::AlbumRename:
      op.from = firstAlbum(chosen.text);
      op.to = "ALBUM RENAMED " + suffix;
      break;
    // Adding an artist and starting a letter have already returned above.
    default:
      break;
  }
  return op;
}

void applyOp(CatalogView& view, const CatalogOp& op) {
  switch (op.kind) {
    case Kind::Save:
      replaceBlock(view, op.letter, op.mainName, op.secondPart, op.block);
      break;
    case Kind::Delete:
      eraseBlock(view, op.letter, op.mainName, op.secondPart);
      break;
    case Kind::AddArtist:
      // Views compare blocks in file order, so the position at the end is part of the expected
      // result.
      view.letters[op.letter].push_back(Block{op.mainName, op.secondPart, op.block});
      break;
    case Kind::StartLetter:
      // The new letter goes last, not in alphabetical order; the comparison of DFE names is
      // sensitive to order.
      view.dfe.push_back(op.letter);
      view.letters[op.letter] = {Block{op.mainName, op.secondPart, op.block}};
      break;
    case Kind::Move:
      // Performing appends first and removes second. The reversed order here gives the same view,
      // because a planned move has two different letters.
      eraseBlock(view, op.letter, op.mainName, op.secondPart);
      view.letters[op.otherLetter].push_back(Block{op.otherMain, op.otherSecond, op.otherBlock});
      break;
    case Kind::TwoArtists:
      replaceBlock(view, op.letter, op.mainName, op.secondPart, op.block);
      replaceBlock(view, op.otherLetter, op.otherMain, op.otherSecond, op.otherBlock);
      break;
    case Kind::AlbumRename:
      // Every letter is covered, not just the one the title was picked from, since other artists
      // may have an album of the same title.
      for (auto& [letter, blocks] : view.letters)
        for (Block& block : blocks) block.text = renameAlbumLines(block.text, op.from, op.to);
      break;
  }
}

bool performOp(Platform& platform, const std::string& filesPath, const CatalogOp& op) {
  auto rewrite = [&](const std::string& letter, const std::string& mainName, const std::string& secondPart,
                     const std::string& block, CatalogChange* change) {
    return rewriteLetterFile(platform, filesPath, letter, mainName, secondPart, block, change) == RewriteResult::Done;
  };
  switch (op.kind) {
    case Kind::Save:
      return rewrite(op.letter, op.mainName, op.secondPart, op.block, kNoChange);
    case Kind::Delete:
      return rewrite(op.letter, op.mainName, op.secondPart, "", kNoChange);
    case Kind::AddArtist:
      return appendBlock(platform, filesPath, op.letter, op.block, kNoChange).written;
    case Kind::StartLetter:
      return startLetterFile(platform, filesPath, op.letter, op.block, kNoChange).written;
    case Kind::Move: {
      CatalogChange change(platform, filesPath);
      // The chain stops at the first step that fails, so commit is reached only when the change is
      // held and both writes succeeded.
      return change.held() && appendBlock(platform, filesPath, op.otherLetter, op.otherBlock, &change) &&
             rewrite(op.letter, op.mainName, op.secondPart, "", &change) && change.commit();
    }
    case Kind::TwoArtists: {
      CatalogChange change(platform, filesPath);
      return change.held() && rewrite(op.letter, op.mainName, op.secondPart, op.block, &change) &&
             rewrite(op.otherLetter, op.otherMain, op.otherSecond, op.otherBlock, &change) && change.commit();
    }
    case Kind::AlbumRename: {
      // DFE is read before the change: a lock taken inside it is taken with it.
      LetterTable letters;
      if (!readDfe(melvo::openCatalog(platform, filesPath), letters)) return false;
      CatalogChange change(platform, filesPath);
      if (!change.held()) return false;
      // The bound is inclusive because lastLetter is an index, not a count.
      for (int k = 0; k <= letters.lastLetter; ++k) {
        const std::string& letter = letters.slots[k].name;
        // A listed letter file that cannot be read ends the operation before the commit, as a
        // failed replacement does.
        std::optional<std::string> text = platform.readFile(filePath(filesPath, letter));
        if (!text || !replaceCatalogFile(platform, filesPath, letter, renameAlbumLines(*text, op.from, op.to), &change))
          return false;
      }
      return change.commit();
    }
  }
  return false;
}

}  // namespace melvo::testing
