// The platform for tests: the same cell screen, a script of keys, mouse
// states and waits, a virtual clock that advances on every poll and pause,
// a record of everything audible or started, and a directory as the drive.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace melvo {

// Thrown when the program keeps waiting after the script has been used up,
// so that a test can look at the screen the program rests on. Every way of
// waiting throws it in the end (a wait without a deadline at once), so a
// script that has run out never hangs a test.
struct ScriptEnded : std::runtime_error {
  explicit ScriptEnded(const std::string& how = "waits for input")
      : std::runtime_error("script ended: the program " + how + " after the last scripted step") {}
};

// Thrown when the program keeps looking at input but never takes the next
// scripted step (a key while it reads only the mouse, say): the script
// and the screen disagree, and the test fails with this message instead
// of hanging. Not a ScriptEnded, so the tests that end on one do not
// take it for the end.
struct ScriptStuck : std::logic_error {
  explicit ScriptStuck(const std::string& step)
      : std::logic_error("script stuck: the program keeps looking at input but never takes the next scripted step, " +
                         step) {}
};

// One file service as the program called it, with the screen the terminal
// showed at that moment.
struct FileWork {
  std::string service;  // "read", "check", "write", "append", "replace", "link", "remove", "lock"
  std::string dosPath;
  ScreenBuffer presented;
  bool shows(int row, int column, const std::string& text) const {
    return presented.rowText(row, column, column + static_cast<int>(text.size()) - 1) == text;
  }
};

struct Recorded {
  enum class Kind { Beep, Tone, Pause, Child, Shell, MouseReset };
  explicit Recorded(Kind k) : kind(k) {}
  Kind kind;
  int hertz = 0;
  double seconds = 0;
  std::string program;
  std::vector<std::string> args;
  std::string secret;
};

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(const std::string& driveRoot);

  // --- the script ---------------------------------------------------------
  void key(const std::string& key);        // one key as the terminal sends it
  void type(const std::string& text);      // every byte a key
  void extended(int scanCode);             // "\0" + scan code
  void press(int row, int column, int buttons = 1);
  void move(int row, int column);          // with the buttons still held
  void release();
  void click(int row, int column, int buttons = 1);  // press and release on one cell
  // Press and release on one cell, both arriving before the program next
  // looks at the mouse (a quick click while it was busy).
  void quickClick(int row, int column, int buttons = 1);
  // Notches of the wheel (negative up, positive down), arriving together.
  void wheel(int notches);
  void wait(double seconds);               // no input before this much time passed
  bool scriptDone() const { return script_.empty(); }

  // --- what happened ------------------------------------------------------
  std::vector<Recorded> record;
  int count(Recorded::Kind kind) const;
  int beeps() const { return count(Recorded::Kind::Beep); }
  std::vector<Recorded> tones() const;
  std::vector<Recorded> children() const;
  double now() const { return now_; }
  // Every file service in call order, each with the screen presented then.
  std::vector<FileWork> fileWork;
  // The first file service whose presented screen shows `text` at row,
  // column; nullptr when none did.
  const FileWork* firstFileWorkShowing(int row, int column, const std::string& text) const;
  // Every presented screen, kept only while `keepFrames` is set.
  bool keepFrames = false;
  std::vector<ScreenBuffer> frames;
  bool everPresented(int row, int column, const std::string& text) const;

  // --- settings of the fake world ------------------------------------------
  bool colour = true;
  std::optional<std::string> handedSecret;
  // A child run calls this when set (to play the settings program, say).
  std::function<int(const std::string& program, const std::vector<std::string>& args,
                    const std::string& secret)>
      onChild;
  // A write or rename touching a DOS path for which this answers true fails.
  std::function<bool(const std::string& dosPath)> failWrite;
  // A read of a DOS path for which this answers true fails, as for a file
  // whose mode locks the reader out.
  std::function<bool(const std::string& dosPath)> failRead;
  // Idle virtual seconds after the script is spent before ScriptEnded,
  // and of looks that leave the due step untaken before ScriptStuck.
  double idleLimit = 120;

  // --- Platform ---------------------------------------------------------------
  void present() override;
  void resetMouse() override;
  void showPointer() override { pointerShown = true; }
  void hidePointer() override { pointerShown = false; }
  MouseReading mouse() override;
  // While no screen watches the mouse, the mouse steps at the head of the
  // script happen unseen whenever the program reads the keyboard, waits,
  // pauses or sounds: clicks made then are lost, as on the real platform.
  void watchMouse(bool watched) override;
  void waitForInput(double until) override;
  void beep() override;
  void tone(int hertz, double seconds) override;
  void pause(double seconds) override;
  double monotonicSeconds() override { return now_; }
  double secondsSinceMidnight() override { return 36000.0 + now_; }
  bool colourDisplay() override { return colour; }
  std::optional<std::string> readFile(const std::string& dosPath) override;
  std::optional<MappedFile> mapFile(const std::string& dosPath, MapPages pages = MapPages::AtOnce) override;
  bool canReadFile(const std::string& dosPath) override;
  bool writeFile(const std::string& dosPath, const std::string& bytes, WriteMode mode,
                 bool ownerOnly) override;
  bool replaceFile(const std::string& from, const std::string& to) override;
  int runChild(const std::string& program, const std::vector<std::string>& args,
               const std::string& secret) override;
  void runShell() override;
  std::optional<std::string> takeHandedSecret() override;
  void chain(const Exit&) override {}

  bool pointerShown = false;
  MouseState currentMouse;

 protected:
  std::string readKey() override;
  void noteFileWork(const char* service, const std::string& dosPath) override;

 private:
  struct Step {
    enum class Kind { Key, Mouse, Wait };
    Kind kind = Kind::Key;
    std::string key;
    MouseState mouse;
    double seconds = 0;
    std::optional<MouseState> press;  // a press that came before `mouse`
    int wheel = 0;
  };
  void pushMouse(const MouseState& state, std::optional<MouseState> press = std::nullopt, int wheel = 0);
  // The buttons and pointer once the script so far has happened.
  MouseState scriptedMouse() const;
  void tick();
  bool passWaits();
  bool mouseStepDue();
  void takeMouseStep();
  void passUnseenMouse();
  // Ends the test once the program has waited too long with nothing left.
  void checkIdle(const char* how);
  // A step was taken; or a look left the due step untaken, which ends the
  // test once the looks have gone on for the idle limit.
  void used();
  void missed(const char* step);

  ScreenBuffer presented_;
  std::deque<Step> script_;
  double now_ = 0;
  double waitStarted_ = -1;
  double lastUse_ = 0;
  double missedSince_ = -1;
  std::optional<MouseState> press_;
  int wheel_ = 0;
  bool mouseWatched_ = true;
};

}  // namespace melvo
