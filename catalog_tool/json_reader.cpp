/*
 * Parses a whole JSON text in one pass into a tree of JsonValue. Parser's methods call each other
 * recursively and share one position and one line count. The first error returns false through all
 * the levels, so the line count stays where reading stopped and parseJson reports it. The tree may
 * be half filled then, so ok has to be tested before value is used.
 */
#include "catalog_tool/json_reader.h"

#include "platform/cp437.h"

namespace melvo {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  // Only white space may follow the value; a second value makes the text invalid.
  bool document(JsonValue& value) {
    if (!parse(value, 0)) return false;
    skipSpace();
    return pos_ == text_.size();
  }
  int line() const { return line_; }

 private:
  // Bounds the recursion, so that deep nesting fails instead of exhausting the stack. The
  // outermost value has depth 0.
  static constexpr int kDepth = 64;

  void skipSpace() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      // CR LF, LF or CR alone ends a line, as in every file the suite reads.
      if (c == '\n' || (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'))) ++line_;
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return;
      ++pos_;
    }
  }
  // Skips white space even when the character does not match, but consumes only a match, so
  // callers can use it to test for an optional comma or bracket.
  bool take(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool hex4(unsigned& value) {
    if (pos_ + 4 > text_.size()) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
      char c = text_[pos_++];
      value <<= 4;
      if (c >= '0' && c <= '9') value |= c - '0';
      else if (c >= 'a' && c <= 'f') value |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') value |= c - 'A' + 10;
      else return false;
    }
    return true;
  }

  bool string(std::string& out) {
    if (!take('"')) return false;
    out.clear();
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') return true;
      // A raw line break fails here, which is why line_ needs counting only in skipSpace. The cast
      // matters where char is signed: UTF-8 bytes would be negative and be refused.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) return false;
      char e = text_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp = 0;
          if (!hex4(cp)) return false;
          // A character beyond U+FFFF is written as two escapes, and a first half without its
          // second is refused. D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          if (cp >= 0xD800 && cp < 0xDC00) {
            unsigned low = 0;
            if (text_.substr(pos_, 2) != "\\u") return false;
            pos_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          appendUtf8(out, cp);
          break;
        }
        default: return false;
      }
    }
    return false;
  }

  bool parse(JsonValue& value, int depth) {
    if (depth > kDepth) return false;
    skipSpace();
    // Set after the white space, so that it is the line the value itself starts on.
    value.line = line_;
    if (pos_ >= text_.size()) return false;
    char c = text_[pos_];
    if (c == '"') {
      value.type = JsonValue::Type::String;
      return string(value.text);
    }
    if (c == '[') {
      ++pos_;
      value.type = JsonValue::Type::Array;
      // The empty list is taken here because the loop demands a value each time round; that also
      // makes "[1,]" fail.
      if (take(']')) return true;
      do {
        value.items.emplace_back();
        if (!parse(value.items.back(), depth + 1)) return false;
      } while (take(','));
      return take(']');
    }
    if (c == '{') {
      ++pos_;
      value.type = JsonValue::Type::Object;
      if (take('}')) return true;
      do {
        std::string name;
        if (!string(name) || !take(':')) return false;
        // A repeated name is kept as a further member, and member() finds the first.
        value.members.push_back({std::move(name), JsonValue{}});
        if (!parse(value.members.back().value, depth + 1)) return false;
      } while (take(','));
      return take('}');
    }
    size_t start = pos_;
    // Takes the whole run of letters and signs that numbers and the three words can hold, and
    // judges it afterwards. A number stays as spelled; converting it is left to the caller.
    while (pos_ < text_.size() && std::string_view("+-.0123456789eEtruefalsn").find(text_[pos_]) != std::string_view::npos)
      ++pos_;
    value.text = std::string(text_.substr(start, pos_ - start));
    // The type is left at its default, Null.
    if (value.text == "null") return true;
    if (value.text == "true" || value.text == "false") {
      value.type = JsonValue::Type::Boolean;
      return true;
    }
    value.type = JsonValue::Type::Number;
    return !value.text.empty() && value.text.find_first_not_of("+-.0123456789eE") == std::string::npos;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

// The pointer leads into this object's own members and is valid only while they stay unchanged.
const JsonValue* JsonValue::member(const std::string& name) const {
  for (const JsonMember& each : members)
    if (each.name == name) return &each.value;
  return nullptr;
}

JsonParse parseJson(std::string_view text) {
  Parser parser(text);
  JsonParse result;
  result.ok = parser.document(result.value);
  result.errorLine = parser.line();
  return result;
}

}  // namespace melvo
