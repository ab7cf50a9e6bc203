/*
 * Tests the UI helpers on a canvas with one panel, whose rectangle the layout, scrolling and
 * constraint tests read back. Presses, window size and time are simulated, and results are checked
 * after the frames in which the components act. The countdown tests add an image, a label and the
 * countdown to the same panel, and keep it inactive until they are wired together.
 */
#include "core/util/ui/ui_helpers.h"

#include "core/localization/localizator.h"
#include "core/util/ui/aspect_ratio_constrain.h"
#include "core/util/ui/countdown_manager.h"
#include "core/util/ui/layout_closer.h"
#include "core/util/ui/scroll_strips.h"
#include "engine/frame/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

class UiHelpersTest : public PlatformFixture {
 protected:
  Node& canvas = AddCanvas(root, "Canvas");
  Node& panel = AddRect(canvas, "Panel");
  RectTransform& rect = RectOf(panel);
};

TEST_F(UiHelpersTest, PressesOnControlsAreToldFromPressesOnTheWorld) {
  AddElement<Button>(panel, "Play", {.size = {200, 200}});
  // The middle of the button. The second press, at (100, 100), lies outside it, and EventCheck
  // gives the opposite of IsOverUI both times.
  Press({540, 960});
  EXPECT_TRUE(MHelper::IsOverUI());
  EXPECT_FALSE(Helper::EventCheck());
  Release();
  Press({100, 100});
  EXPECT_FALSE(MHelper::IsOverUI());
  EXPECT_TRUE(Helper::EventCheck());
}

TEST_F(UiHelpersTest, AConstrainedPanelIsSqueezedOnlyOnWideScreens) {
  rect.SetOffsets({100, 50}, {0, 0});
  // The canvas is off while the component is added, so the anchors are captured before its first
  // active frame could change them.
  canvas.SetActive(false);
  panel.Add<AspectRatioConstrain>().CaptureCurrentAnchors();
  canvas.SetActive(true);
  RunFrames();
  EXPECT_NEAR(rect.GetAnchors().min.x, 0.0893f, 1e-4f);
  EXPECT_NEAR(rect.GetAnchors().max.x, 0.9107f, 1e-4f);
  // The panel keeps 0.9107 - 0.0893 = 0.821 of its width, and the left offset shrinks by the same
  // share, from 100 to about 82.13. The vertical offset stays at 50.
  EXPECT_LT(Distance(rect.OffsetMin(), {82.13f, 50}), 0.01f);

  // A narrower window gives back the captured anchors and offsets in full.
  Screen::SetWindowPixels(450, 1000);
  RunFrames();
  EXPECT_EQ(rect.GetAnchors().max, Vec2(1, 1));
  EXPECT_LT(Distance(rect.OffsetMin(), {100, 50}), 0.01f);
}

TEST_F(UiHelpersTest, LayoutIsClosedOnceAfterAnUnbrokenWait) {
  RowLayout& row = panel.Add<RowLayout>();
  // The null entry must be skipped without keeping the row from being closed.
  panel.Add<LayoutCloser>().layouts = {.verticalLayouts = {nullptr}, .horizontalLayouts = {row}};
  RunSeconds(0.9f);
  // Hiding the panel restarts the wait: after 0.9 s twice the row is still enabled, and 0.2 s more
  // closes it.
  panel.SetActive(false).SetActive(true);
  RunSeconds(0.9f);
  EXPECT_TRUE(row.IsEnabled());
  RunSeconds(0.2f);
  EXPECT_FALSE(row.IsEnabled());

  // The closer has done its work once, so a row enabled by hand stays enabled even when the panel
  // is shown again.
  row.SetEnabled(true);
  panel.SetActive(false).SetActive(true);
  RunSeconds(2);
  EXPECT_TRUE(row.IsEnabled());
}

TEST_F(UiHelpersTest, StripsScrollToStopsWithASliderAndOverTime) {
  ProgressUI& progress = panel.Add<ProgressUI>();
  progress.contentRect = rect;
  progress.minValue = 100;
  progress.maxValue = -300;
  progress.scrollRateByShow = {0, 0.75f};
  // The argument is an index into scrollRateByShow, not a rate: entry 1 is 0.75, and 100 + 0.75 *
  // (-300 - 100) = -200.
  progress.SetScrollRate(1);
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(-200, 0));

  progress.StartRoutine(QivUtils::MoveToLayoutRect(rect, {0, 80}, 1));
  RunSeconds(0.5f);
  // Halfway in time is halfway in space, between (-200, 0) and (0, 80).
  EXPECT_LT(Distance(rect.AnchoredPosition(), {-100, 40}), 0.01f);
  // The move has half its time left and would otherwise compete with the slider for the same
  // rectangle.
  progress.StopAllRoutines();

  root.Spawn("Slider", [&](Node& node) {
    ScrollViewSlider& slider = node.SetLocalPosition({0, 0.25f, 0}).Add<ScrollViewSlider>();
    slider.contentRect = rect;
    slider.grid = panel.Add<GridLayout>();
    slider.slideValue = node;
    slider.maxScrollValue = 400;
    slider.SetRate(1);
  });
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 400));
  // SetRate puts the content at the full 400 at once, but later frames follow the slider node's
  // local y: 0.25 * 400 = 100.
  RunFrames(2);
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 100));
}

class CountdownTest : public UiHelpersTest {
 protected:
  CountdownTest() {
    Localizator::InitializeLocalizator();
    countdown.timeTxt = label;
    countdown.backImg = back;
    countdown.activeColor = kBlack;
    countdown.endColor = kClear;
    countdown.onTimeComplete.Add([this] { ++completions; });
    // Shown last, when the fields and the callback are in place.
    panel.SetActive(true);
  }

  // Declared first because its initializer also hides the panel, before the label and the
  // countdown are added to it.
  Image& back = panel.SetActive(false).Add<Image>();
  Label& label = AddElement<Label>(panel, "Time", Stretched());
  CountdownManager& countdown = panel.Add<CountdownManager>();
  int completions = 0;
};

TEST_F(CountdownTest, ItsMinutesLast59SecondsAndHidingPausesIt) {
  countdown.SetTime(101, 1, 0);
  EXPECT_EQ(label.Text(), "101:01:00");
  countdown.StartCountdown();
  RunFrames();
  EXPECT_EQ(label.Text(), "101:00:59");
  EXPECT_EQ(back.color, kBlack);
  RunSeconds(59.1f);
  EXPECT_EQ(label.Text(), "100:59:59");

  // Hiding halts the countdown, and showing the panel again does not resume it.
  panel.SetActive(false).SetActive(true);
  RunSeconds(2);
  EXPECT_EQ(label.Text(), "100:59:59");
}

TEST_F(CountdownTest, ItCallsBackOnceAtTheEndButNotForBeingSetToZero) {
  // A negative time counts as ended, and the text says so at once. The callback waits for
  // StartCountdown, which then makes it before returning.
  countdown.SetTime(-1, 0, 0);
  EXPECT_EQ(label.Text(), "Ended!");
  EXPECT_EQ(completions, 0);
  countdown.StartCountdown();
  EXPECT_EQ(completions, 1);

  countdown.SetTime(0, 0, 2);
  countdown.StartCountdown();
  RunSeconds(1.5f);
  EXPECT_EQ(label.Text(), "00:00:01");
  RunSeconds(2);
  EXPECT_EQ(label.Text(), "Ended!");
  EXPECT_EQ(back.color, kClear);
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace kestrow
