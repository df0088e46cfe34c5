// The scripted platform with one thing done in the middle of the script:
// another program's write, made as the program takes its n-th key.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/scripted_platform.h"

namespace melvo::testing {

class KeyHookPlatform : public ScriptedPlatform {
 public:
  KeyHookPlatform(const std::string& root, size_t atKey, std::function<void()> action)
      : ScriptedPlatform(root), atKey_(atKey), action_(std::move(action)) {}
  // Every row shown at a pause, a present or a poll, to find a message that
  // stood only a moment.
  bool showed(const std::string& text) {
    note();
    for (const std::string& row : rows_)
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
  void pause(double seconds) override {
    note();
    ScriptedPlatform::pause(seconds);
  }

 protected:
  std::string readKey() override {
    note();
    std::string k = ScriptedPlatform::readKey();
    if (!k.empty() && taken_++ == atKey_ && action_) action_();
    return k;
  }

 private:
  void note() {
    for (int r = 1; r <= 25; ++r) rows_.insert(screen().rowText(r));
  }
  size_t atKey_;
  std::function<void()> action_;
  size_t taken_ = 0;
  std::set<std::string> rows_;
};

}  // namespace melvo::testing
