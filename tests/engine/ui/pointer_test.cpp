/*
 * Presses, drags and releases a simulated finger on buttons and other controls, and checks what is
 * hit, what is clicked and how values follow. Buttons add their names to a shared list, so one
 * comparison shows who was clicked and in what order; several tests use it to show that nothing
 * was.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/group.h"
#include "engine/ui/pointer/pointer_events.h"
#include "engine/ui/ui.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vec2 kCenter{540, 960};

class UiPointer : public EngineFixture {
 protected:
  Button& AddNotingButton(Node& parent, const std::string& name,
                          const Placement& place = {.size = {200, 100}}) {
    auto& button = AddElement<Button>(parent, name, place);
    // The name is captured by value, since the listener outlives this call.
    button.clicked.Add([this, name] { clicks.push_back(name); });
    return button;
  }

  Node& canvas = AddCanvas(root, "Canvas");
  std::vector<std::string> clicks;
};

TEST_F(UiPointer, AClickNeedsPressAndReleaseOnAnInteractableButton) {
  AddNotingButton(canvas, "Behind");
  Button& button = AddNotingButton(canvas, "Front");
  Press(kCenter);
  EXPECT_TRUE(button.IsHeld());
  EXPECT_EQ(Ui::Selected(), &button.GetNode());
  MoveTo({10, 10});
  Release();
  button.interactable = false;
  Tap(kCenter);
  button.interactable = true;
  canvas.Add<Group>().interactable = false;
  Tap(kCenter);
  // An empty list also shows that the button behind got nothing: one that cannot be used still
  // keeps the touch from what it covers.
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(Ui::Selected(), nullptr);

  canvas.Require<Group>().interactable = true;
  Tap(kCenter);
  EXPECT_THAT(clicks, ElementsAre("Front"));
}

// The button added last has order 0 and loses to both others, so order counts before age.
TEST_F(UiPointer, SortingOrderDecidesAndASystemOverlayTakesAll) {
  Node& lifted = AddCanvas(canvas, "Lifted", 9);
  AddNotingButton(lifted, "Nine");
  AddNotingButton(AddCanvas(root, "Other", 5), "Five");
  AddNotingButton(canvas, "Zero");
  Tap(kCenter);
  lifted.Add<Group>().blocksTouches = false;
  Tap(kCenter);

  Node& ad = AddCanvas(Scenes::Open("Ad", {}, SceneKind::Overlay), "Canvas", -1);
  // Adds no click: the overlay scene takes the touch though its canvas is empty and has the lowest
  // order.
  Tap(kCenter);
  AddNotingButton(ad, "Ad");
  Tap(kCenter);
  EXPECT_THAT(clicks, ElementsAre("Nine", "Five", "Ad"));
}

TEST_F(UiPointer, HitsRespectTurnsMirrorsClipsAndHoles) {
  Node& turned =
      AddNotingButton(canvas, "Turned").GetNode().SetLocalEuler({0, 0, 90}).SetLocalScale({-1, 1, 1});
  // Turned by 90 degrees, the button is 100 wide and 200 tall, so 90 up is inside and 90 to the
  // side is not. The mirroring must not make it untouchable.
  EXPECT_EQ(Ui::TouchTarget(kCenter + Vec2(0, 90)), &turned);
  EXPECT_EQ(Ui::TouchTarget(kCenter + Vec2(90, 0)), nullptr);

  Node& window = AddElement<RectClip>(canvas, "Window", {.at = {0, 500}, .size = {50, 50}}).GetNode();
  Node& clipped = AddNotingButton(window, "Clipped").GetNode();
  EXPECT_EQ(Ui::TouchTarget({560, 1460}), &clipped);
  // Still within the button, which reaches to 640, but the window cuts it at 565.
  EXPECT_EQ(Ui::TouchTarget({600, 1460}), nullptr);

  auto& dimmer = AddElement<Dimmer>(canvas, "Dimmer", Stretched());
  dimmer.hole = RectOf(turned);
  // Touches pass through the hole to what lies below; everywhere else the dimmer takes them.
  EXPECT_EQ(Ui::TouchTarget(kCenter), &turned);
  EXPECT_EQ(Ui::TouchTarget({560, 1460}), &dimmer.GetNode());
}

TEST_F(UiPointer, AWorldCanvasIsTouchedWhereTheCameraShowsIt) {
  root.AddChild("Camera", {.position = {0, 0, -10}}).Add<Camera>();
  Node& sign = AddWorldCanvas(root, "Sign", {200, 100}, {{1, 1, 0}, {0, 30, 0}, Vec3(0.01f)});
  const Rect rect = AddNotingButton(sign, "Sign").GetRect().ScreenRect();
  // The sign is up and to the right of the middle, so this tap must miss.
  Tap(kCenter);
  Tap(rect.Center());
  EXPECT_THAT(clicks, ElementsAre("Sign"));
}

TEST_F(UiPointer, APressIsReleasedWhenItsNodeIsHidden) {
  auto& pedal = AddElement<PointerEvents>(canvas, "Pedal", Stretched());
  pedal.released.Add([this] { clicks.push_back("released"); });
  pedal.clicked.Add([this] { clicks.push_back("clicked"); });
  Press(kCenter);
  pedal.GetNode().SetActive(false);
  RunFrames();
  pedal.GetNode().SetActive(true);
  Release();
  // Hiding alone releases the press. The finger's own release later adds neither a second notice
  // nor a click, even with the pedal shown again.
  EXPECT_THAT(clicks, ElementsAre("released"));
}

TEST_F(UiPointer, AStillFingerTapsAControlThatGrewFromUnderItUnlessSomethingElseTookThePlace) {
  Node& row = AddRect(canvas, "Row", {.size = {600, 600}});
  Node& popping = AddNotingButton(row, "Popping", {.at = {0, -200}}).GetNode();
  row.SetLocalScale(0.25f);  // Half-way through a pop-in: the button sits 50 below the middle, 50 by 25.
  Press(kCenter - Vec2(0, 50));
  row.SetLocalScale(1);  // Now it is 200 below, and the finger rests on the row.
  Release();
  EXPECT_THAT(clicks, ElementsAre("Popping"));

  row.SetLocalScale(0.25f);
  Press(kCenter - Vec2(0, 50));
  row.SetLocalScale(1);
  MoveTo(kCenter - Vec2(0, 90));  // A finger that wandered off is no tap.
  Release();
  row.SetLocalScale(0.25f);
  Press(kCenter - Vec2(0, 50));
  row.SetLocalScale(1);
  // The cover now lies under the finger, which has not moved, so neither it nor the button below
  // may count this as a click.
  AddNotingButton(canvas, "Cover", {.size = {800, 800}});
  Release();
  EXPECT_THAT(clicks, ElementsAre("Popping"));
  EXPECT_TRUE(popping.IsActive());
}

TEST_F(UiPointer, ValuesClampAndNotifyOnlyOfRealChanges) {
  auto& slider = AddElement<Slider>(canvas, "Slider", {.size = {400, 100}});
  slider.fill = RectOf(AddRect(slider.GetNode(), "Fill"));
  slider.SetRange(0, 8);
  std::vector<float> heard;
  slider.changed.Add([&](float value) { heard.push_back(value); });
  // Clamped to 0, where the slider already stands, so nobody is told.
  slider.SetValue(-3);
  Press(kCenter + Vec2(100, 0));
  // The press is 300 units from the left end of 400: the fill is 300 wide and the value 8 * 0.75 =
  // 6.
  EXPECT_EQ(slider.fill->Size().x, 300);
  // The drag goes on outside the slider, and past its right end the value stops at 8.
  MoveTo({1070, 0});
  Release();
  slider.SetValueSilently(1);
  EXPECT_THAT(heard, ElementsAre(6, 8));

  auto& toggle = AddElement<Toggle>(canvas, "Toggle", Stretched());
  Tap(kCenter);
  EXPECT_TRUE(toggle.Value());
}

TEST_F(UiPointer, AScrollViewStealsDragsGlidesAndSpringsBack) {
  auto& view = AddElement<ScrollView>(canvas, "View", {.size = {400, 400}});
  view.content = RectOf(AddRect(view.GetNode(), "Content", {anchor::kTopEdge, {}, {0, 3000}, {0.5f, 1}}));
  AddNotingButton(view.content->GetNode(), "Row", Stretched());
  Press(kCenter);
  // Each move also goes a little sideways, which the content must not follow. The drag starts on
  // the row's button, and once the view takes it over the release is no click.
  for (int i = 1; i <= 5; ++i) MoveTo(kCenter + Vec2(i, 30 * i));
  const float atRelease = view.content->AnchoredPosition().y;
  Release();
  RunSeconds(3);
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_GT(view.content->AnchoredPosition().y, atRelease + 200);
  EXPECT_EQ(view.content->AnchoredPosition().x, 0);

  view.content->SetAnchoredPosition({0, 2900});
  RunSeconds(1);
  // Content of 3000 in a view of 400 can move by 2600 at most, so it springs back from 2900. The
  // normalized value is 0 there and 1 at the top.
  EXPECT_EQ(view.content->AnchoredPosition().y, 2600);
  EXPECT_EQ(view.NormalizedPosition().y, 0);
  view.SetNormalizedPosition({0, 1});
  EXPECT_EQ(view.content->AnchoredPosition().y, 0);
  Tap(kCenter);
  EXPECT_THAT(clicks, ElementsAre("Row"));
}

TEST_F(UiPointer, AJoystickTiltsFromThePressAndReturns) {
  auto& stick = AddElement<Joystick>(canvas, "Stick", Stretched());
  stick.base = RectOf(AddRect(stick.GetNode(), "Base", {.size = {200, 200}}));
  Press({100, 100});
  MoveTo({150, 100});
  // The stick's centre is wherever the press lands. Half the base's width, 100, is a full tilt, so
  // 50 gives 0.5.
  EXPECT_EQ(stick.Direction(), Vec2(0.5f, 0));
  MoveTo({100, 900});
  // The finger is 800 away, but the tilt never grows longer than 1.
  EXPECT_EQ(stick.Direction(), Vec2(0, 1));
  Release();
  EXPECT_EQ(stick.Direction(), Vec2(0));
  EXPECT_EQ(stick.base->AnchoredPosition(), Vec2(0));
}

TEST_F(UiPointer, AnOpenDropdownSwallowsTheClickThatClosesIt) {
  auto& dropdown = AddElement<Dropdown>(canvas, "Dropdown", {.size = {200, 100}});
  AddNotingButton(canvas, "Other", {.at = {0, 400}, .size = {200, 100}});
  dropdown.SetOptions({"a", "b"});
  dropdown.buildList = [](Dropdown& owner, Node& list) {
    AddElement<Button>(list, "Row", {.at = {0, -100}, .size = {200, 100}}).clicked.Add([&owner] {
      // Only two options exist, so 7 is brought down to the last one, which the caption shows.
      owner.Choose(7);
    });
  };
  Tap(kCenter);
  // This is where the other button lies. The tap closes the list and goes no further.
  Tap({540, 1360});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_THAT(clicks, IsEmpty());
  Tap(kCenter);
  Tap({540, 860});
  EXPECT_EQ(dropdown.Caption(), "b");
}

}  // namespace
}  // namespace kestrow
