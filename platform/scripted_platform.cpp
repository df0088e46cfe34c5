/*
 * Plays a script of keys, mouse steps and waits to a program, on a clock that moves only when the
 * program polls, waits, pauses or sounds a tone. Steps leave script_ from the front: readKey takes
 * keys, mouse takes mouse steps, and passWaits holds both back until a scripted wait is over.
 * Taking a step calls used, which restarts the idle and the stuck count; checkIdle and missed
 * throw once theirs passes idleLimit. Hooks can make file calls fail before they reach Platform,
 * and sounds and child runs go to record.
 */
#include "platform/scripted_platform.h"

#include <algorithm>

namespace melvo {
namespace {
// Virtual seconds per look at the keyboard or mouse: with an idleLimit of 120, a program that only
// polls gets about 120000 looks before ScriptEnded.
constexpr double kPollStep = 0.001;
}

ScriptedPlatform::ScriptedPlatform(const std::string& driveRoot) { setDriveRoot(driveRoot); }

void ScriptedPlatform::key(const std::string& key) {
  Step step;
  step.key = key;
  script_.push_back(step);
}

void ScriptedPlatform::type(const std::string& text) {
  for (char c : text) key(std::string(1, c));
}

void ScriptedPlatform::extended(int scanCode) {
  // The zero byte needs the count constructor, as a literal would end at it and give an empty
  // string. Scan code 80 becomes the two bytes 0 and 80.
  key(std::string(1, '\0') + static_cast<char>(scanCode));
}

void ScriptedPlatform::pushMouse(const MouseState& state, std::optional<MouseState> press, int wheel) {
  Step step;
  step.kind = Step::Kind::Mouse;
  step.mouse = state;
  step.press = press;
  step.wheel = wheel;
  script_.push_back(step);
}

MouseState ScriptedPlatform::scriptedMouse() const {
  // The newest queued mouse step wins, so move and release build on what the script will have done
  // by then, not on the state the program sees now.
  for (auto it = script_.rbegin(); it != script_.rend(); ++it)
    if (it->kind == Step::Kind::Mouse) return it->mouse;
  return currentMouse;
}

void ScriptedPlatform::press(int row, int column, int buttons) {
  // Cells become virtual pixels: row 3, column 10 gives x = 72 and y = 16.
  pushMouse(MouseState{buttons, 8 * (column - 1), 8 * (row - 1)});
}

void ScriptedPlatform::move(int row, int column) { press(row, column, scriptedMouse().buttons); }

void ScriptedPlatform::release() {
  MouseState state = scriptedMouse();
  state.buttons = 0;
  pushMouse(state);
}

void ScriptedPlatform::click(int row, int column, int buttons) {
  press(row, column, buttons);
  release();
}

void ScriptedPlatform::quickClick(int row, int column, int buttons) {
  MouseState at{buttons, 8 * (column - 1), 8 * (row - 1)};
  // One step carries both halves: the press travels in `press` while the state already has no
  // button down, so a single look reports the whole click.
  pushMouse(MouseState{0, at.x, at.y}, at);
}

void ScriptedPlatform::wheel(int notches) { pushMouse(scriptedMouse(), std::nullopt, notches); }

void ScriptedPlatform::wait(double seconds) {
  Step step;
  step.kind = Step::Kind::Wait;
  step.seconds = seconds;
  script_.push_back(step);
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

void ScriptedPlatform::checkIdle(const char* how) {
  // Idle time counts only once the script is empty, so a long scripted wait cannot end the test
  // here.
  if (script_.empty() && now_ - lastUse_ > idleLimit) throw ScriptEnded(how);
}

void ScriptedPlatform::used() {
  lastUse_ = now_;
  missedSince_ = -1;
}

// A look that found the next step due but not of the kind it reads.
void ScriptedPlatform::missed(const char* step) {
  // The count starts at the first vain look and runs until used sets it back to -1; -1 stands for
  // "not running" because 0 is a valid time.
  if (missedSince_ < 0) missedSince_ = now_;
  if (now_ - missedSince_ > idleLimit) throw ScriptStuck(step);
}

void ScriptedPlatform::tick() {
  now_ += kPollStep;
  checkIdle("keeps polling");
}

// Consumes a wait at the head of the script once its time has passed.
bool ScriptedPlatform::passWaits() {
  while (!script_.empty() && script_.front().kind == Step::Kind::Wait) {
    // A wait starts when the program first looks and finds it at the head, not when the step
    // before it was taken. Two waits in a row therefore add up.
    if (waitStarted_ < 0) waitStarted_ = now_;
    if (now_ - waitStarted_ < script_.front().seconds) return false;
    script_.pop_front();
    waitStarted_ = -1;
    used();
  }
  return true;
}

std::string ScriptedPlatform::readKey() {
  tick();
  // Unwatched mouse steps go first, or a key behind them would never come to the head and the look
  // would count as missed.
  passUnseenMouse();
  if (!passWaits() || script_.empty()) return "";
  if (script_.front().kind != Step::Kind::Key) {
    missed("a mouse step");
    return "";
  }
  std::string key = script_.front().key;
  script_.pop_front();
  used();
  return key;
}

bool ScriptedPlatform::mouseStepDue() {
  return passWaits() && !script_.empty() && script_.front().kind == Step::Kind::Mouse;
}

// The mouse step at the head happens: the buttons and pointer change, and
// a press is kept until the next look, as the real platform keeps it.
void ScriptedPlatform::takeMouseStep() {
  Step step = script_.front();
  script_.pop_front();
  std::optional<MouseState> press = step.press;
  // Only a button that was up counts as a press: going from buttons 1 to 3 leaves bit 2, while a
  // move with button 1 held leaves 0.
  if (!press && (step.mouse.buttons & ~currentMouse.buttons) != 0) press = step.mouse;
  // The first press since the last look stays; a later one does not replace it.
  if (!press_) press_ = press;
  currentMouse = step.mouse;
  wheel_ += step.wheel;
  used();
}

MouseReading ScriptedPlatform::mouse() {
  tick();
  if (mouseStepDue())
    takeMouseStep();
  else if (!script_.empty() && script_.front().kind == Step::Kind::Key)
    missed("a key");
  MouseReading reading{currentMouse, press_, wheel_};
  press_.reset();
  wheel_ = 0;
  return reading;
}

void ScriptedPlatform::passUnseenMouse() {
  if (mouseWatched_) return;
  // Only what is due: a scripted wait still holds back what follows it.
  while (!script_.empty() && script_.front().kind == Step::Kind::Mouse) takeMouseStep();
  press_.reset();
  wheel_ = 0;
}

void ScriptedPlatform::watchMouse(bool watched) {
  // Set before the call below: when watching starts, the due mouse steps stay for the new screen,
  // and when it stops they are used up unseen.
  mouseWatched_ = watched;
  passUnseenMouse();
  // The first look sees a button that is still held, even when the step
  // that lets it go comes with that look.
  press_.reset();
  if (watched && currentMouse.buttons != 0) press_ = currentMouse;
  wheel_ = 0;
}

void ScriptedPlatform::waitForInput(double until) {
  passUnseenMouse();
  if (passWaits()) {
    if (!script_.empty()) return;  // a key or a mouse step is there
    // With the script empty, nothing could end a wait without a deadline, so it throws at once.
    // With a deadline the clock jumps there, and repeated waits add up until checkIdle throws.
    if (until >= kNoDeadline) throw ScriptEnded("waits for input");
    now_ = std::max(now_, until);
    checkIdle("waits for input");
    return;
  }
  // A scripted wait: time runs on to its end or the deadline.
  double due = waitStarted_ + script_.front().seconds;
  // passWaits has failed, so the head is a wait already started. For one begun at 10 and lasting 5
  // seconds, a deadline of 12 moves the clock to 12, and no deadline moves it to 15.
  now_ = std::max(now_, std::min(due, until));
}

// --- the presented screen at file work ----------------------------------------

void ScriptedPlatform::present() {
  if (!screen_.dirty) return;
  presented_ = screen_;
  screen_.dirty = false;
  if (keepFrames) frames.push_back(presented_);
}

void ScriptedPlatform::noteFileWork(const char* service, const std::string& dosPath) {
  // Takes presented_, not screen_: text drawn but not yet presented does not count as shown.
  fileWork.push_back(FileWork{service, dosPath, presented_});
}

// Finds nothing unless keepFrames was set before the screens in question were presented.
bool ScriptedPlatform::everPresented(int row, int column, const std::string& text) const {
  for (const ScreenBuffer& frame : frames)
    if (frame.rowText(row, column, column + static_cast<int>(text.size()) - 1) == text) return true;
  return false;
}

const FileWork* ScriptedPlatform::firstFileWorkShowing(int row, int column, const std::string& text) const {
  for (const FileWork& work : fileWork)
    if (work.shows(row, column, text)) return &work;
  return nullptr;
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
  passUnseenMouse();
  now_ += seconds;
}

void ScriptedPlatform::pause(double seconds) {
  present();
  Recorded r{Recorded::Kind::Pause};
  r.seconds = seconds;
  record.push_back(r);
  now_ += seconds;
}

std::optional<std::string> ScriptedPlatform::readFile(const std::string& dosPath) {
  if (failRead && failRead(dosPath)) return std::nullopt;
  return Platform::readFile(dosPath);
}

std::optional<MappedFile> ScriptedPlatform::mapFile(const std::string& dosPath, MapPages pages) {
  if (failRead && failRead(dosPath)) return std::nullopt;
  return Platform::mapFile(dosPath, pages);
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
  // Either end of the rename can make it fail.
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
  // The child had the terminal, so the next present must show the screen even if no cell has
  // changed.
  screen_.dirty = true;
  // Without a hook the child counts as ended with status 0.
  return onChild ? onChild(program, args, secret) : 0;
}

void ScriptedPlatform::runShell() { record.push_back(Recorded{Recorded::Kind::Shell}); }

std::optional<std::string> ScriptedPlatform::takeHandedSecret() {
  std::optional<std::string> secret = handedSecret;
  handedSecret.reset();
  return secret;
}

}  // namespace melvo
