// The mouse wheel moves through the catalog editor's lists exactly as the
// Up and Down keys do.
#include <functional>

#include "editor_fixture.h"

namespace melvo::testing {
namespace {

// open fills the catalog and queues the keys that lead to one list; nothing runs until after()
// calls run().
struct WheelCase {
  const char* name;
  std::function<void(EditorSession&)> open;
};

// GoogleTest finds this by its name and prints the case with it; otherwise it would dump the
// struct's raw bytes.
void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

std::vector<Cell> cellsOf(const ScreenBuffer& screen) {
  std::vector<Cell> cells;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) cells.push_back(screen.at(r, c));
  return cells;
}

// The screen after opening the list and then `moves`.
std::vector<Cell> after(const WheelCase& c, const std::function<void(EditorSession&)>& moves) {
  // A new session for each call, so that the runs compared start from the same state.
  EditorSession s;
  c.open(s);
  moves(s);
  s.run();
  return cellsOf(s.platform.screen());
}

class EditorWheel : public ::testing::TestWithParam<WheelCase> {};

// Two down and one up leave the list one step below its start, so both directions must work. A
// positive wheel count moves down, a negative one up.
TEST_P(EditorWheel, NotchesDoWhatUpAndDownDo) {
  const WheelCase& c = GetParam();
  std::vector<Cell> opened = after(c, [](EditorSession&) {});
  std::vector<Cell> byKeys = after(c, [](EditorSession& s) {
    s.key(kDown);
    s.key(kDown);
    s.key(kUp);
  });
  std::vector<Cell> byWheel = after(c, [](EditorSession& s) {
    s.platform.wheel(2);
    s.platform.wait(1);
    s.platform.wheel(-1);
  });
  // Without this check the test would also pass if neither the keys nor the wheel moved anything.
  EXPECT_TRUE(byKeys != opened);
  EXPECT_TRUE(byWheel == byKeys);
}

const WheelCase kLists[] = {
    {"ArtistScreen",
     [](EditorSession& s) {
       s.drive.writeCatalog({{"A", numberedArtists('A', 40)}});
       s.fromAlbumEditor();
     }},
    {"SongList",
     [](EditorSession& s) {
       s.drive.writeCatalog({{"S", kThreeAlbums}});
       s.fromAlbumEditor();
       s.key(kRight);
       s.key(kHome);
     }},
    {"AlbumSelection",
     [](EditorSession& s) {
       s.drive.writeCatalog({{"S", kThreeAlbums}});
       s.fromAlbumEditor();
       s.key(kRight);
       s.key(kHome);
       s.key(kRight);
     }},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Lists, EditorWheel, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<WheelCase>& info) { return info.param.name; });

}  // namespace
}  // namespace melvo::testing
