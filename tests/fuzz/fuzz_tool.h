// melvo-catalog run in-process on a drive of its own (in /dev/shm where
// there is one), the drive made afresh for every input; and the test every
// run's output must pass: nothing a terminal takes as a control.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog_tool/catalog_tool.h"
#include "platform/scripted_platform.h"

namespace melvo::fuzzing {

struct ToolOutput {
  int status;
  std::string out;
  std::string err;
};

class ToolDrive {
 public:
  ToolDrive() {
    std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/melvo-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) __builtin_trap();
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/WORK");
    home_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  ~ToolDrive() {
    std::filesystem::remove_all(root_);
    ::close(home_);
  }

  // The settings and these catalog files (DFE among them), nothing else.
  void reset(const std::vector<std::pair<std::string, std::string>>& catalog) {
    std::filesystem::remove_all(root_ + "/CATALOG");
    std::filesystem::remove_all(root_ + "/MELVO");
    std::filesystem::create_directories(root_ + "/CATALOG");
    std::filesystem::create_directories(root_ + "/MELVO");
    write("CUSTOM.MLV", "C:\\CATALOG\r\nC:\\MELVO\r\n\r\n 0 \r\n");
    for (const auto& [name, bytes] : catalog) write("CATALOG/" + name, bytes);
  }

  ToolOutput run(const std::vector<std::string>& args, const std::string& input = "") {
    ScriptedPlatform platform(root_);
    platform.lockWaitSeconds = 0;
    std::istringstream in(input);
    std::ostringstream out, err;
    ToolStreams streams{in, out, err, false};
    // Files the tool is told to write or read by a relative name land in
    // the work folder; the fuzzer's own (corpus, findings) where it runs.
    if (chdir((root_ + "/WORK").c_str()) != 0) __builtin_trap();
    int status = runCatalogTool(platform, args, streams);
    if (fchdir(home_) != 0) __builtin_trap();
    return ToolOutput{status, out.str(), err.str()};
  }

  const std::string& root() const { return root_; }

 private:
  void write(const std::string& path, const std::string& bytes) {
    std::ofstream(root_ + "/" + path, std::ios::binary) << bytes;
  }
  std::string root_;
  int home_;
};

// Traps on a byte a terminal would act on: a control byte but LF and the CR
// of CR LF, a C1 control, or a byte that is no UTF-8.
inline void requireNothingActs(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || (c >= 0x20 && c < 0x7F)) continue;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c < 0x80 || c < 0xC2 || c > 0xF4) __builtin_trap();
    size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (i + length > text.size()) __builtin_trap();
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) __builtin_trap();
    // The code point, so that no overlong form of a control and no C1
    // control passes.
    uint32_t point = c & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (size_t k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < least || point <= 0x9F || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
      __builtin_trap();
    i += length - 1;
  }
}

inline void requireNothingActs(const ToolOutput& output) {
  requireNothingActs(output.out);
  requireNothingActs(output.err);
  if (output.status != kDone && output.status != kReported && output.status != kFailed) __builtin_trap();
}

// The rows every reader is fed after the fuzzer's bytes go into a catalog
// of a few artists.
inline std::vector<std::pair<std::string, std::string>> smallCatalog() {
  return {{"DFE", "A\r\nB\r\n"},
          {"A", "ABBA, \r\nSOS,  0\r\n**AL%**\r\nWATERLOO\r\n\r\n"},
          {"B", "BACH, JOHANN SEBASTIAN\r\nARIA,  0\r\n**AL%**\r\nGOLDBERG VARIATIONS\r\n\r\n"}};
}

}  // namespace melvo::fuzzing
