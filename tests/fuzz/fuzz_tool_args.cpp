// melvo-catalog's command line of any words (the input split at NUL bytes):
// every command line ends in one of the three statuses, with nothing on
// either stream a terminal would act on.
#include <cstddef>
#include <cstdint>

#include "fuzz_tool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static melvo::fuzzing::ToolDrive drive;
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size && args.size() <= 8; ++i) {
    if (data[i] == '\0')
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  for (size_t i = 0; i < args.size(); ++i) {
    // Files are named only inside the drive's work folder; what export
    // writes has one name, so that runs do not fill the folder.
    if (args[i].find('/') != std::string::npos) return 0;
    if (args[i] == "-o" && i + 1 < args.size()) args[i + 1] = "out";
  }
  drive.reset(melvo::fuzzing::smallCatalog());
  melvo::fuzzing::requireNothingActs(drive.run(args, "artist_main,artist_second,album,song\r\nZAPPA,FRANK,A,B\r\n"));
  return 0;
}
