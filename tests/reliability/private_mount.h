// A small tmpfs of the test's own, for faults that hold even for root (a
// full disk, a read-only file system): a child process with a mount
// namespace of its own mounts it and runs the check there.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace melvo::testing {

// Runs `check` in a child with a tmpfs of `bytes` mounted on the host
// directory `dir`; gives back what `check` answered ("" when all held), or
// nothing when no tmpfs can be mounted here (the test then skips).
std::optional<std::string> inPrivateTmpfs(const std::string& dir, size_t bytes,
                                          const std::function<std::string()>& check);

// Faults of a real file system, set inside `check` on the tmpfs at `dir`.
struct RealFault {
  const char* name;
  void (*set)(const std::string& dir);
};
void fillUp(const std::string& dir);           // to its last byte
void remountReadOnly(const std::string& dir);  // even root cannot write then
inline constexpr RealFault kRealFaults[] = {{"a full disk", fillUp}, {"a read-only file system", remountReadOnly}};
// Writable again, the filling gone.
void clearFault(const std::string& dir);

}  // namespace melvo::testing
