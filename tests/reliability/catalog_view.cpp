/*
 * Reads a catalog directory into a CatalogView and tells two views apart. DFE is read first, since
 * its names say which letter files to open; each file's text then goes through crlfLines and
 * splitBlocks, and a last pass over the directory looks for letter files DFE leaves out. A text
 * that fails a check gives nothing and leaves its reason in the caller's error string.
 * directoryBytes stands apart and takes the entries as they are, with no parsing.
 */
#include "reliability/catalog_view.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace melvo::testing {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file inserts nothing and sets failbit on the stream, yet str() still gives the empty
  // string, so it is not taken for an unreadable file.
  text << in.rdbuf();
  return text.str();
}

// Lines of a text whose every line ends in CR LF.
std::optional<std::vector<std::string>> crlfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // An empty text gives no lines. "A\r\nB" gives nothing at all, because B has no end; a lone LF
  // stays inside its line.
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return std::nullopt;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace

std::optional<std::vector<Block>> splitBlocks(const std::string& text, std::string& error) {
  std::optional<std::vector<std::string>> lines = crlfLines(text);
  if (!lines) {
    error = "a line without CR LF";
    return std::nullopt;
  }
  std::vector<Block> blocks;
  size_t i = 0;
  while (i < lines->size()) {
    Block block;
    const std::string& header = (*lines)[i];
    size_t comma = header.find(", ");
    if (comma == std::string::npos || comma == 0) {
      error = "header line \"" + header + "\"";
      return std::nullopt;
    }
    block.mainName = header.substr(0, comma);
    block.secondPart = header.substr(comma + 2);
    block.text = header + "\r\n";
    bool marker = false;
    bool ended = false;
    // Once the empty line sets ended, ++i still runs before the condition stops the loop, so i is
    // then at the next block's header.
    for (++i; i < lines->size() && !ended; ++i) {
      const std::string& line = (*lines)[i];
      block.text += line + "\r\n";
      // The marker must be tested before the comma, as it has none and would be refused as a song
      // line. An empty line ahead of the marker is refused that way too.
      if (!marker && line == "**AL%**") {
        marker = true;
      } else if (!marker && line.find(",") == std::string::npos) {
        error = "song line \"" + line + "\" of " + header;
        return std::nullopt;
      } else if (marker && line.empty()) {
        ended = true;
      }
    }
    if (!ended) {
      error = "block " + header + " cut short";
      return std::nullopt;
    }
    blocks.push_back(block);
  }
  return blocks;
}

std::optional<CatalogView> readCatalogView(const std::string& dir, std::string& error) {
  CatalogView view;
  std::optional<std::string> dfe = slurp(fs::path(dir) / "DFE");
  std::optional<std::vector<std::string>> names = dfe ? crlfLines(*dfe) : std::nullopt;
  if (!names) {
    error = "DFE missing or cut short";
    return std::nullopt;
  }
  view.dfe = *names;
  for (const std::string& name : view.dfe) {
    std::optional<std::string> text = slurp(fs::path(dir) / name);
    // On Linux a directory can be opened as a stream and then give no bytes, so it would pass for
    // an empty letter file.
    if (!text || fs::is_directory(fs::path(dir) / name)) {
      error = "letter file " + name + " missing";
      return std::nullopt;
    }
    std::optional<std::vector<Block>> blocks = splitBlocks(*text, error);
    if (!blocks) {
      // The right side is built before it is assigned, so the reason from splitBlocks is kept
      // behind the file's name.
      error = "letter file " + name + ": " + error;
      return std::nullopt;
    }
    view.letters[name] = *blocks;
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    // Names longer than one character, DFE among them, are passed over.
    if (name.size() == 1 && view.letters.count(name) == 0) {
      error = "letter file " + name + " not listed in DFE";
      return std::nullopt;
    }
  }
  return view;
}

std::map<std::string, std::string> directoryBytes(const std::string& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::directory_iterator(dir))
    entries[entry.path().filename().string()] =
        entry.is_directory() ? "<dir>" : slurp(entry.path()).value_or("<unreadable>");
  return entries;
}

std::string describeDifference(const CatalogView& expected, const CatalogView& actual) {
  std::ostringstream out;
  if (expected.dfe != actual.dfe)
    out << "DFE has " << actual.dfe.size() << " names, expected " << expected.dfe.size() << "; ";
  for (const auto& [name, blocks] : expected.letters) {
    auto found = actual.letters.find(name);
    if (found == actual.letters.end()) {
      out << "letter " << name << " missing; ";
      continue;
    }
    if (found->second.size() != blocks.size()) {
      out << "letter " << name << " has " << found->second.size() << " blocks, expected " << blocks.size()
          << "; ";
      continue;
    }
    for (size_t i = 0; i < blocks.size(); ++i)
      if (!(blocks[i] == found->second[i]))
        out << "letter " << name << " block " << i << " is " << found->second[i].mainName << ", expected "
            << blocks[i].mainName << "; ";
  }
  return out.str();
}

}  // namespace melvo::testing
