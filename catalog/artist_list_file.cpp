/*
 * Hands the artist list and letter counts from one program to the next through a one-shot text
 * file. The writer formats the whole text and stores it by way of a temporary copy; the reader
 * checks from the first line whom the file is meant for, fills the caller's tables and deletes it.
 * Both sides keep one order: optional album title, artists, "**", letters with counts.
 */
#include "catalog/artist_list_file.h"

#include "catalog/field_reader.h"
#include "catalog/file_replace.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/settings.h"
#include "platform/drive.h"

namespace melvo {

bool isForAlbumEditor(std::string_view bytes) {
  std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
  // An empty artist list starts with "**", which has no comma either, so it is excluded by name.
  // An empty file counts as the album editor's.
  return first.find(',') == std::string_view::npos && first != "**";
}

bool readArtistListFile(const CatalogFiles& catalog, const std::string& programPath, ArtistList& artists,
                        LetterTable& letters, std::string* albumTitle) {
  Drive& drive = catalog.drive();
  std::string path = filePath(programPath, kArtistListFile);
  std::optional<std::string> bytes = drive.readFile(path);
  if (!bytes) return false;
  if (isForAlbumEditor(*bytes) != (albumTitle != nullptr)) {
    drive.removeFile(path);
    return false;
  }
  FieldReader reader(std::move(*bytes));
  artists.clear();
  letters = LetterTable{};
  if (albumTitle != nullptr) *albumTitle = reader.readField().value_or("");
  int i = 0;
  for (; i < kMaxArtists; ++i) {
    std::optional<std::string> mainName = reader.readField();
    if (!mainName || *mainName == "**") break;
    std::string secondPart = reader.readField().value_or("");
    artists.entries[i] = ArtistEntry{*mainName, secondPart};
  }
  // The index of the last entry, not a count: three artists give 2, none gives -1.
  artists.lastArtist = i - 1;
  // A full list leaves the loop before "**" is read, even with exactly kMaxArtists artists.
  if (i == kMaxArtists) {
    // Lines beyond the list's capacity are passed over up to the "**".
    while (std::optional<std::string> line = reader.readLine())
      if (*line == "**") break;
  }
  while (letters.lastLetter + 1 < kMaxLetters && !reader.atEnd()) {
    std::optional<std::string> name = reader.readField();
    if (!name) break;
    int16_t count = reader.readIntegerField().value_or(0);
    // Checked only after the count is read, so a skipped name leaves the reader at the next pair.
    if (!isPlainFileName(*name)) continue;
    if (count < 0) count = 0;
    if (count > kMaxArtistsPerLetter) count = kMaxArtistsPerLetter;
    letters.slots[++letters.lastLetter] = LetterSlot{*name, count};
  }
  drive.removeFile(path);
  return true;
}

std::string formatArtistListFile(const ArtistList& artists, const LetterTable& letters,
                                 const std::string* albumTitle) {
  std::string text;
  if (albumTitle != nullptr) text += *albumTitle + "\r\n";
  // The first empty main name ends the list; lastArtist is not consulted.
  for (int i = 0; i < kMaxArtists && !artists.entries[i].mainName.empty(); ++i)
    text += headerLine(artists.entries[i].mainName, artists.entries[i].secondPart) + "\r\n";
  text += "**\r\n";
  for (const LetterSlot& slot : letters.slots)
    if (!slot.name.empty()) text += slot.name + ", " + formatNumber(slot.count) + "\r\n";
  return text;
}

bool writeArtistListFile(Drive& drive, const std::string& programPath,
                         const ArtistList& artists, const LetterTable& letters,
                         const std::string* albumTitle) {
  // Never half a list for the next program to read.
  std::string path = filePath(programPath, kArtistListFile);
  return writeThroughCopy(drive, path, path + ".tmp", formatArtistListFile(artists, letters, albumTitle));
}

}  // namespace melvo
