/*
 * Paints text screens into the platform's buffer and turns keys, mouse presses and wheel notches
 * into single integer input codes. Text and boxes take the attribute left by the last colour call,
 * so the colour is set before drawing. Callers fill the zone table, then waitInput repeats
 * pollInput, which looks for a key first and otherwise has pollClick test the mouse against the
 * zones. Half-finished clicks, held zones and unspent wheel notches are kept between looks, and a
 * keyboard-only read discards them. Fatal errors leave by throwing ProgramEnd.
 */
#include "kit/screen_kit.h"

#include <algorithm>

#include "kit/box_text.h"
#include "platform/setup_drive.h"

namespace melvo {

Kit::Kit(Platform& p, ButtonRule buttonRule) : platform(p), buttonRule_(buttonRule) {}

// --- colours ---------------------------------------------------------------

void Kit::colour(int foreground, int background) { attr_ = makeAttribute(foreground, background); }

void Kit::slots(ColourSlot foregroundSlot, ColourSlot backgroundSlot) {
  colour(slot(foregroundSlot), slot(backgroundSlot));
}

void Kit::slotOnBlack(ColourSlot foregroundSlot) { colour(slot(foregroundSlot), 0); }

// --- text ------------------------------------------------------------------

void Kit::locate(int row, int column, bool cursorShown) {
  platform.screen().locate(row, column, cursorShown);
}

void Kit::print(const std::string& text) { platform.screen().write(text, attr_); }

void Kit::printLine(const std::string& text) {
  print(text);
  platform.screen().endLine();
}

// Writes cell by cell, then leaves the cursor hidden just past the text. A caller that wants it
// visible must call locate afterwards, as drawField does.
void Kit::putText(int row, int column, const std::string& text) {
  ScreenBuffer& screen = platform.screen();
  for (size_t i = 0; i < text.size(); ++i)
    screen.put(row, column + static_cast<int>(i), static_cast<unsigned char>(text[i]), attr_);
  screen.locate(row, column + static_cast<int>(text.size()), false);
}

void Kit::putChars(int row, int column, unsigned char ch, int count) {
  // A negative count becomes 0 here; passed on to the string constructor it would turn into a huge
  // unsigned length.
  putText(row, column, std::string(count > 0 ? count : 0, static_cast<char>(ch)));
}

unsigned char Kit::charAt(int row, int column) const { return platform.screen().charAt(row, column); }

void Kit::clearScreen() { platform.screen().clear(attr_); }

// --- drawing ---------------------------------------------------------------

void Kit::desktop(int fromRow) {
  slotOnBlack(kSlotDesktop);
  for (int row = fromRow; row <= kRows; ++row) putChars(row, 1, glyph::kShade, kColumns);
}

void Kit::drawBox(int top, int left, int bottom, int right, BoxLines lines) {
  bool single = lines == BoxLines::Single;
  unsigned char h = single ? glyph::kHorizontal : glyph::kDHorizontal;
  unsigned char v = single ? glyph::kVertical : glyph::kDVertical;
  // Columns strictly between the two sides: left 10 and right 20 leave 9.
  int inner = right - left - 1;
  putText(top, left, boxRow(single ? glyph::kTopLeft : glyph::kDTopLeft, h, inner,
                            single ? glyph::kTopRight : glyph::kDTopRight));
  // The blank inside overwrites whatever stood there, so contents are drawn after the box.
  for (int row = top + 1; row < bottom; ++row) putText(row, left, boxRow(v, ' ', inner, v));
  putText(bottom, left, boxRow(single ? glyph::kBottomLeft : glyph::kDBottomLeft, h, inner,
                               single ? glyph::kBottomRight : glyph::kDBottomRight));
}

void Kit::drawShadow(int top, int left, int bottom, int right) {
  ScreenBuffer& screen = platform.screen();
  unsigned char shadow = makeAttribute(slot(kSlotShadow), 0);
  // Each cell keeps its character and changes only its attribute, so text under the shadow stays
  // readable. The current colour is left alone.
  auto darken = [&](int row, int column) { screen.put(row, column, screen.charAt(row, column), shadow); };
  // The shadow sits one row down and two columns right. A box on rows 5-10, columns 10-30 darkens
  // columns 31-32 of rows 6-10, then columns 12-32 of row 11.
  for (int row = top + 1; row <= bottom; ++row) {
    darken(row, right + 1);
    darken(row, right + 2);
  }
  for (int column = left + 2; column <= right + 2; ++column) darken(bottom + 1, column);
}

void Kit::drawPatternShadow(int top, int left, int bottom, int right) {
  slotOnBlack(kSlotShadow);
  for (int row = top + 1; row <= bottom; ++row) putChars(row, right + 1, glyph::kShade, 2);
  // The count reaches the right shadow's outer column: for columns 10-30 it is 21 cells from
  // column 12, ending at 32.
  putChars(bottom + 1, left + 2, glyph::kShade, right - left + 1);
}

// --- hot zones and input -------------------------------------------------------

void Kit::clearZones() { zones.fill(HotZone{}); }

void Kit::setZonePixels(int index, int xLeft, int yTop, int xRight, int yBottom, int code, ZoneMode mode,
                        int button) {
  // An index outside the table is ignored, leaving all zones as they were.
  if (index < 0 || index >= kHotZones) return;
  // The mode is stored as the waitRelease and repeats pair, from which HotZone::mode() works it
  // out again.
  zones[index] = HotZone{static_cast<int16_t>(xLeft),  static_cast<int16_t>(yTop),
                         static_cast<int16_t>(xRight), static_cast<int16_t>(yBottom),
                         static_cast<int16_t>(button), static_cast<int16_t>(code),
                         static_cast<int16_t>(mode == ZoneMode::Click ? 1 : 0), mode == ZoneMode::Repeat};
}

void Kit::setZone(int index, const PixelArea& area, int code, ZoneMode mode, int button) {
  setZonePixels(index, area.xLeft, area.yTop, area.xRight, area.yBottom, code, mode, button);
}

void Kit::setZone(int index, int row1, int column1, int row2, int column2, int code, ZoneMode mode,
                  int button) {
  // Cells become inclusive pixel edges: row 2, columns 5-8 gives x 32-63 and y 8-15.
  setZone(index, cellArea(row1, column1, row2, column2), code, mode, button);
}

void Kit::resetMouse() {
  platform.resetMouse();
  pointerHidden_ = true;
}

void Kit::hidePointer() {
  // The platform is called only when the state changes, so repeated hides or shows cost nothing
  // and stay balanced.
  if (pointerHidden_) return;
  platform.hidePointer();
  pointerHidden_ = true;
}

void Kit::showPointer() {
  if (!pointerHidden_) return;
  platform.showPointer();
  pointerHidden_ = false;
}

// The first zone under the pointer that takes these buttons, -1 for none.
int Kit::zoneAt(const MouseState& at) const {
  for (int i = 0; i < kHotZones; ++i) {
    const HotZone& zone = zones[i];
    // All four edges belong to the zone. Where zones overlap, the lowest index that takes the
    // buttons wins.
    bool inside = zone.xLeft <= at.x && at.x <= zone.xRight && zone.yTop <= at.y && at.y <= zone.yBottom;
    if (!inside) continue;
    if (buttonRule_ == ButtonRule::Exact && zone.button != at.buttons) continue;
    return i;
  }
  return -1;
}

int Kit::pollClick() {
  showPointer();
  watchMouse();
  MouseReading reading = platform.mouse();
  lastMouse_ = reading.state;
  // Notches not yet given are dropped when the wheel turns the other way.
  if (reading.wheel != 0) wheel_ = (wheel_ < 0) == (reading.wheel < 0) ? wheel_ + reading.wheel : reading.wheel;
  // Cleared before each look, so the drag flags are set only if this very look lands on a Drag
  // zone.
  dragging_ = false;
  dragHeld_ = false;
  int code = clickCode(reading);
  // A zone's code goes before the wheel, and a click waiting for its release holds the wheel back;
  // the notches stay in wheel_ for a later look.
  if (code != 0 || pendingClick_ || wheel_ == 0) return code;
  // The wheel scrolls as Up and Down do, a notch a look.
  bool up = wheel_ < 0;
  // Moves the count one step towards zero: -3 gives one Up and leaves -2.
  wheel_ += up ? 1 : -1;
  return up ? code::kUp : code::kDown;
}

// Settles a waiting click first, then treats the reading as a press of its own. Returns the code
// to report, or 0.
int Kit::clickCode(const MouseReading& reading) {
  const MouseState& now = reading.state;
  if (pendingClick_) {
    if (now.buttons != 0 && !reading.press) return 0;  // still held
    PendingClick click = *pendingClick_;
    pendingClick_.reset();
    // Let go here, or where it was pressed again since the last look.
    const MouseState& released = reading.press ? *reading.press : now;
    // The release must be on the very pixel of the press: pressed at (100, 40) and let go at (101,
    // 40), the click is dropped.
    if (released.x == click.x && released.y == click.y) return click.code;
    // With no new press the look ends here; with one, the old click is forgotten and the new press
    // is handled below.
    if (!reading.press) return 0;
  }
  // A press since the last look counts even when it was let go again.
  MouseState at = reading.press ? *reading.press : now;
  int index = at.buttons == 0 ? -1 : zoneAt(at);
  if (index < 0) {
    heldZone_.reset();
    return 0;
  }
  const HotZone& zone = zones[index];
  // Records the press position before any code is returned, so a Click zone's caller reads where
  // the button went down.
  lastClick = LastClick{at.x, at.y, at.buttons};
  switch (zone.mode()) {
    case ZoneMode::Click:
      heldZone_.reset();
      // Still down: the code waits for a later look. Otherwise press and release both fell between
      // two looks, and the click counts only if the pointer has not moved since.
      if (now.buttons != 0) {
        pendingClick_ = PendingClick{zone.code, at.x, at.y};
        return 0;
      }
      return now.x == at.x && now.y == at.y ? zone.code : 0;
    case ZoneMode::Drag:
      heldZone_.reset();
      // A press already let go still gives its code once, but starts no paced repeating in
      // waitInput.
      dragging_ = now.buttons != 0;
      dragHeld_ = !reading.press;
      draggedZone_ = index;
      draggedAt_ = platform.monotonicSeconds();
      return zone.code;
    case ZoneMode::Repeat:
      return repeatCode(index, reading.press.has_value(), now.buttons != 0);
  }
  return 0;
}

// One step at once, the next after the delay, then at the rate; a screen
// slower than the rate gets a step on every look, and none is owed once
// the button is let go.
int Kit::repeatCode(int index, bool pressedAnew, bool stillHeld) {
  double now = platform.monotonicSeconds();
  // A new press, or sliding onto another Repeat zone, steps at once and starts the long delay
  // again.
  if (pressedAnew || !heldZone_ || heldZone_->index != index) {
    heldZone_ = HeldZone{index, now + kFirstRepeat};
  } else if (now < heldZone_->due) {
    return 0;
  } else {
    // With due at 10.40, a look at 10.42 sets 10.48, which keeps the rhythm. A look at 10.60 sets
    // 10.60, not 10.48, so missed steps do not pile up.
    heldZone_->due = std::max(heldZone_->due + kNextRepeat, now);
  }
  // A press already released gives its one step and leaves nothing for waitInput to wake up for.
  if (!stillHeld) heldZone_.reset();
  return zones[index].code;
}

int Kit::keyCode(const std::string& key) {
  if (key.empty()) return 0;
  if (key.size() == 1) return static_cast<unsigned char>(key[0]);
  // Only the last byte counts: a longer key ending in byte 72 becomes 1072. The unsigned cast
  // keeps bytes above 127 from lowering the sum.
  return code::kExtended + static_cast<unsigned char>(key.back());
}

// Until now only the keyboard was read: what was pressed meanwhile is
// gone; a button still held counts as held.
void Kit::watchMouse() {
  if (watchingMouse_) return;
  platform.watchMouse(true);
  watchingMouse_ = true;
}

int Kit::pollInput() {
  watchMouse();
  std::string key = platform.pollKey();
  // Set on every pass, so a caller can tell a typed Up from one made by the wheel.
  fromKeyboard_ = !key.empty();
  if (fromKeyboard_) {
    // Typing hides the pointer; the next pass without a key shows it again through pollClick.
    hidePointer();
    return keyCode(key);
  }
  return pollClick();
}

int Kit::waitInput(double until) {
  for (;;) {
    // A divider held still is reported again at a pace, not on every
    // pass; at once when the screen moved the zones under the pointer.
    if (dragging_ && zoneAt(lastMouse_) == draggedZone_)
      platform.waitForInput(std::min(until, draggedAt_ + kDragPace));
    // Input is looked at before the clock, so even a deadline already past gets one look, and
    // input present at the deadline still counts.
    int input = pollInput();
    if (input != 0) return input;
    if (platform.monotonicSeconds() >= until) return 0;
    // Wakes at the held zone's next step if that comes before the deadline; otherwise a still
    // mouse would stall the repeat.
    platform.waitForInput(std::min(until, heldZone_ ? heldZone_->due : kNoDeadline));
  }
}

// Drops all mouse state along with the watching, so a button let go after a keyboard-only stretch
// cannot complete a click begun before it.
std::string Kit::pollKey() {
  platform.watchMouse(false);
  watchingMouse_ = false;
  pendingClick_.reset();
  heldZone_.reset();
  dragging_ = false;
  dragHeld_ = false;
  wheel_ = 0;
  return platform.pollKey();
}

std::string Kit::waitKey(double until) {
  for (;;) {
    std::string key = pollKey();
    // Like waitInput, looks at least once before giving up at the deadline.
    if (!key.empty() || platform.monotonicSeconds() >= until) return key;
    platform.waitForInput(until);
  }
}

void Kit::drawField(const TextField& field) {
  colour(7, 0);
  // Blanks the whole width first, so a shortened text leaves no old characters behind.
  putChars(field.row, field.column, ' ', field.width);
  std::string shown = field.masked ? std::string(field.text.size(), '*') : field.text;
  putText(field.row, field.column, shown);
  // putText has just hidden the cursor, so it is shown again after the last character.
  locate(field.row, field.column + static_cast<int>(shown.size()), true);
}

// Edits field.text in place and redraws after each change. Escape does not undo: the text stays as
// typed so far.
FieldOutcome Kit::editField(TextField& field) {
  drawField(field);
  for (;;) {
    int input = field.keyboardOnly ? keyCode(waitKey()) : waitInput();
    if (input == code::kEnter && field.enterNeedsText && field.text.empty()) continue;
    if (input == code::kEnter) return {FieldOutcome::End::Enter, input};
    if (input == code::kEscape) return {FieldOutcome::End::Escape, input};
    if (input == code::kBackspace) {
      if (!field.text.empty()) {
        field.text.pop_back();
        drawField(field);
      }
      continue;
    }
    // Extended keys start at 1000 and end the entry here. Zone codes take the same path, so a
    // click whose code is 255 or less acts like that typed character.
    if (input > 255) return {FieldOutcome::End::Other, input};
    unsigned char ch = static_cast<unsigned char>(input);
    // Done before the tests below, so accepts and refuses see the upper-case letter.
    if (field.upperCase && ch >= 'a' && ch <= 'z') ch = static_cast<unsigned char>(ch - 'a' + 'A');
    bool accepted = field.accepts ? field.accepts(ch) : ch >= 32;
    // A character that is not accepted is passed over silently, even in a full field; the beep is
    // for accepted ones that are refused or do not fit.
    if (!accepted) continue;
    if ((field.refuses && field.refuses(ch)) || (field.text.size() >= field.limit && field.beepAtLimit)) {
      beep();
      continue;
    }
    // The extra character is not stored; it only ends the entry, reported as Enter.
    if (field.text.size() >= field.limit) return {FieldOutcome::End::Enter, code::kEnter};
    field.text += static_cast<char>(ch);
    drawField(field);
  }
}

// --- process ---------------------------------------------------------------

void Kit::forceCapsLock() {
  // The old flags must be read before they are overwritten, or there would be nothing to restore.
  keptShiftFlags_ = platform.shiftFlags();
  keptFlags_ = true;
  platform.setShiftFlags(0x40);
}

void Kit::restoreShiftFlags() {
  // Does nothing unless flags were kept, so fatal may call it whether or not CAPS LOCK was forced.
  if (keptFlags_) platform.setShiftFlags(keptShiftFlags_);
}

void Kit::pauseFor(double seconds) { platform.pause(seconds); }

void Kit::beep() { platform.beep(); }

// Ticks become seconds: 9.1 ticks last half a second.
void Kit::toneTicks(int hertz, double ticks) { platform.tone(hertz, ticks / 18.2); }

void Kit::shellToDos(ShellMessage message) {
  hidePointer();
  colour(7, 0);
  clearScreen();
  printLine(message == ShellMessage::WithFullStop ? "Type 'exit' to return to the MELVO program."
                                                  : "Type 'exit' to return to the MELVO program");
  // The message has to be presented before the shell runs, since runShell holds up this function
  // until it returns.
  platform.present();
  platform.runShell();
  // The message has done its work; it is not printed again when the
  // program ends. The caller redraws its whole screen.
  platform.screen().forgetConsole();
  platform.screen().dirty = true;
}

void Kit::fatal(const std::vector<std::string>& lines, bool clearFirst) {
  beep();
  if (clearFirst) {
    colour(7, 0);
    clearScreen();
  }
  for (const std::string& line : lines) printLine(line);
  restoreShiftFlags();
  // Presented before the throw, which leaves at once; the lines would otherwise remain only in the
  // buffer.
  platform.present();
  throw ProgramEnd{Exit::done(1)};
}

void Kit::loadSettings(const SettingsStart& start) {
  SettingsLoad result = loadSettingsFile(platform, start.shortPassword, settings);
  if (result == SettingsLoad::Loaded) return;
  // Forgetting the kept flags turns the restore inside fatal into a no-op for programs that leave
  // them forced.
  if (!start.restoresShiftFlags) keptFlags_ = false;
  // On a first start the drive is most often not made yet: say where the
  // file was looked for and how to make one.
  if (result == SettingsLoad::Missing)
    fatal({"I can't find \\CUSTOM.MLV, program terminated!",
           "The drive looked in is " + platform.driveRoot() + " (MELVO_DRIVE names another).",
           "Make it with: " + setupDriveOfThisProgram() + " " + platform.driveRoot()},
          start.clearBeforeMissing);
  // Reached for any failure other than a missing file, because fatal does not return from the
  // branch above.
  fatal({"The \\CUSTOM.MLV file was not the correct format, program terminated!"});
}

// --- menu bars ---------------------------------------------------------------

MenuBar& MenuBar::filler(int count) {
  kit_.slotOnBlack(kSlotDesktop);
  kit_.putChars(row_, column_, glyph::kShade, count);
  column_ += count;
  return *this;
}

MenuBar& MenuBar::key(const std::string& text) {
  kit_.slots(kSlotKeySymbol, kSlotKeySymbolBack);
  kit_.putText(row_, column_, text);
  column_ += static_cast<int>(text.size());
  return *this;
}

MenuBar& MenuBar::label(const std::string& text) {
  kit_.slots(kSlotKeyLabel, kSlotKeyLabelBack);
  kit_.putText(row_, column_, text);
  column_ += static_cast<int>(text.size());
  return *this;
}

MenuBar& MenuBar::item(int zone, const std::string& keyText, const std::string& labelText, int code,
                       ZoneMode mode) {
  // Remembered before key and label move column_ on. From column 5, "F1" and " Help" leave column_
  // at 12, so the zone covers columns 5-11.
  int first = column_;
  key(keyText);
  label(labelText);
  kit_.setZone(zone, row_, first, row_, column_ - 1, code, mode);
  return *this;
}

int centreColumn(int length) {
  if (length % 2 == 0) return 40 - length / 2;
  int below = 40 - (length + 1) / 2;  // 40 - length/2 lies halfway between below and below+1
  return below % 2 == 0 ? below : below + 1;
}

}  // namespace melvo
