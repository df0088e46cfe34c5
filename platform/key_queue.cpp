/*
 * Keeps waiting keys in a deque, oldest first, with push() comparing each key to the one pushed
 * before it to limit held repeats.
 */
#include "platform/key_queue.h"

namespace melvo {

void KeyQueue::push(const std::string& key, double time) {
  double gap = time - lastTime_;
  bool repeating = key == lastKey_ && gap >= kRepeatGapLeast && gap <= kRepeatGapMost;
  // Recorded before the limit can return, so a dropped repeat still sets the time from which the
  // next gap is measured.
  lastKey_ = key;
  lastTime_ = time;
  if (repeating) {
    bool extended = key.size() == 2 && key[0] == '\0';
    if (waitingRepeats(key) >= (extended ? kHeldExtendedKeys : kHeldKeys)) return;
  }
  if (keys_.size() < kMostKeys) keys_.push_back(key);
}

std::string KeyQueue::pop() {
  if (keys_.empty()) return "";
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyQueue::clear() {
  keys_.clear();
  lastKey_.clear();
  lastTime_ = -1;
}

std::size_t KeyQueue::waitingRepeats(const std::string& key) const {
  std::size_t count = 0;
  for (auto it = keys_.rbegin(); it != keys_.rend() && *it == key; ++it) ++count;
  return count;
}

}  // namespace melvo
