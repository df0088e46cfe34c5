#include "catalog_tool/import_catalog.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <unordered_map>

#include "catalog_tool/catalog_files.h"
#include "catalog_tool/progress_bar.h"
#include "catalog/block_body.h"
#include "catalog/catalog.h"
#include "catalog/text_rules.h"
#include "catalog/artist_list_file.h"
#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/record_sort.h"
#include "platform/drive.h"

namespace melvo {
namespace {

struct MergedSong {
  std::string title;
  int album = -1;  // none: the artist has no albums
  int line = 0;    // the row that added it, 0 for a stored song
};

struct MergedArtist {
  std::string mainName;
  std::string secondPart;
  int letter = -1;  // into Merge::letters
  int block = -1;   // the stored block, -1 for a new artist
  bool changed = false;
  size_t storedAlbums = 0;  // the albums it had before the import
  bool overLimits = false;  // a stored block no record can hold whole
  std::vector<std::string> albums;
  std::vector<MergedSong> songs;
  std::unordered_map<std::string, int> albumIndex;  // normalised title
  // Songs by a hash of album and normalised title; a hit is compared.
  std::unordered_multimap<size_t, int> songIndex;
};

size_t songHash(int album, std::string_view normalTitle) {
  return std::hash<std::string_view>{}(normalTitle) * 31 + static_cast<size_t>(album + 1);
}

struct MergeLetter {
  std::string name;
  int stored = -1;       // into StoredCatalog::letters, -1 when there is no file
  int artistCount = 0;   // as the programs count them
  bool counted = false;  // in the catalog's count (a file DFE does not name once the import names it)
  std::vector<int> newArtists;
};

std::string& key(std::string& out, const std::string& a, const std::string& b) {
  out.assign(a);
  out += '\n';
  return out += b;
}
std::string normal(std::string_view text) {
  std::string upper = upperCase(text);
  size_t first = upper.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return upper.substr(first, upper.find_last_not_of(' ') - first + 1);
}
bool holdsSong(const MergedArtist& artist, int album, const std::string& normalTitle) {
  auto [from, to] = artist.songIndex.equal_range(songHash(album, normalTitle));
  for (auto hit = from; hit != to; ++hit) {
    const MergedSong& song = artist.songs[hit->second];
    if (song.album == album && (song.title == normalTitle || normal(song.title) == normalTitle)) return true;
  }
  return false;
}

void addSong(MergedArtist& artist, MergedSong song, const std::string& normalTitle) {
  artist.songIndex.emplace(songHash(song.album, normalTitle), static_cast<int>(artist.songs.size()));
  artist.songs.push_back(std::move(song));
}

std::string faultReason(TextFault fault) {
  switch (fault) {
    case TextFault::NotUtf8: return "the text is not UTF-8";
    case TextFault::NotCp437: return "a character that code page 437 cannot hold";
    case TextFault::ControlCharacter: return "a tab or a line end in a name or title";
    case TextFault::None: break;
  }
  return "";
}

class Merge {
 public:
  Merge(Drive& drive, const std::string& filesPath, StoredCatalog& stored)
      : drive_(drive), filesPath_(filesPath), stored_(stored) {
    for (size_t l = 0; l < stored.letters.size(); ++l) {
      const StoredLetter& letter = stored.letters[l];
      MergeLetter& merged = letters_[letterIndex(letter.name, static_cast<int>(l))];
      merged.artistCount = std::min(static_cast<int>(letter.blocks.size()), kMaxArtistsPerLetter);
      if (letter.listed) countLetter(merged);
    }
    // The artists a letter file holds past its 150th are not known to the
    // programs; a row for one is a new artist (and the letter is full).
    for (auto [l, b] : stored.order) {
      if (b >= kMaxArtistsPerLetter) continue;
      const StoredBlock& block = stored.letters[l].blocks[b];
      known_.emplace(key(artistKey_, normal(block.header.mainName), normal(block.header.secondPart)), std::make_pair(l, b));
    }
  }

  // The reason a row is refused, or "" when it was taken.
  std::string take(const ImportRow& row, ImportResult& result);
  // Songs without an album where the artist has albums are refused.
  void refuseSongsWithoutAlbum(ImportResult& result);
  // Inside `change`, which holds the lock; false when a write failed.
  bool write(CatalogChange& change, const std::string& handOffFile);

 private:
  int letterIndex(const std::string& name, int stored) {
    for (size_t i = 0; i < letters_.size(); ++i)
      if (letters_[i].name == name) return static_cast<int>(i);
    letters_.push_back(MergeLetter{name, stored, 0, stored < 0, {}});
    return static_cast<int>(letters_.size() - 1);
  }
  // The artists of a letter file DFE does not name count once the import
  // names it.
  void countLetter(MergeLetter& letter) {
    if (letter.counted) return;
    letter.counted = true;
    totalArtists_ += letter.artistCount;
  }
  MergedArtist& loadStored(int l, int b);
  std::string letterText(const MergeLetter& letter, const std::string& old);

  Drive& drive_;
  std::string filesPath_;
  StoredCatalog& stored_;
  std::vector<MergeLetter> letters_;
  std::unordered_map<std::string, std::pair<int, int>> known_;
  std::unordered_map<std::string, int> merged_;  // artist key -> into artists_
  std::vector<MergedArtist> artists_;
  int totalArtists_ = 0;
  // Reused for every row.
  std::string mainName_, secondPart_, album_, song_, artistKey_;
};

MergedArtist& Merge::loadStored(int l, int b) {
  const StoredLetter& letter = stored_.letters[l];
  const StoredBlock& block = letter.blocks[b];
  MergedArtist artist;
  artist.mainName = block.header.mainName;
  artist.secondPart = block.header.secondPart;
  artist.letter = letterIndex(letter.name, l);
  artist.block = b;
  ArtistRecord scratch;
  BlockView view;
  readStoredArtist(letter, block, scratch, view);
  artist.overLimits = !blockWithinLimits(std::string(letter.bytes().substr(block.bodyBegin, block.end - block.bodyBegin)));
  for (std::string_view album : view.albums) {
    artist.albumIndex.emplace(normal(album), static_cast<int>(artist.albums.size()));
    artist.albums.emplace_back(album);
  }
  artist.storedAlbums = artist.albums.size();
  for (const SongView& song : view.songs) {
    if (song.title.empty()) continue;
    int album = artist.albums.empty() ? -1 : song.album;
    addSong(artist, MergedSong{std::string(song.title), album, 0}, normal(song.title));
  }
  artists_.push_back(std::move(artist));
  return artists_.back();
}

std::string Merge::take(const ImportRow& row, ImportResult& result) {
  std::string& mainName = mainName_;
  std::string& secondPart = secondPart_;
  std::string& album = album_;
  std::string& song = song_;
  for (auto [from, to] : {std::pair{&row.mainName, &mainName}, {&row.secondPart, &secondPart},
                          {&row.album, &album}, {&row.song, &song}}) {
    TextFault fault = catalogText(*from, *to);
    if (fault != TextFault::None) return faultReason(fault);
    if (to->find(',') != std::string::npos) return "a comma in a name or title";
    if (to->find('"') != std::string::npos) return "a double quote in a name or title";
  }
  if (mainName.empty() || mainName[0] < 'A' || mainName[0] > 'Z')
    return "the main name does not begin with a letter A to Z";
  if (listName(mainName, secondPart).size() > kMaxArtistNameLength) return "the name is longer than 50 characters";
  if (album.size() > kMaxAlbumTitleLength) return "the album title is longer than 52 characters";
  if (song.size() > kMaxSongTitleLength) return "the song title is longer than 51 characters";
  if (isAlbumMarker(song)) return "the song title **AL%** marks the albums in a letter file";

  const std::string& artistKey = key(artistKey_, mainName, secondPart);
  MergedArtist* artist = nullptr;
  auto merged = merged_.find(artistKey);
  if (merged != merged_.end()) {
    artist = &artists_[merged->second];
  } else if (auto stored = known_.find(artistKey); stored != known_.end()) {
    merged_.emplace(artistKey, static_cast<int>(artists_.size()));
    artist = &loadStored(stored->second.first, stored->second.second);
    countLetter(letters_[artist->letter]);
  }
  // Such a block is never written again: it stays as it is.
  if (artist && artist->overLimits) return "the artist's block is over the limits of 201 songs and 51 albums";
  MergeLetter* letter = nullptr;
  if (artist == nullptr) {
    // The readers of DFE take 26 names: a 27th would name a file no
    // program reads. (A full catalog says so below.)
    std::string name(1, mainName[0]);
    bool named = std::any_of(letters_.begin(), letters_.end(), [&](const MergeLetter& l) { return l.name == name; });
    if (!named && letters_.size() >= static_cast<size_t>(kMaxLetters) && totalArtists_ < kMaxArtists)
      return "DFE already lists 26 letter files";
    letter = &letters_[letterIndex(name, -1)];
    countLetter(*letter);
    if (letter->stored >= 0 && stored_.letters[letter->stored].unreadable)
      return "the letter file " + letter->name + " cannot be read";
    if (letter->artistCount >= kMaxArtistsPerLetter)
      return "the letter " + letter->name + " already holds 150 artists";
    if (totalArtists_ >= kMaxArtists) return "the catalog already holds 3,900 artists";
  }
  int albumNumber = -1;
  bool newAlbum = false;
  if (!album.empty()) {
    auto found = artist ? artist->albumIndex.find(album) : std::unordered_map<std::string, int>::iterator{};
    if (artist && found != artist->albumIndex.end()) {
      albumNumber = found->second;
    } else {
      if (artist && artist->albums.size() >= kMaxAlbums) return "the artist already has 51 albums";
      newAlbum = true;
      albumNumber = artist ? static_cast<int>(artist->albums.size()) : 0;
    }
  }
  bool newSong = !song.empty() && !(artist && holdsSong(*artist, albumNumber, song));
  if (newSong && artist && artist->songs.size() >= kMaxSongs) return "the artist already has 201 songs";

  if (artist == nullptr) {
    MergedArtist fresh;
    fresh.mainName = mainName;
    fresh.secondPart = secondPart;
    fresh.letter = static_cast<int>(letter - letters_.data());
    fresh.changed = true;
    letter->newArtists.push_back(static_cast<int>(artists_.size()));
    ++letter->artistCount;
    ++totalArtists_;
    ++result.artists;
    merged_.emplace(artistKey, static_cast<int>(artists_.size()));
    artists_.push_back(std::move(fresh));
    artist = &artists_.back();
  }
  if (newAlbum) {
    artist->albumIndex.emplace(album, albumNumber);
    artist->albums.push_back(album);
    artist->changed = true;
    ++result.albums;
  }
  if (newSong) {
    addSong(*artist, MergedSong{song, albumNumber, row.line}, song);
    artist->changed = true;
    ++result.songs;
  }
  return "";
}

void Merge::refuseSongsWithoutAlbum(ImportResult& result) {
  for (MergedArtist& artist : artists_) {
    if (artist.albums.empty()) continue;
    auto loose = [](const MergedSong& song) { return song.album < 0 && song.line > 0; };
    for (const MergedSong& song : artist.songs)
      if (loose(song)) {
        result.refused.push_back({song.line, "a song without an album, for an artist that has albums"});
        --result.songs;
      }
    // Past the rows: the song index is not asked again.
    artist.songs.erase(std::remove_if(artist.songs.begin(), artist.songs.end(), loose), artist.songs.end());
    // A stored artist that kept nothing of the rows stays as it is on disk.
    bool songAdded = std::any_of(artist.songs.begin(), artist.songs.end(),
                                 [](const MergedSong& song) { return song.line > 0; });
    if (artist.block >= 0 && !songAdded && artist.albums.size() == artist.storedAlbums) artist.changed = false;
  }
}

// The block as the editor saves it. The texts move into it: each artist
// is written once.
std::string formatMerged(MergedArtist& artist) {
  ArtistRecord record;
  record.mainName = artist.mainName;
  record.secondPart = artist.secondPart;
  for (size_t i = 0; i < artist.songs.size(); ++i)
    record.songs[i] = Song{std::move(artist.songs[i].title), static_cast<int16_t>(std::max(0, artist.songs[i].album))};
  record.songCount = static_cast<int>(artist.songs.size());
  for (size_t j = 0; j < artist.albums.size(); ++j) record.albums[j] = std::move(artist.albums[j]);
  record.lastAlbum = static_cast<int>(artist.albums.size()) - 1;
  sortRecordLists(record);
  return formatBlock(record);
}

std::string Merge::letterText(const MergeLetter& letter, const std::string& old) {
  std::string text;
  size_t copied = 0;
  if (letter.stored >= 0) {
    const StoredLetter& stored = stored_.letters[letter.stored];
    std::vector<MergedArtist*> replaced(stored.blocks.size(), nullptr);
    for (MergedArtist& artist : artists_)
      if (artist.block >= 0 && artist.changed && &letters_[artist.letter] == &letter)
        replaced[artist.block] = &artist;
    for (size_t b = 0; b < stored.blocks.size(); ++b) {
      const StoredBlock& block = stored.blocks[b];
      if (!replaced[b]) {
        text.append(old, block.begin, block.end - block.begin);
        continue;
      }
      text += withStoredHeader(block.header, formatMerged(*replaced[b]));
    }
    copied = stored.blocks.empty() ? 0 : stored.blocks.back().end;
  }
  // Blocks past the 150th and anything the walk did not take stay as they are.
  text.append(old, copied, std::string::npos);
  std::string added;
  for (int index : letter.newArtists) added += formatMerged(artists_[index]);
  return added.empty() ? text : withBlocksAppended(std::move(text), added);
}

bool Merge::write(CatalogChange& change, const std::string& handOffFile) {
  std::vector<bool> touched(letters_.size(), false);
  for (const MergedArtist& artist : artists_)
    if (artist.changed) touched[artist.letter] = true;
  if (std::find(touched.begin(), touched.end(), true) == touched.end()) return true;
  // The list a program handed on no longer holds every artist: the next
  // program must scan.
  if (!drive_.removeFile(handOffFile) && drive_.fileExists(handOffFile)) return false;
  std::string dfeLines;
  for (size_t i = 0; i < letters_.size(); ++i) {
    if (!touched[i]) continue;
    const MergeLetter& letter = letters_[i];
    // A letter file that cannot be read is never written over.
    if (letter.stored >= 0 && stored_.letters[letter.stored].unreadable) return false;
    std::string old = letter.stored >= 0 ? std::string(stored_.letters[letter.stored].bytes()) : std::string();
    if (letter.stored >= 0 && !stored_.letters[letter.stored].listed) dfeLines += letter.name + "\r\n";
    if (letter.stored < 0) {
      // A new letter file (one come since the read keeps its blocks); its
      // name goes into DFE.
      std::optional<std::string> bytes = drive_.readFile(filePath(filesPath_, letter.name));
      if (!bytes && drive_.fileExists(filePath(filesPath_, letter.name))) return false;
      old = bytes.value_or("");
      dfeLines += letter.name + "\r\n";
    }
    if (!replaceCatalogFile(drive_, filesPath_, letter.name, letterText(letter, old), &change)) return false;
  }
  if (!dfeLines.empty()) {
    std::optional<std::string> dfe = drive_.readFile(filePath(filesPath_, "dfe"));
    if (!dfe) return false;
    if (!replaceCatalogFile(drive_, filesPath_, "dfe", withLinesAppended(*dfe, dfeLines), &change)) return false;
  }
  return change.commit();
}

using NextRow = std::function<bool(ImportRow&, std::vector<Refusal>&)>;

ImportResult importFrom(const CatalogFiles& files, const std::string& programPath, const NextRow& next,
                        bool dryRun, ProgressBar& progress) {
  ImportResult result;
  // The lock is held from the first read to the last write, so that no
  // other program's change can come in between (or be read half done).
  std::optional<CatalogChange> change;
  std::optional<CatalogLock> readLock;
  if (dryRun)
    readLock.emplace(files.drive(), files.path(), files.drive().lockWaitSeconds);
  else
    change.emplace(files.drive(), files.path());
  if (!(dryRun ? readLock->held() : change->held())) {
    result.error = lockRefusal(files) + "; nothing was changed";
    return result;
  }
  StoredCatalog stored;
  // Every letter file A to Z, so that a row for an artist of a file DFE
  // does not name (a backup holds them) finds it there.
  if (!readStoredCatalog(files, stored, StoredReach::Whole)) {
    result.error = dfeRefusal(files);
    return result;
  }
  Merge merge(files.drive(), files.path(), stored);
  ImportRow row;
  while (next(row, result.refused)) {
    std::string reason = merge.take(row, result);
    if (!reason.empty()) result.refused.push_back({row.line, reason});
  }
  progress.finish();
  merge.refuseSongsWithoutAlbum(result);
  std::stable_sort(result.refused.begin(), result.refused.end(),
                   [](const Refusal& a, const Refusal& b) { return a.line < b.line; });
  if (dryRun) return result;
  if (!merge.write(*change, filePath(programPath, kArtistListFile))) {
    result = ImportResult{};
    result.error = writeFailedError(files, *change);
  }
  return result;
}

}  // namespace

ImportResult importRows(const CatalogFiles& files, const std::string& programPath, RowSource& rows, bool dryRun,
                        ProgressBar& progress) {
  auto next = [&](ImportRow& row, std::vector<Refusal>& refused) {
    progress.advance(rows.position());
    return rows.next(row, refused);
  };
  return importFrom(files, programPath, next, dryRun, progress);
}

ImportResult importRows(const CatalogFiles& files, const std::string& programPath, std::vector<ImportRow>& rows,
                        bool dryRun) {
  size_t taken = 0;
  auto next = [&](ImportRow& row, std::vector<Refusal>&) {
    if (taken == rows.size()) return false;
    row = std::move(rows[taken++]);
    return true;
  };
  ProgressBar none(std::cerr, false, 0, "");
  return importFrom(files, programPath, next, dryRun, none);
}

std::string importSummary(const ImportResult& result) {
  auto count = [](size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  return "added " + count(result.artists, "artist", "artists") + ", " + count(result.albums, "album", "albums") +
         ", " + count(result.songs, "song", "songs") + "; " +
         count(result.refused.size(), "row refused", "rows refused");
}

}  // namespace melvo
