#include <iostream>

#include "catalog_tool/catalog_tool.h"
#include "platform/console_platform.h"

int main(int argc, char** argv) {
  melvo::ConsolePlatform platform;
  melvo::ToolStreams streams{std::cin, std::cout, std::cerr, melvo::standardErrorIsTerminal()};
  return melvo::runCatalogTool(platform, std::vector<std::string>(argv + 1, argv + argc), streams);
}
