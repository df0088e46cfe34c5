// Import of a folder of music files: each format's tags, a compilation
// filed under its track artists, the walk (hidden folders, other files,
// links, FIFOs), refusals by path, --from-folders, the dry run and a
// second import of the same folder.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "catalog_tool/music_rows.h"
#include "support/as_nobody.h"
#include "tool_harness.h"
#include "tools/music_file_generator.h"

namespace melvo::testing {
namespace {

namespace fs = std::filesystem;

// Each tag gets a list of exactly one text, so "" gives one empty value rather than no value at
// all. The tests use that for a missing tag: song("Song", "Artist", "") is expected to be refused
// with "no album tag".
MusicTagValues song(const std::string& title, const std::string& artist, const std::string& album) {
  MusicTagValues tags;
  tags.title = {title};
  tags.artist = {artist};
  tags.album = {album};
  return tags;
}

// A music file at `path` below the drive's "music" folder.
void writeSong(const TestDrive& drive, const std::string& path, MusicFormat format, const MusicTagValues& tags) {
  // The folders are made first because the drive starts without them; ones already there are no
  // error. A failed ASSERT_TRUE returns from this helper only, so the calling test runs on, and
  // `path` in the message tells which file it was.
  std::string full = drive.root() + "/music/" + path;
  fs::create_directories(fs::path(full).parent_path());
  ASSERT_TRUE(writeMusicFile(full, format, tags)) << path;
}

std::string musicFolder(const TestDrive& drive) { return drive.root() + "/music"; }

// The parameter is the format, so each one is a test of its own and a format that fails does not
// hide the others.
class MusicFormats : public ::testing::TestWithParam<MusicFormat> {};

TEST_P(MusicFormats, EachFormatsTagsAreRead) {
  TestDrive drive;
  MusicFormat format = GetParam();
  MusicTagValues tags = song("Blue in Green", "Miles Davis", "Kind of Blue");
  // Several values: the first is taken (WMA's artist holds one text, into
  // which TagLib writes them joined).
  if (format != MusicFormat::Wma) tags.artist.push_back("Bill Evans");
  // The extension has to match the format, since the walk takes music files by their extension.
  writeSong(drive, std::string("a.") + musicFormatExtension(format), format, tags);
  ToolRun run = runTool(drive, {"import", musicFolder(drive)});
  EXPECT_EQ(run.status, kDone) << run.err;
  EXPECT_EQ(run.out, "read 1 file: added 1 artist, 1 album, 1 song; 0 files refused\n");
  // A letter file holds the artist line, the songs, the **AL%** mark and then the albums. The
  // number after a song counts albums from 0, so 0 here is KIND OF BLUE. A name without a comma
  // goes whole before the comma, which files this artist under M and not under D.
  EXPECT_EQ(drive.read("CATALOG/M"), crlf({"MILES DAVIS, ", "BLUE IN GREEN,  0", "**AL%**", "KIND OF BLUE", ""}));
  EXPECT_EQ(drive.read("CATALOG/DFE"), "M\r\n");
}

// GoogleTest wants each generated name to be unique and made of letters, digits and underscores,
// so musicFormatName must keep to that for a new format.
INSTANTIATE_TEST_SUITE_P(Music, MusicFormats, ::testing::ValuesIn(kMusicFormats),
                         [](const auto& info) { return std::string(musicFormatName(info.param)); });

TEST(MusicImport, ACompilationIsFiledUnderEachTrackArtist) {
  TestDrive drive;
  // Bach is there before the import, so his track has to join the existing entry and keep its song
  // and album.
  drive.writeCatalog({{"B", crlf({"BACH, JOHANN SEBASTIAN", "ARIA,  0", "**AL%**", "GOLDBERG VARIATIONS", ""})}});
  struct Track {
    const char* file;
    const char* title;
    const char* artist;
  } tracks[] = {{"01.flac", "Jesu, Joy", "Johann Sebastian Bach"},  // a comma: refused
                {"02.flac", "Ave Maria", "Franz Schubert"},
                {"03.flac", "Auld Lang Syne", "The Oakhill Singers"},
                {"04.flac", "Deck the Hall", "The Oakhill Singers"},
                {"05.flac", "Jesu Joy of Man's Desiring", "Bach, Johann Sebastian"}};
  for (const Track& track : tracks) {
    // The five tracks share album, album artist and compilation mark and differ in title and
    // artist, so only the track artist can decide where a song goes.
    MusicTagValues tags = song(track.title, track.artist, "Winter Fireside Collection");
    tags.albumArtist = {"Various Artists"};
    tags.compilation = true;
    writeSong(drive, std::string("Various/Winter/") + track.file, MusicFormat::Flac, tags);
  }
  ToolRun run = runTool(drive, {"import", musicFolder(drive)});
  // One refused file makes the status kReported, but the other four are imported all the same.
  EXPECT_EQ(run.status, kReported);
  EXPECT_EQ(run.err, musicFolder(drive) + "/Various/Winter/01.flac: a comma in a name or title\n");
  // The album counts once per artist that gets it: Bach, Schubert and the Oakhill Singers make 3.
  // Bach was in the catalog already, which leaves 2 new artists, and five files less the refused
  // one make 4 songs.
  EXPECT_EQ(run.out, "read 5 files: added 2 artists, 3 albums, 4 songs; 1 file refused\n");
  // Under each artist's own letter, as the album editor files them; the
  // existing artist written as katlog saves it.
  EXPECT_EQ(drive.read("CATALOG/B"), crlf({"BACH, JOHANN SEBASTIAN", "ARIA,  0", "JESU JOY OF MAN'S DESIRING,  1",
                                           "**AL%**", "GOLDBERG VARIATIONS", "WINTER FIRESIDE COLLECTION", ""}));
  // "Franz Schubert" has no comma to split at, so the whole name is the main name and goes under
  // F. The tag "Bach, Johann Sebastian" is split at its comma and so meets the existing entry.
  EXPECT_EQ(drive.read("CATALOG/F"),
            crlf({"FRANZ SCHUBERT, ", "AVE MARIA,  0", "**AL%**", "WINTER FIRESIDE COLLECTION", ""}));
  // A leading "The" moves behind the comma, so the letter comes from OAKHILL. Both songs carry
  // album number 0, as the album is entered once.
  EXPECT_EQ(drive.read("CATALOG/O"), crlf({"OAKHILL SINGERS, THE", "AULD LANG SYNE,  0", "DECK THE HALL,  0", "**AL%**",
                                           "WINTER FIRESIDE COLLECTION", ""}));
  EXPECT_EQ(drive.read("CATALOG/DFE"), "B\r\nF\r\nO\r\n");
  // The album artist "Various Artists" must not get an entry when the compilation mark is set.
  EXPECT_FALSE(drive.exists("CATALOG/V"));
}

TEST(MusicImport, TheSameTitleTwiceOnOneAlbumIsOneSong) {
  TestDrive drive;
  writeSong(drive, "CD1/01.mp3", MusicFormat::Mp3Id3v24, song("Intro", "Oasis", "Live"));
  // Blanks at the ends and case do not count in title, artist or album, so this is the same song
  // as CD1/01.mp3. The differing folders and formats play no part either.
  writeSong(drive, "CD2/01.ogg", MusicFormat::OggVorbis, song(" intro ", "OASIS", "live"));
  writeSong(drive, "Other/01.m4a", MusicFormat::Mp4, song("Intro", "Oasis", "Studio"));
  ToolRun run = runTool(drive, {"import", musicFolder(drive)});
  EXPECT_EQ(run.out, "read 3 files: added 1 artist, 2 albums, 2 songs; 0 files refused\n");
  // The song on the second album stays a song of its own: INTRO with 0 belongs to LIVE, INTRO with
  // 1 to STUDIO.
  EXPECT_EQ(drive.read("CATALOG/O"), crlf({"OASIS, ", "INTRO,  0", "INTRO,  1", "**AL%**", "LIVE", "STUDIO", ""}));
}

TEST(MusicImport, TagsAtTheEndOfALargeFileAreRead) {
  TestDrive drive;
  writeSong(drive, "big.mp3", MusicFormat::Mp3Id3v1, song("Far", "Artist", "Album"));
  writeSong(drive, "big.ape", MusicFormat::Ape, song("Further", "Artist", "Album"));
  // Audio of a few seconds before each tag: read past the start of the file.
  for (const char* name : {"music/big.mp3", "music/big.ape"}) {
    std::string bytes = drive.read(name);
    // An ID3v1 tag is the last 128 bytes of the file. An APE tag is found by its APETAGEX
    // preamble, and the first match is its start, so the padding goes in front of the whole tag.
    size_t tag = std::string_view(name).ends_with("mp3") ? bytes.size() - 128 : bytes.find("APETAGEX");
    // Only the search for APETAGEX can give npos; without this check insert would throw instead of
    // naming the failure.
    ASSERT_NE(tag, std::string::npos);
    drive.write(name, bytes.insert(tag, std::string(300 * 1024, '\0')));
  }
  ToolRun run = runTool(drive, {"import", musicFolder(drive), "--dry-run"});
  EXPECT_EQ(run.out, "read 2 files: added 1 artist, 1 album, 2 songs; 0 files refused\n") << run.err;
}

TEST(MusicImport, FilesThatCannotBeTakenAreNamedByPath) {
  TestDrive drive;
  // With no tags at all, only the missing title is reported: a file gets one line, for the first
  // fault found.
  writeSong(drive, "a/untagged.mp3", MusicFormat::Mp3Id3v24, {});
  writeSong(drive, "a/no-album.opus", MusicFormat::Opus, song("Song", "Artist", ""));
  MusicTagValues noArtist = song("Song", "", "Album");
  writeSong(drive, "b/no-artist.wav", MusicFormat::Wav, noArtist);
  // A compilation's album artist names no one of its songs.
  noArtist.albumArtist = {"Various Artists"};
  // The compilation mark is what refuses this file. Without it the album artist would stand in for
  // the empty artist.
  noArtist.compilation = true;
  writeSong(drive, "b/various.aiff", MusicFormat::Aiff, noArtist);
  writeSong(drive, "c/kana.ape", MusicFormat::Ape, song("\xE3\x81\x82", "Artist", "Album"));
  writeSong(drive, "c/digit.wma", MusicFormat::Wma, song("Song", "10cc", "Album"));
  // The extension gets the file picked up, and the fault shows only when its content is read.
  drive.write("music/c/broken.flac", "not a FLAC stream at all");
  ToolRun run = runTool(drive, {"import", musicFolder(drive)});
  EXPECT_EQ(run.status, kReported);
  std::string music = musicFolder(drive);
  // The lines come sorted by path, not in the order the files were written: a/no-album.opus stands
  // before a/untagged.mp3.
  EXPECT_EQ(run.err, music + "/a/no-album.opus: no album tag\n" + music + "/a/untagged.mp3: no title tag\n" + music +
                         "/b/no-artist.wav: no artist tag\n" + music + "/b/various.aiff: no artist tag\n" + music +
                         "/c/broken.flac: not a music file TagLib can read\n" + music +
                         "/c/digit.wma: the main name does not begin with a letter A to Z\n" + music +
                         "/c/kana.ape: a character that code page 437 cannot hold\n");
  EXPECT_EQ(run.out, "read 7 files: added 0 artists, 0 albums, 0 songs; 7 files refused\n");
  EXPECT_EQ(drive.read("CATALOG/DFE"), "");
}

TEST(MusicImport, AnAlbumArtistStandsForAMissingTrackArtist) {
  TestDrive drive;
  MusicTagValues tags = song("Money", "", "The Dark Side of the Moon");
  // No compilation mark is set, so the album artist may be taken for the artist.
  tags.albumArtist = {"Pink Floyd"};
  writeSong(drive, "money.mp3", MusicFormat::Mp3Id3v23, tags);
  EXPECT_EQ(runTool(drive, {"import", musicFolder(drive)}).status, kDone);
  // The article moves behind the comma in artist names only; the album keeps its leading THE.
  EXPECT_EQ(drive.read("CATALOG/P"), crlf({"PINK FLOYD, ", "MONEY,  0", "**AL%**", "THE DARK SIDE OF THE MOON", ""}));
}

TEST(MusicImport, FromFoldersAFileWithoutTagsTakesItsFolders) {
  TestDrive drive;
  writeSong(drive, "The Beatles/Abbey Road/07 - Here Comes the Sun.mp3", MusicFormat::Mp3Id3v24, {});
  writeSong(drive, "The Beatles/Abbey Road/1-08. Because.flac", MusicFormat::Flac, {});
  // Its own tags win over its folders.
  writeSong(drive, "The Beatles/Abbey Road/x.ogg", MusicFormat::OggVorbis, song("Something", "", ""));
  // The run without the option refuses all three files and adds nothing, so the second run starts
  // from the same empty catalog.
  ToolRun without = runTool(drive, {"import", musicFolder(drive)});
  EXPECT_EQ(without.out, "read 3 files: added 0 artists, 0 albums, 0 songs; 3 files refused\n");
  ToolRun run = runTool(drive, {"import", musicFolder(drive), "--from-folders"});
  EXPECT_EQ(run.status, kDone) << run.err;
  // The folder above the file gives the album and the one above that the artist. x.ogg has only a
  // title tag, so its title comes from the tag and the rest from the folders. Songs stand by
  // title, not by track number: BECAUSE (08) before HERE COMES THE SUN (07).
  EXPECT_EQ(drive.read("CATALOG/B"), crlf({"BEATLES, THE", "BECAUSE,  0", "HERE COMES THE SUN,  0", "SOMETHING,  0",
                                           "**AL%**", "ABBEY ROAD", ""}));
}

TEST(MusicImport, TitlesFromFileNames) {
  // A leading track number goes, with a disc number before it and the separator after it, and only
  // the last extension is cut. "1999" stays because nothing would be left, while "99 Luftballons"
  // loses its number, as it looks the same as a track number.
  const std::pair<const char*, const char*> cases[] = {
      {"07 - Here Comes the Sun.mp3", "Here Comes the Sun"},
      {"07. Song.flac", "Song"},
      {"1-08 Because.ogg", "Because"},
      {"07_Song.mp3", "Song"},
      {"Song.mp3", "Song"},
      {"1999.mp3", "1999"},
      {"99 Luftballons.mp3", "Luftballons"},
      {"Track.Name.wav", "Track.Name"},
      {"  Blank  .mp3", "Blank"},
  };
  for (const auto& [name, title] : cases) EXPECT_EQ(titleFromFileName(name), title) << name;
}

TEST(MusicImport, TheWalkPassesOverHiddenFoldersOtherFilesAndLinksOut) {
  TestDrive drive;
  TestDrive outside;
  writeSong(drive, "Album/01.mp3", MusicFormat::Mp3Id3v24, song("One", "Artist", "Album"));
  // The extension counts in upper case too.
  writeSong(drive, "Album/06.FLAC", MusicFormat::Flac, song("Six", "Artist", "Album"));
  writeSong(drive, ".hidden/02.mp3", MusicFormat::Mp3Id3v24, song("Two", "Artist", "Album"));
  // A file whose name begins with a dot is passed over without a line, though its tags are good.
  writeSong(drive, "Album/._01.mp3", MusicFormat::Mp3Id3v24, song("Three", "Artist", "Album"));
  drive.write("music/Album/cover.jpg", "JFIF");
  drive.write("music/Album/notes.txt", "Two: the hidden one");
  writeSong(outside, "04.flac", MusicFormat::Flac, song("Four", "Artist", "Album"));
  std::string music = musicFolder(drive);
  ASSERT_EQ(symlink((outside.root() + "/music/04.flac").c_str(), (music + "/Album/04.flac").c_str()), 0);
  ASSERT_EQ(symlink((outside.root() + "/music").c_str(), (music + "/Elsewhere").c_str()), 0);
  // Inside the tree: followed, and a file reached twice is read once.
  ASSERT_EQ(symlink("Album", (music + "/Copy").c_str()), 0);
  // This link leads back to the music folder itself, so a walk that did not remember where it had
  // been would go round without end.
  ASSERT_EQ(symlink("..", (music + "/Album/Up").c_str()), 0);
  // Opening a FIFO for reading blocks until a writer comes, so the kind of file must be checked
  // before it is opened.
  ASSERT_EQ(mkfifo((music + "/Album/05.mp3").c_str(), 0600), 0);
  ToolRun run = runTool(drive, {"import", music});
  EXPECT_EQ(run.err, music + "/Album/04.flac: a link out of the folder, not followed\n" + music +
                         "/Album/05.mp3: not a regular file\n" + music +
                         "/Elsewhere: a link out of the folder, not followed\n");
  // The 5 are the two songs and the three refusals, the linked folder counting as one. Hidden
  // files, the picture, the text and second ways to the same file are not counted.
  EXPECT_EQ(run.out, "read 5 files: added 1 artist, 1 album, 2 songs; 3 files refused\n");
  EXPECT_EQ(drive.read("CATALOG/A"), crlf({"ARTIST, ", "ONE,  0", "SIX,  0", "**AL%**", "ALBUM", ""}));
}

TEST(MusicImport, AFolderThatCannotBeReadIsNamed) {
  TestDrive drive;
  writeSong(drive, "Open/01.mp3", MusicFormat::Mp3Id3v24, song("One", "Artist", "Album"));
  writeSong(drive, "Shut/02.mp3", MusicFormat::Mp3Id3v24, song("Two", "Artist", "Album"));
  std::string music = musicFolder(drive);
  ASSERT_EQ(chmod((music + "/Shut").c_str(), 0), 0);
  // Root reads a folder whatever its mode, so the check needs a user the mode binds. The callback
  // returns 0 for success or the number of the check that failed, which the last EXPECT_EQ spells
  // out.
  int result = asUserTheModeBinds(drive, [&] {
    ToolRun inside = runTool(drive, {"import", music});
    if (inside.err != music + "/Shut: the folder cannot be read (Permission denied)\n") return 1;
    // The shut folder counts as one file read and refused; what it holds is unknown.
    if (inside.out != "read 2 files: added 1 artist, 1 album, 1 song; 1 file refused\n") return 2;
    // The folder itself: nothing is read, nothing changed.
    ToolRun whole = runTool(drive, {"import", music + "/Shut"});
    // A folder given as the argument itself fails the whole run, where one met on the walk is only
    // reported.
    if (whole.status != kFailed || whole.out != "") return 3;
    if (whole.err != "melvo-catalog: " + music + "/Shut: cannot be read (Permission denied)\n") return 4;
    return 0;
  });
  // The mode is put back before GTEST_SKIP, which returns from the test, so no outcome leaves a
  // folder that cannot be listed.
  chmod((music + "/Shut").c_str(), 0700);
  if (result == kNoOtherUser) GTEST_SKIP() << "running as root and no other user can be used";
  EXPECT_EQ(result, 0) << "1: inside not named, 2: summary, 3: whole folder not failed, 4: its line";
}

TEST(MusicImport, ADryRunChangesNoByteAndASecondImportChangesNothing) {
  TestDrive drive;
  writeKatlogFixture(drive);
  writeSong(drive, "x/01.mp3", MusicFormat::Mp3Id3v24, song("Chiquitita", "ABBA", "Voulez-Vous"));
  writeSong(drive, "x/02.m4a", MusicFormat::Mp4, song("Peaches en Regalia", "Frank Zappa", "Hot Rats"));
  // This file must outlive a run that changes nothing and go with one that changes the catalog;
  // the three runs below check both.
  drive.write("MELVO/ARTLSTMP.MLV", "the list a program handed on");
  auto before = catalogFiles(drive);
  ToolRun dry = runTool(drive, {"import", musicFolder(drive), "--dry-run"});
  EXPECT_EQ(dry.out, "read 2 files: added 1 artist, 2 albums, 2 songs; 0 files refused\n");
  EXPECT_EQ(catalogFiles(drive), before);
  EXPECT_TRUE(drive.exists("MELVO/ARTLSTMP.MLV"));
  ToolRun first = runTool(drive, {"import", musicFolder(drive)});
  EXPECT_EQ(first.out, dry.out);
  auto after = catalogFiles(drive);
  // Without this, the later comparison with `after` would also pass if the import had written
  // nothing.
  EXPECT_NE(after, before);
  EXPECT_FALSE(drive.exists("MELVO/ARTLSTMP.MLV"));
  // The first import removed the file, so it is written again to show that an import with nothing
  // to add leaves it alone.
  drive.write("MELVO/ARTLSTMP.MLV", "handed on again");
  ToolRun second = runTool(drive, {"import", musicFolder(drive)});
  EXPECT_EQ(second.status, kDone);
  EXPECT_EQ(second.out, "read 2 files: added 0 artists, 0 albums, 0 songs; 0 files refused\n");
  EXPECT_EQ(catalogFiles(drive), after);
  EXPECT_TRUE(drive.exists("MELVO/ARTLSTMP.MLV"));
}

TEST(MusicImport, AProgressBarOnATerminalCountsFiles) {
  TestDrive drive;
  // The letter in front keeps each name acceptable and the number keeps it unique: i = 27 gives
  // "B27". So 500 files make 500 artists, each with an album and a song of its own.
  for (int i = 0; i < 500; ++i)
    writeSong(drive, "f" + std::to_string(i) + ".mp3", MusicFormat::Mp3Id3v1,
              song("Song", std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i), "Album"));
  // Only the runTool that takes a platform can be told that standard error is a terminal.
  ScriptedPlatform platform(drive.root());
  ToolRun run = runTool(platform, {"import", musicFolder(drive)}, "", true);
  EXPECT_EQ(run.status, kDone);
  // Drawn while the files are read, up to the full bar.
  EXPECT_EQ(run.err.find("\rreading ["), 0u) << run.err.substr(0, 200);
  // The first bar lies within these 60 characters (10 up to the bracket, then 40 cells), and a dot
  // among them shows that it was not drawn full.
  EXPECT_NE(run.err.substr(0, 60).find('.'), std::string::npos);
  EXPECT_NE(run.err.find("reading [########################################] 100%"), std::string::npos);
  EXPECT_EQ(run.err.substr(run.err.size() - 1), "\r");  // taken off the line at the end
  EXPECT_EQ(run.out, "read 500 files: added 500 artists, 500 albums, 500 songs; 0 files refused\n");
}

TEST(MusicImport, ArgumentsThatDoNotFitAFolderOrAFile) {
  TestDrive drive;
  writeSong(drive, "01.mp3", MusicFormat::Mp3Id3v24, song("One", "Artist", "Album"));
  drive.write("in.csv", "artist_main,artist_second,album,song\r\n");
  // The option is refused before any import, so the good file in the folder adds nothing either.
  ToolRun format = runTool(drive, {"import", musicFolder(drive), "--format", "csv"});
  EXPECT_EQ(format.status, kFailed);
  EXPECT_EQ(format.err, "melvo-catalog: --format is for a FILE; a folder's music files are read by their tags "
                        "(melvo-catalog import --help shows the usage)\n");
  ToolRun folders = runTool(drive, {"import", drive.root() + "/in.csv", "--from-folders"});
  EXPECT_EQ(folders.status, kFailed);
  EXPECT_EQ(folders.err, "melvo-catalog: --from-folders is for a FOLDER of music files "
                         "(melvo-catalog import --help shows the usage)\n");
  EXPECT_EQ(drive.read("CATALOG/DFE"), "");
}

}  // namespace
}  // namespace melvo::testing
