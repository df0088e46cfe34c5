// Any bytes as a letter file and as an import: every output of the tool
// (check's findings, a repair, both exports, an import's refusals and
// summary) holds nothing a terminal would act on.
#include <cstddef>
#include <cstdint>

#include "fuzz_tool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static melvo::fuzzing::ToolDrive drive;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::pair<std::string, std::string>> catalog = melvo::fuzzing::smallCatalog();
  catalog[1].second = bytes;  // letter file A
  drive.reset(catalog);
  const std::vector<std::vector<std::string>> commands = {
      {"check"}, {"export"}, {"export", "--format", "json"}, {"import", "-", "--dry-run"}, {"check", "--repair"},
      {"check"}, {"export"},
  };
  for (const std::vector<std::string>& args : commands) melvo::fuzzing::requireNothingActs(drive.run(args, bytes));
  return 0;
}
