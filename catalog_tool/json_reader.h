// A small JSON reader for the tool's own backup format: values with the
// line each starts on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace melvo {

struct JsonMember;

struct JsonValue {
  enum class Type { Null, Boolean, Number, String, Array, Object } type = Type::Null;
  int line = 0;
  std::string text;  // a string's UTF-8 text, a number's or boolean's spelling
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;  // in the order written
  // The member of that name, or nullptr.
  const JsonValue* member(const std::string& name) const;
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

struct JsonParse {
  bool ok = false;
  int errorLine = 0;
  JsonValue value;
};

JsonParse parseJson(std::string_view text);

}  // namespace melvo
