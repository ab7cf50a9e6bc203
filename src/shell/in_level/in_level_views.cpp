/*
 * Builds the police radio call and the side game's close button, each on its own overlay canvas.
 * The call's animation graph finds its nodes by the names "Call", "Handset" and "Bubble", so the
 * builders and the tracks must agree on them. BuildRadio fills the component's handles as it
 * creates the nodes, then connects the clip's text event and hides everything.
 */
#include "shell/in_level/in_level_views.h"

#include "art/props/hand_props.h"
#include "art/ui/kit.h"
#include "core/localization/text_ids.h"
#include "engine/animation/animator.h"
#include "engine/render/model_picture.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

// Measured from the start of the clip, not from when the bubble has opened: the bubble is at full
// size from 0.3 to 1.9 seconds.
constexpr float kTalkSeconds = 1.9f;

Sprite RadioPicture() {
  return PictureOf("police radio", [](Node& root) { AddModel(root, "WalkieTalkie", WalkieTalkie); },
                   {.yaw = 18, .pitch = 8});
}

/// The radio swings in from the edge of the screen, speaks its bubble and leaves.
AnimationGraph CallGraph() {
  const Vec3 away(-300, 0, 0);
  // The clip ends at 1.9 + 0.35 = 2.25 seconds. The handset starts to leave at 2.05, just before
  // the bubble has shrunk away at 2.08.
  const float end = kTalkSeconds + 0.35f;
  const Clip hidden{.tracks = {Track::Show("Call", {{0, false}})}};
  // The text appears at 0.1 seconds, while the bubble is still growing, and goes at 2.08, when the
  // bubble's scale reaches zero.
  const Clip call{
      .tracks = {Track::Show("Call", {{0, true}, {end, false}}),
                 Track::Move(
                     "Handset",
                     {{0, away}, {0.2f, {}, Ease::OutBack}, {end - 0.2f, {}}, {end, away, Ease::InBack}}),
                 Track::Scale("Bubble", {{0.08f, Vec3(0)},
                                         {0.3f, Vec3(1), Ease::OutBack},
                                         {kTalkSeconds, Vec3(1)},
                                         {kTalkSeconds + 0.18f, Vec3(0), Ease::InBack}})},
      .events = {{0.1f, "SetActiveText", 1}, {kTalkSeconds + 0.18f, "SetActiveText", 0}}};
  // No transition leads back to "Idle"; the last key of the call clip hides the node itself.
  return AnimationGraph({{.name = "Idle", .clip = hidden}, {.name = "Feedback", .clip = call}},
                        {{.to = "Feedback", .when = {When::Trigger("Feedback")}, .fade = 0}});
}

AnimationGraph RattleGraph() {
  // Swings 7 degrees to either side and returns to zero at 0.24 seconds, so the loop repeats
  // without a jump.
  const Clip rattle{
      .loop = true,
      .tracks = {Track::Turn("", {{0, {}}, {0.06f, {0, 0, 7}}, {0.18f, {0, 0, -7}}, {0.24f, {}}})}};
  return AnimationGraph({{.name = "Idle"}, {.name = "Rotate", .clip = rattle}});
}

void AddHandset(Node& call, PoliceRadioFeedback& radio) {
  Node& handset = AddRect(call, "Handset", {anchor::kLeft, {100, 20}, {210, 210}});
  kit::AddPlate(handset, "Disc", {.at = {0, -20}, .size = {160, 160}},
                {.tone = kit::kPaper, .radius = kFullyRound, .lip = 8, .gloss = false});
  Node& icon = kit::AddIcon(handset, "Icon", Stretched(), RadioPicture()).GetNode();
  // The animator sits on the icon, so the rattle turns the picture while the disc behind it stays
  // still.
  radio.radioIconAnimator = icon.SetLocalEuler({0, 0, -10}).Add<Animator>(RattleGraph());
  radio.radioIconAnimator->unscaledTime = true;
}

void AddBubble(Node& call, PoliceRadioFeedback& radio) {
  auto& bubble = AddElement<kit::Balloon>(call, "Bubble", {anchor::kLeft, {222, 0}, {670, 150}, {0, 0.5f}});
  bubble.tail = kit::TailSide::Left;
  radio.bubbleTelsizBack = bubble;
  radio.feedbackText =
      kit::AddText(bubble.GetNode(), "RadioLine", Stretched({30, 14, 30, 12}), "", kit::Outlined(56));
}

}  // namespace

PoliceRadioFeedback& BuildRadio(Scene& scene) {
  Node& canvas = AddCanvas(scene, "RadioPanel", layers::kLevelOverlay);
  auto& radio = canvas.Add<PoliceRadioFeedback>();
  // The order must follow the values of RadioFeedback, since Announce uses the value as an index
  // here.
  radio.kinds = {{{TextIds(10710, 8), palette::kGreen},
                  {TextIds(10720, 8), palette::kRed},
                  {TextIds(10730, 5), palette::kOrange}}};
  Node& call = AddRect(canvas, "Call", {anchor::kTop, {0, -kRadioBelowTop}, {1080, 200}});
  radio.call = call.Find<RectTransform>();
  // The bubble is added first so that the handset is drawn over it.
  AddBubble(call, radio);
  AddHandset(call, radio);
  radio.animator = canvas.Add<Animator>(CallGraph());
  // Unscaled time keeps the call running at its normal pace when the game is slowed or paused.
  radio.animator->unscaledTime = true;
  radio.animator->On("SetActiveText", radio,
                     [&radio](float on) { radio.SetActiveTextAnimationEvent(on != 0); });
  // Two separate switches: the clip shows and hides the call, but the canvas stays off until its
  // owner turns it on.
  call.SetActive(false);
  canvas.SetActive(false);
  return radio;
}

Button& BuildCloseOperationButton(Scene& scene) {
  Node& canvas = AddCanvas(scene, "SideGameExit", layers::kLevelOverlay);
  const kit::ButtonParts close =
      kit::AddCloseButton(canvas, anchor::kTopLeft, {90, -100}, "CloseOperationButton");
  close.node->SetActive(false);
  return *close.button;
}

}  // namespace kestrow
