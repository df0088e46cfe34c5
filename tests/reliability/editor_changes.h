// The changes the two editors make to the catalog, each a script of keys
// on a generated catalog, for the tests that run them under strace.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reliability/scripted_changes.h"
#include "support/test_drive.h"

namespace melvo::testing {

struct ChangeCase {
  const char* name;
  bool albumEditor;
  ChangeScript script;
};

// A save, a new letter file, a rename into another letter, a deletion,
// and the album editor's store into a new letter, retitling of an artist's
// only song and album rename.
std::vector<ChangeCase> changeCases();

// The case's program on the drive, its keys and then the end of the script.
void runCase(const std::string& root, const ChangeCase& change);

// The generated catalog the cases start from.
void freshCatalog(const TestDrive& drive, const ChangeCase& change);

// Ends a run quietly when its script is spent.
void runQuietly(const std::function<void()>& run);

}  // namespace melvo::testing
