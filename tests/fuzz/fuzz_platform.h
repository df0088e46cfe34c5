// A platform whose every file holds the fuzzer's bytes and whose writes go
// nowhere, so the readers can be fed anything without touching a disk.
#pragma once

#include <string>

#include "platform/scripted_platform.h"

namespace melvo::fuzzing {

struct FuzzPlatform : ScriptedPlatform {
  explicit FuzzPlatform(std::string bytes) : ScriptedPlatform("/nonexistent"), data(std::move(bytes)) {
    idleLimit = 0.5;
  }
  std::optional<std::string> readFile(const std::string&) override { return data; }
  bool writeFile(const std::string&, const std::string&, WriteMode, bool) override { return true; }
  bool replaceFile(const std::string&, const std::string&) override { return true; }
  bool removeFile(const std::string&) override { return true; }
  bool lockDirectory(const std::string&, double) override { return true; }
  void unlockDirectory() override {}
  std::string data;
};

}  // namespace melvo::fuzzing
