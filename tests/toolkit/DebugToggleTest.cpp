/*
 * Checks a debug panel that opens only after quick taps and a password, then a few values of the
 * SHA-256 and version helpers. The fixture wires the panel up while it is off and switches it on
 * last. TapAfter moves time on and then taps, and Submit types a password and sends it. A test
 * therefore walks from the hidden control through the tap count to the password entry, and from
 * there to the unlocked state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Sha256.h"
#include "support/QuietLog.h"
#include "toolkit/core/VersionData.h"
#include "toolkit/core/VersionUtils.h"
#include "toolkit/ui/UIDebugToggle.h"

using Kesta::Toolkit::UI::UIDebugToggle;

namespace {

class DebugToggleTest : public ::testing::Test {
 protected:
  DebugToggleTest() {
    Engine::GameObject& root = scene.CreateObject("debug");
    root.SetActive(false);
    toggle = &root.AddComponent<UIDebugToggle>();
    Engine::GameObject& control = scene.CreateObject("control", &root);
    // The group's alpha hides or shows the control, while the button on the same object receives
    // the taps.
    toggle->debugToggle = &control.AddComponent<Engine::CanvasGroup>();
    tap = &control.AddComponent<Engine::Button>();
    toggle->nonLockedPanel = &scene.CreateObject("open", &root);
    toggle->lockedPanel = &scene.CreateObject("locked", &root);
    toggle->passwordPanel = &scene.CreateObject("password", &root);
    toggle->passInput = &scene.CreateObject("input", &root).AddComponent<Engine::InputField>();
    // The setting is made from two strings, and the tests only ever type the second. It holds a
    // digest, so the password is not kept in it as plain text.
    toggle->password = UIDebugToggle::DigestSetting("pepper", "open sesame");
    root.SetActive(true);
  }

  // Taps the control after the given pause of real time.
  void TapAfter(float seconds) {
    // Time moves before the tap, so the argument is the gap between the previous tap and this one.
    runner.Frame(seconds);
    // Invoking the event directly needs no pointer position, so it works while the control is
    // still invisible.
    tap->onClick.Invoke();
  }
  void Submit(const std::string& typed) {
    // SubmitPassword takes no argument, so the text has to be in the input field first.
    toggle->passInput->SetText(typed);
    toggle->SubmitPassword();
  }

  Engine::Scene scene;
  Engine::HeadlessRunner runner{scene};
  UIDebugToggle* toggle = nullptr;
  Engine::Button* tap = nullptr;
};

}  // namespace

TEST_F(DebugToggleTest, FourQuickTapsOpenThePasswordEntryAndASlowOneStartsTheCountAgain) {
  EXPECT_FALSE(toggle->isVisible);
  EXPECT_EQ(toggle->debugToggle->alpha, 0.0f) << "invisible while locked";
  // The count goes 1, then back to 1 after the 0.3 s gap, then 2 and 3. The next tap is the fourth
  // in quick succession and opens the entry.
  for (float gap : {1.0f, 0.3f, 0.2f, 0.2f}) TapAfter(gap);
  EXPECT_FALSE(toggle->isVisible) << "the 0.3 s gap restarted the count";
  TapAfter(0.2f);
  EXPECT_TRUE(toggle->isVisible);
  EXPECT_TRUE(toggle->passwordPanel->activeSelf());
  EXPECT_FALSE(toggle->lockedPanel->activeSelf());
}

TEST_F(DebugToggleTest, TheRightPasswordUnlocksAndThenOneTapReopens) {
  for (int i = 0; i < 4; ++i) TapAfter(0.2f);
  Submit("open sesame");
  EXPECT_FALSE(toggle->passwordLocked);
  // Despite its name, lockedPanel is the part that appears once the password has been accepted.
  // During the password entry it is off.
  EXPECT_TRUE(toggle->lockedPanel->activeSelf());
  EXPECT_TRUE(toggle->nonLockedPanel->activeSelf());
  // The panel is still open after unlocking, so the first tap closes it and the second opens it
  // again. Gaps of a whole second do not matter now, as nothing is being counted any more.
  TapAfter(1);
  EXPECT_FALSE(toggle->isVisible);
  EXPECT_EQ(toggle->debugToggle->alpha, 1.0f) << "visible once unlocked";
  TapAfter(1);
  EXPECT_TRUE(toggle->isVisible);
}

TEST_F(DebugToggleTest, WrongPasswordsAreNamedAndManyInARowRestTheEntry) {
  for (int i = 0; i < 4; ++i) TapAfter(0.2f);
  Engine::LogCapture log;
  // The limit is 5, as the message checked below shows, and the last of these guesses starts the
  // rest.
  for (int i = 0; i < UIDebugToggle::MaxWrongPasswords; ++i) Submit("guess");
  EXPECT_TRUE(toggle->passwordLocked);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Debug panel: wrong password"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Debug panel: 5 wrong passwords in a row; the entry rests for 30 s"));
  Submit("open sesame");
  EXPECT_TRUE(toggle->passwordLocked) << "resting: even the right one waits";
  // A single frame of 31 s passes the 30 s rest, so the test itself does not have to wait.
  runner.Frame(31);
  Submit("open sesame");
  EXPECT_FALSE(toggle->passwordLocked);
  // The typed text never reaches the log.
  for (const std::string& line : log.Messages()) EXPECT_EQ(line.find("sesame"), std::string::npos) << line;
}

TEST(DebugPassword, ASettingThatIsNoDigestOpensNothing) {
  Engine::Scene scene;
  Engine::GameObject& root = scene.CreateObject("debug");
  root.SetActive(false);
  auto& toggle = root.AddComponent<UIDebugToggle>();
  toggle.password = "plain text";
  Engine::LogCapture log;
  root.SetActive(true);
  // Typing exactly what the setting contains must fail too, otherwise a setting left as plain text
  // would work as a password.
  EXPECT_FALSE(toggle.Matches("plain text"));
  // One warning in total, for switching on and the failed match together.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u);
  // Fixed known results for SHA-256. The empty message covers the case in which padding is all
  // there is to hash.
  EXPECT_EQ(Engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(VersionData, CodesAndNames) {
  Kesta::Toolkit::VersionData version;
  // An untouched VersionData already gives a complete version string.
  EXPECT_EQ(version.GetFullDebugVersion(), "0.1.1-0-local-unknown");
  version.VersionMajor = 2;
  version.VersionMinor = 5;
  version.VersionBuild = 13;
  // Minor and build take three decimal digits each: 2 * 1000000 + 5 * 1000 + 13 = 2005013.
  EXPECT_EQ(version.GetVersionCode(), 2005013);
  EXPECT_EQ(version.GetVersionLongName(), "2.5.13");
  EXPECT_EQ(version.GetVersionName(), "2.5");
  EXPECT_EQ(version.GetSourceVersion(), "local-unknown");
  Engine::LogCapture log;
  // Outside the editor the call only logs an error, which is what this checks.
  Kesta::Toolkit::VersionUtils::SaveVersionData(version);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "SaveVersionData should be called only in editor (nothing done outside editor)"));
}
