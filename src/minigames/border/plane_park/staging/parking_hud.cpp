#include "minigames/border/plane_park/staging/parking_hud.h"

#include "art/ui/attention.h"
#include "art/ui/inputs.h"
#include "art/ui/motion.h"
#include "art/ui/popup.h"
#include "minigames/border/plane_park/slider_controller.h"
#include "minigames/common/level_hud.h"

namespace kestrow::PlanePark {
namespace {

constexpr int kTextGoal = 25000;
constexpr int kTextParked = 25001;
constexpr int kTextStop = 25002;
constexpr int kTextBumpsLeft = 25005;

const Placement kSlider{anchor::kBottom, {0, kButtonRow}, {860, 130}};
const Vec2 kRibbon{760, 170};

Slider& BuildSlider(Node& hud, float steering, ParkingLevelUI& ui) {
  Slider& slider = kit::AddSlider(hud, "SteerSlider", kSlider);
  slider.SetRange(-steering, steering);
  slider.SetValueSilently(0);
  slider.GetNode().Add<SliderController>().uiCont = ui;
  // The value is a heading either side of straight on, so the bar has no fill, only a mark in its middle.
  slider.fill->GetNode().SetActive(false);
  slider.fill = {};
  AddShape(slider.GetNode(), "Straight", {anchor::kCenter, {}, {12, 70}},
           {.fill = palette::kGold, .radius = 6, .outline = 4, .outlineColor = palette::kInk});
  kit::AddIcon(slider.knob->GetNode(), "Plane", {anchor::kCenter, {}, {84, 84}}, EmojiSprite("✈️"))
      .GetNode()
      .SetLocalEuler({0, 0, 45});
  for (const auto& [arrow, x] : {std::pair{"◀", -380.0f}, {"▶", 380.0f}})
    kit::AddText(slider.GetNode(), "Arrow", {anchor::kCenter, {x, 90}, {110, 90}}, arrow, kit::Outlined(64));
  return slider;
}

Node& BuildOverlay(Node& hud, std::string name, bool parked) {
  // A win's over the first pad, passed by then: the plane ends on the middle ones, and the radio's bubble
  // comes down over the top of the screen at the end. A loss's low, over the marshal: the plane and whom it
  // hit may be anywhere above him, and must be seen.
  Node& overlay = AddRect(hud, std::move(name), {anchor::kCenter, {0, parked ? 330.0f : -400.0f}, kRibbon});
  kit::AddRibbon(overlay, "Ribbon", {.size = kRibbon}, parked ? kTextParked : kTextStop,
                 parked ? kit::kGreen : kit::kRed);
  kit::PopWhenShown(overlay, 0);
  overlay.SetActive(false);
  return overlay;
}

// At the bottom right, over the slider's arrow: the planes start at the top, some of them at the right, the
// radio's bubble comes in at the top left, and the marshal and the last pad stand in the middle.
std::vector<Handle<Node>> BuildBumpMarks(Node& hud) {
  Node& row = AddRect(hud, "Bumps", {anchor::kBottomRight, {-180, kButtonRow + 250}, {300, 100}});
  std::vector<Handle<Node>> marks;
  for (int i = 0; i < ParkingPlaneController::kForgivenBumps; ++i) {
    Node& mark = AddRect(row, fmt::format("Bump{}", i), {anchor::kCenter, {(i - 1) * 95.0f, 0}, {84, 84}});
    kit::AddIcon(mark, "Shield", {.size = {84, 84}}, EmojiSprite("🛡️"));
    marks.emplace_back(mark);
  }
  kit::AddText(row, "Caption", {anchor::kTop, {0, 36}, {380, 52}}, kTextBumpsLeft, kit::Outlined(34));
  return marks;
}

}  // namespace

ParkingHud BuildHud(Node& root, float steering) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<ParkingLevelUI>();
  Slider& slider = BuildSlider(hud, steering, ui);

  Node& tutorial = AddRect(hud, "SliderHand", kSlider);
  kit::AddHand(tutorial, {anchor::kCenter, {0, -20}}, kit::HandMove::Scrub, {300, 0});
  const kit::SpeechParts goal = kit::AddHint(hud, "Goal", kTextGoal, anchor::kTop, {0, -110});
  Label& reminder =
      kit::AddText(hud, "GoalReminder", {anchor::kTop, {0, -100}, {960, 100}}, kTextGoal, kit::Outlined(36));
  reminder.GetNode().SetActive(false);
  const kit::SpeechParts info = kit::AddHint(hud, "Info", "", anchor::kBottom, {0, kButtonRow + 170});

  Node& lossScreen = BuildOverlay(hud, "LossScreen", false);
  TextStyle reasonStyle = kit::Outlined(46);
  Label& reason = kit::AddText(lossScreen, "Reason", {anchor::kBottom, {0, -70}, {900, 90}}, "", reasonStyle);

  ui.Configure({.levelTutorial = goal.node,
                .tutorial = tutorial,
                .slider = slider,
                .lossScreen = lossScreen,
                .winScreen = BuildOverlay(hud, "WinScreen", true),
                .infoText = info.label,
                .infoPanel = info.node});
  return {.ui = ui,
          .node = hud,
          .bumpMarks = BuildBumpMarks(hud),
          .lossReason = reason,
          .goalReminder = reminder.GetNode()};
}

}  // namespace kestrow::PlanePark
