#include "reliability/editor_changes.h"

#include <filesystem>
#include <fstream>

#include "album_editor/album_editor.h"
#include "editor/editor.h"
#include "platform/scan_codes.h"
#include "reliability/catalog_view.h"
#include "tools/catalog_generator.h"

namespace melvo::testing {
namespace {

namespace fs = std::filesystem;
using scan::kF2, scan::kHome, scan::kUp, scan::kRight, scan::kEnd, scan::kDown, scan::kDel;
const CatalogShape kShape{20, 20, 6, 2, 3};

// The first album of the first artist of A: the generator puts it in
// several letter files.
std::string firstAlbum(const std::string& catalogDir) {
  std::string error;
  std::string text = readCatalogView(catalogDir, error)->letters["A"][0].text;
  text = text.substr(text.find("**AL%**\r\n") + 9);
  return text.substr(0, text.find("\r\n"));
}

}  // namespace

std::vector<ChangeCase> changeCases() {
  std::vector<ChangeCase> cases;
  auto add = [&](const char* name, bool albumEditor) -> ChangeScript& {
    cases.push_back(ChangeCase{name, albumEditor, {}});
    return cases.back().script;
  };
  ChangeScript& save = add("katlog save", false);
  save.extended(kHome);
  save.extended(kRight);
  save.type("NEW SONG\r\x1bY");
  ChangeScript& newLetter = add("katlog new letter", false);
  newLetter.type("UNEW\rALBUM\rSONG\r\x1bY");
  ChangeScript& moved = add("katlog rename into another letter", false);
  moved.extended(kHome);
  moved.type("MMOVED");
  moved.extended(kF2);
  moved.type("Y");
  ChangeScript& deleted = add("katlog delete", false);
  deleted.extended(kHome);
  deleted.extended(kDown);
  deleted.extended(kDel);
  deleted.type("YY");
  ChangeScript& stored = add("varex store into a new letter", true);
  stored.extended(kEnd);
  stored.type("STARTED\rVSTART\r");
  // The last line of the album is the one song of TONLY (see
  // freshCatalog): retitled, its block goes and comes back at the end.
  ChangeScript& retitled = add("varex retitle an artist's only song", true);
  retitled.extended(kEnd);
  retitled.extended(kUp);
  retitled.type("RETITLED\r");
  ChangeScript& renamed = add("varex album rename", true);
  renamed.extended(kF2);
  renamed.type("RENAMED\ry");
  return cases;
}

void runQuietly(const std::function<void()>& run) {
  try {
    run();
  } catch (const ScriptEnded&) {
  }
}

void runCase(const std::string& root, const ChangeCase& change) {
  ChangePlatform platform(root, change.script, [](int) {});
  if (change.albumEditor) {
    std::string album = firstAlbum(root + "/CATALOG");
    std::vector<std::string> words;
    for (size_t at = 0, space; at <= album.size(); at = space + 1) {
      space = album.find(' ', at);
      if (space == std::string::npos) space = album.size();
      words.push_back(album.substr(at, space - at));
    }
    runQuietly([&] { runAlbumEditor(platform, words); });
  } else {
    runQuietly([&] { runEditor(platform, {}); });
  }
}

void freshCatalog(const TestDrive& drive, const ChangeCase& change) {
  std::string dir = drive.root() + "/CATALOG";
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  generateCatalog(dir, kShape);
  // An artist with one song on the first album and no other album, last
  // in the last letter file, so last on that album.
  std::ofstream(dir + "/T", std::ios::binary | std::ios::app)
      << "TONLY, \r\nLONE,  0\r\n**AL%**\r\n" << firstAlbum(dir) << "\r\n\r\n";
  // The editor then starts at its artist screen, as after the album editor.
  if (!change.albumEditor) drive.write("RTFA.TMP", "");
}

}  // namespace melvo::testing
