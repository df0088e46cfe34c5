// The catalog as the tests compare it: DFE's names and, per letter file,
// its blocks in file order, each as its exact lines. Read strictly: a file
// that does not consist of whole blocks, a letter file DFE does not list,
// or a listed one that is missing is an error.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace melvo::testing {

struct Block {
  std::string mainName;
  std::string secondPart;
  std::string text;  // header line to end line, CR LF after each
  bool operator==(const Block&) const = default;
};

struct CatalogView {
  std::vector<std::string> dfe;
  std::map<std::string, std::vector<Block>> letters;
  bool operator==(const CatalogView&) const = default;
};

// `dir` is the host directory of the files path.
std::optional<CatalogView> readCatalogView(const std::string& dir, std::string& error);

// The blocks of one letter file's text; nothing when it is not whole blocks.
std::optional<std::vector<Block>> splitBlocks(const std::string& text, std::string& error);

// Every entry of a directory: a file's bytes, "<dir>" for a directory.
std::map<std::string, std::string> directoryBytes(const std::string& dir);

// What differs between two views, for a failure message.
std::string describeDifference(const CatalogView& expected, const CatalogView& actual);

}  // namespace melvo::testing
