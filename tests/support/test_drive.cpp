/*
 * Makes a scratch directory that stands for a drive, fills it with settings and catalog files, and
 * deletes it with the object. The constructor uses the same write and writeSettings as the tests
 * do, so root_ has to be set before either is called. The free functions build expected texts and
 * load fixtures from the source tree.
 */
#include "support/test_drive.h"

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace melvo::testing {
namespace fs = std::filesystem;

std::vector<std::string> missingSettingsLines(const std::string& driveRoot) {
  // The test programs are built in the source tree: its script is named.
  const char* source = std::getenv("MELVO_SOURCE_DIR");
  // canonical throws when the script does not exist, so a wrong MELVO_SOURCE_DIR stops the test
  // here.
  std::string script = source != nullptr ? fs::canonical(std::string(source) + "/tools/setup-drive").string()
                                         : "setup-drive";
  return {"I can't find \\CUSTOM.MLV, program terminated!",
          "The drive looked in is " + driveRoot + " (MELVO_DRIVE names another).",
          "Make it with: " + script + " " + driveRoot};
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TestDrive::TestDrive(bool bare) {
  std::string pattern = (fs::temp_directory_path() / "melvo-drive-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  if (bare) return;
  fs::create_directories(root_ + "/CATALOG");
  fs::create_directories(root_ + "/MELVO");
  writeSettings({"C:\\CATALOG", "C:\\MELVO", "", " 0 ",
                 " 0 ,  7 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 "});
  write("CATALOG/DFE", "");
}

TestDrive::TestDrive() : TestDrive(false) {}

TestDrive::~TestDrive() {
  std::error_code ignored;
  // A test may have taken rights off the root; without the owner's, remove_all could not empty it.
  // The error_code overloads keep a filesystem error from throwing out of the destructor.
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(root_, ignored);
}

void TestDrive::write(const std::string& path, const std::string& bytes) const {
  fs::path full = fs::path(root_) / path;
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TestDrive::read(const std::string& path) const {
  std::ifstream in(fs::path(root_) / path, std::ios::binary);
  // An empty file reads as "", so a missing one needs a text of its own to be told apart.
  if (!in) return "<missing>";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool TestDrive::exists(const std::string& path) const { return fs::exists(fs::path(root_) / path); }

void TestDrive::remove(const std::string& path) const {
  std::error_code ignored;
  fs::remove(fs::path(root_) / path, ignored);
}

std::vector<std::string> TestDrive::list(const std::string& directory) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(root_) / directory))
    names.push_back(entry.path().filename().string());
  // The directory iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

void TestDrive::writeSettings(const std::vector<std::string>& lines) const {
  write("CUSTOM.MLV", crlf(lines));
}

void TestDrive::writeCatalog(const std::vector<std::pair<std::string, std::string>>& letterFiles) const {
  std::string dfe;
  for (const auto& [name, bytes] : letterFiles) {
    dfe += name + "\r\n";
    write("CATALOG/" + name, bytes);
  }
  // The order given is kept: B before A writes "B", then "A". Letter files from an earlier call
  // stay on the drive, though DFE no longer names them.
  write("CATALOG/DFE", dfe);
}

std::string sourceDir() { return MELVO_SOURCE_TREE; }

std::string sourceFile(const std::string& path) {
  fs::path full = fs::path(sourceDir()) / path;
  std::ifstream in(full, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + full.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace melvo::testing
