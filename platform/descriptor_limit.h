// Enough free file descriptors for a program's work (the terminal and its
// wake pipe, the lock, a file and its directory, a child's pipes). Under a
// low `ulimit -n` an open would fail in the middle, and a settings file
// that could not be opened reads as one that is not there.
#pragma once

namespace melvo {

inline constexpr int kDescriptorsNeeded = 12;

// Raises the soft limit where the hard one allows; when it cannot, writes
// one line on standard error and ends with status 1, before anything is
// read or written.
void requireDescriptors();

// Whether `count` more descriptors can be opened now.
bool descriptorsFree(int count);

}  // namespace melvo
