#include <sys/resource.h>

#include <csignal>

#include "platform/scan_codes.h"
#include "tweakr_fixture.h"

namespace melvo::testing {
namespace {

class SaveFailureTest : public TweakrTest {
 protected:
  // The next `count` writes of the settings file fail.
  void failWrites(int count) {
    failuresLeft = count;
    platform.failWrite = [this](const std::string& path) {
      if (path != "\\custom.mlv" || failuresLeft == 0) return false;
      --failuresLeft;
      return true;
    };
  }
  int failuresLeft = 0;
  const std::string message = " I can't write \\CUSTOM.MLV, the change was not saved! ";
};

TEST_F(SaveFailureTest, AFailedSaveIsReportedAndTheChangeNotMade) {
  failWrites(1);
  platform.key("1");
  platform.key("3");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(row(12, 12, 67), dos("│") + message + dos("│"));
  EXPECT_EQ(row(11, 12, 67), dos("┌──────────────────────────────────────────────────────┐"));
  EXPECT_EQ(row(13, 12, 67), dos("└──────────────────────────────────────────────────────┘"));
  EXPECT_EQ(attr(12, 20), makeAttribute(0, 7));
  EXPECT_EQ(attr(14, 14), makeAttribute(0, 0));  // its shadow
  EXPECT_EQ(attr(12, 69), makeAttribute(0, 0));
  EXPECT_EQ(attr(11, 69), makeAttribute(7, 0));  // the desktop: the shadow starts a row down
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

TEST_F(SaveFailureTest, AfterTheMessageTheOldSettingsStand) {
  failWrites(1);
  platform.key("1");
  platform.key("3");     // start-up mode 2: the save fails
  platform.key(" ");     // takes the message away
  platform.key("2");
  platform.type("pw\ry");  // this save works
  platform.key("\x1b");
  ASSERT_TRUE(run().has_value());
  EXPECT_EQ(settingsFile(), settingsBytes("PW", " 0 "));  // the mode stayed 0
  EXPECT_EQ(platform.beeps(), 1);
}

TEST_F(SaveFailureTest, AClickAlsoTakesTheMessageAway) {
  failWrites(1);
  platform.key("2");
  platform.type("pw\ry");
  platform.click(3, 3);
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));

  // The old password still lets the program in, the new one does not.
  ScriptedPlatform p(drive.root());
  p.handedSecret = "PW";
  EXPECT_EQ(runSettingsProgram(p, {}).status, 1);
}

TEST_F(SaveFailureTest, PathChangeThatCannotBeSavedKeepsTheOldPath) {
  drive.write("NEW/DFE", "");
  failWrites(1);
  platform.key("4");
  platform.type("\\new\ry");
  platform.key("\r");
  platform.key("4");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(row(20, 20, 59), dos("│ Files path=   C:\\CATALOG             │"));
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));
}

TEST_F(SaveFailureTest, F3ThatCannotSaveStaysInTheEditor) {
  failWrites(1);
  platform.key("5");
  platform.click(6, 40);  // Text: Gray
  platform.extended(scan::kF3);
  platform.key("\r");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(row(2, 4, 7), "Item");
  EXPECT_EQ(row(6, 36, 48), "Gray         ");  // the working colours are still there
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 "));

  // F3 again once the file can be written.
  ScriptedPlatform p(drive.root());
  int left = 1;
  p.failWrite = [&left](const std::string&) { return left-- > 0; };
  p.key("5");
  p.click(6, 40);
  p.extended(scan::kF3);
  p.key("\r");
  p.extended(scan::kF3);
  p.key("\x1b");
  ASSERT_EQ(runSettingsProgram(p, {}).status, 0);
  EXPECT_EQ(settingsFile(), settingsBytes("", " 0 ",
                                          " 0 ,  7 ,  0 ,  7 ,  8 ,  0 ,  0 ,  0 ,  7 ,  7 ,  0 ,  15 ,  0 ,  7 ,"
                                          "  0 ,  0 ,  7 "));
}

TEST_F(SaveFailureTest, F3ThatCannotSaveLeavesTheSlotsAsTheyWere) {
  failWrites(1);
  platform.key("5");
  platform.extended(scan::kDown);  // Main Background White to Lt. Cyan
  platform.extended(scan::kRight);
  for (int i = 0; i < 4; ++i) platform.extended(scan::kUp);
  platform.extended(scan::kF3);
  platform.key("\r");
  platform.key("\x1b");
  EXPECT_FALSE(run().has_value());
  EXPECT_EQ(attr(1, 1), makeAttribute(7, 0));  // the menu's desktop in the old colour
  EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
}

// Files this process writes may grow to `bytes` and no further, as on a
// disk that fills up; the old limit is back at the end of the scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

TEST_F(TweakrTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
  const std::string old = settingsBytes("OLD", " 1 ");
  drive.write("CUSTOM.MLV", old);
  platform.handedSecret = "OLD";
  platform.key("2");
  platform.type("new\ry");
  platform.key(" ");  // takes the message away
  {
    FileSizeLimit full(40);
    EXPECT_FALSE(run().has_value());
  }
  EXPECT_EQ(platform.beeps(), 1);
  EXPECT_EQ(row(4, 29, 50), dos("│Change what setting?│"));
  EXPECT_EQ(settingsFile(), old);
  EXPECT_EQ(drive.list(""), (std::vector<std::string>{"CATALOG", "CUSTOM.MLV", "MELVO"}));
}

}  // namespace
}  // namespace melvo::testing
