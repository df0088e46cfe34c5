/*
 * Maps DOS paths to host files under a drive root and checks what the platform then does with
 * those files. The first tests compare resolved paths as strings; the later ones read, write, map
 * and replace real files through ScriptedPlatform. The rest cover state that comes from outside
 * the object: a secret passed through a pipe, shift flags from the environment, and the scrolling
 * text screen. Environment variables and the working directory belong to the whole process, so the
 * tests that change them have to mind the ones that run after.
 */
#include "platform/dos_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/console_platform.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo {
namespace {

using testing::TestDrive;

// A component that exists keeps its spelling on disk, as Melvo.Hlp does; one that does not is put
// in capitals, so NEW.tmp gives NEW.TMP. A ".." at the root stays there, which keeps
// \..\..\etc\passwd inside the drive as ETC/PASSWD. An empty result means that the path names no
// known drive.
TEST(DosPath, ResolvesOnTheDriveCaseBlind) {
  TestDrive drive;
  drive.write("MELVO/Melvo.Hlp", "");
  const std::string& root = drive.root();
  struct Case {
    std::string dos, host;
  } cases[] = {
      {"\\custom.mlv", root + "/CUSTOM.MLV"},
      {"C:\\CATALOG\\DFE", root + "/CATALOG/DFE"},
      {"c:/catalog/dfe", root + "/CATALOG/DFE"},
      {"C:\\CATALOG\\NEW.tmp", root + "/CATALOG/NEW.TMP"},
      {"\\..\\..\\etc\\passwd", root + "/ETC/PASSWD"},
      {"\\MELVO\\.\\..\\CATALOG\\DFE", root + "/CATALOG/DFE"},
      {"C:", root},
      {"\\melvo\\MELVO.HLP", root + "/MELVO/Melvo.Hlp"},
      {"D:\\X", ""},
      {"1:\\X", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(resolveDosPath(root, "", c.dos), c.host) << c.dos;
  // The second argument is the directory where a path without a leading backslash starts; a rooted
  // path ignores it.
  EXPECT_EQ(resolveDosPath(root, "MELVO", "KATLOG.HLP"), root + "/MELVO/KATLOG.HLP");
  EXPECT_EQ(resolveDosPath(root, "MELVO", "\\DFE"), root + "/DFE");
}

TEST(DosPath, OtherDriveLetterNeedsItsVariable) {
  TestDrive drive;
  TestDrive other(true);
  setenv("MELVO_DRIVE_D", other.root().c_str(), 1);
  EXPECT_EQ(resolveDosPath(drive.root(), "", "D:\\CUSTOM.MLV"), other.root() + "/CUSTOM.MLV");
  // Cleared again because other tests count on drive D having no root.
  unsetenv("MELVO_DRIVE_D");
}

// KATLOG.EXE finds the bare name katlog, and tweakr.com finds TWEAKR.COM whatever the case. The
// empty string covers both a file without execute permission (melvo) and no file at all (VAREX).
TEST(DosPath, ProgramsResolveWithOrWithoutExtension) {
  TestDrive drive;
  drive.write("MELVO/katlog", "#!/bin/sh\n");
  drive.write("MELVO/TWEAKR.COM", "#!/bin/sh\n");
  drive.write("MELVO/melvo", "not executable");
  chmod((drive.root() + "/MELVO/katlog").c_str(), 0755);
  chmod((drive.root() + "/MELVO/TWEAKR.COM").c_str(), 0755);
  ScriptedPlatform platform(drive.root());
  EXPECT_EQ(platform.programHostPath("C:\\MELVO\\KATLOG.EXE"), drive.root() + "/MELVO/katlog");
  EXPECT_EQ(platform.programHostPath("C:\\MELVO\\tweakr.com"), drive.root() + "/MELVO/TWEAKR.COM");
  EXPECT_EQ(platform.programHostPath("C:\\MELVO\\MELVO.EXE"), "");
  EXPECT_EQ(platform.programHostPath("C:\\MELVO\\VAREX.EXE"), "");
}

TEST(DosPath, CurrentDirectoryOnTheDrive) {
  TestDrive drive;
  char saved[4096];
  // The working directory is shared by the whole process, so it is kept here and put back at the
  // end.
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ScriptedPlatform platform(drive.root());
  ASSERT_EQ(chdir((drive.root() + "/CATALOG").c_str()), 0);
  EXPECT_EQ(platform.currentDosDirectory(), "C:\\CATALOG");
  // Only a path without a root after its drive letter starts there.
  struct Case {
    std::string dos, host;
  } cases[] = {
      {"DFE", drive.root() + "/CATALOG/DFE"},
      {"c:dfe", drive.root() + "/CATALOG/DFE"},
      {"C:", drive.root() + "/CATALOG"},
      {"..\\CUSTOM.MLV", drive.root() + "/CUSTOM.MLV"},
      {"\\DFE", drive.root() + "/DFE"},
      {"C:/CATALOG/DFE", drive.root() + "/CATALOG/DFE"},
  };
  // "C:" alone means the current directory here, while resolveDosPath with an empty start
  // directory takes it for the root.
  for (const Case& c : cases) EXPECT_EQ(platform.hostPath(c.dos), c.host) << c.dos;
  // A working directory outside the drive has no DOS name, so the drive's root stands in for it.
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_EQ(platform.currentDosDirectory(), "C:\\");
  ASSERT_EQ(chdir(saved), 0);
}

TEST(PlatformFiles, ReadWriteReplaceRemove) {
  TestDrive drive;
  ScriptedPlatform platform(drive.root());
  EXPECT_FALSE(platform.readFile("\\NOPE"));
  ASSERT_TRUE(platform.writeFile("\\a.txt", "one", WriteMode::Truncate, false));
  // The other spelling must reach the file just written; a second file would leave "one" and "two"
  // apart.
  ASSERT_TRUE(platform.writeFile("\\A.TXT", "two", WriteMode::Append, false));
  EXPECT_EQ(platform.readFile("\\a.TXT"), "onetwo");
  // The replacement is a move: the source name is gone afterwards and the target holds its bytes.
  ASSERT_TRUE(platform.replaceFile("\\a.txt", "\\B"));
  EXPECT_FALSE(platform.fileExists("\\A.TXT"));
  EXPECT_EQ(drive.read("B"), "onetwo");
  EXPECT_TRUE(platform.removeFile("\\b"));
  EXPECT_FALSE(platform.removeFile("\\b"));
  // A directory is no file to read, write or remove.
  EXPECT_FALSE(platform.readFile("\\CATALOG"));
  EXPECT_FALSE(platform.writeFile("\\CATALOG", "x", WriteMode::Truncate, false));
  EXPECT_FALSE(platform.removeFile("\\CATALOG"));
  // Drive D has no root here, so the write has to fail rather than land on drive C.
  EXPECT_FALSE(platform.writeFile("D:\\X", "x", WriteMode::Truncate, false));
}

TEST(PlatformFiles, MappedFilesHoldTheBytesTheyHadWhenMapped) {
  TestDrive drive;
  ScriptedPlatform platform(drive.root());
  EXPECT_FALSE(platform.mapFile("\\NOPE"));
  EXPECT_FALSE(platform.mapFile("\\CATALOG"));
  // mmap refuses a length of zero, so an empty file is a case of its own: it must give a value
  // with no bytes, unlike a missing file, which gives none.
  drive.write("EMPTY", "");
  std::optional<MappedFile> empty = platform.mapFile("\\empty");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->bytes(), "");
  drive.write("A", "ABBA, \r\n");
  std::optional<MappedFile> mapped = platform.mapFile("\\a");
  ASSERT_TRUE(mapped);
  // The move hands the mapping over and leaves the source empty, so only one object holds it.
  MappedFile moved = std::move(*mapped);
  EXPECT_EQ(mapped->bytes(), "");
  EXPECT_EQ(moved.bytes(), "ABBA, \r\n");
  // The suite replaces a file by renaming a copy over it: the mapping keeps the old bytes.
  ASSERT_TRUE(platform.writeFile("\\A.TMP", "BOWIE, \r\n", WriteMode::Truncate, false));
  ASSERT_TRUE(platform.replaceFile("\\A.TMP", "\\A"));
  EXPECT_EQ(moved.bytes(), "ABBA, \r\n");
  // Assigning over an object that already holds a mapping must switch it to the new file's bytes.
  moved = std::move(*platform.mapFile("\\a"));
  EXPECT_EQ(moved.bytes(), "BOWIE, \r\n");
  // Also when its pages are mapped only as they are read.
  std::optional<MappedFile> asRead = platform.mapFile("\\a", Platform::MapPages::AsRead);
  ASSERT_TRUE(asRead);
  ASSERT_TRUE(platform.writeFile("\\A.TMP", "CARPENTERS, \r\n", WriteMode::Truncate, false));
  ASSERT_TRUE(platform.replaceFile("\\A.TMP", "\\A"));
  EXPECT_EQ(asRead->bytes(), "BOWIE, \r\n");
  // The hook sees the DOS path as the caller spelled it, before it is resolved, so the comparison
  // is with the lower-case name.
  platform.failRead = [](const std::string& path) { return path == "\\a"; };
  EXPECT_FALSE(platform.mapFile("\\a"));
}

// A mapped file that another program shortens in place ends the command
// tool with one line, not with a bare SIGBUS.
TEST(PlatformFiles, AFileShortenedWhileMappedEndsTheToolWithALine) {
  TestDrive drive;
  drive.write("A", std::string(3 * 4096, 'X'));
  // Runs in the death test's child process, so neither the changed variable nor the exit touches
  // the other tests. Status 3 marks a failed setup, apart from the 1 that is expected.
  auto readShortened = [&drive] {
    setenv("MELVO_DRIVE", drive.root().c_str(), 1);
    ConsolePlatform platform;
    std::optional<MappedFile> mapped = platform.mapFile("\\A");
    if (!mapped || truncate((drive.root() + "/A").c_str(), 0) != 0) std::_Exit(3);
    // The volatile read cannot be optimised away. It touches byte 12287 of a file that now has
    // length 0, and a mapped page beyond the end of its file raises SIGBUS.
    volatile char last = mapped->bytes().back();
    (void)last;
    // Reached only if the read went through, and then the status fails the test.
    std::_Exit(0);
  };
  EXPECT_EXIT(readShortened(), ::testing::ExitedWithCode(1),
              "melvo-catalog: a catalog file was shortened by another program while it was read");
}

TEST(PlatformSecret, HandedOverByAPipeOnce) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Eleven bytes fit in the pipe's buffer, so the write does not block although nobody is reading
  // yet.
  ASSERT_EQ(write(fds[1], "OPEN SESAME", 11), 11);
  // With the write end closed, a reader that goes on to the end of the pipe gets there instead of
  // waiting for more.
  close(fds[1]);
  setenv(kSecretFdVariable, std::to_string(fds[0]).c_str(), 1);
  TestDrive drive(true);
  struct Plain : ScriptedPlatform {
    using ScriptedPlatform::ScriptedPlatform;
    // The qualified call runs Platform's own function even where ScriptedPlatform overrides it.
    std::optional<std::string> real() { return Platform::takeHandedSecret(); }
  } platform(drive.root());
  EXPECT_EQ(platform.real(), "OPEN SESAME");
  // Taking the secret also removes the variable, so programs started later do not inherit it and a
  // second call finds nothing.
  EXPECT_EQ(getenv(kSecretFdVariable), nullptr);
  EXPECT_EQ(platform.real(), std::nullopt);
  setenv(kSecretFdVariable, "0", 1);  // never a standard stream
  EXPECT_EQ(platform.real(), std::nullopt);
}

// The value is read as hexadecimal, "2A" giving 0x2A. Text that is no number counts as unset, and
// both give 0x40, the bit that turns CAPS LOCK on.
TEST(PlatformShiftFlags, TakenFromTheEnvironment) {
  TestDrive drive(true);
  setenv(kShiftFlagsVariable, "2A", 1);
  EXPECT_EQ(ScriptedPlatform(drive.root()).shiftFlags(), 0x2A);
  setenv(kShiftFlagsVariable, "junk", 1);
  EXPECT_EQ(ScriptedPlatform(drive.root()).shiftFlags(), 0x40);
  unsetenv(kShiftFlagsVariable);
  EXPECT_EQ(ScriptedPlatform(drive.root()).shiftFlags(), 0x40);
}

// Ending a line on row 25, the last, scrolls the screen: LAST moves up to row 24 and the cursor
// stays on 25. Clearing the screen also empties the kept console lines.
TEST(ScreenBufferTest, ConsoleLinesScrollAndAreKept) {
  ScreenBuffer screen;
  screen.locate(25, 1, false);
  screen.write("LAST", 0x0f);
  screen.endLine();
  EXPECT_EQ(screen.rowText(24, 1, 4), "LAST");
  EXPECT_EQ(screen.cursorRow(), 25);
  ASSERT_EQ(screen.console().size(), 2u);
  screen.clear(0x07);
  EXPECT_TRUE(screen.console().empty());
  screen.put(26, 1, 'X', 0x07);  // outside: dropped
  screen.put(1, 81, 'X', 0x07);
  EXPECT_EQ(screen.at(26, 1).ch, ' ');
}

}  // namespace
}  // namespace melvo
