/*
 * Decodes terminal input one byte at a time into key and mouse events. feed() first settles an
 * expired wait through flush(), then hands the byte to the handler for the current state; ground()
 * begins escape or UTF-8 input, and afterEscape() branches to CSI, SS3 or an Alt key. The handlers
 * share the fields that start() clears and return to Ground when a sequence ends or breaks off,
 * often passing the breaking byte back to ground(). Held mouse buttons are remembered across
 * sequences, since a report names one button at most.
 */
#include "platform/key_decoder.h"

#include "platform/cp437.h"
#include "platform/scan_codes.h"

namespace melvo {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr std::size_t kLongestSequence = 24;  // no key or report is longer
// Larger numbers are held at this value: 99999 * 10 + 9 still fits an int, so a long run of digits
// can't overflow.
constexpr int kLargestNumber = 99999;

// The BIOS scan codes of a key, plain and with one modifier held (Shift
// leaves cursor keys as they are).
struct ScanCodes {
  // The tables below fill these in this order, so kUp gives 141 with Ctrl and 152 with Alt.
  int plain, shift, ctrl, alt;
};
constexpr ScanCodes kUp{scan::kUp, scan::kUp, 141, 152};
constexpr ScanCodes kDown{scan::kDown, scan::kDown, 145, 160};
constexpr ScanCodes kRight{scan::kRight, scan::kRight, 116, 157};
constexpr ScanCodes kLeft{scan::kLeft, scan::kLeft, 115, 155};
constexpr ScanCodes kHome{scan::kHome, scan::kHome, 119, 151};
constexpr ScanCodes kEnd{scan::kEnd, scan::kEnd, 117, 159};
constexpr ScanCodes kPageUp{scan::kPgUp, scan::kPgUp, 132, 153};
constexpr ScanCodes kPageDown{scan::kPgDn, scan::kPgDn, 118, 161};
constexpr ScanCodes kInsert{scan::kIns, scan::kIns, 146, 162};
constexpr ScanCodes kDelete{scan::kDel, scan::kDel, 147, 163};
constexpr ScanCodes kF11{scan::kF11, 135, 137, 139};
constexpr ScanCodes kF12{scan::kF12, 136, 138, 140};
// All zeros, which emitScanCode() drops, so callers need no check of their own for an unknown key.
constexpr ScanCodes kNone{0, 0, 0, 0};

constexpr ScanCodes functionKey(int n) {  // F1-F10
  // Each modifier has its own run of ten codes: n = 3 gives 86 with Shift, 96 with Ctrl and 106
  // with Alt.
  return ScanCodes{scan::functionKey(n), 83 + n, 93 + n, 103 + n};
}

// xterm's modifier parameter less one: Shift 1, Alt 2, Ctrl 4, Meta 8.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

// Several modifiers still give one code: Ctrl wins over Alt and Meta, and those over Shift, so
// modifiers 5 (Ctrl and Shift) on Up gives 141.
int scanCodeFor(const ScanCodes& key, int modifiers) {
  if (modifiers & kCtrl) return key.ctrl;
  if (modifiers & (kAlt | kMeta)) return key.alt;
  if (modifiers & kShift) return key.shift;
  return key.plain;
}

// Final bytes shared by CSI and SS3: cursor keys and F1-F4.
ScanCodes letterKey(unsigned char final) {
  switch (final) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'C': return kRight;
    case 'D': return kLeft;
    case 'H': return kHome;
    case 'F': return kEnd;
    case 'P': return functionKey(1);
    case 'Q': return functionKey(2);
    case 'R': return functionKey(3);
    case 'S': return functionKey(4);
    default: return kNone;
  }
}

// The number of a CSI n ~ key (VT220, xterm, rxvt and Linux numbering).
ScanCodes tildeKey(int number) {
  switch (number) {
    case 1: case 7: return kHome;
    case 2: return kInsert;
    case 3: return kDelete;
    case 4: case 8: return kEnd;
    case 5: return kPageUp;
    case 6: return kPageDown;
    // The numbering skips 16, so the offset changes after F5: 15 is F5 and 17 is F6.
    case 11: case 12: case 13: case 14: case 15: return functionKey(number - 10);
    case 17: case 18: case 19: case 20: case 21: return functionKey(number - 11);
    case 23: return kF11;
    case 24: return kF12;
    default: return kNone;
  }
}

// rxvt sends Shift-F3 to Shift-F10 as F13-F20.
int shiftedFunctionNumber(int number) {
  switch (number) {
    case 25: return 3;
    case 26: return 4;
    case 28: return 5;
    case 29: return 6;
    case 31: return 7;
    case 32: return 8;
    case 33: return 9;
    case 34: return 10;
    default: return 0;
  }
}

// Alt + a letter or digit, as the BIOS reports it.
int altScanCode(unsigned char byte) {
  // A letter's scan code is its index plus 16, and the zero bytes fill the gaps between keyboard
  // rows: 'q' is 16, 'a' at index 14 is 30, 'z' at index 28 is 44. Changing the padding would
  // shift the later rows.
  static const char kRows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
  if (byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte - 'A' + 'a');
  if (byte >= 'a' && byte <= 'z') {
    for (int i = 0; i < static_cast<int>(sizeof kRows); ++i) {
      if (kRows[i] == static_cast<char>(byte)) return 16 + i;
    }
  }
  if (byte >= '1' && byte <= '9') return 120 + (byte - '1');
  if (byte == '0') return 129;
  return 0;
}

void emitKey(std::vector<InputEvent>& out, std::string key) {
  out.push_back(keyEvent(std::move(key)));
}

void emitScanCode(std::vector<InputEvent>& out, int scanCode) {
  if (scanCode <= 0) return;
  // Built by count because a string made from the literal "\0" would be empty.
  std::string key(1, '\0');
  key += static_cast<char>(scanCode);
  emitKey(out, std::move(key));
}

bool isDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

InputEvent keyEvent(std::string key) {
  InputEvent event;
  event.key = std::move(key);
  return event;
}

InputEvent mouseEvent(int buttons, int row, int column, bool motion) {
  InputEvent event;
  event.kind = InputEvent::Kind::Mouse;
  event.buttons = buttons;
  event.row = row;
  event.column = column;
  event.motion = motion;
  return event;
}

InputEvent wheelEvent(int notch, int row, int column) {
  InputEvent event = mouseEvent(0, row, column);
  event.wheel = notch;
  return event;
}

KeyDecoder::KeyDecoder(DecoderTimings timings) : timings_(timings) {}

void KeyDecoder::reset() {
  // Gathered bytes may stay, as start() clears them before the next sequence; buttons_ has no such
  // later clearing.
  state_ = State::Ground;
  buttons_ = 0;
}

// The timeout runs from now_, which feed() sets before it calls a handler. Moving from Escape to
// CSI restarts it, so the longer wait counts from the '['. The UTF-8 fields are left alone because
// ground() fills them before this call.
void KeyDecoder::start(State state) {
  state_ = state;
  startedAt_ = now_;
  collected_.clear();
  overlong_ = false;
  x10Count_ = 0;
}

double KeyDecoder::deadline() const {
  switch (state_) {
    case State::Ground: return -1;
    case State::Escape: return startedAt_ + timings_.escape;
    // LinuxFunction and X10Mouse are entered without start(), so they share the time of the CSI
    // sequence they came from.
    default: return startedAt_ + timings_.sequence;
  }
}

void KeyDecoder::flush(double now, std::vector<InputEvent>& out) {
  if (state_ == State::Ground || now < deadline()) return;
  // A sequence cut short is dropped; only the lone ESC is a key.
  if (state_ == State::Escape) emitKey(out, "\x1b");
  state_ = State::Ground;
}

void KeyDecoder::feed(unsigned char byte, double time, std::vector<InputEvent>& out) {
  // Old input is settled before the new byte is looked at: with the default timings, a '[' 30 ms
  // after an ESC gives the Esc key and then a plain '['.
  flush(time, out);
  now_ = time;
  switch (state_) {
    case State::Ground: ground(byte, out); break;
    case State::Escape: afterEscape(byte, out); break;
    case State::Csi: inCsi(byte, out); break;
    case State::Ss3: inSs3(byte, out); break;
    case State::LinuxFunction:
      state_ = State::Ground;
      if (byte >= 'A' && byte <= 'E') emitScanCode(out, functionKey(byte - 'A' + 1).plain);
      if (byte == kEsc) ground(byte, out);
      break;
    case State::X10Mouse: inX10Mouse(byte, out); break;
    case State::Utf8: inUtf8(byte, out); break;
  }
}

void KeyDecoder::ground(unsigned char byte, std::vector<InputEvent>& out) {
  if (byte == kEsc) {
    start(State::Escape);
    return;
  }
  if (byte == 0x7F) return emitKey(out, "\b");
  if (byte == 0x00) return emitScanCode(out, 3);  // Ctrl-@ / Ctrl-Space
  if (byte < 0x80) return emitKey(out, std::string(1, static_cast<char>(byte)));
  // The lead byte sets how many continuation bytes follow and the least value that length may
  // encode, which inUtf8() checks. 0xC0 and 0xC1 could only begin overlong forms, so they are left
  // out.
  if (byte >= 0xC2 && byte <= 0xDF) {
    utf8Left_ = 1, codePoint_ = byte & 0x1F, utf8Minimum_ = 0x80;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    utf8Left_ = 2, codePoint_ = byte & 0x0F, utf8Minimum_ = 0x800;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    utf8Left_ = 3, codePoint_ = byte & 0x07, utf8Minimum_ = 0x10000;
  } else {
    return;  // a stray continuation or a byte UTF-8 never uses
  }
  start(State::Utf8);
}

void KeyDecoder::afterEscape(unsigned char byte, std::vector<InputEvent>& out) {
  if (byte == '[') return start(State::Csi);
  if (byte == 'O') return start(State::Ss3);
  int alt = altScanCode(byte);
  if (alt != 0) {
    state_ = State::Ground;
    return emitScanCode(out, alt);
  }
  // Esc, then whatever this byte is on its own.
  emitKey(out, "\x1b");
  state_ = State::Ground;
  // A second ESC takes this path too: the first becomes the Esc key and the second opens a new
  // sequence.
  ground(byte, out);
}

void KeyDecoder::inCsi(unsigned char byte, std::vector<InputEvent>& out) {
  if (byte == '[' && collected_.empty() && !overlong_) {
    state_ = State::LinuxFunction;  // Linux console F1-F5: ESC [ [ A-E
  } else if (byte == '$' && isDigits(collected_)) {
    // Tested before the range below, which also contains '$'. After digits alone it ends a key, as
    // in ESC [ 3 $, while in a report such as ESC [ ? 1 ; 2 $ y it is merely gathered.
    finishCsi(byte, out);  // rxvt Shift + a tilde key
  } else if (byte >= 0x20 && byte <= 0x3F) {
    if (collected_.size() < kLongestSequence) {
      collected_ += static_cast<char>(byte);
    } else {
      // Reading goes on to the final byte, so the tail of an overlong sequence isn't taken for
      // typed keys.
      overlong_ = true;
    }
  } else if (byte >= 0x40 && byte <= 0x7E) {
    if (byte == 'M' && collected_.empty() && !overlong_) {
      state_ = State::X10Mouse;
      x10Count_ = 0;
      return;
    }
    finishCsi(byte, out);
  } else if (byte < 0x20) {
    // A control byte breaks the sequence off and counts as typed.
    state_ = State::Ground;
    ground(byte, out);
  } else {
    state_ = State::Ground;
  }
}

// A separator stores even a missing number as 0: ";5" gives 0 and 5, while empty text gives no
// numbers. Other characters are passed over, so the '<' of an SGR mouse report can stay in
// collected_.
std::vector<int> KeyDecoder::parameters() const {
  std::vector<int> numbers;
  int value = 0;
  bool any = false;
  for (char c : collected_) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (value > kLargestNumber) value = kLargestNumber;
      any = true;
    } else if (c == ';' || c == ':') {
      numbers.push_back(value);
      value = 0;
      any = true;
    }
  }
  if (any) numbers.push_back(value);
  return numbers;
}

void KeyDecoder::finishCsi(unsigned char final, std::vector<InputEvent>& out) {
  state_ = State::Ground;
  if (overlong_) return;
  if (!collected_.empty() && collected_[0] == '<') {
    if (final == 'M' || final == 'm') finishSgrMouse(final == 'm', out);
    return;
  }
  // Only digits and separators come with keys; anything else is a report
  // or noise.
  for (char c : collected_) {
    if ((c < '0' || c > '9') && c != ';' && c != ':') return;
  }
  std::vector<int> p = parameters();
  int number = p.empty() ? 0 : p[0];
  // The second parameter is the modifier sum plus one, and a missing or zero one means none: ESC [
  // 1 ; 5 A gives 4, which is Ctrl, and so 141 for Up.
  int modifiers = p.size() >= 2 && p[1] > 0 ? p[1] - 1 : 0;
  switch (final) {
    case '~': {
      int shifted = shiftedFunctionNumber(number);
      if (shifted != 0) return emitScanCode(out, functionKey(shifted).shift);
      return emitScanCode(out, scanCodeFor(tildeKey(number), modifiers));
    }
    case '$': return emitScanCode(out, scanCodeFor(tildeKey(number), kShift));
    case '^': return emitScanCode(out, scanCodeFor(tildeKey(number), kCtrl));
    case '@':
      if (p.empty()) return;
      return emitScanCode(out, scanCodeFor(tildeKey(number), kCtrl | kShift));
    case 'Z': return emitScanCode(out, 15);  // Shift-Tab
    case 'a': return emitScanCode(out, kUp.plain);  // rxvt Shift + arrows
    case 'b': return emitScanCode(out, kDown.plain);
    case 'c': return emitScanCode(out, kRight.plain);
    case 'd': return emitScanCode(out, kLeft.plain);
    default: return emitScanCode(out, scanCodeFor(letterKey(final), modifiers));
  }
}

void KeyDecoder::finishSgrMouse(bool release, std::vector<InputEvent>& out) {
  std::vector<int> p = parameters();
  if (p.size() != 3) return;
  mouseReport(p[0], release, p[1], p[2], out);
}

void KeyDecoder::mouseReport(int code, bool release, int column, int row,
                             std::vector<InputEvent>& out) {
  if (code & 64) {
    // Wheel up and down; sideways notches and extra buttons mean nothing here.
    int wheel = code & 3;
    if (!release && (code & (32 | 128)) == 0 && wheel <= 1)
      out.push_back(wheelEvent(wheel == 0 ? -1 : 1, row < 1 ? 1 : row, column < 1 ? 1 : column));
    return;
  }
  bool motion = (code & 32) != 0;
  static const int kBit[4] = {1, 4, 2, 0};  // left, middle, right, none
  // Reports number middle before right, but buttons_ keeps right in bit 1, so code 1 becomes 4 and
  // code 2 stays 2.
  int bit = kBit[code & 3];
  if (release) {
    buttons_ &= ~bit;
    if (bit == 0) buttons_ = 0;  // the legacy release names no button
  } else if (motion && bit == 0) {
    // A move with no button down shows that nothing is held, which also clears a button whose
    // release was missed.
    buttons_ = 0;
  } else {
    buttons_ |= bit;
  }
  if (row < 1) row = 1;
  if (column < 1) column = 1;
  out.push_back(mouseEvent(buttons_, row, column, motion));
}

void KeyDecoder::inX10Mouse(unsigned char byte, std::vector<InputEvent>& out) {
  x10_[x10Count_++] = byte;
  if (x10Count_ < 3) return;
  state_ = State::Ground;
  // Each of the three bytes is sent with 32 added: 32, 42, 37 is a left press at column 10, row 5.
  int code = x10_[0] - 32;
  if (code < 0) return;
  // Low bits of 3 mean a release only without the motion bit; code 35 is a move with no button
  // down.
  bool release = (code & 3) == 3 && (code & 32) == 0;
  mouseReport(code, release, x10_[1] - 32, x10_[2] - 32, out);
}

void KeyDecoder::inSs3(unsigned char byte, std::vector<InputEvent>& out) {
  if (byte >= 0x30 && byte <= 0x3F) {
    if (collected_.size() < kLongestSequence) {
      collected_ += static_cast<char>(byte);
    } else {
      overlong_ = true;
    }
    return;
  }
  state_ = State::Ground;
  if (byte == kEsc || byte < 0x20) return ground(byte, out);
  if (overlong_) return;
  std::vector<int> p = parameters();
  // The last number holds the modifiers, so ESC O 5 A and ESC O 1 ; 5 A both mean Ctrl with Up.
  int modifiers = p.empty() ? 0 : (p.back() > 0 ? p.back() - 1 : 0);
  // Application keypad: Enter and the keys that type characters.
  static const char kKeypad[] = "*+,-./0123456789";
  if (byte == 'M') return emitKey(out, "\r");
  if (byte == 'X') return emitKey(out, "=");
  if (byte >= 'j' && byte <= 'y') return emitKey(out, std::string(1, kKeypad[byte - 'j']));
  switch (byte) {  // rxvt Ctrl + arrows
    case 'a': return emitScanCode(out, kUp.ctrl);
    case 'b': return emitScanCode(out, kDown.ctrl);
    case 'c': return emitScanCode(out, kRight.ctrl);
    case 'd': return emitScanCode(out, kLeft.ctrl);
    default: return emitScanCode(out, scanCodeFor(letterKey(byte), modifiers));
  }
}

void KeyDecoder::inUtf8(unsigned char byte, std::vector<InputEvent>& out) {
  if ((byte & 0xC0) != 0x80) {
    state_ = State::Ground;  // broken off: the byte starts afresh
    return ground(byte, out);
  }
  // Each continuation byte adds six bits: 0xC3 0xA9 starts at 3 and becomes 3 * 64 + 41 = 233,
  // U+00E9.
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  if (--utf8Left_ > 0) return;
  state_ = State::Ground;
  // The minimum refuses overlong forms: 0xE0 0x80 0x80 decodes to 0, which is below 0x800.
  bool valid = codePoint_ >= utf8Minimum_ && codePoint_ <= 0x10FFFF &&
               (codePoint_ < 0xD800 || codePoint_ > 0xDFFF);
  int cp437 = valid ? unicodeToCp437(codePoint_) : -1;
  if (cp437 >= 0x80) emitKey(out, std::string(1, static_cast<char>(cp437)));
}

std::vector<InputEvent> decode(const std::string& bytes, const std::vector<double>& times) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  double time = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i < times.size()) time = times[i];
    decoder.feed(static_cast<unsigned char>(bytes[i]), time, out);
  }
  // An hour is far past both default timings, so a trailing ESC comes out as the Esc key and an
  // unfinished sequence is dropped.
  decoder.flush(time + 3600, out);
  return out;
}

}  // namespace melvo
