// A text that announces file work is on the terminal when that work
// starts: the scripted platform keeps the screen presented at every file
// call, and the first call made after the question is answered must
// already show the text.
#include <functional>

#include "editor_fixture.h"

namespace melvo::testing {
namespace {

const std::string kAbba = crlf({"ABBA, ", "SOS,  1", "WATERLOO,  0", "**AL%**", "ABBA", "WATERLOO", ""});
const std::string kAha = crlf({"AHA, ", "TAKE ON ME,  0", "**AL%**", "HUNTING HIGH AND LOW", ""});

struct Shown {
  int row;
  int column;
  std::string text;
};

struct ProgressCase {
  const char* name;
  std::function<void(EditorSession&)> script;
  Shown before;  // the screen the answer was given on
  Shown during;  // the text that announces the work
};

TEST(ProgressTexts, AreOnTheTerminalWhenTheFileWorkStarts) {
  const std::vector<ProgressCase> cases = {
      {"save",
       [](EditorSession& s) {
         s.enter("ABBA");
         s.enter("MAMMA MIA");
         s.esc();
         s.type("Y");
       },
       {2, 35, "Quit mode"},
       {15, 35, "**Saving**"}},
      {"delete",
       [](EditorSession& s) {
         s.key(kDel);
         s.type("YY");
       },
       {6, 30, "Delete an artist mode."},
       {8, 3, "Deleting ABBA's albums and songs."}},
      {"rename",
       [](EditorSession& s) {
         s.type("BABBA");
         s.key(kF2);
         s.type("Y");
       },
       {2, 30, "Rename artist mode."},
       {12, 3, "Re-naming--please wait..."}},
      {"rename in place",
       [](EditorSession& s) {
         s.type("ABBA,THE");
         s.key(kF2);
         s.type("Y");
       },
       {2, 30, "Rename artist mode."},
       {12, 3, "Re-naming--please wait..."}},
      {"exit to MELVO",
       [](EditorSession& s) {
         s.installProgram("MELVO.EXE");
         s.key(kF1);
         s.type("3");
       },
       {9, 30, "\xB3    Select...     \xB3"},
       {13, 29, "Loading, please wait. "}},
      {"return to MELVO",
       [](EditorSession& s) {
         s.installProgram("MELVO.EXE");
         s.esc();
         s.type("Y");
       },
       {13, 27, "\xB3 Return to MELVO? (Y/N) \xB3"},
       {13, 29, "Loading, please wait. "}},
      {"album edit",
       [](EditorSession& s) {
         s.installProgram("varex");
         s.key(kF1);
         s.type("5");
         s.enter("ARRIVAL");
       },
       {4, 10, "\xBA ESC-cancel\xB3"},
       {12, 30, "\xB3   Please Wait...  \xB3"}},
  };
  for (const ProgressCase& c : cases) {
    EditorSession s;
    s.platform.keepFrames = true;
    s.drive.writeCatalog({{"A", kAbba + kAha}});
    s.fromAlbumEditor();
    c.script(s);
    s.run();
    const FileWork* first = s.platform.firstFileWorkShowing(c.before.row, c.before.column, c.before.text);
    // The answer's screen was presented during the wait, so the work after
    // it is the first to find it there, unless the work presented anew.
    const FileWork* announced = s.platform.firstFileWorkShowing(c.during.row, c.during.column, c.during.text);
    if (announced == nullptr) {
      ADD_FAILURE() << c.name << ": the text never reached the terminal before file work";
      continue;
    }
    // A case whose answer screen was never shown would check nothing.
    EXPECT_TRUE(s.platform.everPresented(c.before.row, c.before.column, c.before.text))
        << c.name << ": the screen the answer was given on never reached the terminal";
    EXPECT_TRUE(first == nullptr || first >= announced)
        << c.name << ": " << first->service << " " << first->dosPath << " ran with the text not yet shown";
  }
}

}  // namespace
}  // namespace melvo::testing
