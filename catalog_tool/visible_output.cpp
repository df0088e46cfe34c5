#include "catalog_tool/visible_output.h"

namespace melvo {
namespace {

void escape(unsigned char byte, std::string& out) {
  static const char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

// The length of the UTF-8 character `lead` begins and the bytes its second
// byte may be (which rules out overlong forms, surrogates and code points
// past U+10FFFF); 0 for a byte no character begins with.
int sequenceLength(unsigned char lead, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Appends to `out` what the bytes show as and gives how many were taken:
// all of them when `last`, else all but a tail the bytes after it decide
// (a CR, a character begun).
size_t takeVisible(std::string_view in, bool last, std::string& out) {
  size_t i = 0;
  const size_t n = in.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    if ((c >= 0x20 && c < 0x7F) || c == '\n') {
      size_t run = i + 1;
      while (run < n && ((in[run] >= 0x20 && in[run] < 0x7F) || in[run] == '\n')) ++run;
      out.append(in.substr(i, run - i));
      i = run;
    } else if (c == '\r') {
      if (i + 1 == n && !last) return i;
      bool lineEnd = i + 1 < n && in[i + 1] == '\n';
      if (lineEnd) out += "\r\n";
      else escape(c, out);
      i += lineEnd ? 2 : 1;
    } else if (c < 0x80) {
      escape(c, out);
      ++i;
    } else {
      unsigned char low = 0, high = 0;
      int length = sequenceLength(c, low, high);
      int valid = length > 0 ? 1 : 0;
      while (valid > 0 && valid < length && i + valid < n) {
        unsigned char next = static_cast<unsigned char>(in[i + valid]);
        if (next < (valid == 1 ? low : 0x80) || next > (valid == 1 ? high : 0xBF)) break;
        ++valid;
      }
      if (valid > 0 && valid < length && i + valid == n && !last) return i;
      bool whole = length > 0 && valid == length;
      // U+0080-U+009F is C2 80-9F: a C1 control, as ESC [ is.
      bool control = whole && c == 0xC2 && static_cast<unsigned char>(in[i + 1]) <= 0x9F;
      if (whole && !control) {
        out.append(in.substr(i, static_cast<size_t>(length)));
      } else {
        length = control ? 2 : 1;
        for (int k = 0; k < length; ++k) escape(static_cast<unsigned char>(in[i + k]), out);
      }
      i += static_cast<size_t>(length);
    }
  }
  return n;
}

}  // namespace

std::string visibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  takeVisible(text, true, out);
  return out;
}

VisibleOutput::VisibleOutput(std::ostream& target) : target_(target), stream_(this) {}

VisibleOutput::~VisibleOutput() {
  if (!held_.empty()) target_ << visibleText(held_);
  target_.flush();
}

VisibleOutput::int_type VisibleOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize VisibleOutput::xsputn(const char* bytes, std::streamsize count) {
  std::string_view in(bytes, static_cast<size_t>(count));
  std::string out;
  if (!held_.empty()) {
    // The held tail is decided by the first bytes that follow it.
    std::string joined = held_ + std::string(in.substr(0, 4));
    size_t taken = takeVisible(joined, false, out);
    if (taken < held_.size()) {
      // Still undecided: these bytes (fewer than four) join the tail.
      held_ = joined.substr(taken);
      target_ << out;
      return target_ ? count : 0;
    }
    in.remove_prefix(taken - held_.size());
    held_.clear();
  }
  out.reserve(out.size() + in.size());
  size_t taken = takeVisible(in, false, out);
  held_.assign(in.substr(taken));
  target_.write(out.data(), static_cast<std::streamsize>(out.size()));
  return target_ ? count : 0;
}

int VisibleOutput::sync() {
  target_.flush();
  return target_ ? 0 : -1;
}

}  // namespace melvo
