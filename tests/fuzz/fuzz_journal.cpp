// A change journal of any bytes, as a killed program might leave it: undoing
// it touches nothing but plain file names in the files path.
#include <cstddef>
#include <cstdint>

#include "catalog/catalog_change.h"
#include "catalog/letter_reading.h"
#include "fuzz_platform.h"

namespace {

constexpr const char* kFiles = "C:\\CATALOG";

bool insideFilesPath(const std::string& path) {
  std::string prefix = std::string(kFiles) + "\\";
  return path.compare(0, prefix.size(), prefix) == 0 && melvo::isPlainFileName(path.substr(prefix.size()));
}

// The journal is there (its bytes are the input); every other file is too,
// with the same bytes.
struct JournalPlatform : melvo::fuzzing::FuzzPlatform {
  using FuzzPlatform::FuzzPlatform;
  bool replaceFile(const std::string& from, const std::string& to) override {
    if (!insideFilesPath(from) || !insideFilesPath(to)) __builtin_trap();
    return true;
  }
  bool removeFile(const std::string& path) override {
    if (!insideFilesPath(path)) __builtin_trap();
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  JournalPlatform platform(std::string(reinterpret_cast<const char*>(data), size));
  melvo::CatalogLock lock(platform, kFiles);
  return 0;
}
