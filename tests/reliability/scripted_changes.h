// A whole program driven by a script of keys cut into changes (a save, a
// deletion, a rename, a stored line...): the platform tells when each
// change's first key is taken, which is when the one before it is done.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"

namespace melvo::testing {

struct ChangeScript {
  std::vector<std::string> keys;
  std::vector<size_t> starts;  // index of each change's first key

  void change() { starts.push_back(keys.size()); }
  void type(const std::string& text) {
    for (char c : text) keys.push_back(std::string(1, c));
  }
  void extended(int scan) { keys.push_back(std::string(1, '\0') + static_cast<char>(scan)); }
  int changes() const { return static_cast<int>(starts.size()); }
};

// Also keeps every row it has shown (messages that stand only a moment).
class ChangePlatform : public ScriptedPlatform {
 public:
  ChangePlatform(const std::string& root, const ChangeScript& script, std::function<void(int)> onChange)
      : ScriptedPlatform(root), starts_(script.starts), onChange_(std::move(onChange)) {
    for (const std::string& k : script.keys) key(k);
    idleLimit = 1;
  }
  void present() override {
    ScriptedPlatform::present();
    for (int r = 1; r <= 25; ++r) rowsShown_.insert(screen().rowText(r));
  }
  void pause(double seconds) override {
    present();
    ScriptedPlatform::pause(seconds);
  }
  // Whether a row shown so far, or now, holds `text`.
  bool showed(const std::string& text) {
    present();
    for (const std::string& row : rowsShown_)
      if (row.find(text) != std::string::npos) return true;
    return false;
  }

 protected:
  std::string readKey() override {
    std::string k = ScriptedPlatform::readKey();
    if (k.empty()) return k;
    if (next_ < starts_.size() && taken_ == starts_[next_]) onChange_(static_cast<int>(next_++));
    ++taken_;
    return k;
  }

 private:
  std::vector<size_t> starts_;
  std::function<void(int)> onChange_;
  std::set<std::string> rowsShown_;
  size_t next_ = 0;
  size_t taken_ = 0;
};

}  // namespace melvo::testing
