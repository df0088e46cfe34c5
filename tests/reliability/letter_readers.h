// The three programs that read letter files, each started on a catalog of
// ABBA in A and BACH in B with something typed for BACH, for the tests of
// letter files that cannot be read.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/key_hook_platform.h"

namespace melvo::testing {

struct LetterReader {
  const char* name;
  Exit (*run)(Platform&, const std::vector<std::string>&);
  std::vector<std::string> args;
  std::string typed;  // after the start's notice: something for BACH
};

const std::vector<LetterReader>& letterReaders();

// Runs the program on `platform` with its keys, to the end of its script.
void runTyped(const LetterReader& program, KeyHookPlatform& platform);

}  // namespace melvo::testing
