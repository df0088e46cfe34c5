// The keys waiting to be read, as a keyboard buffer that tells a held key
// from typed ones: typed or pasted text and keys that arrive together all
// wait; the repeats of a held key (the same key again, in a later read, at
// an auto-repeat pace) wait only a few times, so a screen that is slower
// than the repeat does not go on after the key is let go.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace melvo {

class KeyQueue {
 public:
  // A key as pollKey gives it, arriving at `time` (seconds, steady clock).
  void push(const std::string& key, double time);
  // The oldest waiting key, "" when none waits.
  std::string pop();
  bool empty() const { return keys_.empty(); }
  void clear();

  static constexpr std::size_t kHeldKeys = 15;          // a held ordinary key
  static constexpr std::size_t kHeldExtendedKeys = 2;   // a held arrow, PgDn, ...
  static constexpr std::size_t kMostKeys = 4096;        // guards memory only
  static constexpr double kRepeatGapLeast = 0.012;      // closer keys came together
  static constexpr double kRepeatGapMost = 0.1;         // slower ones are typed one by one

 private:
  // How many times the key waits at the end of the queue in a row.
  std::size_t waitingRepeats(const std::string& key) const;
  std::deque<std::string> keys_;
  std::string lastKey_;
  double lastTime_ = -1;
};

}  // namespace melvo
