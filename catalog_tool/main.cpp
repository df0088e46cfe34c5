/*
 * Runs the catalog tool on the console platform and the standard streams, and turns running out of
 * memory into a message and the status kFailed.
 */
#include <iostream>
#include <new>

#include "catalog_tool/catalog_tool.h"
#include "platform/console_platform.h"

int main(int argc, char** argv) {
  melvo::ConsolePlatform drive;
  melvo::ToolStreams streams{std::cin, std::cout, std::cerr, melvo::standardErrorIsTerminal()};
  try {
    return melvo::runCatalogTool(drive, std::vector<std::string>(argv + 1, argv + argc), streams);
  } catch (const std::bad_alloc&) {
    // Unwound: a change under way has been undone.
    std::cerr << "melvo-catalog: out of memory (ulimit -v); nothing was changed\n";
    return melvo::kFailed;
  }
}
