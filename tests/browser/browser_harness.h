// Runs melvo on the scripted platform over a test drive, with helpers to
// lay out catalogs and to read the screen it rests on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {

inline constexpr const char* kDefaultColourLine =
    " 0 ,  7 ,  0 ,  7 ,  7 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,  0 ,  0 ,  7 ";

// One artist block as the editor writes it. Songs are "TITLE" with album
// number 0 or {"TITLE", n}.
struct SongLine {
  std::string title;
  int album = 0;
  SongLine(const char* t) : title(t) {}
  SongLine(std::string t, int a = 0) : title(std::move(t)), album(a) {}
};
std::string block(const std::string& mainName, const std::string& secondPart,
                  const std::vector<SongLine>& songs, const std::vector<std::string>& albums);

// A help file holding every topic the browser asks for, each with one
// line naming it.
std::string browserHelpFile();

// Notes when a text first shows on the screen, with a copy of that screen.
class WatchedPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  void watchFor(const std::string& text) { watched_ = text; }
  double seenAt = -1;  // virtual time of the first present() showing it
  ScreenBuffer seenScreen;
  void present() override;

 private:
  std::string watched_;
};

class BrowserRun {
 public:
  BrowserRun();

  TestDrive drive;
  WatchedPlatform platform;
  std::optional<Exit> exit;  // how the program ended; empty when it still waits

  // Settings with the start-up mode and password given, default paths.
  void settings(int startupMode, const std::string& password = "") const;
  // A start-up without splash and wait, as after the editor.
  void skipMarker() const { drive.write("SKIPTMP.MLV", ""); }
  // An executable program in the program directory (C:\MELVO).
  void program(const std::string& name) const;

  void run(const std::vector<std::string>& args = {});

  std::string row(int r) { return platform.screen().rowText(r); }
  std::string text(int r, int from, int to) { return platform.screen().rowText(r, from, to); }
  unsigned char attr(int r, int c) { return platform.screen().at(r, c).attr; }
  // Whether any row of the screen holds the text.
  bool shows(const std::string& text);
  std::vector<int> toneHertz() const;
  // The position counter at row 24, column 66 ("Current=7    ").
  std::string counter() { return text(24, 66, 78); }
  // The list row whose text is in the highlight colours (0 when none).
  int highlightedRow();
  // The console lines written (texts joined up to each line end) and the
  // colour each began in.
  std::vector<std::string> consoleLines();
  std::vector<unsigned char> consoleColours();
};

// A catalog used by many tests: letters A, B, C (written in the order C, A, B).
//   ADAMS            no albums, two songs
//   BACH, JOHANN S.  albums "BRANDENBURG" and "SUITES", songs on both; "AIR" on both
//   BACH, C.P.E.     one album
//   CHOPIN           one album "NOCTURNES"
void writeSmallCatalog(const TestDrive& drive);

// Letter file A with `count` artists A0001, A0002, ... each with one album
// "ALBUM" and one song "SONG"; artist 3 has the second part "SECOND".
void writeLetterA(const TestDrive& drive, int count);

// The artist-list file alone with `count` artists N0001, ... (for lists
// longer than letter files hold).
void writeLongArtistList(const TestDrive& drive, int count);

// What the position counter shows for the n-th entry.
std::string counterText(int n);

// "0007": the number with four digits.
std::string fourDigits(int n);

}  // namespace melvo::testing
