/*
 * Checks how the queue limits a key that is held down while nobody reads, yet keeps typed and
 * pasted ones. It tells them apart by the time between pushes: the same 60 letters leave 15 when
 * 33 ms apart and all 60 when 1 ms apart.
 */
#include "platform/key_queue.h"

#include <gtest/gtest.h>

namespace melvo {
namespace {

// The length is given because the text begins with a zero byte, which would otherwise end it at
// once.
const std::string kDown("\0P", 2);
const std::string kUp("\0H", 2);

// Keys pushed `gap` seconds apart while nothing is read, then all read.
std::vector<std::string> queued(const std::vector<std::string>& keys, double gap) {
  KeyQueue queue;
  double time = 100;
  for (const std::string& key : keys) {
    queue.push(key, time);
    time += gap;
  }
  std::vector<std::string> got;
  while (!queue.empty()) got.push_back(queue.pop());
  return got;
}

std::vector<std::string> times(const std::string& key, int n) { return std::vector<std::string>(n, key); }

TEST(KeyQueue, HeldKeysWaitAFewTimesTypedKeysAll) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    double gap;
    size_t expected;
  } cases[] = {
      {"a burst of Downs sent at once", times(kDown, 10), 0.0, 10},
      {"Down held at the auto-repeat pace", times(kDown, 60), 0.033, 2},
      {"Down tapped by hand", times(kDown, 10), 0.15, 10},
      {"a letter held", times("Z", 60), 0.033, 15},
      {"a pasted run of one letter", times("Z", 60), 0.001, 60},
  };
  for (const Case& c : cases) EXPECT_EQ(queued(c.keys, c.gap).size(), c.expected) << c.what;
}

TEST(KeyQueue, AnotherKeyEndsTheHold) {
  std::vector<std::string> keys = times(kDown, 20);
  keys.push_back(kUp);
  keys.push_back(kDown);
  std::vector<std::string> got = queued(keys, 0.033);
  // The 20 held Downs shrink to two; after the Up, a Down counts afresh.
  EXPECT_EQ(got, (std::vector<std::string>{kDown, kDown, kUp, kDown}));
}

TEST(KeyQueue, ReadingMakesRoomForTheHeldKeyAgain) {
  KeyQueue queue;
  for (int i = 0; i < 5; ++i) queue.push(kDown, 1 + 0.03 * i);
  EXPECT_EQ(queue.pop(), kDown);
  // Two Downs were kept and one has been read, so this push fits and two wait again.
  queue.push(kDown, 1.2);
  int waiting = 0;
  while (!queue.pop().empty()) ++waiting;
  EXPECT_EQ(waiting, 2);
}

}  // namespace
}  // namespace melvo
