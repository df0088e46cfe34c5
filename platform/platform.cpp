/*
 * Presents the screen ahead of file work and hands the shift flags and drive root to started
 * programs through environment variables.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace melvo {

void Platform::beforeFileWork(const char* service, const std::string& dosPath) {
  present();
  noteFileWork(service, dosPath);
}

void Platform::exportShiftFlags() const {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", shiftFlags());
  setenv(kShiftFlagsVariable, text, 1);
  setenv(kDriveVariable, driveRoot().c_str(), 1);
}

}  // namespace melvo
