// A drive in a temporary directory for one test: the settings file, the
// catalog and program directories, and helpers to read and write files.
#pragma once

#include <string>
#include <vector>

namespace melvo::testing {

class TestDrive {
 public:
  // Makes the drive with \CUSTOM.MLV (files path C:\CATALOG, program path
  // C:\MELVO, no password, start-up mode 0, default colours), both
  // directories and an empty DFE.
  TestDrive();
  explicit TestDrive(bool bare);  // bare: an empty directory only
  ~TestDrive();
  TestDrive(const TestDrive&) = delete;
  TestDrive& operator=(const TestDrive&) = delete;

  const std::string& root() const { return root_; }
  // Paths are relative to the drive root, with "/" ("CATALOG/A").
  void write(const std::string& path, const std::string& bytes) const;
  std::string read(const std::string& path) const;
  bool exists(const std::string& path) const;
  void remove(const std::string& path) const;
  // Names in a directory of the drive, sorted.
  std::vector<std::string> list(const std::string& directory) const;

  // The settings file with the given lines (each ended with CR LF).
  void writeSettings(const std::vector<std::string>& lines) const;
  // A catalog: DFE with the letters in this order and the letter files.
  void writeCatalog(const std::vector<std::pair<std::string, std::string>>& letterFiles) const;

 private:
  std::string root_;
};

// The lines every program writes when the drive holds no \CUSTOM.MLV.
std::vector<std::string> missingSettingsLines(const std::string& driveRoot);

// Lines joined with CR LF after each.
std::string crlf(const std::vector<std::string>& lines);
// The top of the source tree, fixed when the tests are built, so a test
// binary run from anywhere (a debugger, an IDE) finds its fixtures.
std::string sourceDir();
// The bytes of a file from the source tree (relative to its top). A missing
// one ends the test at once rather than reading as some text.
std::string sourceFile(const std::string& path);

}  // namespace melvo::testing
