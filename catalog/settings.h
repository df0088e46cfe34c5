// The settings file \CUSTOM.MLV: paths, password, first screen, colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace melvo {

class Drive;

inline constexpr int kColourSlots = 17;
inline constexpr std::array<int16_t, kColourSlots> kDefaultColours = {0, 7, 0, 7, 7, 0, 0, 0, 7,
                                                                       7, 0, 15, 0, 7, 0, 0, 7};
inline constexpr const char* kSettingsFile = "\\custom.mlv";
// The copy a save writes first and renames over the file.
inline constexpr const char* kSettingsCopy = "\\CUSTOM.TMP";

struct Settings {
  std::string filesPath;
  std::string programPath;
  std::string password;
  int16_t startupMode = 0;
  std::array<int16_t, kColourSlots> colourSlot = kDefaultColours;
};

enum class SettingsLoad { Loaded, Missing, BadFormat };

// Reads the file on the current drive. `shortPassword`: keep only the
// first 15 characters of the password (browser and settings program).
SettingsLoad loadSettingsFile(Drive& drive, bool shortPassword, Settings& settings);

// The file's bytes as saveSettings writes them.
std::string formatSettings(const Settings& settings);
// Writes the whole file, readable by its owner only; false when it failed,
// and the old file is then as it was.
bool saveSettings(Drive& drive, const Settings& settings);
// Saves what the user changed since the file was `read`, and only that:
// under the writers' lock on the drive's root the file is read again and
// each field of `settings` that differs from `read` goes into it, so that
// another program's save in between stays. On success `settings` is what
// the file now holds; false when the lock or the write failed.
bool saveSettingsChange(Drive& drive, const Settings& read, Settings& settings);

// A number as the suite writes it: sign place (blank or minus), digits,
// one blank.
std::string formatNumber(int value);

}  // namespace melvo
