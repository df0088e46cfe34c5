// Deleting and renaming artists on the artist screen: the questions, the
// letter files, DFE, and the counts handed on in the artist-list file.
#include <map>

#include "editor_fixture.h"

namespace melvo::testing {
namespace {

// A block is the artist's header, the songs with the number of their album, the **AL%** line and
// the albums. Albums count from zero, so SOS with 1 is on WATERLOO.
const std::string kAbba = crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""});
// The three spaces before the 0 must survive a deletion or a rename: they show that a block's
// lines are copied as they stand and not written anew.
const std::string kAdams = crlf({"ADAMS, BRYAN", "RUN TO YOU,   0", "**AL%**", "RECKLESS", ""});  // odd spacing
const std::string kAha = crlf({"AHA, ", "TAKE ON ME,  0", "**AL%**", "HUNTING HIGH AND LOW", ""});
const std::string kBowie = crlf({"BOWIE, DAVID", "LOW,  0", "**AL%**", "LOW", ""});

// Sets up two letter files and reads back what a change leaves behind, both in the catalog and in
// the list handed to the next program. The helpers only queue keys, so a test looks at the files
// after run().
struct ChangesTest : EditorTest {
  void catalog() {
    // The list then reads ABBA, ADAMS, AHA and BOWIE on rows 7 to 10, with the highlight on ABBA.
    // The tests count their Down keys from there.
    drive.writeCatalog({{"A", kAbba + kAdams + kAha}, {"B", kBowie}});
    fromAlbumEditor();
  }
  void yes() { type("Y"); }
  // Leaves for the browser, which writes the artist-list file.
  void handOff() {
    // This has to be the last step of a script, because it leaves the editor.
    installProgram("MELVO.EXE");
    key(kF1);
    type("3");
  }
  // The list holds the artists in order, a "**" line, and then each letter with its number of
  // artists, as "A,  2 ".
  std::string handedList() { return drive.read("MELVO/ARTLSTMP.MLV"); }
};

using Files = std::map<std::string, std::string>;

// Every file of the catalog directory with its bytes: nothing left over.
Files catalogFiles(const TestDrive& drive) {
  Files files;
  for (const std::string& name : drive.list("CATALOG")) files[name] = drive.read("CATALOG/" + name);
  return files;
}

TEST_F(ChangesTest, TheDeletionQuestions) {
  catalog();
  key(kDown);
  key(kDel);
  // The script ends without an answer, so the first question is what stays on the screen.
  run();
  EXPECT_EQ(textAt(6, 30, "Delete an artist mode."), "Delete an artist mode.");
  EXPECT_EQ(attr(6, 30), makeAttribute(0, 7));
  EXPECT_EQ(row(1), std::string(80, '\xB0'));
  EXPECT_EQ(textAt(9, 3, "You have chosen to delete the following artist:"),
            "You have chosen to delete the following artist:");
  EXPECT_EQ(row(10, 1, 16), "\xBA   ADAMS, BRYAN");
  EXPECT_EQ(attr(10, 5), makeAttribute(0, 7));
  EXPECT_EQ(textAt(12, 3, "Are you absolutely sure you want to do this (Y/N)?"),
            "Are you absolutely sure you want to do this (Y/N)?");

  EditorSession second;
  second.drive.writeCatalog({{"A", kAbba}});
  second.fromAlbumEditor();
  second.key(kDel);
  second.type("Y");
  second.run();
  // The answer is shown two columns after the question, which fills columns 3 to 52, and the first
  // question stays visible above the second.
  EXPECT_EQ(second.row(12, 55, 55), "Y");
  const std::string erased = "All songs and albums associated with this artist will be PERMANENTLY ERASED!";
  EXPECT_EQ(second.textAt(13, 3, erased), erased);
  EXPECT_EQ(second.textAt(14, 3, "Are you sure (Y/N)?"), "Are you sure (Y/N)?");
}

TEST_F(ChangesTest, DeletingTakesTheBlockOut) {
  catalog();
  key(kDown);
  key(kDel);
  yes();
  yes();
  handOff();
  run();
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba + kAha);
  // Taking out ADAMS lowers the count of A from 3 to 2 and leaves the count of B alone.
  EXPECT_EQ(handedList(), crlf({"ABBA, ", "AHA, ", "BOWIE, DAVID", "**", "A,  2 ", "B,  1 "}));
  EXPECT_EQ(catalogFiles(drive), (Files{{"A", kAbba + kAha}, {"B", kBowie}, {"DFE", "A\r\nB\r\n"}}));
}

TEST_F(ChangesTest, NoToEitherQuestionKeepsTheArtist) {
  for (const char* answers : {"N", "YN", "Yx"}) {
    EditorSession s;
    s.drive.writeCatalog({{"A", kAbba + kAdams}});
    s.fromAlbumEditor();
    s.key(kDel);
    // At the second question too, a key other than Y is a no, so "Yx" goes the same way as "YN".
    s.type(answers);
    s.type("N");  // the second case is asked the first question again
    s.run();
    EXPECT_EQ(s.drive.read("CATALOG/A"), kAbba + kAdams) << answers;
    EXPECT_EQ(s.row(1, 27, 52), "Enter artist name to edit.") << answers;
  }
}

TEST_F(ChangesTest, NoToTheSecondQuestionThenYesYesDeletes) {
  catalog();
  key(kDel);
  // The no leads back to the first question, so two more yeses are needed before ABBA is deleted.
  type("YNYY");
  handOff();
  run();
  EXPECT_EQ(drive.read("CATALOG/A"), kAdams + kAha);
  EXPECT_EQ(catalogFiles(drive), (Files{{"A", kAdams + kAha}, {"B", kBowie}, {"DFE", "A\r\nB\r\n"}}));
  EXPECT_EQ(handedList(), crlf({"ADAMS, BRYAN", "AHA, ", "BOWIE, DAVID", "**", "A,  2 ", "B,  1 "}));
}

// After a no to the second question the zones stay on its Y and N: a
// click on the first question's Y does nothing, its own Y asks again.
TEST_F(ChangesTest, AfterANoTheZonesStayOnTheSecondQuestion) {
  catalog();
  key(kDel);
  type("YN");
  platform.click(12, 48);  // no zone there now
  type("Y");               // the first question's yes: the second is asked
  run();
  // Had the click counted as the first yes, the typed Y would have been the second and ABBA would
  // be gone. The unchanged file shows that the click was passed over.
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba + kAdams + kAha);
  EXPECT_EQ(textAt(14, 3, "Are you sure (Y/N)?"), "Are you sure (Y/N)?");
  EXPECT_EQ(row(12, 55, 55), "Y");

  EditorSession s;
  s.drive.writeCatalog({{"A", kAbba + kAdams + kAha}, {"B", kBowie}});
  s.fromAlbumEditor();
  s.key(kDel);
  s.type("YN");
  s.platform.click(14, 17);  // the first question's yes
  s.platform.click(14, 17);  // the second's
  s.run();
  EXPECT_EQ(s.drive.read("CATALOG/A"), kAdams + kAha);
}

TEST_F(ChangesTest, TheQuestionsByMouse) {
  catalog();
  key(kDel);
  // Both questions start at column 3. The first has 45 characters before its Y and the second 14,
  // which gives columns 48 and 17.
  platform.click(12, 48);
  platform.click(14, 17);
  run();
  EXPECT_EQ(drive.read("CATALOG/A"), kAdams + kAha);
}

TEST_F(ChangesTest, DeletingTheOnlyArtistOfALetterLeavesAnEmptyFile) {
  catalog();
  key(kEnd);  // BOWIE
  key(kDel);
  type("YY");
  handOff();
  run();
  // The letter outlives its last artist: the file stays with no bytes, DFE still names B, and the
  // handed list carries B with a count of 0.
  EXPECT_EQ(drive.read("CATALOG/B"), "");
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\nB\r\n");
  EXPECT_EQ(handedList(), crlf({"ABBA, ", "ADAMS, BRYAN", "AHA, ", "**", "A,  3 ", "B,  0 "}));
  EXPECT_EQ(catalogFiles(drive),
            (Files{{"A", kAbba + kAdams + kAha}, {"B", ""}, {"DFE", "A\r\nB\r\n"}}));
}

TEST_F(ChangesTest, DeletingTheLastThenTheFirstKeepsTheListSorted) {
  catalog();
  key(kEnd);
  key(kDel);
  type("YY");
  key(kHome);
  key(kDel);
  type("YY");
  run();
  // With BOWIE gone from the end and ABBA from the top, the two left over move up to rows 7 and 8,
  // and row 9 is blank.
  EXPECT_EQ(row(7, 3, 14), "ADAMS, BRYAN");
  EXPECT_EQ(row(8, 3, 6), "AHA ");
  EXPECT_EQ(row(9, 3, 6), "    ");
  EXPECT_EQ(drive.read("CATALOG/A"), kAdams + kAha);
}

TEST_F(ChangesTest, DeletingAnArtistNoLongerInItsFileRebuildsTheList) {
  drive.writeCatalog({{"A", kAbba}});
  // The prepared list names ACDC and counts two artists, but letter file A holds only ABBA, so the
  // deletion looks for a block that is not there.
  drive.write("MELVO/ARTLSTMP.MLV", crlf({"ABBA, ", "ACDC, ", "**", "A,  2 "}));
  type(" 4");
  key(kDown);
  key(kDel);
  type("YY");
  run();
  EXPECT_EQ(platform.beeps(), 1);
  const std::string told = "Deletion was un-sucessful, artist was not found, re-loading list...";
  // The message is read from the screen as it stood at the first pause. It starts at column 3, so
  // its last character is in column 2 plus its length.
  EXPECT_EQ(pausedRow(0, 9, 3, 2 + static_cast<int>(told.size())), told);
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba);
  EXPECT_EQ(row(8, 3, 6), "    ");  // the scan lists ABBA alone
  // The failed deletion must not leave its temporary file beside the letter file, which keeps its
  // bytes.
  EXPECT_FALSE(drive.exists("CATALOG/A.tmp"));
  EXPECT_EQ(catalogFiles(drive), (Files{{"A", kAbba}, {"DFE", "A\r\n"}}));
}

TEST_F(ChangesTest, TheRenameQuestion) {
  catalog();
  // F2 renames the highlighted artist, here ABBA at the top of the list, to the typed text. The
  // typed comma is shown as a comma and a space.
  type("ABBA,THE");
  key(kF2);
  run();
  EXPECT_EQ(textAt(2, 30, "Rename artist mode."), "Rename artist mode.");
  EXPECT_EQ(textAt(8, 3, "Re-name ABBA, "), "Re-name ABBA, ");  // a comma alone after it
  EXPECT_EQ(textAt(9, 3, "To      ABBA, THE "), "To      ABBA, THE ");
  const std::string verify = "Verify--is that really what you want to do? (Y/N)";
  EXPECT_EQ(textAt(10, 3, verify), verify);
}

// What stands on the screen while the letter file is being written.
TEST(ChangesInProgress, TheWorkingRows) {
  struct Case {
    const char* typed;
    int key;
    const char* answers;
    std::vector<std::pair<int, std::string>> rows;  // row, text from column 3
  };
  const std::vector<Case> cases = {
      {"", kDel, "yY",
       {{8, "Deleting ABBA's albums and songs."}, {9, std::string(60, ' ')}, {12, std::string(60, ' ')}}},
      {"ABBA,THE", kF2, "y",
       {{8, "Re-name ABBA,"}, {9, "To      ABBA, THE"},
        {10, "Verify--is that really what you want to do? (Y/N)  Y"}, {12, "Re-naming--please wait..."},
        {13, std::string(40, ' ')}}},
  };
  for (const Case& c : cases) {
    EditorSession s;
    s.drive.writeCatalog({{"A", kAbba + kAha}});
    s.fromAlbumEditor();
    std::optional<ScreenBuffer> writing;
    // The hook returns false, so no write fails; it only serves to catch the screen in the middle
    // of the work. The first write is the one kept, since a later one could find the screen
    // already changed.
    s.platform.failWrite = [&](const std::string&) {
      if (!writing) writing = s.platform.screen();
      return false;
    };
    s.type(c.typed);
    s.key(c.key);
    s.type(c.answers);
    s.run();
    // This has to stop the test: without a write there is no screen, and reading the empty
    // optional below would be undefined.
    ASSERT_TRUE(writing) << c.answers;
    // Rows given as spaces must have been wiped, as rows 9 and 12 of a deletion, where the
    // artist's name and the first question stood.
    for (const auto& [r, text] : c.rows)
      EXPECT_EQ(writing->rowText(r, 3, 2 + static_cast<int>(text.size())), text) << c.answers << " row " << r;
    EXPECT_EQ(writing->rowText(1), std::string(80, '\xB0')) << c.answers;
  }
}

TEST_F(ChangesTest, RenamingWithinALetterChangesOnlyTheHeader) {
  catalog();
  key(kDown);  // ADAMS, BRYAN
  type("ADAMS,B");
  key(kF2);
  yes();
  handOff();
  run();
  // The block keeps its place between ABBA and AHA, and the odd spacing in its song line is still
  // there. Only the header differs, and the counts stay as they were.
  EXPECT_EQ(drive.read("CATALOG/A"),
            kAbba + crlf({"ADAMS, B", "RUN TO YOU,   0", "**AL%**", "RECKLESS", ""}) + kAha);
  EXPECT_EQ(handedList(), crlf({"ABBA, ", "ADAMS, B", "AHA, ", "BOWIE, DAVID", "**", "A,  3 ", "B,  1 "}));
  EXPECT_EQ(catalogFiles(drive),
            (Files{{"A", kAbba + crlf({"ADAMS, B", "RUN TO YOU,   0", "**AL%**", "RECKLESS", ""}) + kAha},
                   {"B", kBowie},
                   {"DFE", "A\r\nB\r\n"}}));
}

TEST_F(ChangesTest, RenamingIntoAnExistingLetterMovesTheBlockToItsEnd) {
  catalog();
  key(kDown);
  type("BADAMS,BRYAN");
  key(kF2);
  yes();
  handOff();
  run();
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba + kAha);
  // The block goes after BOWIE although BADAMS sorts before it: a letter file is not kept in
  // order. The handed list is, so there BADAMS comes first.
  EXPECT_EQ(drive.read("CATALOG/B"), kBowie + crlf({"BADAMS, BRYAN", "RUN TO YOU,   0", "**AL%**", "RECKLESS", ""}));
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\nB\r\n");
  // The rename moves one artist between the counts: A goes from 3 to 2 and B from 1 to 2.
  EXPECT_EQ(handedList(), crlf({"ABBA, ", "AHA, ", "BADAMS, BRYAN", "BOWIE, DAVID", "**", "A,  2 ", "B,  2 "}));
  EXPECT_FALSE(drive.exists("CATALOG/A.tmp"));
  EXPECT_EQ(catalogFiles(drive).size(), 3u);  // A, B and DFE only
}

TEST_F(ChangesTest, RenamingIntoALetterWithoutAFileStartsIt) {
  catalog();
  type("ABBA  ZED");  // natural order: filed under the surname ZED
  key(kF2);
  yes();
  handOff();
  run();
  // The new header has the surname first, while the song and album lines move over unchanged.
  EXPECT_EQ(drive.read("CATALOG/Z"), crlf({"ZED, ABBA", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""}));
  EXPECT_EQ(drive.read("CATALOG/A"), kAdams + kAha);
  // A letter that had no file is added to DFE, and below it also gets a count of its own in the
  // handed list.
  EXPECT_EQ(drive.read("CATALOG/DFE"), "A\r\nB\r\nZ\r\n");
  EXPECT_EQ(handedList(),
            crlf({"ADAMS, BRYAN", "AHA, ", "BOWIE, DAVID", "ZED, ABBA", "**", "A,  2 ", "B,  1 ", "Z,  1 "}));
  EXPECT_EQ(catalogFiles(drive),
            (Files{{"A", kAdams + kAha},
                   {"B", kBowie},
                   {"DFE", "A\r\nB\r\nZ\r\n"},
                   {"Z", crlf({"ZED, ABBA", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""})}}));
}

// A letter listed in the table whose file has gone is started again, but
// DFE and the table do not get it twice (a scan would list it twice).
TEST_F(ChangesTest, RenamingIntoALetterWhoseFileIsMissing) {
  drive.writeCatalog({{"A", kAbba}, {"B", kBowie}});
  // Removing the file only after writeCatalog leaves B named in DFE and in the prepared list with
  // nothing on the disk behind it.
  drive.remove("CATALOG/B");
  drive.write("MELVO/ARTLSTMP.MLV", crlf({"ABBA, ", "BOWIE, DAVID", "**", "A,  1 ", "B,  1 "}));
  type(" 4");
  type("BABBA");
  key(kF2);
  yes();
  handOff();
  run();
  EXPECT_EQ(catalogFiles(drive),
            (Files{{"A", ""},
                   {"B", crlf({"BABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""})},
                   {"DFE", "A\r\nB\r\n"}}));
  // The count of B goes from 1 to 2 though its new file holds one block: a rename adds to the
  // count in the list and does not count the file again. BOWIE stays listed for the same reason.
  EXPECT_EQ(handedList(), crlf({"BABBA, ", "BOWIE, DAVID", "**", "A,  0 ", "B,  2 "}));
}

// The highlight follows the renamed artist to its new place in the list,
// within the letter and into another one.
TEST(ChangesOnScreen, TheHighlightStaysOnTheRenamedArtist) {
  struct Case {
    std::vector<int> moves;
    const char* typed;
    int row;  // where the renamed artist stands highlighted
    std::string shown;
  };
  const std::vector<Case> cases = {
      {{}, "ZAPPA,FRANK", 10, "ZAPPA, FRANK"},     // ABBA to the end of the list
      {{kDown, kDown}, "AARDVARK", 7, "AARDVARK"},   // AHA to the top
      {{kDown}, "BOWIEZ", 10, "BOWIEZ"},            // ADAMS past BOWIE
  };
  for (const Case& c : cases) {
    EditorSession s;
    s.drive.writeCatalog({{"A", kAbba + kAdams + kAha}, {"B", kBowie}});
    s.fromAlbumEditor();
    // The moves choose the artist to rename and so have to come before the name is typed.
    for (int scan : c.moves) s.key(scan);
    s.type(c.typed);
    s.key(kF2);
    s.type("Y");
    s.run();
    EXPECT_EQ(s.row(c.row, 3, 2 + static_cast<int>(c.shown.size())), c.shown) << c.typed;
    EXPECT_EQ(s.attr(c.row, 3), kHighlight) << c.typed;
    // The highlight must have left the old place, so none of the other three rows may still show
    // it.
    for (int r = 7; r <= 10; ++r) {
      if (r == c.row) continue;
      EXPECT_NE(s.attr(r, 3), kHighlight) << c.typed << " row " << r;
    }
  }
}

// Far down a long list the window follows too.
TEST(ChangesOnScreen, TheHighlightFollowsPastTheWindow) {
  EditorSession s;
  s.drive.writeCatalog({{"M", numberedArtists('M', 30)}});
  s.fromAlbumEditor();
  // The first of 30 artists is renamed to the last name in the list. Rows 7 to 24 show only 18 of
  // them, so the window has to move along.
  s.type("ZED");
  s.key(kF2);
  s.type("Y");
  // Up tests the cursor itself and not just the drawing: had it stayed at the old place, the
  // highlight would not land on the artist just before ZED.
  s.key(kUp);  // the neighbour above is the last M
  s.run();
  int highlighted = 0;
  for (int r = 7; r <= 24; ++r)
    if (s.attr(r, 3) == kHighlight) highlighted = r;
  // Zero means that no visible row was highlighted, and then the row checks below would have
  // nothing to look at.
  ASSERT_NE(highlighted, 0);
  EXPECT_EQ(s.row(highlighted, 3, 5), "M29");
  EXPECT_EQ(s.row(highlighted + 1, 3, 5), "ZED");
}

TEST_F(ChangesTest, RenamingToItsOwnNameIsRefused) {
  catalog();
  key(kDown);
  type("ADAMS,BRYAN");
  key(kF2);
  yes();
  run();
  EXPECT_EQ(platform.beeps(), 1);
  // The search for an existing name does not leave out the artist being renamed, so the artist's
  // own name is refused like anyone else's.
  EXPECT_EQ(pausedRow(0, 13, 3, 30), "ADAMS, BRYAN already exists!");
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba + kAdams + kAha);
  EXPECT_EQ(row(3, 3, 14), std::string(12, ' '));  // the typed name is cleared
  EXPECT_EQ(catalogFiles(drive),
            (Files{{"A", kAbba + kAdams + kAha}, {"B", kBowie}, {"DFE", "A\r\nB\r\n"}}));
}

TEST_F(ChangesTest, RenamingToAnotherArtistsNameIsRefused) {
  catalog();
  type("BOWIE,DAVID");
  key(kF2);
  yes();
  run();
  // The name belongs to an artist under another letter, so the search covers the whole list and
  // not just the letter of the artist being renamed.
  EXPECT_EQ(pausedRow(0, 13, 3, 30), "BOWIE, DAVID already exists!");
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba + kAdams + kAha);
  EXPECT_EQ(drive.read("CATALOG/B"), kBowie);
}

TEST_F(ChangesTest, NoToTheRenameChangesNothing) {
  catalog();
  type("ABBA,THE");
  key(kF2);
  type("N");
  run();
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba + kAdams + kAha);
  // A no also clears the typed name, and ABBA stays at the top of the list.
  EXPECT_EQ(row(3, 3, 10), std::string(8, ' '));
  EXPECT_EQ(row(7, 3, 7), "ABBA ");
}

TEST_F(ChangesTest, AFullLetterTakesNoRenamedArtist) {
  drive.writeCatalog({{"A", kAbba}, {"B", kBowie}});
  // The limit is judged by the count in the list: B is given 150 here while its file holds a
  // single artist.
  drive.write("MELVO/ARTLSTMP.MLV", crlf({"ABBA, ", "BOWIE, DAVID", "**", "A,  1 ", "B,  150 "}));
  type(" 4");
  type("BABBA");
  key(kF2);
  yes();
  run();
  const std::string told = "There are too many B artists! (150 max)--rename aborted";
  EXPECT_EQ(pausedRow(0, 13, 3, 2 + static_cast<int>(told.size())), told);
  EXPECT_EQ(drive.read("CATALOG/A"), kAbba);
  EXPECT_EQ(drive.read("CATALOG/B"), kBowie);
  EXPECT_EQ(platform.beeps(), 1);
  // The refusal comes before anything is written, so ABBA is neither taken out of A nor added to
  // B.
  EXPECT_EQ(catalogFiles(drive), (Files{{"A", kAbba}, {"B", kBowie}, {"DFE", "A\r\nB\r\n"}}));
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
}

// The limit is the target letter's: a full letter takes a rename within it.
TEST_F(ChangesTest, AFullLetterStillRenamesWithinItself) {
  drive.writeCatalog({{"B", kBowie}});
  drive.write("MELVO/ARTLSTMP.MLV", crlf({"BOWIE, DAVID", "**", "B,  150 "}));
  type(" 4");
  type("BOWIE,D");
  key(kF2);
  yes();
  handOff();
  run();
  EXPECT_EQ(drive.read("CATALOG/B"), crlf({"BOWIE, D", "LOW,  0", "**AL%**", "LOW", ""}));
  // The count stays at 150, since a rename within a letter adds no artist to it.
  EXPECT_EQ(handedList(), crlf({"BOWIE, D", "**", "B,  150 "}));
}

TEST(ChangesOnDisk, RenamingAnArtistNoLongerInItsFileRebuildsTheList) {
  // The first name would stay in A, the second would have to start letter B.
  for (const char* name : {"ACDC,THE", "BACDC"}) {  // within the letter and into another
    EditorSession s;
    s.drive.writeCatalog({{"A", kAbba}});
    s.drive.write("MELVO/ARTLSTMP.MLV", crlf({"ABBA, ", "ACDC, ", "**", "A,  2 "}));
    s.type(" 4");
    s.key(kDown);
    s.type(name);
    s.key(kF2);
    s.type("Y");
    s.run();
    EXPECT_EQ(s.pausedRow(0, 11, 3, 40), "Artist not found on disk, reloading...") << name;
    EXPECT_EQ(s.drive.read("CATALOG/A"), kAbba) << name;
    EXPECT_FALSE(s.drive.exists("CATALOG/A.tmp")) << name;
    // For BACDC this matters most: when the old block is not found, the new letter must leave no
    // trace, neither a file nor a line in DFE.
    EXPECT_FALSE(s.drive.exists("CATALOG/B")) << name;
    EXPECT_EQ(s.drive.read("CATALOG/DFE"), "A\r\n") << name;
    EXPECT_EQ(s.row(8, 3, 6), "    ") << name;  // the list was scanned again
    EXPECT_EQ(catalogFiles(s.drive), (Files{{"A", kAbba}, {"DFE", "A\r\n"}})) << name;
    EXPECT_EQ(s.platform.beeps(), 1) << name;
  }
}

TEST_F(ChangesTest, F2WithoutAnArtistDoesNothing) {
  // No catalog was written, so the list is empty and there is nothing to rename or delete. Neither
  // key may open its question, even with a name typed.
  fromAlbumEditor();
  type("ABBA");
  key(kF2);
  key(kDel);
  run();
  EXPECT_EQ(row(1, 27, 52), "Enter artist name to edit.");
  EXPECT_EQ(drive.read("CATALOG/DFE"), "");
}

}  // namespace
}  // namespace melvo::testing
