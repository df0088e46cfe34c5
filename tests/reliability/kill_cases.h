// The changes the kill test cuts short, and the run of one of them: the
// kill test's own work and the program strace runs and kills.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reliability/scripted_changes.h"

namespace melvo::testing {

struct ChangeCase {
  const char* name;
  bool albumEditor;
  ChangeScript script;
};

std::vector<ChangeCase> changeCases();

// The first album of the first artist of A: the generator puts it in
// several letter files.
std::string firstAlbum(const std::string& catalogDir);

// The case's program on the drive, its keys and then the end of the script.
void runCase(const std::string& root, const ChangeCase& change);

// Runs a program of the suite until its script ends.
void runQuietly(const std::function<void()>& run);

}  // namespace melvo::testing
