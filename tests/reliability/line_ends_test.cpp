// Every reader and every rewrite of a letter file over the same blocks
// with CR LF, LF-only, CR-only and mixed line ends (and a byte-order mark,
// and a DOS end-of-file byte): each finds every block, and no rewrite
// loses one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

#include "album_editor/album_rename.h"
#include "album_editor/album_scan.h"
#include "album_editor/album_store.h"
#include "browser/search_engine.h"
#include "catalog_tool/catalog_files.h"
#include "catalog_tool/catalog_tool.h"
#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "catalog/letter_writing.h"
#include "catalog/open_catalog.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

// The catalog as the code under test names it; on the test drive it is the CATALOG directory, so
// the B file is CATALOG/B there.
const std::string kFiles = "C:\\CATALOG";

// One artist as the files must hold it: its songs with their album titles.
struct Artist {
  std::string mainName, secondPart;
  // Pairs of song and album title rather than album number, so the model stays right whatever
  // numbering a rewrite gives the block.
  std::vector<std::pair<std::string, std::string>> songs;
};
using Catalog = std::vector<Artist>;

// The same content as kLines, to be changed together with it. Every main name begins with B, so
// one letter file holds them all.
const Catalog kArtists = {
    {"BACH", "JOHANN SEBASTIAN", {{"AIR", "SUITES"}, {"GIGUE", "PARTITAS"}}},
    {"BEETHOVEN", "", {{"FUR ELISE", "BAGATELLES"}}},
    {"BRAHMS", "", {{"LULLABY", "SONGS"}, {"WALTZ", "SONGS"}}},
    {"BERLIOZ", "HECTOR", {{"MARCH", "SYMPHONIE"}}},
};

// The number after a song counts from 0 into the titles below **AL%**: AIR has 1 and so is on
// SUITES, GIGUE has 0 and so is on PARTITAS. An empty line closes each block. BEETHOVEN has a
// space after its comma and BRAHMS has none, so both forms of header are read.
const std::vector<std::string> kLines = {
    "BACH, JOHANN SEBASTIAN", "AIR,  1", "GIGUE,  0", "**AL%**", "PARTITAS", "SUITES", "",
    "BEETHOVEN, ", "FUR ELISE,  0", "**AL%**", "BAGATELLES", "",
    "BRAHMS,", "LULLABY,  0", "WALTZ,  0", "**AL%**", "SONGS", "",
    "BERLIOZ, HECTOR", "MARCH,  0", "**AL%**", "SYMPHONIE", "",
};

struct Style {
  const char* name;
  std::string text;
};

// Line i gets ends[i % ends.size()], so `ends` must not be empty. With CR LF, LF, CR the line
// SUITES (i = 5) ends in CR and the empty line after it (i = 6) in CR LF.
std::string joined(const std::vector<std::string>& ends) {
  std::string text;
  for (size_t i = 0; i < kLines.size(); ++i) text += kLines[i] + ends[i % ends.size()];
  return text;
}

// In both mixed styles no empty line ending in a lone LF follows a line ending in CR: those two
// bytes would read as one CR LF, and the empty line that closes the block would be gone. Keep this
// true when changing kLines or the patterns.
std::vector<Style> styles() {
  return {
      {"CR LF", joined({"\r\n"})},
      {"LF only", joined({"\n"})},
      {"CR only", joined({"\r"})},
      {"mixed", joined({"\r\n", "\n", "\r"})},
      {"mixed the other way", joined({"\r", "\r\n", "\n", "\n", "\r"})},
      {"byte-order mark", "\xEF\xBB\xBF" + joined({"\r\n"})},
      {"byte-order mark, CR only", "\xEF\xBB\xBF" + joined({"\r"})},
      {"end-of-file byte", joined({"\n"}) + "\x1a"},
  };
}

// Songs as (title, album title), sorted.
using SongList = std::vector<std::pair<std::string, std::string>>;

// Sorting lets lists be compared whatever order the file holds the songs in; a song found twice
// still makes them differ.
SongList sortedSongs(SongList songs) {
  std::sort(songs.begin(), songs.end());
  return songs;
}

// The catalog tool's reading of every artist (as its export takes them).
void expectToolSees(const CatalogFiles& catalog, const Catalog& expected, const std::string& where) {
  StoredCatalog stored;
  // A failed ASSERT leaves only this function, so the caller goes on with its next style or step.
  ASSERT_TRUE(readStoredCatalog(catalog, stored)) << where;
  ASSERT_EQ(stored.order.size(), expected.size()) << where;
  auto scratch = std::make_unique<ArtistRecord>();
  for (const Artist& artist : expected) {
    SongList songs;
    // The songs of every block under the artist's name are added up, so a lost block leaves the
    // list short and a doubled one makes it too long. With B as the one letter file, index 0 is
    // the right one.
    for (const StoredBlock& block : stored.letters[0].blocks) {
      if (block.header.mainName != artist.mainName || block.header.secondPart != artist.secondPart) continue;
      BlockView view;
      readStoredArtist(stored.letters[0], block, *scratch, view);
      for (const SongView& song : view.songs) songs.emplace_back(song.title, view.albums[song.album]);
    }
    EXPECT_EQ(sortedSongs(songs), sortedSongs(artist.songs)) << where << ": the tool's " << artist.mainName;
  }
}

// Scan, load, the album editor's scan, the browser's three searches and
// the catalog tool all see exactly `expected`.
void expectCatalog(Platform& platform, const Catalog& expected, const std::string& style,
                   const std::string& step) {
  std::string where = style + ", after " + step;
  auto artists = std::make_unique<ArtistList>();
  LetterTable letters;
  CatalogFiles catalog = openCatalog(platform, kFiles);
  // Comes first because it fills the letter table that the album scan and the searches below are
  // given.
  ASSERT_EQ(scanCatalog(catalog, *artists, letters), ScanResult::Done) << where;
  // lastArtist is an index, so the count is one more: the four artists of kArtists give 3.
  ASSERT_EQ(artists->lastArtist + 1, static_cast<int>(expected.size())) << where;
  EXPECT_EQ(letters.slots[0].count, static_cast<int>(expected.size())) << where;
  for (const Artist& artist : expected) {
    bool listed = false;
    for (int i = 0; i <= artists->lastArtist; ++i)
      listed |= artists->entries[i].mainName == artist.mainName && artists->entries[i].secondPart == artist.secondPart;
    EXPECT_TRUE(listed) << where << ": " << artist.mainName;
    auto record = std::make_unique<ArtistRecord>();
    ASSERT_EQ(loadArtist(catalog, "B", artist.mainName, artist.secondPart, *record), FindResult::Found)
        << where << ": " << artist.mainName;
    SongList songs;
    for (int i = 0; i < record->songCount; ++i) {
      int album = record->songs[i].album;
      // An album number outside 0 to 50 becomes "?", which is no title in the model, so it shows
      // up as a failed comparison and is not used as an index.
      songs.emplace_back(record->songs[i].title, album >= 0 && album <= 50 ? record->albums[album] : "?");
    }
    EXPECT_EQ(sortedSongs(songs), sortedSongs(artist.songs)) << where << ": " << artist.mainName;

    for (const auto& [song, album] : artist.songs) {
      auto table = std::make_unique<AlbumTable>();
      // `found` is a count, so the loop stops below it; results->last further down is the index of
      // the last entry, so that loop includes it.
      int found = scanAlbum(platform, kFiles, letters, album, *table, nullptr);
      bool inAlbum = false;
      for (int i = 0; i < found; ++i)
        inAlbum |= table->lines[i].mainName == artist.mainName && table->lines[i].song == song;
      EXPECT_TRUE(inAlbum) << where << ": album scan for " << album;

      auto results = std::make_unique<browser::ResultStore>();
      browser::findArtistsBySong(platform, kFiles, letters, song, *results, {});
      // Any hit is enough here, while the search by album must list this very song.
      EXPECT_GE(results->last, 0) << where << ": search by song " << song;
      browser::findSongsByAlbum(platform, kFiles, letters, album, *results, {});
      bool bySong = false;
      for (int i = 0; i <= results->last; ++i) bySong |= results->entries[i].title == song;
      EXPECT_TRUE(bySong) << where << ": search by album " << album;
    }
    auto results = std::make_unique<browser::ResultStore>();
    browser::findKeyword(platform, kFiles, letters, artist.mainName, *results, {});
    EXPECT_GE(results->last, 0) << where << ": keyword " << artist.mainName;
  }  expectToolSees(catalog, expected, where);
}

// melvo-catalog with `args` and `input`; its exit status.
int runTool(Platform& platform, const std::vector<std::string>& args, const std::string& input = "") {
  // What the tool prints goes to local strings and is dropped, so callers judge it by its exit
  // status alone.
  std::istringstream in(input);
  std::ostringstream out, err;
  ToolStreams streams{in, out, err, false};
  return runCatalogTool(platform, args, streams);
}


// Builds the block from the model, so a step that saves an artist changes the model first and then
// writes what this returns.
std::string blockOf(const Artist& artist) {
  ArtistRecord record;
  record.mainName = artist.mainName;
  record.secondPart = artist.secondPart;
  std::vector<std::string> albums;
  for (const auto& [song, album] : artist.songs)
    if (std::find(albums.begin(), albums.end(), album) == albums.end()) albums.push_back(album);
  // The sort must come before the songs are numbered, as their numbers are positions in this list.
  // For BACH the titles are collected as SUITES, PARTITAS and sorted to PARTITAS, SUITES, which
  // gives AIR 1 and GIGUE 0, as in kLines.
  std::sort(albums.begin(), albums.end());
  for (size_t j = 0; j < albums.size(); ++j) record.albums[j] = albums[j];
  record.lastAlbum = static_cast<int>(albums.size()) - 1;
  for (const auto& [song, album] : artist.songs) {
    int16_t number = static_cast<int16_t>(std::find(albums.begin(), albums.end(), album) - albums.begin());
    record.songs[record.songCount++] = Song{song, number};
  }
  return formatBlock(record);
}

// Null when no artist has the name. The steps use the result unchecked: they ask for BACH, BRAHMS
// and BERLIOZ, which no step removes. The pointer lasts only until an artist is added to or erased
// from the catalog.
Artist* find(Catalog& catalog, const std::string& mainName) {
  for (Artist& artist : catalog)
    if (artist.mainName == mainName) return &artist;
  return nullptr;
}

struct Step {
  const char* name;
  // Makes the change and changes the model to match; false when the change
  // reported a failure.
  std::function<bool(Platform&, Catalog&)> run;
};

// The steps must work both alone on the first catalog and in this order on one file, so a new step
// has to suit both. The repair at the end leaves the model as it is: the readers must see the same
// catalog after it.
std::vector<Step> steps() {
  return {
      {"the editor's save of the first block",
       [](Platform& platform, Catalog& catalog) {
         Artist& bach = *find(catalog, "BACH");
         // Run in turn, this song is what keeps PARTITAS in BACH's block once GIGUE is taken out,
         // so the later rename of PARTITAS to SUITES still has something to change.
         bach.songs.insert(bach.songs.begin(), {"ARIOSO", "PARTITAS"});
         return rewriteLetterFile(platform, kFiles, "B", "BACH", "JOHANN SEBASTIAN", blockOf(bach), kNoChange) ==
                RewriteResult::Done;
       }},
      {"the editor's save of a middle block",
       [](Platform& platform, Catalog& catalog) {
         Artist& brahms = *find(catalog, "BRAHMS");
         brahms.songs.push_back({"WIEGENLIED", "SONGS"});
         return rewriteLetterFile(platform, kFiles, "B", "BRAHMS", "", blockOf(brahms), kNoChange) == RewriteResult::Done;
       }},
      {"a deletion",
       [](Platform& platform, Catalog& catalog) {
         // BEETHOVEN goes by position: it is second in kArtists, and the steps before this one add
         // songs but no artists. The empty block text is what makes the rewrite a deletion.
         catalog.erase(catalog.begin() + 1);
         return rewriteLetterFile(platform, kFiles, "B", "BEETHOVEN", "", "", kNoChange) == RewriteResult::Done;
       }},
      {"a rename in place",
       [](Platform& platform, Catalog& catalog) {
         // These are the lines below the header, so the new header line has to be put in front of
         // them. No block under the old name counts as a failed step.
         std::optional<std::string> lines = readBlockLines(platform, kFiles, "B", "BERLIOZ", "HECTOR");
         if (!lines) return false;
         find(catalog, "BERLIOZ")->secondPart = "LOUIS HECTOR";
         return rewriteLetterFile(platform, kFiles, "B", "BERLIOZ", "HECTOR",
                                  headerLine("BERLIOZ", "LOUIS HECTOR") + "\r\n" + *lines, kNoChange) == RewriteResult::Done;
       }},
      {"a new artist appended",
       [](Platform& platform, Catalog& catalog) {
         catalog.push_back({"BIZET", "", {{"HABANERA", "CARMEN"}}});
         return appendBlock(platform, kFiles, "B", blockOf(catalog.back()), kNoChange).written;
       }},
      {"an album store",
       [](Platform& platform, Catalog& catalog) {
         LetterTable letters;
         // The letter table is read afresh in each step that needs it, since nothing but the
         // platform and the model passes from one step to the next.
         readDfe(openCatalog(platform, kFiles), letters);
         find(catalog, "BRAHMS")->songs.push_back({"ZIGEUNER", "SONGS"});
         SongPair pair{"BRAHMS", "", "ZIGEUNER"};
         return storeChange(AlbumFiles{platform, kFiles, letters}, "SONGS", nullptr, pair).stored();
       }},
      {"an album store for an artist new to the file",
       [](Platform& platform, Catalog& catalog) {
         LetterTable letters;
         readDfe(openCatalog(platform, kFiles), letters);
         catalog.push_back({"BUSONI", "", {{"TOCCATA", "SONGS"}}});
         SongPair pair{"BUSONI", "", "TOCCATA"};
         return storeChange(AlbumFiles{platform, kFiles, letters}, "SONGS", nullptr, pair).stored();
       }},
      {"an album line taken out",
       [](Platform& platform, Catalog& catalog) {
         LetterTable letters;
         readDfe(openCatalog(platform, kFiles), letters);
         Artist& bach = *find(catalog, "BACH");
         std::erase_if(bach.songs, [](const auto& song) { return song.first == "GIGUE"; });
         return removePair(AlbumFiles{platform, kFiles, letters}, "PARTITAS", SongPair{"BACH", "JOHANN SEBASTIAN", "GIGUE"})
             .stored();
       }},
      {"an album rename",
       [](Platform& platform, Catalog& catalog) {
         LetterTable letters;
         readDfe(openCatalog(platform, kFiles), letters);
         // The rename covers the whole file, so the model changes for every artist. Run in turn,
         // that includes BUSONI, whom an earlier step put on SONGS.
         for (Artist& artist : catalog)
           for (auto& [song, album] : artist.songs)
             if (album == "SONGS") album = "LIEDER";
         return renameAlbumInFiles(platform, kFiles, letters, "SONGS", "LIEDER", nullptr).empty();
       }},
      {"an album rename onto an album the artist has",
       [](Platform& platform, Catalog& catalog) {
         LetterTable letters;
         readDfe(openCatalog(platform, kFiles), letters);
         // BACH already has SUITES, so two of the block's titles become one and the song numbers
         // must follow. Alone, AIR and GIGUE both end up on SUITES.
         for (auto& [song, album] : find(catalog, "BACH")->songs)
           if (album == "PARTITAS") album = "SUITES";
         return renameAlbumInFiles(platform, kFiles, letters, "PARTITAS", "SUITES", nullptr).empty();
       }},
      {"an import",
       [](Platform& platform, Catalog& catalog) {
         // One row adds a song to an artist in the file and the other brings a new artist. The
         // rows give the album before the song, the model the song before the album.
         find(catalog, "BRAHMS")->songs.push_back({"INTERMEZZO", "PIANO PIECES"});
         catalog.push_back({"BORODIN", "", {{"POLOVTSIAN DANCES", "PRINCE IGOR"}}});
         return runTool(platform, {"import", "-"},
                        "artist_main,artist_second,album,song\r\nBRAHMS,,PIANO PIECES,INTERMEZZO\r\n"
                        "BORODIN,,PRINCE IGOR,POLOVTSIAN DANCES\r\n") == kDone;
       }},
      {"the catalog check's repair",
       [](Platform& platform, Catalog&) { return runTool(platform, {"check", "--repair"}) != kFailed; }},
  };
}

TEST(LineEnds, EveryReaderFindsEveryBlock) {
  for (const Style& style : styles()) {
    TestDrive drive;
    drive.writeCatalog({{"B", style.text}});
    ScriptedPlatform platform(drive.root());
    // No step has run yet, so a failure here lies with a reader and not with a rewrite.
    expectCatalog(platform, kArtists, style.name, "nothing");
    std::optional<std::string> lines = readBlockLines(platform, kFiles, "B", "BRAHMS", "");
    ASSERT_TRUE(lines) << style.name;
    FieldReader reader(*lines);
    // The first field is a song, which shows that the lines start after the header; the rename
    // step relies on that.
    EXPECT_EQ(reader.readField(), "LULLABY") << style.name;
  }
}

// Each rewrite on a fresh copy of each style, then all of them one after
// the other on the same file.
TEST(LineEnds, NoRewriteLosesABlock) {
  for (const Style& style : styles()) {
    for (const Step& step : steps()) {
      TestDrive drive;
      drive.writeCatalog({{"B", style.text}});
      ScriptedPlatform platform(drive.root());
      // The file and the model both start afresh for each step, so a failure belongs to that step
      // alone.
      Catalog catalog = kArtists;
      ASSERT_TRUE(step.run(platform, catalog)) << style.name << ", " << step.name;
      expectCatalog(platform, catalog, style.name, step.name);
    }
    TestDrive drive;
    drive.writeCatalog({{"B", style.text}});
    ScriptedPlatform platform(drive.root());
    // One model now follows all the steps: the four artists become three with the deletion, then
    // six with BIZET, BUSONI and BORODIN.
    Catalog catalog = kArtists;
    for (const Step& step : steps()) {
      ASSERT_TRUE(step.run(platform, catalog)) << style.name << ", in turn: " << step.name;
      // Checked after every step, not just at the end, so that the first step to lose a block is
      // the one named.
      expectCatalog(platform, catalog, style.name, std::string("in turn: ") + step.name);
    }
  }
}

// The case found by hand: a CR-only B file, BACH saved, and the three
// blocks after it must still be there, byte for byte up to the line ends.
TEST(LineEnds, SavingTheFirstBlockOfACrOnlyFileKeepsTheOthers) {
  TestDrive drive;
  drive.writeCatalog({{"B", joined({"\r"})}});
  ScriptedPlatform platform(drive.root());
  auto record = std::make_unique<ArtistRecord>();
  ASSERT_EQ(loadArtist(openCatalog(platform, kFiles), "B", "BACH", "JOHANN SEBASTIAN", *record), FindResult::Found);
  // The record is saved just as it was loaded, so a difference in the blocks after it can come
  // only from the rewrite.
  ASSERT_EQ(rewriteLetterFile(platform, kFiles, "B", "BACH", "JOHANN SEBASTIAN", formatBlock(*record), kNoChange),
            RewriteResult::Done);
  // The other blocks keep their lines; only their header lines come in
  // the normal form.
  std::string others;
  for (size_t i = 7; i < kLines.size(); ++i) {
    // The headers of BEETHOVEN, BRAHMS and BERLIOZ. These positions follow the layout of kLines
    // and must move with it.
    bool header = i == 7 || i == 12 || i == 18;
    others += header ? headerLine(kLines[i].substr(0, kLines[i].find(',')), i == 18 ? "HECTOR" : "") + "\r\n"
                     : kLines[i] + "\r";
  }
  // The whole file is compared, so the saved block must also end with its empty line, right before
  // BEETHOVEN's header.
  EXPECT_EQ(drive.read("CATALOG/B"), formatBlock(*record) + others);
}

}  // namespace
}  // namespace melvo::testing
