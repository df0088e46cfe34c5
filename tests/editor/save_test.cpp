// Saving an artist: appended to its letter file, a new letter file with
// its DFE line, a rewrite in place, the sort and renumbering on the way,
// and the cases where the letter file is not as the editor left it.
#include <sys/stat.h>

#include <new>

#include "editor_fixture.h"

namespace melvo::testing {
namespace {

const std::string kAbba = crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""});
const std::string kAdams = crlf({"ADAMS, BRYAN", "RUN TO YOU,  0", "**AL%**", "RECKLESS", ""});

struct SaveTest : EditorTest {
  void save() {
    esc();
    type("Y");
  }
};

TEST_F(SaveTest, ANewLetterStartsAFileAndEndsDfeAndTheHandOffCountsIt) {
  installProgram("MELVO.EXE");
  drive.writeCatalog({{"A", kAbba}});
  fromAlbumEditor();
  enter("zappa,frank");
  enter("APOSTROPHE");
  enter("ZOMBY WOOF");
  enter("COSMIK DEBRIS");
  save();
  key(kF1);
  type("3");  // exit to MELVO: the hand-off file is written
  run();
  EXPECT_EQ(drive.read("CATALOG/Z"),
            crlf({"ZAPPA, FRANK", "COSMIK DEBRIS,  0", "ZOMBY WOOF,  0", "**AL%**", "APOSTROPHE", ""}));
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\nZ\r\n");
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba);
  EXPECT_EQ(drive.read("MELVO/ARTLSTMP.MLV"), crlf({"ABBA, ", "ZAPPA, FRANK", "**", "A,  1 ", "Z,  1 "}));
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->kind, Exit::Kind::Chain);
}

TEST_F(SaveTest, ANewArtistOfAnExistingLetterIsAppended) {
  drive.writeCatalog({{"A", kAbba + kAdams}});
  fromAlbumEditor();
  enter("aha");
  enter("HUNTING HIGH AND LOW");
  enter("TAKE ON ME");
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/A"),
            kAbba + kAdams + crlf({"AHA, ", "TAKE ON ME,  0", "**AL%**", "HUNTING HIGH AND LOW", ""}));
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\n");
  // The list has it, in order.
  EXPECT_EQ(row(7, 3, 6), "ABBA");
  EXPECT_EQ(row(8, 3, 14), "ADAMS, BRYAN");
  EXPECT_EQ(row(9, 3, 5), "AHA");
  EXPECT_FALSE(drive.exists("CATALOG/A.tmp"));
}

TEST_F(SaveTest, AnExistingArtistIsRewrittenInPlace) {
  const std::string odd = crlf({"ALPHA,BETA", "ONE,  0", "**AL%**", "FIRST", ""});  // header to normalise
  drive.writeCatalog({{"A", odd + kAbba + kAdams}});
  fromAlbumEditor();
  key(kRight);  // ABBA, first in the list
  enter("DANCING QUEEN");
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/A"),
            crlf({"ALPHA, BETA", "ONE,  0", "**AL%**", "FIRST", ""}) +
                crlf({"ABBA, ", "DANCING QUEEN,  0", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""}) +
                kAdams);
  EXPECT_FALSE(drive.exists("CATALOG/A.tmp"));
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\n");
}

TEST_F(SaveTest, SongsTypedDescendingAreSavedAscending) {
  fromAlbumEditor();
  enter("BAND");
  enter("ONLY");
  enter("CHARLIE");
  enter("BRAVO");
  enter("ALPHA");
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/B"), crlf({"BAND, ", "ALPHA,  0", "BRAVO,  0", "CHARLIE,  0", "**AL%**", "ONLY", ""}));
  EXPECT_EQ(drive.read("CATALOG/DFE"), "B\r\n");
}

TEST_F(SaveTest, AlbumsAreSortedAndEverySongKeepsItsAlbum) {
  // Albums in the order ZEBRA, APPLE, MANGO with one song on each.
  drive.writeCatalog({{"F", crlf({"FRUIT, ", "ZULU,  0", "MIKE,  1", "ALFA,  2", "**AL%**", "ZEBRA", "APPLE",
                                  "MANGO", ""})}});
  fromAlbumEditor();
  key(kRight);
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/F"), crlf({"FRUIT, ", "ALFA,  1", "MIKE,  0", "ZULU,  2", "**AL%**", "APPLE",
                                           "MANGO", "ZEBRA", ""}));
}

TEST_F(SaveTest, TheDefaultAlbumFollowsItsAlbumThroughTheSort) {
  drive.writeCatalog({{"F", crlf({"FRUIT, ", "ZULU,  0", "**AL%**", "ZEBRA", "APPLE", ""})}});
  fromAlbumEditor();
  key(kRight);
  key(kF2);       // sorted now: APPLE, ZEBRA; the default was ZEBRA
  enter("YANKEE");
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/F"), crlf({"FRUIT, ", "YANKEE,  1", "ZULU,  1", "**AL%**", "APPLE", "ZEBRA", ""}));
}

// 201 songs and 51 albums, every song on album (its number mod 51).
std::string fullArtist() {
  std::vector<std::string> lines{"FULL, HOUSE"};
  for (int i = 0; i < 201; ++i) {
    int album = i % 51;
    lines.push_back("SONG " + std::to_string(100 + i) + ",  " + std::to_string(album));
  }
  lines.push_back("**AL%**");
  for (int j = 0; j < 51; ++j) lines.push_back("ALBUM " + std::to_string(100 + j));
  lines.push_back("");
  return crlf(lines);
}

TEST_F(SaveTest, AFullArtistIsReadAndWrittenWhole) {
  drive.writeCatalog({{"F", fullArtist()}});
  fromAlbumEditor();
  key(kRight);
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/F"), fullArtist());

  // Read back: the last song is on the last album, the last album listed.
  EditorSession again;
  again.drive.writeCatalog({{"F", fullArtist()}});
  again.fromAlbumEditor();
  again.key(kRight);
  again.key(kEnd);  // no entry line: the cursor stays on the last song
  again.key(kRight);
  again.run();
  EXPECT_EQ(again.centred(1, "Select album.  Current song=SONG 300"), "Select album.  Current song=SONG 300");
  EXPECT_EQ(again.centred(3, "Default album is ALBUM 100"), "Default album is ALBUM 100");
}

TEST_F(SaveTest, AFullSongListShowsItsLastSongAndAlbum) {
  drive.writeCatalog({{"F", fullArtist()}});
  fromAlbumEditor();
  key(kRight);
  run();
  EXPECT_EQ(row(24, 3, 10), "SONG 300");
  EXPECT_EQ(row(24, 42, 50), "ALBUM 147");  // 200 mod 51 = 47
}

TEST_F(SaveTest, AnArtistGoneFromItsFileIsAppendedAndTheUserTold) {
  drive.writeCatalog({{"A", kAbba + kAdams}});
  fromAlbumEditor();
  key(kRight);  // ABBA
  platform.inShell = [this] { drive.write("CATALOG/A", kAdams); };  // edited meanwhile
  key(kF3);
  enter("DANCING QUEEN");
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/A"),
            kAdams + crlf({"ABBA, ", "DANCING QUEEN,  0", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""}));
  EXPECT_FALSE(drive.exists("CATALOG/A.tmp"));
  EXPECT_EQ(platform.beeps(), 1);
  const std::string told = "Artist was not found on disk--saved at the end of its letter file.";
  EXPECT_EQ(pausedRow(0, 17, 3, 2 + static_cast<int>(told.size())), told);
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(row(7, 3, 6), "ABBA");  // listed once, as before
  EXPECT_EQ(row(8, 3, 14), "ADAMS, BRYAN");
  EXPECT_EQ(row(9, 3, 6), "    ");
}

TEST_F(SaveTest, AFailedWriteKeepsTheFileAndTheWork) {
  drive.writeCatalog({{"A", kAbba}});
  fromAlbumEditor();
  key(kRight);
  enter("DANCING QUEEN");
  platform.failWrite = [](const std::string& path) { return path.find(".tmp") != std::string::npos; };
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba);
  EXPECT_FALSE(drive.exists("CATALOG/A.tmp"));
  const std::string told = "Letter file A could not be written--nothing was saved!";
  EXPECT_EQ(pausedRow(0, 17, 3, 2 + static_cast<int>(told.size())), told);
  EXPECT_EQ(row(3, 1, 6), "Song? ");  // back on the song list
  EXPECT_EQ(row(8, 3, 15), "DANCING QUEEN");
}

TEST_F(SaveTest, AReadOnlyDfeRefusesTheNewLetterByNameAndBlocksNoOtherSave) {
  drive.writeCatalog({{"A", kAbba}});
  ASSERT_EQ(chmod((drive.root() + "/CATALOG/DFE").c_str(), 0444), 0);
  fromAlbumEditor();
  enter("zappa,frank");
  enter("APOSTROPHE");
  enter("ZOMBY WOOF");
  save();
  save();  // refused again for the same reason, not as "another program"
  esc();
  type("N");
  type("Y");  // the work is given up
  key(kRight);  // ABBA
  enter("DANCING QUEEN");
  save();
  run();
  const std::string told = "DFE could not be written--nothing was saved!";
  for (size_t pause : {0u, 1u})
    EXPECT_EQ(pausedRow(pause, 17, 3, 2 + static_cast<int>(told.size())), told) << "pause " << pause;
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\n");
  EXPECT_EQ(drive.read("CATALOG/A"),
            crlf({"ABBA, ", "DANCING QUEEN,  0", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""}));
  EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"A", "DFE"}));
}

// Memory run out in the middle of the save (ulimit -v) is a failed write.
TEST_F(SaveTest, MemoryRunOutKeepsTheFileAndTheWork) {
  drive.writeCatalog({{"A", kAbba}});
  fromAlbumEditor();
  key(kRight);
  enter("DANCING QUEEN");
  platform.failWrite = [](const std::string& path) -> bool {
    if (path.find(".tmp") != std::string::npos) throw std::bad_alloc();
    return false;
  };
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba);
  EXPECT_EQ(drive.list("CATALOG"), (std::vector<std::string>{"A", "DFE"}));
  const std::string told = "Letter file A could not be written--nothing was saved!";
  EXPECT_EQ(pausedRow(0, 17, 3, 2 + static_cast<int>(told.size())), told);
  EXPECT_EQ(row(8, 3, 15), "DANCING QUEEN");
}

TEST_F(SaveTest, ALetterDfeNamesWhoseFileIsGoneIsNotNamedTwice) {
  drive.writeCatalog({{"A", kAbba}});
  drive.write("CATALOG/DFE", "A\r\nB\r\n");
  fromAlbumEditor();
  enter("BOWIE,DAVID");
  enter("LOW");
  enter("WARSZAWA");
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/B"), crlf({"BOWIE, DAVID", "WARSZAWA,  0", "**AL%**", "LOW", ""}));
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\nB\r\n");
}

TEST_F(SaveTest, SavingAgainRewritesTheBlockJustAppended) {
  drive.writeCatalog({{"A", kAbba}});
  fromAlbumEditor();
  enter("AHA");
  enter("SCOUNDREL DAYS");
  enter("CRY WOLF");
  save();
  key(kDown);  // AHA, now listed after ABBA
  key(kRight);
  enter("MANHATTAN SKYLINE");
  save();
  run();
  EXPECT_EQ(drive.read("CATALOG/A"),
            kAbba + crlf({"AHA, ", "CRY WOLF,  0", "MANHATTAN SKYLINE,  0", "**AL%**", "SCOUNDREL DAYS", ""}));
}

}  // namespace
}  // namespace melvo::testing
