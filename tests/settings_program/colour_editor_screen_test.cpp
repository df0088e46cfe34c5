/*
 * Plays scripted keys into the settings program and compares the colour editor's 80-column screen
 * with expected text and attributes. Each test queues its keys, and where needed writes a settings
 * file, before run() starts the session. When the keys give out while the editor still waits,
 * run() returns no Exit and the last screen stays for row, attr and ch to read, counted from 1.
 * The last test leaves the program instead and judges the colours by the settings file. Expected
 * rows are written in UTF-8, and dos() turns them into the screen's one-byte characters.
 */
#include "platform/scan_codes.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

// Takes a string, not a char, because a character such as ░ needs three bytes in UTF-8.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// One row of the list: name, foreground column, background column.
std::string listRow(const std::string& name, const std::string& foreground, const std::string& background) {
  // Widths count bytes, so a cell with blocks must pass through dos() before it is padded: each █
  // takes three bytes in UTF-8, and the cell would come out short. A longer text is cut to the
  // width.
  auto pad = [](std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
  };
  // An empty background name marks an item that has a foreground alone; its second cell stays
  // blank, without blocks.
  std::string fg = " ██ " + foreground, bg = background.empty() ? "" : " ██ " + background;
  // 30 + 1 + 17 + 1 + 17 + 1 + 13 = 80 columns. This puts the foreground blocks at column 33 with
  // their name at 36, and the background blocks at 51 with their name at 54.
  return dos(pad(name, 30) + "│") + pad(dos(fg), 17) + dos("│") + pad(dos(bg), 17) + dos("│") +
         std::string(13, ' ');
}

TEST_F(TweakrTest, ColourEditorFrameAndListInTheDefaultColours) {
  platform.key("5");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(row(1), dos("░░░F1-Help░░░F2-DOS░░░F3-Changes permanent░░░F4-Changes temporary░░░ESC-Cancel░░"));
  for (int c = 1; c <= 80; ++c) {
    // The key names F1 to F4 and ESC are bright white; the rest of the bar, fill included, is 7 on
    // 0.
    bool key = c == 4 || c == 5 || c == 14 || c == 15 || c == 23 || c == 24 || c == 46 || c == 47 ||
               (c >= 69 && c <= 71);
    ASSERT_EQ(attr(1, c), key ? makeAttribute(15, 0) : makeAttribute(7, 0)) << c;
  }
  EXPECT_EQ(row(2), dos("   Item       (Use ↑/↓)       │  Forground  (←) │  Background (→) │ Color (↑/↓) "));
  EXPECT_EQ(row(13), dos("   ↓  ↓  ↓  ↓  ↓  ↓  ↓   S    A    M    P    L    E    S   ↓  ↓  ↓  ↓  ↓  ↓  ↓  "));
  for (int c = 1; c <= 80; ++c) {
    ASSERT_EQ(attr(2, c), makeAttribute(0, 7)) << c;
    ASSERT_EQ(attr(13, c), makeAttribute(0, 7)) << c;
  }
  const char* expected[10][3] = {
      {"Text Box Header", "Black", ""},         {"Main Background", "White", ""},
      {"Text Box Border", "Black", "White"},    {"Text", "White", "Black"},
      {"Menu Shadow", "Black", ""},             {"Menu Text", "Black", "White"},
      {"Key Labels", "White", "Black"},         {"Key Symbols", "Bright White", "Black"},
      {"Help Text", "White", "Black"},          {"Highlighted Text", "Black", "White"},
  };
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(row(3 + i), listRow(expected[i][0], expected[i][1], expected[i][2])) << "item " << i;
  // The cursor on the first name; the rest in 7 on 0, the samples of the colours on black.
  for (int c = 1; c <= 15; ++c) EXPECT_EQ(attr(3, c), makeAttribute(0, 7));
  // The cursor bar is as long as "Text Box Header", 15 characters, and does not fill the 30-column
  // cell.
  EXPECT_EQ(attr(3, 16), makeAttribute(7, 0));
  EXPECT_EQ(attr(4, 1), makeAttribute(7, 0));
  // Row 10 is Key Symbols. Its colour 15 covers the two blocks and the blank after them, columns
  // 33 to 35; the name from 36 on is in 7 again.
  EXPECT_EQ(attr(10, 33), makeAttribute(15, 0));
  EXPECT_EQ(attr(10, 35), makeAttribute(15, 0));
  EXPECT_EQ(attr(10, 36), makeAttribute(7, 0));
  EXPECT_EQ(attr(5, 51), makeAttribute(7, 0));
  EXPECT_EQ(attr(5, 54), makeAttribute(7, 0));
  EXPECT_EQ(attr(3, 31), makeAttribute(7, 0));
}

TEST_F(TweakrTest, ColourEditorSamplesText) {
  platform.key("5");
  EXPECT_FALSE(run().has_value());
  const std::string gap8(8, ' '), gap10(10, ' ');
  // 19 + 8 + 16 + 8 + 19 + 10 = 80, so the text box sample starts at column 1, the menu at 28 and
  // the help at 52.
  auto samples = [&](const std::string& left, const std::string& middle, const std::string& right) {
    return dos(left) + gap8 + dos(middle) + gap8 + dos(right) + gap10;
  };
  const std::string fill19 = repeat("░", 19), fill16 = repeat("░", 16);
  const std::string rows[12] = {
      samples(fill19, fill16, fill19),
      samples("░░╔════════════════", fill16, fill19),
      samples("░░║    Header      ", "░░╔════════╗░░░░", "░░  Help on (TOPIC)"),
      samples("░░╟────────────────", "░░║menu tex║░░░░", "░░     Help text on"),
      samples("░░║                ", "░░║enu text║░░░░", "░░ help text, help "),
      samples("░░║ Text           ", "░░║nu text ║░░░░", "░░help text, help t"),
      samples("░░║ Highlighted txt", "░░║u text m║░░░░", "░░elp text, help te"),
      samples("░░║ Text           ", "░░║ text me║░░░░", "░░lp text, help tex"),
      samples("░░║ Text           ", "░░╚════════╝░░░░", fill19),
      samples("░░║                ", fill16, fill19),
      samples("░░╚════════════════", fill16, fill19),
      samples("░░F1-Help░░F2- DOS ", fill16, fill19),
  };
  for (int i = 0; i < 12; ++i) EXPECT_EQ(row(14 + i), rows[i]) << "row " << 14 + i;
}

TEST_F(TweakrTest, ColourEditorSamplesUseEveryItemsColours) {
  // The 17 numbers follow the list: one for each of the three items without a background, two for
  // each of the other seven. Text Box Header is 1, Main Background 2, Text Box Border 3 on 4, and
  // so on to Highlighted Text, 13 on 7.
  drive.write("CUSTOM.MLV",
              settingsBytes("", " 0 ", "1,2,3,4,5,6,8,9,1,10,2,11,3,12,5,13,7"));
  platform.key("5");
  EXPECT_FALSE(run().has_value());
  struct Probe {
    int row;
    int column;
    int foreground;
    int background;
  };
  // The header has no background of its own and stands on the border's, hence 1 on 4. Fill and
  // shadow stand on black.
  const Probe probes[] = {
      {14, 1, 2, 0},   {23, 31, 2, 0},  {23, 42, 2, 0},  {16, 53, 2, 0},  {25, 10, 2, 0},   // fill
      {14, 20, 7, 0},  {14, 44, 7, 0},  {25, 80, 7, 0},                                   // gaps
      {15, 3, 3, 4},   {16, 7, 3, 4},   {17, 19, 3, 4},  {24, 3, 3, 4},   {21, 3, 3, 4},   // border
      {16, 8, 1, 4},   {16, 19, 1, 4},                                                     // header
      {18, 4, 5, 6},   {19, 5, 5, 6},   {23, 19, 5, 6},                                    // text
      {20, 4, 13, 7},  {20, 19, 13, 7},                                                    // highlighted
      {16, 30, 9, 1},  {19, 35, 9, 1},  {22, 39, 9, 1},  {16, 54, 9, 1},  {16, 70, 9, 1},  // menu text
      {17, 40, 8, 0},  {22, 41, 8, 0},  {23, 32, 8, 0},  {23, 41, 8, 0},                   // shadow
      {17, 54, 12, 5}, {21, 70, 12, 5},                                                    // help
      {25, 3, 11, 3},  {25, 12, 11, 3}, {25, 5, 10, 2},  {25, 19, 10, 2},                  // key bar
  };
  for (const Probe& p : probes)
    EXPECT_EQ(attr(p.row, p.column), makeAttribute(p.foreground, p.background)) << p.row << "," << p.column;
  // The shadow keeps the fill character and differs from the fill by colour alone.
  EXPECT_EQ(ch(23, 32), 176);
  // The list shows the same numbers by name, with their blocks on black.
  EXPECT_EQ(row(5, 36, 40), "Cyan ");
  EXPECT_EQ(row(5, 54, 56), "Red");
  EXPECT_EQ(attr(5, 33), makeAttribute(3, 0));
  EXPECT_EQ(attr(5, 51), makeAttribute(4, 0));
  EXPECT_EQ(row(12, 36, 47), "Lt. Magneta ");
}

TEST_F(TweakrTest, ColourEditorShowsOutOfRangeSlotsAsTheScreenDoes) {
  // A foreground keeps its low four bits, a background its low three: 23 becomes 7, 9 becomes 1
  // and -1 becomes 15.
  drive.write("CUSTOM.MLV", settingsBytes("", " 0 ", "0,7,0,7,23,9,-1,0,7,7,0,15,0,7,0,0,7"));
  platform.key("5");
  platform.key("\x1b");
  platform.key("5");
  platform.extended(scan::kF4);  // F4 keeps them in range
  // Confirming an empty password rewrites the whole file, colours included, so the values F4 kept
  // can be read from it.
  platform.key("2");
  platform.type("\ry\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 ", " 0 ,  7 ,  0 ,  7 ,  7 ,  1 ,  15 ,  0 ,  7 ,  7 ,  0 ,  15 ,"
                                                     "  0 ,  7 ,  0 ,  0 ,  7 "));
}

}  // namespace
}  // namespace melvo::testing
