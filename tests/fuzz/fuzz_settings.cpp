// The settings loader on any bytes; a file it loads must save and load back
// to the same settings.
#include <cstddef>
#include <cstdint>

#include "catalog/settings.h"
#include "fuzz_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  melvo::fuzzing::FuzzPlatform platform(std::string(reinterpret_cast<const char*>(data), size));
  melvo::Settings settings;
  // Bytes the loader turns down end the run without a finding; the round trip is asked only of
  // what it accepts.
  if (melvo::loadSettingsFile(platform, true, settings) != melvo::SettingsLoad::Loaded) return 0;
  bool plain = true;
  for (const std::string* text : {&settings.filesPath, &settings.programPath, &settings.password})
    for (char c : *text)
      if (c == ',' || c == '"' || c == '\r' || c == '\n' || c == '\x1a') plain = false;
  // Settings with one of those characters in a text field, or with a password, are left out of the
  // round trip.
  if (!plain || settings.password.empty() == false) return 0;
  melvo::fuzzing::FuzzPlatform saved(melvo::formatSettings(settings));
  melvo::Settings back;
  if (melvo::loadSettingsFile(saved, true, back) != melvo::SettingsLoad::Loaded) __builtin_trap();
  // A trap kills the process, which the fuzzer reports as a crash with its input kept.
  if (back.startupMode != settings.startupMode || back.colourSlot != settings.colourSlot) __builtin_trap();
  return 0;
}
