// Runs melvo-catalog in-process over a test drive, with its standard
// streams as strings.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "catalog_tool/catalog_tool.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline ToolRun runTool(Platform& platform, const std::vector<std::string>& args, const std::string& input = "",
                       bool errIsTerminal = false) {
  std::istringstream in(input);
  std::ostringstream out, err;
  ToolStreams streams{in, out, err, errIsTerminal};
  ToolRun run;
  run.status = runCatalogTool(platform, args, streams);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// `failRead`: the files that cannot be read (as the scripted platform's).
inline ToolRun runTool(const TestDrive& drive, const std::vector<std::string>& args, const std::string& input = "",
                       std::function<bool(const std::string&)> failRead = nullptr) {
  ScriptedPlatform platform(drive.root());
  platform.failRead = std::move(failRead);
  return runTool(platform, args, input);
}

// The katlog-written fixture catalog in the drive's CATALOG.
inline void writeKatlogFixture(const TestDrive& drive) {
  for (const char* name : {"DFE", "A", "B", "C"})
    drive.write(std::string("CATALOG/") + name, sourceFile(std::string("tests/fixtures/catalog_tool/katlog/") + name));
}

// A file to import, written at the drive's root; its host path.
inline std::string importFile(const TestDrive& drive, const std::string& bytes, const std::string& name = "in.csv") {
  drive.write(name, bytes);
  return drive.root() + "/" + name;
}

// Every file of the drive's CATALOG with its bytes.
inline std::vector<std::pair<std::string, std::string>> catalogFiles(const TestDrive& drive) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& name : drive.list("CATALOG")) files.emplace_back(name, drive.read("CATALOG/" + name));
  return files;
}

}  // namespace melvo::testing
