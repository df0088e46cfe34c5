#include "platform/scripted_platform.h"

namespace melvo {
namespace {
constexpr double kPollStep = 0.001;
}

ScriptedPlatform::ScriptedPlatform(const std::string& driveRoot) { setDriveRoot(driveRoot); }

void ScriptedPlatform::key(const std::string& key) {
  script_.push_back(Step{Step::Kind::Key, key, {}, 0});
}

void ScriptedPlatform::type(const std::string& text) {
  for (char c : text) key(std::string(1, c));
}

void ScriptedPlatform::extended(int scanCode) {
  key(std::string(1, '\0') + static_cast<char>(scanCode));
}

void ScriptedPlatform::press(int row, int column, int buttons) {
  script_.push_back(Step{Step::Kind::Mouse, "", MouseState{buttons, 8 * (column - 1), 8 * (row - 1)}, 0});
}

void ScriptedPlatform::move(int row, int column) {
  int buttons = script_.empty() || script_.back().kind != Step::Kind::Mouse
                    ? currentMouse.buttons
                    : script_.back().mouse.buttons;
  press(row, column, buttons);
}

void ScriptedPlatform::release() {
  MouseState state = currentMouse;
  for (auto it = script_.rbegin(); it != script_.rend(); ++it) {
    if (it->kind == Step::Kind::Mouse) {
      state = it->mouse;
      break;
    }
  }
  state.buttons = 0;
  script_.push_back(Step{Step::Kind::Mouse, "", state, 0});
}

void ScriptedPlatform::click(int row, int column, int buttons) {
  press(row, column, buttons);
  release();
}

void ScriptedPlatform::wait(double seconds) {
  script_.push_back(Step{Step::Kind::Wait, "", {}, seconds});
}

int ScriptedPlatform::count(Recorded::Kind kind) const {
  int n = 0;
  for (const Recorded& r : record)
    if (r.kind == kind) ++n;
  return n;
}

std::vector<Recorded> ScriptedPlatform::tones() const {
  std::vector<Recorded> found;
  for (const Recorded& r : record)
    if (r.kind == Recorded::Kind::Tone) found.push_back(r);
  return found;
}

std::vector<Recorded> ScriptedPlatform::children() const {
  std::vector<Recorded> found;
  for (const Recorded& r : record)
    if (r.kind == Recorded::Kind::Child) found.push_back(r);
  return found;
}

void ScriptedPlatform::tick() {
  now_ += kPollStep;
  if (script_.empty() && now_ - lastUse_ > idleLimit) throw ScriptEnded();
}

// Consumes a wait at the head of the script once its time has passed.
bool ScriptedPlatform::passWaits() {
  while (!script_.empty() && script_.front().kind == Step::Kind::Wait) {
    if (waitStarted_ < 0) waitStarted_ = now_;
    if (now_ - waitStarted_ < script_.front().seconds) return false;
    script_.pop_front();
    waitStarted_ = -1;
    lastUse_ = now_;
  }
  return true;
}

std::string ScriptedPlatform::readKey() {
  tick();
  if (!passWaits() || script_.empty() || script_.front().kind != Step::Kind::Key) return "";
  std::string key = script_.front().key;
  script_.pop_front();
  lastUse_ = now_;
  return key;
}

MouseState ScriptedPlatform::mouse() {
  tick();
  if (passWaits() && !script_.empty() && script_.front().kind == Step::Kind::Mouse) {
    currentMouse = script_.front().mouse;
    script_.pop_front();
    lastUse_ = now_;
  } else if (!script_.empty() && script_.front().kind == Step::Kind::Key && currentMouse.buttons != 0 &&
             now_ - lastUse_ > idleLimit) {
    // A program waiting for a release that the script never gives.
    throw ScriptEnded();
  }
  return currentMouse;
}

void ScriptedPlatform::resetMouse() {
  pointerShown = false;
  record.push_back(Recorded{Recorded::Kind::MouseReset});
}

void ScriptedPlatform::beep() { record.push_back(Recorded{Recorded::Kind::Beep}); }

void ScriptedPlatform::tone(int hertz, double seconds) {
  Recorded r{Recorded::Kind::Tone};
  r.hertz = hertz;
  r.seconds = seconds;
  record.push_back(r);
  now_ += seconds;
}

void ScriptedPlatform::pause(double seconds) {
  Recorded r{Recorded::Kind::Pause};
  r.seconds = seconds;
  record.push_back(r);
  now_ += seconds;
}

std::optional<std::string> ScriptedPlatform::readFile(const std::string& dosPath) {
  if (failRead && failRead(dosPath)) return std::nullopt;
  return Platform::readFile(dosPath);
}

bool ScriptedPlatform::canReadFile(const std::string& dosPath) {
  if (failRead && failRead(dosPath)) return false;
  return Platform::canReadFile(dosPath);
}

bool ScriptedPlatform::writeFile(const std::string& dosPath, const std::string& bytes, WriteMode mode,
                                 bool ownerOnly) {
  if (failWrite && failWrite(dosPath)) return false;
  return Platform::writeFile(dosPath, bytes, mode, ownerOnly);
}

bool ScriptedPlatform::replaceFile(const std::string& from, const std::string& to) {
  if (failWrite && (failWrite(from) || failWrite(to))) return false;
  return Platform::replaceFile(from, to);
}

int ScriptedPlatform::runChild(const std::string& program, const std::vector<std::string>& args,
                               const std::string& secret) {
  Recorded r{Recorded::Kind::Child};
  r.program = program;
  r.args = args;
  r.secret = secret;
  record.push_back(r);
  screen_.dirty = true;
  return onChild ? onChild(program, args, secret) : 0;
}

void ScriptedPlatform::runShell() { record.push_back(Recorded{Recorded::Kind::Shell}); }

std::optional<std::string> ScriptedPlatform::takeHandedSecret() {
  std::optional<std::string> secret = handedSecret;
  handedSecret.reset();
  return secret;
}

}  // namespace melvo
