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
// so that a test can look at the screen the program rests on.
struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("script ended") {}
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
  void key(const std::string& key);        // one key as pollKey gives it
  void type(const std::string& text);      // every byte a key
  void extended(int scanCode);             // "\0" + scan code
  void press(int row, int column, int buttons = 1);
  void move(int row, int column);          // with the buttons still held
  void release();
  void click(int row, int column, int buttons = 1);  // press and release on one cell
  void wait(double seconds);               // no input before this much time passed
  bool scriptDone() const { return script_.empty(); }

  // --- what happened ------------------------------------------------------
  std::vector<Recorded> record;
  int count(Recorded::Kind kind) const;
  int beeps() const { return count(Recorded::Kind::Beep); }
  std::vector<Recorded> tones() const;
  std::vector<Recorded> children() const;
  double now() const { return now_; }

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
  // Idle virtual seconds after the script is spent before ScriptEnded.
  double idleLimit = 120;

  // --- Platform ---------------------------------------------------------------
  void present() override {}
  void resetMouse() override;
  void showPointer() override { pointerShown = true; }
  void hidePointer() override { pointerShown = false; }
  MouseState mouse() override;
  void beep() override;
  void tone(int hertz, double seconds) override;
  void pause(double seconds) override;
  double monotonicSeconds() override { return now_; }
  double secondsSinceMidnight() override { return 36000.0 + now_; }
  bool colourDisplay() override { return colour; }
  std::optional<std::string> readFile(const std::string& dosPath) override;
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

 private:
  struct Step {
    enum class Kind { Key, Mouse, Wait } kind;
    std::string key;
    MouseState mouse;
    double seconds = 0;
  };
  void tick();
  bool passWaits();

  std::deque<Step> script_;
  double now_ = 0;
  double waitStarted_ = -1;
  double lastUse_ = 0;
};

}  // namespace melvo
