#include "platform/console_platform.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace melvo {

void ConsolePlatform::pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double ConsolePlatform::monotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ConsolePlatform::secondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local {};
  localtime_r(&now, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace melvo
