// melvo-catalog import of any bytes read as a Discogs collection export: the import ends in one of
// the three statuses with nothing on either stream a terminal would act
// on, and what it wrote is a catalog check finds nothing wrong with.
#include <cstddef>
#include <cstdint>

#include "fuzz_tool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static melvo::fuzzing::ToolDrive drive;
  drive.reset(melvo::fuzzing::smallCatalog());
  std::string input(reinterpret_cast<const char*>(data), size);
  melvo::fuzzing::ToolOutput imported = drive.run({"import", "-", "--format", "discogs"}, input);
  melvo::fuzzing::requireNothingActs(imported);
  melvo::fuzzing::ToolOutput checked = drive.run({"check"});
  melvo::fuzzing::requireNothingActs(checked);
  if (checked.status != melvo::kDone) __builtin_trap();
  return 0;
}
