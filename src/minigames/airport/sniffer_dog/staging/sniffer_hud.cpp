/*
 * Lays out the search's screen: the joystick, the distance indicator, the tutorial, the arrest
 * panel and the suspect's speech bubble. The controller component is added first so that buttons
 * can be wired to it, but it is not configured here. Its settings travel back half filled in the
 * result, and the scene completes them before it hands them over.
 */
#include "minigames/airport/sniffer_dog/staging/sniffer_hud.h"

#include "art/dogs/dog.h"
#include "core/persistence/data_model.h"
#include "minigames/airport/sniffer_dog/distance_ui.h"
#include "minigames/common/level_hud.h"

namespace kestrow::SnifferDog {
namespace {

constexpr int kTextTutorial = 16500;
constexpr int kTextLookInside = 16501;

// The joystick's area begins this far above the bottom edge, and the tutorial's hand is raised by
// as much to match.
constexpr float kStickLift = kit::kBannerStrip - 90;

struct Indicator {
  Node& panel;
  std::array<Handle<Node>, 3> bars;
};

Indicator BuildIndicator(Node& hud) {
  constexpr kit::Tone kTones[] = {kit::kGreen, kit::kGold, kit::kRed};
  Node& panel = kit::AddPlate(hud, "Distance", {anchor::kTop, {0, -150}, {500, 220}},
                              {.tone = kit::kNavy, .radius = 60, .gloss = false})
                    .GetNode();
  panel.Add<kit::PlayWhenShown>(kit::PopIn);
  AddShape(panel, "Disc", {.at = {-135, 6}, .size = {170, 170}},
           {.fill = palette::kSky, .radius = kFullyRound});
  kit::AddIcon(panel, "Dog", {.at = {-135, 10}, .size = {190, 190}}, DogPortrait(DataModel::SelectedDog));
  std::array<Handle<Node>, 3> bars;
  for (int i = 0; i < std::ssize(kTones); ++i) {
    // The bars step up from left to right, at x = 20, 102 and 184 with heights of 72, 114 and 156.
    // The pivot at the bottom centre gives them a common base line and makes them grow upwards
    // when scaled.
    const Placement place{.at = {20 + 82.0f * i, -70}, .size = {68, 72 + 42.0f * i}, .pivot = {0.5f, 0}};
    AddShape(panel, "Socket", place, {.fill = palette::kInk, .radius = 20});
    Node& bar = kit::AddPlate(panel, "Bar", place, kit::Matte(kTones[i], 20)).GetNode();
    // Bars start hidden at scale zero, while the sockets behind them, at the same placement, show
    // the empty gauge.
    bar.SetLocalScale(0).SetActive(false).Add<DistanceUI>();
    bars.at(i) = bar;
  }
  return {panel, bars};
}

Node& BuildTutorial(Node& hud, const Joystick& joystick) {
  Node& tutorial = AddRect(hud, "Tutorial");
  kit::AddHint(tutorial, "Hint", kTextTutorial, anchor::kTop, {0, -350});
  // Reads where the joystick's base is, so the joystick has to be built before the tutorial.
  kit::AddHand(tutorial, {anchor::kBottom, joystick.base->AnchoredPosition() + Vec2(0, kStickLift)},
               kit::HandMove::Swipe, {0, 150});
  return tutorial;
}

Node& BuildArrestPanel(Node& hud, DetectionDogUIController& ui) {
  Node& panel = AddRect(hud, "ArrestPanel");
  const DecisionParts buttons = AddArrestButtons(panel);
  // Stopping the suspect means an arrest, and passing means letting go. The panel is returned
  // hidden, so neither can be pressed until it is shown.
  buttons.stop.button->clicked.Add(ui, &DetectionDogUIController::ArrestButtonEvent);
  buttons.pass.button->clicked.Add(ui, &DetectionDogUIController::LetGoButtonEvent);
  kit::AddHint(panel, "Hint", kTextLookInside, anchor::kTop, {0, -110});
  return panel.SetActive(false);
}

}  // namespace

SnifferHud BuildHud(Node& root, DetectionDogController& controller, int line) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<DetectionDogUIController>();
  DetectionDogUISettings settings{.Controller = controller};
  Joystick& joystick = kit::AddJoystick(hud, "Joystick", Stretched({.bottom = kStickLift}));
  settings.joystick = joystick;
  const Indicator indicator = BuildIndicator(hud);
  settings.TutorialPanel = BuildTutorial(hud, joystick);
  settings.ArrestPanel = BuildArrestPanel(hud, ui);
  Node& balloon = *kit::AddSpeechBubble(hud, "Balloon", {.at = {0, 650}, .size = {880, 180}},
                                        {.text = line, .textSize = 52})
                       .node;
  settings.GuiltyBaloon = balloon.SetActive(false);
  // The settings are moved out, so nothing may use the local ones after this; the panels in them
  // are already linked.
  return {ui, std::move(settings), indicator.panel, indicator.bars};
}

}  // namespace kestrow::SnifferDog
