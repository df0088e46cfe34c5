// An import killed at every step that touches the disk (each link, open,
// write, flush, rename and removal, by strace's fault injection) leaves,
// once the next run has put right what it cut short, the catalog either
// as it was or as the import makes it.
#pragma once

#include <functional>
#include <string>

#include "support/test_drive.h"

namespace melvo::testing {

bool haveStrace();

// `prepare` writes the catalog and the import's input into a fresh drive
// and gives the argument of `melvo-catalog import`; the import is run
// once whole, then killed at each step in turn on a drive prepared afresh.
void expectEveryKillLeavesTheCatalogOldOrNew(const std::function<std::string(const TestDrive&)>& prepare);

}  // namespace melvo::testing
