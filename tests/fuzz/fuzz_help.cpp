// The help window and the topic index on a help file of any bytes, with a
// few keys chosen by the input.
#include <cstddef>
#include <cstdint>

#include "kit/help_viewer.h"
#include "fuzz_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  melvo::fuzzing::FuzzPlatform platform(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
  melvo::Kit kit(platform, melvo::ButtonRule::Exact);
  std::string topic;
  for (size_t i = 2; i < size && platform.data[i - 2] != '\n' && topic.size() < 40; ++i)
    topic += static_cast<char>(data[i]);
  if (topic.size() > 4 && topic.compare(0, 2, "**") == 0) topic = topic.substr(2, topic.size() - 4);
  try {
    platform.key(" ");
    melvo::showHelpTopic(kit, melvo::HelpFile::Melvo, topic);
    platform.key(std::string(1, static_cast<char>('A' + data[0] % 22)));
    platform.key(" ");
    platform.click(6 + data[1] % 20, 30);
    platform.key(" ");
    platform.key("\x1b");
    melvo::chooseHelpTopic(kit, melvo::HelpFile::Katlog);
  } catch (const melvo::ScriptEnded&) {
  }
  return 0;
}
