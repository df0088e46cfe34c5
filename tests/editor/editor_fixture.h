// Runs the whole editor on the scripted platform over a test drive, and
// reads back what it left on the screen and on the drive.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/screen_kit.h"
#include "editor/editor.h"
#include "platform/scan_codes.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {

// Scan codes of the keys the editor knows.
using scan::kF1, scan::kF2, scan::kF3, scan::kF4, scan::kF5, scan::kHome, scan::kUp, scan::kPgUp,
      scan::kLeft, scan::kRight, scan::kEnd, scan::kDown, scan::kPgDn, scan::kIns, scan::kDel;

// The scripted platform with a hook for what the user does in the shell,
// and the screen as it stood at each pause (messages stay that long).
struct EditorPlatform : ScriptedPlatform {
  using ScriptedPlatform::ScriptedPlatform;
  std::function<void()> inShell;
  std::vector<ScreenBuffer> atPause;
  void runShell() override {
    ScriptedPlatform::runShell();
    if (inShell) inShell();
  }
  void pause(double seconds) override {
    atPause.push_back(screen());
    ScriptedPlatform::pause(seconds);
  }
};

struct EditorSession {
  TestDrive drive;
  EditorPlatform platform{drive.root()};
  std::optional<Exit> exit;  // empty when the script ran out first

  EditorSession() { platform.idleLimit = 5; }

  // Started back from the album editor: no splash, no menu, a scan.
  void fromAlbumEditor() { drive.write("RTFA.TMP", ""); }

  void run(const std::vector<std::string>& args = {}) {
    try {
      exit = runEditor(platform, args);
    } catch (const ScriptEnded&) {
      exit.reset();
    }
  }

  std::string row(int r, int from = 1, int to = 80) { return platform.screen().rowText(r, from, to); }
  unsigned char attr(int r, int c) { return platform.screen().at(r, c).attr; }
  bool screenHas(const std::string& text) {
    for (int r = 1; r <= 25; ++r)
      if (row(r).find(text) != std::string::npos) return true;
    return false;
  }

  // The console lines written (as they are printed again after the end).
  std::vector<std::string> consoleLines() {
    std::vector<std::string> lines(1);
    for (const ConsoleText& piece : platform.screen().console()) {
      if (piece.endsLine)
        lines.emplace_back();
      else
        lines.back() += piece.text;
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
  }

  // What stands on row r from column c, as long as `text`.
  std::string textAt(int r, int c, const std::string& text) {
    return row(r, c, c + static_cast<int>(text.size()) - 1);
  }
  // What stands where `text` would stand centred on row r.
  std::string centred(int r, const std::string& text) {
    int column = centreColumn(static_cast<int>(text.size()));
    return row(r, column, column + static_cast<int>(text.size()) - 1);
  }

  void key(int scan) { platform.extended(scan); }
  void type(const std::string& text) { platform.type(text); }
  void enter(const std::string& text) { platform.type(text + "\r"); }
  void esc() { platform.key("\x1b"); }

  // A program file the hand-offs can find in C:\MELVO.
  void installProgram(const std::string& name) {
    drive.write("MELVO/" + name, "#!/bin/sh\n");
    std::filesystem::permissions(drive.root() + "/MELVO/" + name, std::filesystem::perms::owner_all);
  }

  int pauses() const { return platform.count(Recorded::Kind::Pause); }
  // A row of the screen at the n-th pause.
  std::string pausedRow(size_t n, int r, int from = 1, int to = 80) const {
    return n < platform.atPause.size() ? platform.atPause[n].rowText(r, from, to) : "<no pause>";
  }

  // KATLOG.HLP with one line under each topic the editor asks for.
  void writeHelp() {
    std::vector<std::string> lines;
    for (const char* topic : {"ARTIST LIST", "RENAME ARTIST", "SONG LIST", "ALBUM EDIT", "ALBUM EDIT PROMPT",
                              "ALBUM ADD/RENAME"}) {
      lines.push_back(std::string("**") + topic + "**");
      lines.push_back(std::string("About ") + topic + ".");
    }
    drive.write("MELVO/KATLOG.HLP", crlf(lines));
  }
};

struct EditorTest : EditorSession, ::testing::Test {};

inline const unsigned char kHighlight = makeAttribute(0, 7);
inline std::string shade(int n) { return std::string(n, '\xB0'); }

// SONGS: ALPHA on ONE, BETA on TWO, GAMMA on THREE.
inline const std::string kThreeAlbums = crlf({"SONGS, ", "ALPHA,  0", "BETA,  1", "GAMMA,  2", "**AL%**", "ONE",
                                              "TWO", "THREE", ""});

// A letter file of `count` artists LNN (two digits), each with one song.
inline std::string numberedArtists(char letter, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    std::string name = std::string(1, letter) + (i < 10 ? "0" : "") + std::to_string(i);
    text += crlf({name + ", ", "SONG,  0", "**AL%**", "ALBUM", ""});
  }
  return text;
}

// Text with every CP437 byte above 127 as it stands in the buffer.
inline std::string bytes(std::initializer_list<int> codes) {
  std::string text;
  for (int c : codes) text += static_cast<char>(c);
  return text;
}

}  // namespace melvo::testing
