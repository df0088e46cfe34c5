#include "catalog/settings.h"

#include <optional>

#include "catalog/field_reader.h"
#include "catalog/file_replace.h"
#include "platform/drive.h"

namespace melvo {
namespace {

void dropOneBackslash(std::string& path) {
  if (!path.empty() && path.back() == '\\') path.pop_back();
}

// A text as it is written: unchanged, except that one the reader would not
// give back as it is goes in double quotes: a comma or a line end (only a
// quoted field of a file written by hand can hold one) would split it and
// shift every later field, and blanks at its start or end would be lost.
std::string textField(const std::string& text) {
  bool plain = text.find_first_of(",\r\n") == std::string::npos &&
               (text.empty() || (text.front() != ' ' && text.front() != '\t' && text.back() != ' '));
  return plain ? text : '"' + text + '"';
}

}  // namespace

SettingsLoad loadSettingsFile(Drive& drive, bool shortPassword, Settings& settings) {
  std::optional<std::string> bytes = drive.readFile(kSettingsFile);
  if (!bytes) return SettingsLoad::Missing;
  FieldReader reader(std::move(*bytes));
  Settings loaded;
  std::optional<std::string> files = reader.readField();
  std::optional<std::string> programs = files ? reader.readField() : std::nullopt;
  std::optional<std::string> password = programs ? reader.readField() : std::nullopt;
  std::optional<int16_t> mode = password ? reader.readIntegerField() : std::nullopt;
  if (!mode) return SettingsLoad::BadFormat;
  loaded.filesPath = *files;
  loaded.programPath = *programs;
  dropOneBackslash(loaded.filesPath);
  dropOneBackslash(loaded.programPath);
  loaded.password = *password;
  if (shortPassword && loaded.password.size() > 15) loaded.password.resize(15);
  loaded.startupMode = *mode;
  if (!reader.atEnd()) {
    for (int slot = 0; slot < kColourSlots; ++slot) {
      std::optional<int16_t> value = reader.readIntegerField();
      if (!value) return SettingsLoad::BadFormat;
      loaded.colourSlot[slot] = *value;
    }
  }
  settings = loaded;
  return SettingsLoad::Loaded;
}

std::string formatNumber(int value) {
  std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  return (value < 0 ? "-" : " ") + digits + " ";
}

std::string formatSettings(const Settings& settings) {
  std::string text = textField(settings.filesPath) + "\r\n" + textField(settings.programPath) + "\r\n" +
                     textField(settings.password) + "\r\n" + formatNumber(settings.startupMode) + "\r\n";
  for (int slot = 0; slot < kColourSlots; ++slot) {
    text += formatNumber(settings.colourSlot[slot]);
    if (slot + 1 < kColourSlots) text += ", ";
  }
  return text + "\r\n";
}

bool saveSettings(Drive& drive, const Settings& settings) {
  // A save cut short (a full disk, a killed program) keeps the old file.
  return writeThroughCopy(drive, kSettingsFile, kSettingsCopy, formatSettings(settings), true);
}

bool saveSettingsChange(Drive& drive, const Settings& read, Settings& settings) {
  if (!drive.lockDirectory("\\", drive.lockWaitSeconds)) return false;
  Settings now;
  Settings merged = settings;
  // A file that no longer loads is replaced by what this program holds.
  if (loadSettingsFile(drive, false, now) == SettingsLoad::Loaded) {
    merged = now;
    if (settings.filesPath != read.filesPath) merged.filesPath = settings.filesPath;
    if (settings.programPath != read.programPath) merged.programPath = settings.programPath;
    if (settings.password != read.password) merged.password = settings.password;
    if (settings.startupMode != read.startupMode) merged.startupMode = settings.startupMode;
    for (int slot = 0; slot < kColourSlots; ++slot)
      if (settings.colourSlot[slot] != read.colourSlot[slot]) merged.colourSlot[slot] = settings.colourSlot[slot];
  }
  bool saved = saveSettings(drive, merged);
  drive.unlockDirectory();
  if (saved) settings = merged;
  return saved;
}

}  // namespace melvo
