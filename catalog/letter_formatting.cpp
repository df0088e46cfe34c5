/*
 * Builds letter file text from records as plain strings, without touching the disk. A block is a
 * header line, song lines, the album marker, album lines and an empty line. Because the first
 * empty line ends a block for the reader, the two record formatters write no empty title or album,
 * and old text is closed with an empty line before a block is appended.
 */
#include "catalog/letter_formatting.h"

#include "catalog/line_ends.h"
#include "catalog/settings.h"

namespace melvo {

std::string headerLine(const std::string& mainName, const std::string& secondPart) {
  return mainName + ", " + secondPart;
}


void clampAlbumNumbers(ArtistRecord& record) {
  // lastAlbum is -1 without albums, and 0 is then the highest number kept; with lastAlbum 2, album
  // 5 becomes 2.
  int16_t last = static_cast<int16_t>(record.lastAlbum < 0 ? 0 : record.lastAlbum);
  for (int i = 0; i < record.songCount; ++i)
    if (record.songs[i].album > last) record.songs[i].album = last;
}

std::string songLine(const Song& song) {
  std::string number = std::to_string(song.album);
  // A number of 0 or more gets a blank where the minus sign would stand: TITLE,  3 but TITLE, -1.
  return song.title + ", " + (song.album < 0 ? number : " " + number);
}

std::string formatBlock(const ArtistRecord& record) {
  std::string text = headerLine(record.mainName, record.secondPart) + "\r\n";
  // A song without a title (only a hand-edited file has one) is left out;
  // the songs after it are not.
  for (const Song& song : record.songs)
    if (!song.title.empty()) text += songLine(song) + "\r\n";
  text += std::string(kAlbumMarker) + "\r\n";
  // Stops at the first empty slot, whereas formatAlbumBlock passes over gaps up to lastAlbum.
  for (int j = 0; j < kMaxAlbums && !record.albums[j].empty(); ++j) text += record.albums[j] + "\r\n";
  return text + "\r\n";
}

std::string formatAlbumBlock(const ArtistRecord& record) {
  std::string text = headerLine(record.mainName, record.secondPart) + "\r\n";
  for (int i = 0; i < record.songCount; ++i)
    if (!record.songs[i].title.empty())
      text += record.songs[i].title + ", " + formatNumber(record.songs[i].album) + "\r\n";
  text += std::string(kAlbumMarker) + "\r\n";
  for (int j = 0; j <= record.lastAlbum; ++j)
    if (!record.albums[j].empty()) text += record.albums[j] + "\r\n";
  return text + "\r\n";
}

std::string newArtistBlock(const std::string& mainName, const std::string& secondPart,
                           const std::string& title, const std::string& album) {
  return headerLine(mainName, secondPart) + "\r\n" + title + ", 0\r\n" + kAlbumMarker + "\r\n" +
         album + "\r\n\r\n";
}


std::string withStoredHeader(const BlockHeader& stored, const std::string& block) {
  // The line end is part of the comparison, so that A, B does not match a block starting A, BC; a
  // renamed artist's block or an empty one comes back unchanged.
  std::string normal = headerLine(stored.mainName, stored.secondPart) + "\r\n";
  if (stored.normal || block.compare(0, normal.size(), normal) != 0) return block;
  return stored.rawLine + "\r\n" + block.substr(normal.size());
}

std::string rewrittenHeader(const BlockHeader& header) {
  return (header.normal ? headerLine(header.mainName, header.secondPart) : header.rawLine) + "\r\n";
}


namespace {

// The file with text added after its end; a last line (or, for `asBlock`,
// a last block) without its end is closed first, so that the new text
// never runs into old text.
std::string withAppended(std::string old, const std::string& text, bool asBlock) {
  while (!old.empty() && old.back() == '\x1a') old.pop_back();
  if (old.empty()) return text;
  // The open line is closed first, then the block: old text ending in TITLE, 1 gets two line ends,
  // the second making the empty line.
  if (!isLineEndByte(old.back())) old += "\r\n";
  if (asBlock && !endsInEmptyLine(old)) old += "\r\n";
  return old + text;
}

}  // namespace

std::string withBlocksAppended(std::string old, const std::string& blocks) {
  return withAppended(std::move(old), blocks, true);
}

std::string withLinesAppended(std::string old, const std::string& lines) {
  return withAppended(std::move(old), lines, false);
}

}  // namespace melvo
