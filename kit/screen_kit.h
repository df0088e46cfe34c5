// The text-screen kit every screen of the suite is drawn and driven with:
// colours from the settings' slots, the desktop pattern, boxes, shadows,
// menu bars backed by hot zones, the combined key/click input loop, text
// entry fields, CAPS LOCK, pauses, the shell and the fatal exit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/colour_slots.h"
#include "catalog/settings.h"
#include "platform/platform.h"
#include "platform/scan_codes.h"

namespace melvo {

// Characters of code page 437 the screens use.
namespace glyph {
inline constexpr unsigned char kShade = 176;
inline constexpr unsigned char kFullBlock = 219;
inline constexpr unsigned char kLowerHalf = 220;
inline constexpr unsigned char kNotes = 14;
inline constexpr unsigned char kUp = 24, kDown = 25, kRight = 26, kLeft = 27;
// Single-line box.
inline constexpr unsigned char kTopLeft = 218, kHorizontal = 196, kTopRight = 191, kVertical = 179,
                               kBottomLeft = 192, kBottomRight = 217;
// Double-line box.
inline constexpr unsigned char kDTopLeft = 201, kDHorizontal = 205, kDTopRight = 187, kDVertical = 186,
                               kDBottomLeft = 200, kDBottomRight = 188;
// Joins.
inline constexpr unsigned char kJoinLeft = 199, kJoinRight = 182, kTeeDown = 194, kDTeeDown = 209,
                               kDTeeUp = 207;
// A single rule across a single-line box.
inline constexpr unsigned char kRuleLeft = 195, kRuleRight = 180;
}  // namespace glyph

// Extended keys arrive as 1000 + scan code.
namespace code {
inline constexpr int kExtended = 1000;
inline constexpr int kEnter = 13, kEscape = 27, kBackspace = 8;
inline constexpr int kF1 = kExtended + scan::kF1, kF2 = kExtended + scan::kF2, kF3 = kExtended + scan::kF3,
                     kF4 = kExtended + scan::kF4, kF5 = kExtended + scan::kF5;
inline constexpr int kHome = kExtended + scan::kHome, kUp = kExtended + scan::kUp,
                     kPgUp = kExtended + scan::kPgUp, kLeft = kExtended + scan::kLeft,
                     kRight = kExtended + scan::kRight, kEnd = kExtended + scan::kEnd,
                     kDown = kExtended + scan::kDown, kPgDn = kExtended + scan::kPgDn,
                     kIns = kExtended + scan::kIns, kDel = kExtended + scan::kDel;
}  // namespace code

// What a held button does on a zone. Click: the code counts once the
// button is let go where it was pressed (the table's waitRelease 1). Drag:
// the code comes on every look while the button is held (waitRelease 0;
// dividers follow the pointer so). Repeat: the code steps like a held key,
// once at once and then, while the button stays down, after a delay at a
// steady pace (waitRelease 0; the list arrows).
enum class ZoneMode { Click, Drag, Repeat };

struct HotZone {
  int16_t xLeft = 0;
  int16_t yTop = 0;
  int16_t xRight = 0;
  int16_t yBottom = 0;
  int16_t button = 0;
  int16_t code = 0;
  int16_t waitRelease = 0;
  bool repeats = false;  // a waitRelease 0 zone that steps like a held key

  ZoneMode mode() const {
    if (waitRelease != 0) return ZoneMode::Click;
    return repeats ? ZoneMode::Repeat : ZoneMode::Drag;
  }
};
inline constexpr int kHotZones = 21;
using HotZoneTable = std::array<HotZone, kHotZones>;

// A rectangle of mouse pixels.
struct PixelArea {
  int xLeft, yTop, xRight, yBottom;
};
// The pixels of columns c1-c2 of rows r1-r2.
inline PixelArea cellArea(int row1, int column1, int row2, int column2) {
  return {8 * (column1 - 1), 8 * (row1 - 1), 8 * column2 - 1, 8 * row2 - 1};
}

// The browser and the settings program need the zone's button exactly;
// the two editors take any button.
enum class ButtonRule { Exact, Any };

struct LastClick {
  int x = 0;
  int y = 0;
  int buttons = 0;
  int row() const { return y / 8 + 1; }
  int column() const { return x / 8 + 1; }
};

// Thrown to end the program from deep inside a screen (fatal errors); the
// program's run function turns it into its Exit.
struct ProgramEnd {
  Exit exit;
};

enum class BoxLines { Single, Double };

// A text entry field: where it is, how much it takes, what it accepts.
struct TextField {
  int row = 1;
  int column = 1;
  int width = 0;           // columns blanked before the text is drawn
  size_t limit = 0;        // most characters the text may hold
  std::function<bool(unsigned char)> accepts;  // all printable when empty
  std::function<bool(unsigned char)> refuses;  // taken characters that only beep now
  bool beepAtLimit = true;  // else a further character ends the entry like Enter
  bool masked = false;      // shows "*" for every character (passwords)
  bool upperCase = true;    // typed lower-case letters become upper case
  bool keyboardOnly = false;  // the mouse is not read: a click meanwhile is lost
  bool enterNeedsText = false;  // Enter on an empty field is passed over
  std::string text;
};

// How an entry ended: Enter, Escape, or another input the field does not
// handle itself (an extended key or a click), given in `code`.
struct FieldOutcome {
  enum class End { Enter, Escape, Other } end;
  int code = 0;
};

// The line the shell is announced with: the browser's and tweakr's end
// without a full stop, the editors' with one.
enum class ShellMessage { WithoutFullStop, WithFullStop };

// How a program reads CUSTOM.MLV as it starts; each differs a little.
struct SettingsStart {
  bool shortPassword = false;       // keep only the password's first 15 characters
  bool clearBeforeMissing = false;  // clear the screen before "I can't find \CUSTOM.MLV"
  bool restoresShiftFlags = true;   // put the shift flags back before ending
};

class Kit {
 public:
  Kit(Platform& platform, ButtonRule buttonRule);

  Platform& platform;
  Settings settings;
  HotZoneTable zones{};
  LastClick lastClick;

  // --- colours ------------------------------------------------------------
  void colour(int foreground, int background);
  // Foreground and background from two colour slots.
  void slots(ColourSlot foregroundSlot, ColourSlot backgroundSlot);
  // A slot on black (desktop pattern, shadows).
  void slotOnBlack(ColourSlot foregroundSlot);
  int slot(int index) const { return settings.colourSlot[index]; }
  unsigned char attribute() const { return attr_; }

  // --- text ----------------------------------------------------------------
  void locate(int row, int column, bool cursorShown = false);
  void print(const std::string& text);
  void printLine(const std::string& text = "");
  // locate (cursor hidden) and print in the current colour.
  void putText(int row, int column, const std::string& text);
  void putChars(int row, int column, unsigned char ch, int count);
  unsigned char charAt(int row, int column) const;
  void clearScreen();

  // --- drawing ---------------------------------------------------------------
  // Rows `fromRow` to 25 of character 176 in slot 1 on black.
  void desktop(int fromRow = 1);
  // A frame in the current colour with a blank inside.
  void drawBox(int top, int left, int bottom, int right, BoxLines lines);
  void drawShadow(int top, int left, int bottom, int right);
  // The same cells filled with 176 in the shadow colour (boxes on the desktop).
  void drawPatternShadow(int top, int left, int bottom, int right);

  // --- hot zones and input ------------------------------------------------------
  // The kit is the only reader of input: no screen asks the platform for
  // keys or the mouse, so the rules about waiting, clicks and repeats live
  // here alone.
  void clearZones();
  // Both take the zone's place first, then what it gives, how, and for
  // which button. A zone over pixels:
  void setZonePixels(int index, int xLeft, int yTop, int xRight, int yBottom, int code,
                     ZoneMode mode = ZoneMode::Click, int button = 1);
  void setZone(int index, const PixelArea& area, int code, ZoneMode mode = ZoneMode::Click, int button = 1);
  // A zone over columns c1-c2 of rows r1-r2.
  void setZone(int index, int row1, int column1, int row2, int column2, int code,
               ZoneMode mode = ZoneMode::Click, int button = 1);
  void resetMouse();
  void hidePointer();
  void showPointer();
  // The hit test: the code of the zone under a press, or 0. Never waits: a
  // press on a Click zone counts at the look that sees its release.
  int pollClick();
  // One pass of the combined loop: 0 when nothing came, else the input code.
  int pollInput();
  // Polls until an input code arrives, sleeping until input or the next
  // step of a held zone; 0 when the monotonic clock reaches `until` first.
  int waitInput(double until = kNoDeadline);
  // Whether the last code of pollInput came from the keyboard (else from a
  // zone or the wheel).
  bool inputFromKeyboard() const { return fromKeyboard_; }
  // Whether the last code came from a Drag zone under a button held since
  // an earlier look (not pressed anew there).
  bool dragHeld() const { return dragHeld_; }
  // For screens that read only the keyboard: the mouse is not looked at,
  // and a click made meanwhile is gone, as it was on the PC. pollKey never
  // waits; waitKey waits for a key, "" when `until` comes first.
  std::string pollKey();
  std::string waitKey(double until = kNoDeadline);
  // The input code of a key as pollKey gives it (0 for none).
  static int keyCode(const std::string& key);

  // How a Repeat zone steps while held: a keyboard's delay and rate.
  static constexpr double kFirstRepeat = 0.4;
  static constexpr double kNextRepeat = 0.08;
  // How often a Drag zone held still reports again in waitInput.
  static constexpr double kDragPace = 0.02;

  // Runs a text entry field until Enter, Escape or an input it does not
  // handle.
  FieldOutcome editField(TextField& field);
  void drawField(const TextField& field);

  // --- process ---------------------------------------------------------------
  void forceCapsLock();
  void restoreShiftFlags();
  void pauseFor(double seconds);
  void beep();
  // A tone of `ticks` clock ticks (18.2 a second).
  void toneTicks(int hertz, double ticks);
  // The shell, announced by `message`; the caller redraws.
  void shellToDos(ShellMessage message);
  // Beep, the message lines at the cursor (after clearing the screen in 7
  // on 0 when asked), shift flags back, end of the program.
  [[noreturn]] void fatal(const std::vector<std::string>& lines, bool clearFirst = false);
  // loadSettings: fills `settings` or ends the program with its message.
  void loadSettings(const SettingsStart& start);

  bool pointerHidden() const { return pointerHidden_; }
  unsigned char keptShiftFlags() const { return keptShiftFlags_; }

 private:
  // A press on a Click zone, waiting to be let go.
  struct PendingClick {
    int code;
    int x;
    int y;
  };
  // A Repeat zone under a held button and when it steps next.
  struct HeldZone {
    int index;
    double due;
  };
  void watchMouse();
  int zoneAt(const MouseState& at) const;
  int clickCode(const MouseReading& reading);
  int repeatCode(int index, bool pressedAnew, bool stillHeld);

  ButtonRule buttonRule_;
  std::optional<PendingClick> pendingClick_;
  std::optional<HeldZone> heldZone_;
  // Whether the last look at input included the mouse: the first look
  // after keyboard-only reads takes the buttons as they are then.
  bool watchingMouse_ = false;
  bool dragging_ = false;  // the last code was a Drag zone's, the button still held
  bool dragHeld_ = false;
  int draggedZone_ = -1;
  double draggedAt_ = 0;
  int wheel_ = 0;  // notches not yet given as Up or Down
  bool fromKeyboard_ = false;
  MouseState lastMouse_;
  unsigned char attr_ = 0x07;
  bool pointerHidden_ = true;
  bool keptFlags_ = false;
  unsigned char keptShiftFlags_ = 0;
};

// Builds a menu row left to right: filler runs of 176 in slot 1 on black,
// key names in slot 11 on 12, labels in slot 9 on 10; items get hot zones.
class MenuBar {
 public:
  MenuBar(Kit& kit, int row, int column = 1) : kit_(kit), row_(row), column_(column) {}
  MenuBar& filler(int count);
  MenuBar& key(const std::string& text);
  MenuBar& label(const std::string& text);
  // Key name and label backed by zone `zone` producing `code`.
  MenuBar& item(int zone, const std::string& keyText, const std::string& labelText, int code,
                ZoneMode mode = ZoneMode::Click);
  int column() const { return column_; }

 private:
  Kit& kit_;
  int row_;
  int column_;
};

// 40 - length/2, halves to the even neighbour.
int centreColumn(int length);

}  // namespace melvo
