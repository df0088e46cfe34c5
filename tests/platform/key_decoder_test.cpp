/*
 * Feeds terminal byte sequences to the key decoder and compares the events that come out with the
 * keys a DOS program expects. Most tests go through decode, which takes the bytes with their
 * arrival times and also gives out what is still pending at the end. The tests of timing and reset
 * drive a KeyDecoder by hand with feed, flush and deadline, because it keeps half-read sequences
 * and held mouse buttons from one byte to the next. Time is just a number passed in, so nothing
 * here sleeps.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace melvo {
namespace {

}  // namespace

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in InputEvent's
// own namespace; that is why the unnamed namespace is closed before it and opened again after.
void PrintTo(const InputEvent& e, std::ostream* os) {
  if (e.kind == InputEvent::Kind::Key) {
    *os << "key " << testing::PrintToString(e.key);
  } else {
    *os << "mouse " << e.buttons << " at " << e.row << "," << e.column << (e.motion ? " moving" : "");
  }
}

namespace {

// An extended key is a NUL followed by its scan code, so Up is ext(72), the bytes 00 48. The NUL
// is built by count because a string made from a plain literal would stop at it. Codes above 127,
// such as 133, keep their byte value through the cast.
std::string ext(int scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

// All bytes arriving at once.
std::vector<InputEvent> together(const std::string& bytes) { return decode(bytes, {0.0}); }

std::vector<InputEvent> keys(std::initializer_list<std::string> list) {
  std::vector<InputEvent> out;
  for (const std::string& k : list) out.push_back(keyEvent(k));
  return out;
}

struct Case {
  const char* family;
  std::string bytes;
  std::string key;
};

// The whole event list is compared with a single key, so a stray extra event fails as surely as a
// wrong one.
void expectTable(const std::vector<Case>& table) {
  for (const Case& c : table) {
    EXPECT_EQ(together(c.bytes), keys({c.key})) << c.family << ": " << testing::PrintToString(c.bytes);
  }
}

// Cursor keys come as ESC [ in normal mode and as ESC O in application mode; both forms must give
// the same scan code, as both spellings of Up give 72.
TEST(KeyDecoder, XtermNormalAndApplicationCursorKeys) {
  expectTable({
      {"xterm", "\x1b[A", ext(72)},  {"xterm", "\x1b[B", ext(80)},  {"xterm", "\x1b[C", ext(77)},
      {"xterm", "\x1b[D", ext(75)},  {"xterm", "\x1b[H", ext(71)},  {"xterm", "\x1b[F", ext(79)},
      {"xterm app", "\x1bOA", ext(72)}, {"xterm app", "\x1bOB", ext(80)},
      {"xterm app", "\x1bOC", ext(77)}, {"xterm app", "\x1bOD", ext(75)},
      {"xterm app", "\x1bOH", ext(71)}, {"xterm app", "\x1bOF", ext(79)},
      {"xterm", "\x1b[5~", ext(73)}, {"xterm", "\x1b[6~", ext(81)}, {"xterm", "\x1b[2~", ext(82)},
      {"xterm", "\x1b[3~", ext(83)}, {"xterm", "\x1bOP", ext(59)},  {"xterm", "\x1bOQ", ext(60)},
      {"xterm", "\x1bOR", ext(61)},  {"xterm", "\x1bOS", ext(62)},  {"xterm", "\x1b[15~", ext(63)},
      {"xterm", "\x1b[Z", ext(15)},
  });
}

// The Linux console sends F1 to F5 with a second bracket, so "[[" must not end the sequence: the
// letter after it picks the key. The tilde numbers have gaps, F10 being 21 and F11 being 23, so
// they cannot be turned into scan codes by one fixed offset.
TEST(KeyDecoder, TmuxScreenAndLinuxConsoleTildeKeys) {
  expectTable({
      {"tmux", "\x1b[1~", ext(71)}, {"tmux", "\x1b[4~", ext(79)},
      {"linux", "\x1b[[A", ext(59)}, {"linux", "\x1b[[B", ext(60)}, {"linux", "\x1b[[C", ext(61)},
      {"linux", "\x1b[[D", ext(62)}, {"linux", "\x1b[[E", ext(63)},
      {"vt220", "\x1b[17~", ext(64)}, {"vt220", "\x1b[21~", ext(68)},
      {"vt220", "\x1b[23~", ext(133)}, {"vt220", "\x1b[24~", ext(134)},
  });
}

// Rxvt puts the modifier in the last character: ^ for Ctrl, $ for Shift, @ for both. Shift counts
// only where DOS has a code for it: F1 becomes 84, but Del stays 83. With both held Ctrl decides,
// so Ctrl+Shift+Ins gives 146.
TEST(KeyDecoder, RxvtKeysAndModifiers) {
  expectTable({
      {"rxvt", "\x1b[7~", ext(71)},  {"rxvt", "\x1b[8~", ext(79)},  {"rxvt", "\x1b[11~", ext(59)},
      {"rxvt", "\x1b[12~", ext(60)}, {"rxvt", "\x1b[13~", ext(61)}, {"rxvt", "\x1b[14~", ext(62)},
      {"rxvt ctrl", "\x1b[7^", ext(119)}, {"rxvt ctrl", "\x1b[5^", ext(132)},
      {"rxvt ctrl", "\x1b[11^", ext(94)}, {"rxvt shift", "\x1b[11$", ext(84)},
      {"rxvt shift", "\x1b[3$", ext(83)}, {"rxvt ctrl+shift", "\x1b[2@", ext(146)},
      {"rxvt shift arrow", "\x1b[a", ext(72)}, {"rxvt shift arrow", "\x1b[d", ext(75)},
      {"rxvt ctrl arrow", "\x1bOa", ext(141)}, {"rxvt ctrl arrow", "\x1bOc", ext(116)},
      {"rxvt shift F3", "\x1b[25~", ext(86)}, {"rxvt shift F10", "\x1b[34~", ext(93)},
  });
}

// The number after the semicolon is 1 plus the modifier bits: Shift 1, Alt 2, Ctrl 4. Thus 5 is
// Ctrl and 6 is Ctrl+Shift, which gives the same 141 for Up as Ctrl alone.
TEST(KeyDecoder, XtermModifiersGiveTheDosCodes) {
  expectTable({
      {"ctrl up", "\x1b[1;5A", ext(141)},    {"ctrl down", "\x1b[1;5B", ext(145)},
      {"ctrl right", "\x1b[1;5C", ext(116)}, {"ctrl left", "\x1b[1;5D", ext(115)},
      {"shift up", "\x1b[1;2A", ext(72)},    {"alt up", "\x1b[1;3A", ext(152)},
      {"ctrl home", "\x1b[1;5H", ext(119)},  {"ctrl end", "\x1b[1;5F", ext(117)},
      {"ctrl pgup", "\x1b[5;5~", ext(132)},  {"ctrl pgdn", "\x1b[6;5~", ext(118)},
      {"ctrl del", "\x1b[3;5~", ext(147)},   {"shift F5", "\x1b[15;2~", ext(88)},
      {"ctrl F1", "\x1b[1;5P", ext(94)},     {"alt F4", "\x1b[1;3S", ext(107)},
      {"shift F12", "\x1b[24;2~", ext(136)}, {"ctrl shift up", "\x1b[1;6A", ext(141)},
      {"app keypad enter", "\x1bOM", "\r"},  {"app keypad 7", "\x1bOw", "7"},
  });
}

// Ctrl-Space arrives as a bare NUL, which would look like the start of an extended key, so it
// becomes ext(3). ESC with a character right behind it is Alt. The "\x1b" "1" literals are split
// because a \x escape takes in every hex digit that follows.
TEST(KeyDecoder, PlainBytesAndTheirSpecialCases) {
  expectTable({
      {"letter", "a", "a"}, {"enter", "\r", "\r"}, {"tab", "\t", "\t"},
      {"DEL is Backspace", "\x7f", "\b"}, {"ctrl-H is Backspace", "\b", "\b"},
      {"ctrl-space", std::string(1, '\0'), ext(3)}, {"alt-x", "\x1bx", ext(45)},
      {"alt-Q", "\x1bQ", ext(16)}, {"alt-1", "\x1b" "1", ext(120)}, {"alt-0", "\x1b" "0", ext(129)},
  });
  EXPECT_EQ(together("AB\x1b[Ac"), keys({"A", "B", ext(72), "c"}));
}

TEST(KeyDecoder, LoneEscapeWaitsForTheTimeout) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.feed(0x1b, 10.0, out);
  EXPECT_TRUE(out.empty());
  // A lone ESC may be the Esc key or the start of a sequence, so it is held for 25 ms: 10.0 gives
  // a deadline of 10.025. The flush at exactly that time already gives the key out.
  EXPECT_DOUBLE_EQ(decoder.deadline(), 10.025);
  decoder.flush(10.020, out);
  EXPECT_TRUE(out.empty());
  decoder.flush(10.025, out);
  EXPECT_EQ(out, keys({"\x1b"}));
  // A negative deadline means that nothing is pending, so there is no timeout to wait for.
  EXPECT_LT(decoder.deadline(), 0);
}

TEST(KeyDecoder, BytesAfterTheTimeoutAreKeysOfTheirOwn) {
  // Esc, then "[A" typed later: Esc, "[", "A", not an arrow.
  EXPECT_EQ(decode("\x1b[A", {1.0, 1.1, 1.1}), keys({"\x1b", "[", "A"}));
  // Within the timeout the bytes make one key.
  EXPECT_EQ(decode("\x1b[A", {1.0, 1.01, 1.01}), keys({ext(72)}));
  // Two Esc presses.
  EXPECT_EQ(decode("\x1b\x1b", {1.0, 1.0}), keys({"\x1b", "\x1b"}));
  // The second ESC proves the first to be a key of its own and starts the sequence for Down.
  EXPECT_EQ(decode("\x1b\x1b[B", {1.0, 1.0, 1.0, 1.0}), keys({"\x1b", ext(80)}));
}

TEST(KeyDecoder, UnfinishedSequenceIsDroppedAfterItsTimeout) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.feed(0x1b, 0.0, out);
  decoder.feed('[', 0.0, out);
  decoder.feed('1', 0.0, out);
  decoder.flush(0.1, out);
  EXPECT_TRUE(out.empty());
  decoder.flush(1.0, out);
  EXPECT_TRUE(out.empty());
  // Were "ESC [ 1" still pending, the x would be taken as its last byte and vanish; arriving as a
  // key, it shows that the sequence was dropped.
  decoder.feed('x', 1.0, out);
  EXPECT_EQ(out, keys({"x"}));
}

// A character with a place in code page 437 becomes that byte: C3 A9 is U+00E9 and gives 82. One
// without a place is dropped whole, and the letter after it must still arrive. The smiley is glyph
// 1 in that code page, but byte 1 would be read as Ctrl-A, so it is dropped too.
TEST(KeyDecoder, Utf8BecomesCp437) {
  EXPECT_EQ(together("\xc3\xa9"), keys({"\x82"}));        // e acute
  EXPECT_EQ(together("\xe2\x96\x91"), keys({"\xb0"}));    // light shade
  EXPECT_EQ(together("\xc2\xa0"), keys({"\xff"}));        // no-break space
  EXPECT_EQ(together("\xce\xb2"), keys({"\xe1"}));        // beta as sharp s
  EXPECT_EQ(together("\xe2\x82\xac" "a"), keys({"a"}));   // the euro sign has no byte
  EXPECT_EQ(together("\xe2\x98\xba" "b"), keys({"b"}));   // a smiley is no Ctrl-A
  EXPECT_EQ(together("\xf0\x9f\x98\x80" "c"), keys({"c"}));
}

// The letter after each broken sequence must survive, even when it is what cuts the sequence
// short. C0 A9 would decode to 29, a closing parenthesis, if the overlong form were let through.
TEST(KeyDecoder, BrokenUtf8IsDropped) {
  EXPECT_EQ(together("\xc3" "a"), keys({"a"}));         // cut short
  EXPECT_EQ(together("\xa9" "b"), keys({"b"}));         // stray continuation
  EXPECT_EQ(together("\xc0\xa9" "c"), keys({"c"}));     // overlong
  EXPECT_EQ(together("\xed\xa0\x80" "d"), keys({"d"})); // surrogate
  EXPECT_EQ(together("\xff\xfe" "e"), keys({"e"}));
}

// A sequence without a meaning is still read up to its end; stopping early would type its remains
// as keys, such as "99~". The letter behind each one shows where reading resumed.
TEST(KeyDecoder, UnknownAndGarbledSequencesLeaveNoJunk) {
  EXPECT_EQ(together("\x1b[99~x"), keys({"x"}));
  EXPECT_EQ(together("\x1b[?1;2cx"), keys({"x"}));          // a device report
  EXPECT_EQ(together("\x1b[Ix\x1b[O"), keys({"x"}));        // focus in and out
  EXPECT_EQ(together("\x1b[200~y"), keys({"y"}));           // paste start
  EXPECT_EQ(together("\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16~z"), keys({"z"}));
  EXPECT_EQ(together("\x1b[[Zq"), keys({"q"}));
  EXPECT_EQ(together("\x1bO\x7fw"), keys({"w"}));
  EXPECT_EQ(together("\x1b[1\xc3\xa9v"), keys({"v"}));
  // A control byte breaks a sequence off and is typed.
  EXPECT_EQ(together("\x1b[1\r"), keys({"\r"}));
  // An ESC inside a sequence drops the unfinished one and begins anew, so the arrow is not lost.
  EXPECT_EQ(together("\x1b[1\x1b[B"), keys({ext(80)}));
}

// A report holds button, column and row, while mouseEvent takes the row first: "0;10;5" is row 5,
// column 10. Capital M is a press and small m a release; 32 added to the button means motion.
// Buttons 0, 1 and 2 become the bits 1, 4 and 2, and an event carries the set still held, so the
// release of the last one gives 0.
TEST(KeyDecoder, SgrMouseReportsKeepTheButtonState) {
  std::vector<InputEvent> expected = {
      mouseEvent(1, 5, 10),        mouseEvent(1, 5, 12, true), mouseEvent(0, 5, 12),
      mouseEvent(2, 4, 3),         mouseEvent(0, 4, 3),        mouseEvent(4, 1, 1),
      mouseEvent(0, 1, 1),
  };
  EXPECT_EQ(together("\x1b[<0;10;5M\x1b[<32;12;5M\x1b[<0;12;5m"
                     "\x1b[<2;3;4M\x1b[<2;3;4m\x1b[<1;1;1M\x1b[<1;1;1m"),
            expected);
}

TEST(KeyDecoder, TheWheelGivesNotchesAndOddReportsChangeNothing) {
  // Button 64 is a notch up, given as -1, and 65 a notch down, given as 1.
  EXPECT_EQ(together("\x1b[<64;10;5M\x1b[<65;10;5Mk"),
            (std::vector<InputEvent>{wheelEvent(-1, 5, 10), wheelEvent(1, 5, 10), keyEvent("k")}));
  // Sideways, with motion, or a release: nothing; the held buttons stay.
  EXPECT_EQ(together("\x1b[<66;10;5M\x1b[<67;10;5M\x1b[<96;10;5M\x1b[<64;10;5mk"), keys({"k"}));
  // A report that lacks a coordinate is dropped whole, and the key after it is unharmed.
  EXPECT_EQ(together("\x1b[<0;10Mk"), keys({"k"}));
  // Two buttons: left then right pressed, left released.
  EXPECT_EQ(together("\x1b[<0;2;2M\x1b[<2;2;2M\x1b[<0;2;2m"),
            (std::vector<InputEvent>{mouseEvent(1, 2, 2), mouseEvent(3, 2, 2), mouseEvent(2, 2, 2)}));
  // Zero coordinates are held at the first cell.
  EXPECT_EQ(together("\x1b[<0;0;0M"), (std::vector<InputEvent>{mouseEvent(1, 1, 1)}));
}

// Three bytes follow the M, each with 32 added: space is button 0, * (42) is column 10 and % (37)
// is row 5. They are taken by count, since they look like typed characters. In the second report #
// is 3, a release without a button, so every held button is let go.
TEST(KeyDecoder, LegacyMouseReportsAreReadWhole) {
  // Press at column 10, row 5, then the release that names no button.
  EXPECT_EQ(together("\x1b[M *%\x1b[M#*%x"),
            (std::vector<InputEvent>{mouseEvent(1, 5, 10), mouseEvent(0, 5, 10), keyEvent("x")}));
}

TEST(KeyDecoder, ResetForgetsHalfASequenceAndTheButtons) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  // Leaves both kinds of state behind: the right button held and the sequence "ESC [ 1" half read.
  for (char c : std::string("\x1b[<2;1;1M\x1b[1")) decoder.feed(static_cast<unsigned char>(c), 0, out);
  decoder.reset();
  out.clear();
  // Without the reset the A would complete an Up key, and the drag would report buttons 3 instead
  // of 1.
  for (char c : std::string("A\x1b[<32;2;2M")) decoder.feed(static_cast<unsigned char>(c), 0, out);
  // The right button held before is forgotten; the left one drags.
  EXPECT_EQ(out, (std::vector<InputEvent>{keyEvent("A"), mouseEvent(1, 2, 2, true)}));
}

TEST(KeyDecoder, SurvivesEveryByteAfterEveryPrefix) {
  // No input may crash it or leave it stuck: after any prefix and any
  // byte, a pause and a plain letter always come through.
  const std::vector<std::string> prefixes = {"", "\x1b", "\x1b[", "\x1bO", "\x1b[<", "\x1b[M",
                                             "\x1b[[", "\x1b[1;", "\xe2", "\xe2\x96", "\x1b[<0;1"};
  for (const std::string& prefix : prefixes) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string bytes = prefix + static_cast<char>(byte);
      std::vector<double> times(bytes.size(), 0.0);
      bytes += "q";
      // Five seconds is far beyond the timeouts, so what the prefix left pending is settled before
      // the q arrives.
      times.push_back(5.0);
      std::vector<InputEvent> out = decode(bytes, times);
      ASSERT_FALSE(out.empty());
      // Only the last event is checked; what the prefix and the byte give by themselves is left
      // open.
      EXPECT_EQ(out.back(), keyEvent("q")) << testing::PrintToString(prefix) << " + " << byte;
    }
  }
}

}  // namespace
}  // namespace melvo
