// A title typed with blanks at its end is the same title: the letter files
// give it back without them, so the entries drop them before they look for
// a duplicate and before they store.
#include <functional>

#include "editor_fixture.h"

namespace melvo::testing {
namespace {

struct BlankCase {
  const char* name;
  std::function<void(EditorSession&)> script;
  int beeps;             // the duplicate warning beeps once
  std::string saved;     // the letter file S after the save
};

TEST(TrailingBlanks, AreDroppedBeforeTheDuplicateCheckAndTheSave) {
  const std::vector<BlankCase> cases = {
      {"song beside its own title",
       [](EditorSession& s) {
         s.key(kRight);
         s.enter("ALPHA  ");
         s.enter("DELTA ");
       },
       0, crlf({"SONGS, ", "ALPHA,  0", "BETA,  2", "DELTA,  0", "GAMMA,  1", "**AL%**", "ONE", "THREE", "TWO", ""})},
      {"album added beside its own title",
       [](EditorSession& s) {
         for (int scan : {kRight, kHome, kRight, kIns}) s.key(scan);
         s.enter("TWO ");
         s.enter("FOUR  ");
       },
       1, crlf({"SONGS, ", "ALPHA,  1", "BETA,  3", "GAMMA,  2", "**AL%**", "FOUR", "ONE", "THREE", "TWO", ""})},
      {"album renamed to its own title",
       [](EditorSession& s) {
         for (int scan : {kRight, kHome, kRight, kDown, kF2}) s.key(scan);
         s.enter("TWO ");
         s.enter("DEUX ");
       },
       1, crlf({"SONGS, ", "ALPHA,  1", "BETA,  0", "GAMMA,  2", "**AL%**", "DEUX", "ONE", "THREE", ""})},
  };
  for (const BlankCase& c : cases) {
    EditorSession s;
    s.drive.writeCatalog({{"S", kThreeAlbums}});
    s.fromAlbumEditor();
    c.script(s);
    s.esc();  // quit mode, from the song list or the album selection
    s.type("Y");
    s.run();
    EXPECT_EQ(s.platform.beeps(), c.beeps) << c.name;
    EXPECT_EQ(s.drive.read("CATALOG/S"), c.saved) << c.name;
  }
}

TEST(TrailingBlanks, TheFirstAlbumOfANewArtistIsStoredWithout) {
  EditorSession s;
  s.drive.writeCatalog({{"S", kThreeAlbums}});
  s.fromAlbumEditor();
  s.enter("zed");
  s.enter("FIRST  ");  // the first album
  s.enter("ON IT ");
  s.esc();
  s.type("Y");
  s.run();
  EXPECT_EQ(s.drive.read("CATALOG/Z"), crlf({"ZED, ", "ON IT,  0", "**AL%**", "FIRST", ""}));
}

}  // namespace
}  // namespace melvo::testing
