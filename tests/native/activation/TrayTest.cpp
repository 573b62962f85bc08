/*
 * Tests how the tray icon stands in for popups while activation is disabled. Tray clicks pop up
 * the menu under the tray triggers, and a refused icon is retried on a timer until activation
 * comes back on after the last failed retry. TrayTest drives the fixture's tray window events
 * directly. TrayWiringTest starts the whole application to check that the options window passes
 * task bar re-creation and its close on to activation. Each test calls Start, then Disable, before
 * any tray click or retry tick.
 */
#include <gtest/gtest.h>

#include "fakes/ActivationFixture.h"
#include "fakes/MenuWindowFixture.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;

class TrayTest : public testing_support::ActivationFixture {
 protected:
  // Disabling activation is what shows the tray icon, as the tests check through fake.tray.shown.
  void Disable() { Activator().Disable(); }
  void TrayClick(MouseButton button) { TrayWindow().events.FormTrayClick(button); }
  // One retry tick, as the tray window's timer delivers it.
  void RetryTimer() { TrayWindow().events.FormTimer(kTrayRetryTimerId); }
};

TEST_F(TrayTest, WithTrayMenuOnTheLeftButtonPopsUpTheTrayMenuAtOnce) {
  Start("[Setting]\nVersion=2.0\nSensitive=0\n[Menu]\nA=0\nB=2\n[Popup]\nTray Left Click=2\n");
  Disable();
  EXPECT_TRUE(fake.tray.shown);
  fake.screen.cursor = {1200, 790};
  TrayClick(MouseButton::Left);
  EXPECT_TRUE(menu->MenuShowing());
  EXPECT_EQ(menu->CurrentMenuId(), 2);
  // The left tray click pops up as trigger 8, on the menu that Tray Left Click names, here 2.
  EXPECT_EQ(menu->ActiveTrigger(), 8);
  EXPECT_TRUE(Flags().PopupsDisabled);  // still disabled
}

TEST_F(TrayTest, TheRightButtonNeedsItsTriggerAndTrayMenu) {
  Start(Configuration(1, 1, "", ""));
  Disable();
  TrayClick(MouseButton::Right);  // "Tray Right Click" is off by default
  EXPECT_FALSE(menu->MenuShowing());
  // The right tray click counts as trigger 9, so turning it on lets the same click pop up.
  Options().TriggerEnabled[9] = true;
  TrayClick(MouseButton::Right);
  EXPECT_TRUE(menu->MenuShowing());
  EXPECT_EQ(menu->ActiveTrigger(), 9);

  menu->HideMenu();
  Options().TrayMenu = false;
  TrayClick(MouseButton::Right);
  EXPECT_FALSE(menu->MenuShowing());
  EXPECT_TRUE(fake.tray.shown);
}

TEST_F(TrayTest, WithTrayMenuOffTheLeftButtonReenablesAndBringsBackALockedMenu) {
  Start(Configuration(1, 1, "Tray Menu=0\n", ""));
  PopUp();
  Flags().MenuLocked = true;
  Disable();
  EXPECT_FALSE(MenuWindow().visible);
  TrayClick(MouseButton::Left);
  EXPECT_FALSE(Flags().PopupsDisabled);
  EXPECT_FALSE(fake.tray.shown);
  EXPECT_TRUE(menu->IsMenuVisible());
  EXPECT_TRUE(menu->MenuShowing());
  // The locked menu returns where PopUp placed it, its corner at 1280,800, just past the popup
  // point 1279,799.
  EXPECT_EQ(MenuWindow().bounds, (Rect{1178, 778, 1280, 800}));
}

TEST_F(TrayTest, ARefusedIconLeavesActivationOn) {
  Start(Configuration(1, 1, "", ""));
  PopUp();
  Flags().MenuLocked = true;
  fake.tray.refuse = true;
  Disable();
  EXPECT_TRUE(Flags().PopupsDisabled) << "the task bar may come within the minute";
  EXPECT_EQ(TrayWindow().timers.at(kTrayRetryTimerId), kTrayRetryIntervalMs);
  // All but the last retry leave activation disabled; the last failed retry gives up.
  for (int retry = 1; retry < kTrayRetries; ++retry) RetryTimer();
  EXPECT_TRUE(Flags().PopupsDisabled);
  RetryTimer();
  EXPECT_FALSE(Flags().PopupsDisabled);
  EXPECT_FALSE(TrayWindow().timers.contains(kTrayRetryTimerId));
  // One add at Disable, plus one for each retry.
  EXPECT_EQ(fake.tray.adds, 1 + kTrayRetries);
  EXPECT_TRUE(menu->IsMenuVisible()) << "the locked menu comes back with activation";
}

TEST_F(TrayTest, AnIconRefusedBeforeTheTaskBarIsUpComesWithARetryOrTheTaskBar) {
  Start(Configuration(1, 1, "", ""));
  // Both ways back for the icon share one session; Enable at the end of a pass starts the next one
  // afresh.
  for (const bool byTaskbarMessage : {false, true}) {
    SCOPED_TRACE(byTaskbarMessage ? "TaskbarCreated" : "retry");
    fake.tray.refuse = true;
    Disable();
    RetryTimer();
    RetryTimer();
    EXPECT_FALSE(fake.tray.shown);
    fake.tray.refuse = false;
    if (byTaskbarMessage) {
      TrayWindow().events.FormTaskbarCreated();
    } else {
      RetryTimer();
    }
    EXPECT_TRUE(fake.tray.shown);
    EXPECT_FALSE(TrayWindow().timers.contains(kTrayRetryTimerId));
    for (int retry = 0; retry < kTrayRetries; ++retry) RetryTimer();  // late ticks change nothing
    EXPECT_TRUE(Flags().PopupsDisabled);
    EXPECT_TRUE(fake.tray.shown);
    Activator().Enable();
  }
}

TEST_F(TrayTest, EnablingWhileTheIconIsRefusedEndsTheRetries) {
  Start(Configuration(1, 1, "", ""));
  fake.tray.refuse = true;
  Disable();
  Activator().Enable();
  EXPECT_FALSE(TrayWindow().timers.contains(kTrayRetryTimerId));
  fake.tray.refuse = false;
  // With its timer gone, a late tick shows no icon and leaves activation on.
  RetryTimer();
  EXPECT_FALSE(fake.tray.shown);
  EXPECT_FALSE(Flags().PopupsDisabled);
}

TEST_F(TrayTest, TrayClicksPopUpWhateverTheTriggerGuardsSay) {
  Start(Configuration(1, 1, "", ""));
  Disable();
  fake.screen.buttonHeld = true;  // the click itself holds the button down
  fake.screen.fullscreen = true;
  TrayClick(MouseButton::Left);
  EXPECT_TRUE(menu->MenuShowing());
}

// The options window hosts the icon: the task bar's return and the close reach activation.
class TrayWiringTest : public testing_support::MenuWindowFixture {};

TEST_F(TrayWiringTest, TheIconComesBackWithTheTaskBarAndGoesAtExit) {
  Start(Configuration(1, 1, "Autosave=0\n", ""));
  OptionsWindow().events.FormTaskbarCreated();
  // Without a disable there is no icon, so re-creating the task bar adds none.
  EXPECT_EQ(fake.tray.adds, 0);
  app->DisableActivation();
  OptionsWindow().events.FormTaskbarCreated();
  // One add by the disable and one by the task bar's return.
  EXPECT_EQ(fake.tray.adds, 2);
  OptionsWindow().events.FormClose();
  EXPECT_FALSE(fake.tray.shown);
}

}  // namespace
}  // namespace tarnwick
