/*
 * Walks an artist block line by line and notes the lines whose form would mislead the programs'
 * readers. The album marker splits the walk: before it a line must be a title, a comma and a
 * number, after it a title without a comma. A line gets at most one fault, and the walk ends at
 * the first empty line.
 */
#include "catalog_tool/block_line_faults.h"

#include "catalog/block_body.h"
#include "catalog/line_ends.h"
#include "catalog/text_rules.h"

namespace melvo {
namespace {

// As the field reader starts a field.
std::string_view fieldStart(std::string_view line) {
  size_t first = line.find_first_not_of(" \t");
  // substr throws when given npos, so a line of blanks only is answered here.
  return first == std::string_view::npos ? std::string_view{} : line.substr(first);
}

bool isNumber(std::string_view text) {
  // One sign may lead, but digits must follow: "+12" passes, "-" and "1 2" do not. The size of the
  // number is not tested.
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

constexpr const char* kQuoted = "a title in double quotes: the programs read it up to the next double quote";

}  // namespace

std::vector<LineFault> blockLineFaults(std::string_view body) {
  std::vector<LineFault> songFaults;
  std::vector<LineFault> faults;
  bool marker = false;
  int line = 0;
  TextLine whole;
  for (size_t pos = 0; nextLine(body, pos, body.size(), whole);) {
    std::string_view text = whole.text;
    ++line;
    if (text.empty()) break;  // the end line
    std::string_view field = fieldStart(text);
    // Only the first marker switches over; a later one is tested as an album line.
    if (!marker && readsAsMarker(text)) {
      marker = true;
      continue;
    }
    std::vector<LineFault>& into = marker ? faults : songFaults;
    if (!field.empty() && field[0] == '"') {
      into.push_back({line, kQuoted});
      continue;
    }
    if (marker) {
      if (text.find(',') != std::string_view::npos)
        faults.push_back({line, "an album title holds a comma: the programs read it as two albums"});
      continue;
    }
    // The last comma parts title and number, so "A, B,3" gives the title "A, B", whose own comma
    // is then the fault.
    size_t comma = text.rfind(',');
    if (comma == std::string_view::npos) {
      songFaults.push_back({line, "a song line without an album number: the programs read the lines after it out of step"});
    } else if (text.substr(0, comma).find(',') != std::string_view::npos) {
      songFaults.push_back({line, "a song title holds a comma: the programs read the lines after it out of step"});
    } else if (std::string_view number = withoutEndBlanks(text.substr(comma + 1)); !isNumber(number)) {
      songFaults.push_back({line, number.empty() ? "a song line without an album number: the programs read it as album 0"
                                                 : "the album number " + std::string(number) + " is not a number"});
    }
  }
  // Without the marker every album line looks like a song line without a
  // number: the marker is the one cause.
  if (!marker) return {LineFault{0, "no **AL%** line: the programs read the block's albums as songs"}};
  // Songs stand before the marker and albums after it, so appending keeps line order.
  songFaults.insert(songFaults.end(), faults.begin(), faults.end());
  return songFaults;
}

}  // namespace melvo
