#include "minigames/action/moto/staging/moto_hud.h"

#include "art/ui/motion.h"
#include "engine/text/emoji.h"
#include "minigames/common/level_hud.h"

namespace kestrow::MotoLevel {
namespace {

constexpr int kTextTapToStart = 8;
constexpr int kTextDragToSteer = 9;
constexpr int kTextStayClose = 27500;
constexpr int kTextCatch = 27501;
/// The hands show on the road beside the police rider, who rides in the middle of the lower half; the
/// steering one strokes 240 to either side, and stays in the picture.
constexpr float kHandAside = 270, kStrokingHandAside = 110;

Slider& BuildProgress(Node& hud) {
  const auto bar = kit::AddBar(hud, "Progress", {anchor::kTop, {0, -100}, {720, 56}}, {.tone = kit::kGold});
  kit::AddIcon(*bar.node, "Flag", {anchor::kRight, {30, 6}, {104, 104}}, EmojiSprite("🏁"));
  bar.slider->knob = kit::AddIcon(*bar.node, "Suspect", {.size = {96, 96}}, EmojiSprite("🏍️")).GetRect();
  return *bar.slider;
}

/// Shown while the suspect is in reach: how far the catch has come.
void BuildCatchBar(Node& hud, MotoChaser::Settings& chaser) {
  Node& panel = AddRect(hud, "CatchBar", {anchor::kTop, {0, -kCatchBarDown}, {760, 150}});
  kit::AddText(panel, "Catch", {anchor::kTop, {0, 0}, {760, 64}}, kTextCatch, kit::Outlined(54));
  const auto bar = kit::AddBar(panel, "Fill", {anchor::kBottom, {0, 10}, {640, 64}},
                               {.tone = kit::kGreen, .text = "0/100"});
  kit::AddIcon(*bar.node, "Cuffs", {anchor::kLeft, {-40, 4}, {110, 110}}, EmojiSprite("🚨"));
  chaser.catchUI = panel;
  chaser.fillBar = bar.slider;
  chaser.fillValue = bar.label;
}

Node& BuildWaitPlay(Node& hud) {
  Node& prompt = AddRect(hud, "WaitPlay");
  kit::Pulse(*kit::AddHint(prompt, "Hint", kTextTapToStart, anchor::kBottom, {0, kButtonRow + 40}).node);
  kit::AddHand(prompt, {anchor::kBottom, {kHandAside, kButtonRow + 330}}, kit::HandMove::Tap);
  return prompt;
}

Node& BuildTutorial(Node& hud) {
  Node& tutorial = AddRect(hud, "Tutorial");
  kit::AddHint(tutorial, "Hint", kTextDragToSteer, anchor::kBottom, {0, kButtonRow});
  kit::AddHint(tutorial, "StayClose", kTextStayClose, anchor::kBottom, {0, kButtonRow + 140});
  kit::AddHand(tutorial, {anchor::kBottom, {kStrokingHandAside, kButtonRow + 380}}, kit::HandMove::Scrub);
  return tutorial;
}

}  // namespace

HudParts BuildHud(Node& root, MotoChaser::Settings& chaser, MotoFinishUI::Settings& progress) {
  Node& hud = AddLevelHud(root);
  progress.fillbar = BuildProgress(hud);
  BuildCatchBar(hud, chaser);
  return {.waitPlay = &BuildWaitPlay(hud), .tutorial = &BuildTutorial(hud)};
}

}  // namespace kestrow::MotoLevel
