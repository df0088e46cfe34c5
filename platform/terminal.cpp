/*
 * Carries the shift flags and a secret over from the environment, and swaps letter case on the
 * keys that readKey delivers. Numbers from the environment count only when the whole text parses
 * and lies in range.
 */
#include "platform/terminal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace melvo {

Terminal::Terminal() : shiftFlags_(0x40) {
  const char* flags = std::getenv(kShiftFlagsVariable);
  if (flags != nullptr && *flags != '\0') {
    char* end = nullptr;
    long value = std::strtol(flags, &end, 16);
    // "60" gives 0x60, while "6g" or "100" leaves the default 0x40, with CAPS LOCK on.
    if (end != nullptr && *end == '\0' && value >= 0 && value <= 255)
      shiftFlags_ = static_cast<unsigned char>(value);
  }
}

std::string Terminal::pollKey() {
  present();
  std::string key = readKey();
  // The terminal has applied Shift; CAPS LOCK then inverts, as the PC's
  // keyboard did: Shift with CAPS LOCK gives a lower-case letter.
  if (key.size() == 1 && (shiftFlags_ & 0x40) != 0) {
    unsigned char c = static_cast<unsigned char>(key[0]);
    if (c >= 'a' && c <= 'z') key[0] = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z') key[0] = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

std::optional<std::string> Terminal::takeHandedSecret() {
  const char* fdText = std::getenv(kSecretFdVariable);
  if (fdText == nullptr || *fdText == '\0') return std::nullopt;
  char* end = nullptr;
  long fd = std::strtol(fdText, &end, 10);
  // Removed before the checks, so a second call finds nothing, however this one ends.
  unsetenv(kSecretFdVariable);
  if (end == nullptr || *end != '\0' || fd < 3 || fd > 1024) return std::nullopt;
  int descriptor = static_cast<int>(fd);
  struct stat info {};
  if (fstat(descriptor, &info) != 0 || !S_ISFIFO(info.st_mode)) return std::nullopt;
  std::string secret;
  char buffer[256];
  for (;;) {
    ssize_t n = ::read(descriptor, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // End of pipe and a read error both keep what has come so far; the end comes only when every
    // writing end is closed.
    if (n <= 0) break;
    secret.append(buffer, static_cast<size_t>(n));
    if (secret.size() > 4096) break;
  }
  ::close(descriptor);
  return secret;
}

}  // namespace melvo
