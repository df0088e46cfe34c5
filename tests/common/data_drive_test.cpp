// tools/setup-drive: the drive it makes is one the programs start in.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "kit/help_viewer.h"
#include "catalog/letter_reading.h"
#include "catalog/settings.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {
namespace fs = std::filesystem;

// Runs the script without a shell line; its output goes to `log`. HOME is
// `home` and XDG_DATA_HOME `dataHome` (unset when empty), so that the
// default drive is never the real one.
int setupDrive(const std::vector<std::string>& args, const std::string& log, const std::string& home,
               const std::string& dataHome = "") {
  // The argument strings are built before the fork, so the child only has to take pointers to
  // them. The first entry is the program name that bash sees as its own.
  std::vector<std::string> argv = {"bash", sourceDir() + "/tools/setup-drive"};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_t pid = fork();
  if (pid == 0) {
    // O_TRUNC empties the log on each run, so a test that runs the script twice reads only the
    // output of the last run. Standard output and standard error share the one descriptor and keep
    // their order in the file.
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    dup2(fd, 2);
    setenv("HOME", home.c_str(), 1);
    if (dataHome.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    }
    // execvp wants a null-terminated array of mutable pointers. They point into `argv`, which must
    // not be changed once they are taken.
    std::vector<char*> raw;
    for (std::string& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    execvp("bash", raw.data());
    // Reached only if bash could not be started. _exit leaves the child at once, without running
    // the exit handlers or flushing the buffers it inherited from the test program; 127 is also
    // the shell's own code for a command that was not found.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A script ended by a signal gives -1, which matches none of the exit codes the tests expect (0,
  // 1 and 2).
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A drive directory, a fake build with the four programs, a log.
struct DriveSetup {
  // Must stay the first member: the paths below are built from its root, and members are
  // initialised in the order they are declared.
  TestDrive place{true};
  std::string drive = place.root() + "/drive";
  std::string bin = place.root() + "/bin";
  std::string log = place.root() + "/log";
  std::string home = place.root() + "/home";
  DriveSetup() {
    fs::create_directories(bin);
    for (const char* program : {"melvo", "katlog", "varex", "tweakr"}) {
      std::string path = bin + "/" + program;
      place.write(std::string("bin/") + program, "#!/bin/sh\n");
      fs::permissions(path, fs::perms::owner_all);
    }
  }
  // Puts the drive first and the fake build last, so run({"--force"}) passes: drive, --force,
  // --bin, bin. Tests that need another argument order, or no directory, call setupDrive
  // themselves.
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), drive);
    args.push_back("--bin");
    args.push_back(bin);
    return setupDrive(args, log, home);
  }
  std::string read(const std::string& path) const { return place.read("drive/" + path); }
  std::string output() const { return place.read("log"); }
};

// The expected bytes come from the suite's own formatter, with only the two paths filled in. If a
// default in Settings or the format changes, the script has to write the new form too or these
// tests fail.
std::string defaultSettings() {
  Settings settings;
  settings.filesPath = "C:\\CATALOG";
  settings.programPath = "C:\\MELVO";
  return formatSettings(settings);
}

TEST(SetupDrive, MakesADriveTheProgramsStartIn) {
  DriveSetup s;
  ASSERT_EQ(s.run({}), 0) << s.output();

  EXPECT_EQ(s.read("CUSTOM.MLV"), defaultSettings());
  // The mask keeps the twelve mode bits and drops the rest, so the file must be exactly 0600.
  EXPECT_EQ(fs::status(s.drive + "/CUSTOM.MLV").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  for (const char* file : {"MELVO.HLP", "KATLOG.HLP", "DATA.MLV"})
    EXPECT_EQ(s.read(std::string("MELVO/") + file), sourceFile(std::string("data/") + file)) << file;
  // Goes through the source catalog, so a data file added there is checked without a change here.
  // A surplus file on the drive would not be noticed.
  for (const auto& entry : fs::directory_iterator(sourceDir() + "/data/catalog")) {
    std::string name = entry.path().filename().string();
    EXPECT_EQ(s.read("CATALOG/" + name), sourceFile("data/catalog/" + name)) << name;
  }
  // read_symlink gives the stored text of the link without following it, so the link has to hold
  // the path just as it was passed with --bin.
  for (const char* program : {"melvo", "katlog", "varex", "tweakr"})
    EXPECT_EQ(fs::read_symlink(s.drive + "/MELVO/" + program), fs::path(s.bin + "/" + program)) << program;

  // What the programs do first on it.
  ScriptedPlatform platform(s.drive);
  Settings settings;
  ASSERT_EQ(loadSettingsFile(platform, true, settings), SettingsLoad::Loaded);
  EXPECT_EQ(settings.filesPath, "C:\\CATALOG");
  EXPECT_EQ(settings.programPath, "C:\\MELVO");
  EXPECT_EQ(settings.password, "");
  EXPECT_EQ(settings.startupMode, 0);
  EXPECT_EQ(settings.colourSlot, kDefaultColours);
  auto artists = std::make_unique<ArtistList>();
  LetterTable letters;
  ASSERT_EQ(scanCatalog(melvo::openCatalog(platform, settings.filesPath), *artists, letters), ScanResult::Done);
  // `lastArtist` is an index, so the count is one more; an empty catalog has -1.
  EXPECT_GE(artists->lastArtist + 1, 40);
  // The names the programs start each other by.
  for (const auto& [dosName, link] : std::vector<std::pair<std::string, std::string>>{
           {"\\MELVO.EXE", "melvo"},
           {"\\KATLOG.EXE", "katlog"},
           {"\\varex.EXE", "varex"},
           {"\\TWEAKR.COM", "tweakr"}})
    EXPECT_EQ(platform.programHostPath(settings.programPath + dosName), s.drive + "/MELVO/" + link) << dosName;
  Kit kit(platform, ButtonRule::Exact);
  kit.settings = settings;
  // The key is scripted before the call, because showHelpTopic has to return before the test could
  // supply another.
  platform.key("x");
  showHelpTopic(kit, HelpFile::Katlog, "ALBUM EDITOR");
  EXPECT_EQ(platform.beeps(), 0);
  EXPECT_TRUE(platform.fileExists(settings.programPath + "\\DATA.MLV"));
}

// An empty catalog still needs its DFE file, with no bytes in it: the scan must then end as Done
// with no artists, not as a failure.
TEST(SetupDrive, EmptyCatalogHasAnEmptyDfe) {
  DriveSetup s;
  ASSERT_EQ(s.run({"--empty"}), 0) << s.output();
  EXPECT_EQ(s.place.list("drive/CATALOG"), std::vector<std::string>{"DFE"});
  EXPECT_EQ(s.read("CATALOG/DFE"), "");
  ScriptedPlatform platform(s.drive);
  auto artists = std::make_unique<ArtistList>();
  LetterTable letters;
  EXPECT_EQ(scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), *artists, letters), ScanResult::Done);
  EXPECT_EQ(artists->lastArtist, -1);
}

TEST(SetupDrive, KeepsAnExistingSettingsFileUnlessForced) {
  // Both spellings must count as the existing settings file. Without --force the script exits with
  // 1 before it makes anything; with it, the new bytes go under the name already there, so no
  // second spelling appears beside it.
  for (const char* name : {"CUSTOM.MLV", "custom.mlv"}) {
    DriveSetup s;
    s.place.write(std::string("drive/") + name, "C:\\MINE\r\n");
    EXPECT_EQ(s.run({}), 1) << name;
    EXPECT_NE(s.output().find("--force"), std::string::npos) << s.output();
    EXPECT_EQ(s.place.list("drive"), std::vector<std::string>{name}) << "nothing else was made";
    EXPECT_EQ(s.read(name), "C:\\MINE\r\n");

    ASSERT_EQ(s.run({"--force"}), 0) << s.output();
    EXPECT_EQ(s.read(name), defaultSettings()) << "the file under its own name is replaced";
    std::vector<std::string> made = {"CATALOG", "MELVO", name};
    // The place of the settings file depends on its spelling: CUSTOM.MLV sorts before MELVO, but
    // custom.mlv after it, since small letters follow capitals in byte order.
    std::sort(made.begin(), made.end());
    EXPECT_EQ(s.place.list("drive"), made);
  }
}

// --force reaches the settings file only. A catalog directory in small letters is recognised and
// kept, and no CATALOG is made next to it.
TEST(SetupDrive, NeverOverwritesACatalog) {
  DriveSetup s;
  s.place.write("drive/catalog/DFE", "Q\r\n");
  s.place.write("drive/catalog/Q", "QUIET, MINE\r\nONE,  0\r\n**AL%**\r\n\r\n");
  ASSERT_EQ(s.run({"--force"}), 0) << s.output();
  EXPECT_EQ(s.place.list("drive/catalog"), (std::vector<std::string>{"DFE", "Q"}));
  EXPECT_EQ(s.read("catalog/Q"), "QUIET, MINE\r\nONE,  0\r\n**AL%**\r\n\r\n");
  EXPECT_FALSE(s.place.exists("drive/CATALOG"));
  EXPECT_NE(s.output().find("keeping"), std::string::npos) << s.output();
}

TEST(SetupDrive, RefusesBadArguments) {
  DriveSetup s;
  // An unknown option, a second directory and --bin without its value each give 2, apart from the
  // 1 for an existing settings file. The last case cannot go through run(), which would add a
  // value.
  EXPECT_EQ(setupDrive({s.drive, "--colour"}, s.log, s.home), 2);
  EXPECT_EQ(setupDrive({s.drive, "other"}, s.log, s.home), 2);
  EXPECT_EQ(setupDrive({s.drive, "--bin"}, s.log, s.home), 2);
  EXPECT_FALSE(s.place.exists("drive"));
  // A refused call must not fall back to the default drive under HOME either.
  EXPECT_FALSE(s.place.exists("home"));
}

// Without a directory: the drive the programs use when MELVO_DRIVE is unset.
TEST(SetupDrive, NoDirectoryMakesTheDefaultDrive) {
  DriveSetup s;
  ASSERT_EQ(setupDrive({"--bin", s.bin}, s.log, s.home), 0) << s.output();
  EXPECT_EQ(s.place.read("home/.local/share/melvo/CUSTOM.MLV"), defaultSettings());
  EXPECT_TRUE(s.place.exists("home/.local/share/melvo/CATALOG/DFE"));
  EXPECT_NE(s.output().find("when MELVO_DRIVE is not set"), std::string::npos) << s.output();

  // With XDG_DATA_HOME set, the drive goes to its melvo directory and nothing is made under HOME.
  DriveSetup xdg;
  std::string data = xdg.place.root() + "/data";
  ASSERT_EQ(setupDrive({"--empty", "--bin", xdg.bin}, xdg.log, xdg.home, data), 0) << xdg.output();
  EXPECT_EQ(xdg.place.read("data/melvo/CATALOG/DFE"), "");
  EXPECT_FALSE(xdg.place.exists("home"));
}

}  // namespace
}  // namespace melvo::testing
