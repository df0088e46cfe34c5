// The setup-drive a program names when its drive has no \CUSTOM.MLV: the
// installed one beside an installed program, the source tree's beside a
// build, never one that is not there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/setup_drive.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {
namespace fs = std::filesystem;

void makeFile(const std::string& path, bool executable) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path) << "#!/bin/sh\n";
  chmod(path.c_str(), executable ? 0755 : 0644);
}

TEST(SetupDrive, TheScriptBesideTheProgramThatIsThere) {
  struct Case {
    const char* name;
    std::vector<const char*> executables, plainFiles;
    const char* program;
    const char* named;  // relative to the tree; "" for the bare name
  };
  const Case cases[] = {
      {"installed", {"usr/bin/melvo", "usr/share/melvo/setup-drive"}, {}, "usr/bin/melvo",
       "usr/share/melvo/setup-drive"},
      {"a build in the source tree", {"src/build/bin/melvo", "src/tools/setup-drive"}, {}, "src/build/bin/melvo",
       "src/tools/setup-drive"},
      {"both: the installed one", {"p/bin/katlog", "p/share/melvo/setup-drive", "tools/setup-drive"}, {},
       "p/bin/katlog", "p/share/melvo/setup-drive"},
      {"neither", {"opt/bin/varex"}, {}, "opt/bin/varex", ""},
      {"not executable", {"q/bin/tweakr"}, {"q/share/melvo/setup-drive"}, "q/bin/tweakr", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDrive tree(true);
    const std::string root = fs::canonical(tree.root()).string() + "/";
    for (const char* file : c.executables) makeFile(root + file, true);
    for (const char* file : c.plainFiles) makeFile(root + file, false);
    EXPECT_EQ(setupDriveBeside(root + c.program), *c.named ? root + c.named : "setup-drive");
  }
}

// Reached through a link, as the drive's MELVO folder reaches the programs.
TEST(SetupDrive, AProgramReachedThroughALinkNamesItsOwnTree) {
  TestDrive tree(true);
  const std::string root = fs::canonical(tree.root()).string() + "/";
  makeFile(root + "usr/bin/melvo", true);
  makeFile(root + "usr/share/melvo/setup-drive", true);
  fs::create_directories(root + "drive/MELVO");
  fs::create_symlink(root + "usr/bin/melvo", root + "drive/MELVO/melvo");
  EXPECT_EQ(setupDriveBeside(root + "drive/MELVO/melvo"), root + "usr/share/melvo/setup-drive");
}

}  // namespace
}  // namespace melvo::testing
