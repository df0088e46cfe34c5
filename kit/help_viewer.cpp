/*
 * Reads a help file and shows either one topic in a window or a lettered index of all listed
 * topics. A line of the form **name** opens a topic, and the next line starting with two asterisks
 * closes it. The index takes its names from the same markers, so a chosen name leads back to its
 * marker by exact comparison. The file is read anew for each index and each topic, and nothing is
 * kept between calls.
 */
#include "kit/help_viewer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "kit/box_text.h"
#include "catalog/field_reader.h"
#include "kit/notice.h"

namespace melvo {
namespace {

// Room the window and the index have.
constexpr size_t kTextWidth = 76;
// With all 21 lines, rows 3 to 23 hold text, the prompt bar is on row 24 and the bottom edge on
// row 25.
constexpr int kMostShownLines = 21;
constexpr size_t kHeaderTopicWidth = 66;
constexpr size_t kIndexNameWidth = 35;
constexpr int kIndexListed = 21;
constexpr int kIndexZones = 20;
constexpr size_t kIndexNamesRead = 201;

std::optional<std::string> readHelpFile(Kit& kit, HelpFile file) {
  const char* name = file == HelpFile::Melvo ? "\\melvo.hlp" : "\\katlog.hlp";
  return kit.platform.readFile(kit.settings.programPath + name);
}

bool startsWithMarker(const std::string& line) { return line.size() >= 2 && line.compare(0, 2, "**") == 0; }

bool isIndexMarker(const std::string& line) {
  // Five characters is the shortest marker with a name, such as **A**; four asterisks alone would
  // leave an empty name.
  return line.size() >= 5 && startsWithMarker(line) && line.compare(line.size() - 2, 2, "**") == 0;
}

// The topic's shown lines: non-empty lines after the marker up to the next
// line starting with "**"; nothing when the marker is missing or last.
std::optional<std::vector<std::string>> topicLines(const std::string& fileText, const std::string& topic) {
  FieldReader reader(fileText);
  std::string marker = "**" + topic + "**";
  for (;;) {
    std::optional<std::string> line = reader.readLine();
    if (!line) return std::nullopt;
    // The whole line must match, including case and any trailing blanks.
    if (*line == marker) break;
  }
  // A marker at the very end counts as no topic, while one followed directly by another marker
  // gives an empty list and so an empty window.
  if (reader.atEnd()) return std::nullopt;
  std::vector<std::string> lines;
  while (std::optional<std::string> line = reader.readLine()) {
    if (startsWithMarker(*line)) break;
    if (!line->empty()) lines.push_back(*line);
  }
  return lines;
}

// Returns the row of its "press any key" line.
int drawTopicWindow(Kit& kit, const std::string& topic, const std::vector<std::string>& lines) {
  const std::string side = chars(glyph::kVertical);

  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putChars(2, 3, ' ', kTextWidth);
  // The lead-in takes 9 characters and the closing blank 1, so a topic cut to 66 fills exactly the
  // 76 columns of the bar.
  std::string header = " Help on " + topic.substr(0, kHeaderTopicWidth) + " ";
  kit.putText(2, centreColumn(static_cast<int>(header.size())), header);

  kit.slots(kSlotHelpText, kSlotHelpBack);
  kit.putText(1, 2, boxRow(glyph::kTopLeft, glyph::kHorizontal, kTextWidth, glyph::kTopRight));
  kit.putText(2, 2, side);
  kit.putText(2, 79, side);

  int row = 3;
  for (const std::string& line : lines) {
    // Further lines are dropped, as the window does not scroll; each shown line is cut or padded
    // to 76 characters so that it covers the screen beneath.
    if (row - 3 >= kMostShownLines) break;
    kit.putText(row, 2, side + fitTo(line, kTextWidth) + side);
    ++row;
  }

  kit.putText(row, 2, side);
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putChars(row, 3, ' ', kTextWidth);
  kit.slots(kSlotHelpText, kSlotHelpBack);
  kit.putText(row, 79, side);
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putText(row, 25, "<<Press any key to continue>>");

  kit.slots(kSlotHelpText, kSlotHelpBack);
  kit.putText(row + 1, 2, boxRow(glyph::kBottomLeft, glyph::kHorizontal, kTextWidth, glyph::kBottomRight));

  // A window reaching the last screen row has no room for a shadow below it.
  if (row + 1 < kRows) kit.drawShadow(1, 2, row + 1, 79);
  return row;
}

std::vector<std::string> indexNames(const std::string& fileText) {
  std::vector<std::string> names;
  FieldReader reader(fileText);
  while (std::optional<std::string> line = reader.readLine()) {
    // The limit applies in file order, before sorting, so markers beyond the first 201 names never
    // reach the index.
    if (names.size() >= kIndexNamesRead) break;
    if (isIndexMarker(*line)) names.push_back(line->substr(2, line->size() - 4));
  }
  // Sorting compares character codes, so capitals come before small letters.
  std::sort(names.begin(), names.end());
  return names;
}

// Draws the index; returns how many topics it lists.
int drawIndex(Kit& kit, const std::vector<std::string>& names) {
  const std::string side = chars(glyph::kDVertical);
  kit.hidePointer();
  kit.desktop(1);
  kit.slots(kSlotMenuText, kSlotMenuBack);
  kit.putText(3, 20, boxRow(glyph::kDTopLeft, glyph::kDHorizontal, 39, glyph::kDTopRight));
  kit.putText(4, 20, side + "   Select help topic    (ESC-cancel)   " + side);
  kit.putText(5, 20, boxRow(glyph::kJoinLeft, glyph::kHorizontal, 39, glyph::kJoinRight));
  // At most 21 entries, which gives the letters A to U.
  int listed = std::min(static_cast<int>(names.size()), kIndexListed);
  for (int k = 0; k < listed; ++k) {
    // Side, blank, letter, point and blank take 5 characters; with a name of up to 35 that makes
    // 40, and the closing side makes 41.
    std::string entry = side + " " + static_cast<char>('A' + k) + ". " + names[k].substr(0, kIndexNameWidth);
    kit.putText(6 + k, 20, fitTo(entry, 40) + side);
  }
  int bottom = 6 + listed;
  kit.putText(bottom, 20, boxRow(glyph::kDBottomLeft, glyph::kDHorizontal, 39, glyph::kDBottomRight));
  kit.drawPatternShadow(3, 20, bottom, 60);

  kit.clearZones();
  kit.setZonePixels(0, 360, 24, 447, 31, code::kEscape);
  // Zone 0 is the cancel text, and entries take zones 1 to 20; a 21st entry, U, is chosen by its
  // key. Entry k stands on text row 6 + k, whose pixels start at 8 * (k + 5): entry A covers 40 to
  // 47.
  for (int k = 0; k < std::min(listed, kIndexZones); ++k)
    kit.setZonePixels(k + 1, 152, 8 * (k + 5), 479, 8 * (k + 5) + 7, 'A' + k);
  return listed;
}

}  // namespace

void showHelpTopic(Kit& kit, HelpFile file, const std::string& topic) {
  kit.hidePointer();
  if (topic.empty()) {
    kit.beep();
    return;
  }
  std::optional<std::string> text = readHelpFile(kit, file);
  // An unreadable file and an unknown topic end alike, with a beep and nothing drawn.
  std::optional<std::vector<std::string>> lines = text ? topicLines(*text, topic) : std::nullopt;
  if (!lines) {
    kit.beep();
    return;
  }
  int promptRow = drawTopicWindow(kit, topic, *lines);
  // The prompt row varies with the number of lines, so the click area is worked out from it: row
  // 24 gives pixel rows 184 to 191.
  waitAnyInput(kit, {0, 8 * (promptRow - 1), 640, 8 * promptRow - 1}, code::kEscape);
}

void chooseHelpTopic(Kit& kit, HelpFile file) {
  // Each round draws the index again, because the topic window was drawn over it.
  for (;;) {
    std::optional<std::string> text = readHelpFile(kit, file);
    if (!text) {
      kit.beep();
      return;
    }
    std::vector<std::string> names = indexNames(*text);
    int listed = drawIndex(kit, names);
    int chosen = -1;
    while (chosen < 0) {
      int input = kit.waitInput();
      if (input == code::kEscape) return;
      if (input >= 'a' && input <= 'z') input -= 'a' - 'A';
      // Clicks arrive as the same letters as keys. Letters beyond the listed entries are passed
      // over, and with an empty index Escape alone leaves.
      if (input >= 'A' && input < 'A' + listed) chosen = input - 'A';
    }
    showHelpTopic(kit, file, names[chosen]);
  }
}

}  // namespace melvo
