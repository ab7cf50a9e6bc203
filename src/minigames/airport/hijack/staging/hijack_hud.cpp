/*
 * Builds the hijack level's HUD under a given root and returns references to the parts that other
 * code drives. BuildHud calls one helper for each screen; a helper returns the screen's node and
 * passes inner labels back through reference parameters. Most texts are created empty, to be
 * filled in later. The call screen, the answers, their hint, the incoming-call card and the
 * success ribbon start hidden, while the emergency alarm is left active.
 */
#include "minigames/airport/hijack/staging/hijack_hud.h"

#include "art/effects/ui_effects.h"
#include "art/ui/kit.h"
#include "engine/text/emoji.h"
#include "minigames/airport/hijack/speec_text.h"
#include "minigames/common/arrest/arrest_stage.h"
#include "minigames/common/level_hud.h"

namespace kestrow::Hijack {
namespace {

constexpr int kTextPickATool = 24140;

constexpr Color kAlarm = Rgb(0xf0483e);
// A single point at mid-width on the split, from which the bubbles and the answer hint are offset.
const Anchors kSplit{{0.5f, kSplitAt}};
// The same height, but anchored from the left edge to the right, so a width of 0 in the border's
// size still spans the screen.
const Anchors kSplitAcross{{0, kSplitAt}, {1, kSplitAt}};
constexpr float kBubbleWidth = 900;
/// The answers, one above the other over the caller's knees.
constexpr float kAnswerHeight = 170;
constexpr float kLowerAnswer = kButtonRow + 10;
// Both answers are 170 high and placed alike, so a step of 170 + 40 = 210 leaves a gap of 40
// between them.
constexpr float kUpperAnswer = kLowerAnswer + kAnswerHeight + 40;

Label& AddLine(Node& parent, std::string name, const Placement& placement, float size, Color color = kWhite) {
  return kit::AddText(parent, std::move(name), placement, "", kit::Outlined(size, color));
}

/// A bubble by the split, its tail towards whoever says it, with that one's name on a tag at its corner.
SpeecText& AddBubble(Node& screen, std::string name, bool isMe) {
  // Mirrors the two bubbles about the split. The officer's has its pivot at the bottom and starts
  // 44 above, the caller's has its pivot at the top and starts 44 below; with a height of 190,
  // each reaches 234 away from the line.
  const float side = isMe ? 1 : -1;
  const Placement placement{.anchors = kSplit,
                            .at = {side * 40, side * 44},
                            .size = {kBubbleWidth, 190},
                            .pivot = {0.5f, isMe ? 0.0f : 1.0f}};
  const kit::SpeechParts bubble =
      kit::AddSpeechBubble(screen, std::move(name), placement,
                           {.text = "",
                            .tail = isMe ? kit::TailSide::Top : kit::TailSide::Bottom,
                            .tailAt = isMe ? 0.5f : 0.42f,
                            .fill = isMe ? Rgb(0xdcecff) : kWhite,
                            .textSize = 44,
                            .popsWhenShown = false});
  // The tag sits on the edge nearest the split, opposite the tail: bottom for the officer, top for
  // the caller.
  Node& tag = AddShape(*bubble.node, "NameTag",
                       {.anchors = isMe ? anchor::kBottomLeft : anchor::kTopLeft,
                        .at = {150, isMe ? 0.0f : 0.0f},
                        .size = {240, 64}},
                       {.fill = isMe ? palette::kBlue : kAlarm, .radius = 32})
                  .GetNode();
  auto& speech = bubble.node->Add<SpeecText>();
  Label& speaker = kit::AddText(tag, "Name", Stretched(), "", kit::Outlined(34));
  // At alpha 0 the bubble is invisible although its node is active. SpeecText::Init fades this
  // group in and Reset puts it back to 0, which is why the kit's own pop is turned off above.
  Group& fade = bubble.node->Add<Group>();
  fade.alpha = 0;
  speech.Configure({.text = bubble.label, .nameText = speaker, .isMe = isMe, .canvasGroup = fade});
  return speech;
}

// The label stays empty because the words change with each question, and the button is hidden
// until there is one to answer.
kit::ButtonParts AddAnswer(Node& hud, std::string name, float y) {
  const kit::ButtonParts answer =
      kit::AddButton(hud, std::move(name), {anchor::kBottom, {0, y}, {960, kAnswerHeight}},
                     {.tone = kit::kBlue, .text = "", .textSize = 40});
  answer.node->Add<kit::PlayWhenShown>(kit::PopIn);
  answer.node->SetActive(false);
  return answer;
}

// Sets headline, info and pulse for the caller, which dereferences all three when it fills its
// result, so none may be left null.
Node& AddEmergency(Node& hud, Label*& headline, Label*& info, Node*& pulse) {
  Node& alarm = AddRect(hud, "Emergency", Stretched());
  // A fill of 8% alpha leaves the middle almost clear, while the wide blurred outline at 55% makes
  // a red glow along the edges.
  AddShape(alarm, "Rim", Stretched(-40),
           {.fill = kAlarm.WithAlpha(0.08f),
            .outline = 110,
            .outlineColor = kAlarm.WithAlpha(0.55f),
            .blur = 140});
  Node& banner =
      AddShape(alarm, "Banner", {anchor::kTopEdge, {0, -330}, {0, 260}}, {.fill = kAlarm.WithAlpha(0.88f)})
          .GetNode();
  // A node of its own for the headline, so that scaling it makes the headline swell while the
  // banner and the info line, which hang outside it, keep their size.
  pulse = &AddRect(banner, "Pulse", {anchor::kCenter, {0, 40}, {1000, 140}});
  headline = &AddLine(*pulse, "Headline", Stretched(), kit::kBannerText);
  info = &AddLine(banner, "Info", {anchor::kBottom, {0, 45}, {1000, 70}}, 48);
  return alarm;
}

Node& AddIncomingCall(Node& hud, Label*& line, Label*& caller) {
  Node& card =
      AddShape(hud, "IncomingCall", {anchor::kCenter, {0, 120}, {820, 420}},
               {.fill = palette::kNavy.WithAlpha(0.94f), .radius = 60, .outline = 8, .outlineColor = kAlarm})
          .GetNode();
  Node& phone =
      kit::AddIcon(card, "Phone", {anchor::kTop, {0, -110}, {150, 150}}, EmojiSprite("📞")).GetNode();
  // The wiggle is on the phone alone and the pop on the whole card, so each effect has its own
  // node to move.
  phone.Add<kit::PlayWhenShown>(kit::Wiggle);
  line = &AddLine(card, "Line", {anchor::kCenter, {0, -20}, {760, 90}}, kit::kHeadingText, palette::kYellow);
  caller = &AddLine(card, "Caller", {anchor::kBottom, {0, 70}, {760, 70}}, kit::kBodyText);
  card.Add<kit::PlayWhenShown>(kit::PopIn);
  return card.SetActive(false);
}

Node& AddSaved(Node& hud, Label*& text) {
  Node& ribbon =
      AddShape(hud, "MissionSuccess", {anchor::kTop, {0, -420}, {880, 170}},
               {.fill = palette::kGreen, .radius = 40, .outline = 8, .outlineColor = palette::kDeepGreen})
          .GetNode();
  text = &AddLine(ribbon, "Saved", Stretched(), 84);
  ribbon.Add<kit::PlayWhenShown>(kit::PopIn);
  return ribbon.SetActive(false);
}

// Looks the button up by its node's name, so the names passed in BuildHud must match those that
// AddArrestToolButtons gives its buttons.
Button& ButtonIn(Node& row, std::string_view name) { return row.Named(name).Require<Button>(); }

}  // namespace

HijackHud BuildHud(Node& root) {
  Node& hud = AddLevelHud(root);
  Label *headline = nullptr, *info = nullptr, *line = nullptr, *caller = nullptr, *saved = nullptr;
  Node* pulse = nullptr;
  Node& emergency = AddEmergency(hud, headline, info, pulse);

  // Holds the split line and both bubbles, so one switch hides them together, as
  // HijackActing::Crash does with its callScreen. The answers and the hint hang from the HUD
  // itself and are switched separately.
  Node& call = AddRect(hud, "CallScreen", Stretched());
  Node& border = AddShape(call, "Border", {kSplitAcross, {}, {0, 16}}, {.fill = palette::kNavy}).GetNode();
  AddShape(border, "Line", {anchor::kAcross, {}, {0, 4}}, {.fill = palette::kYellow});
  SpeecText& officer = AddBubble(call, "OfficerBubble", true);
  SpeecText& callerBubble = AddBubble(call, "CallerBubble", false);
  call.SetActive(false);

  const kit::ButtonParts calm = AddAnswer(hud, "Option0Button", kUpperAnswer);
  const kit::ButtonParts harsh = AddAnswer(hud, "Option1Button", kLowerAnswer);
  // Where the officer's bubble was, which the answers clear: the caller's face stays in sight.
  const kit::SpeechParts hint = kit::AddHint(hud, "AnswerHint", "", kSplit, {0, 44 + 95});
  hint.node->SetActive(false);

  Node& ringing = AddIncomingCall(hud, line, caller);
  Node& savedRibbon = AddSaved(hud, saved);
  ParticleEffect& confetti = AddUiEffect(hud, UiEffect::Confetti, {anchor::kTop, {0, -300}});

  // Here both paid tools take an ad every time, so their video signs never go.
  Handle<Node> taserVideo, pepperVideo;
  // The empty callbacks give the three tools no action here; the buttons are returned below so
  // that actions can be attached to them. The two video handles are locals, so their addresses
  // hold only until this function returns.
  Node& menu = AddArrestToolButtons(hud, kButtonRow + 40,
                                    {.baton = [] {},
                                     .taser = [] {},
                                     .pepper = [] {},
                                     .taserVideo = &taserVideo,
                                     .pepperVideo = &pepperVideo});
  kit::AddHint(menu, "Hint", kTextPickATool, anchor::kTop, {0, 110});
  // The slots are listed upper first, matching the calm and harsh buttons as built. The title text
  // is the answer hint's own label, which was created empty.
  return {.hud = hud,
          .callScreen = call,
          .officerSpeech = officer,
          .callerSpeech = callerBubble,
          .calm = *calm.button,
          .harsh = *harsh.button,
          .calmText = *calm.label,
          .harshText = *harsh.label,
          .answerSlots = {Vec2(0, kUpperAnswer), Vec2(0, kLowerAnswer)},
          .answerHint = *hint.node,
          .titleText = *hint.label,
          .emergency = emergency,
          .emergencyPulse = *pulse,
          .emergencyText = *headline,
          .emergencyInfoText = *info,
          .incomingCall = ringing,
          .nine11Text = *line,
          .callerTextInStart = *caller,
          .saved = savedRibbon,
          .savedText = *saved,
          .confetti = confetti,
          .arrestMenu = menu,
          .baton = ButtonIn(menu, "BatonButton"),
          .taser = ButtonIn(menu, "TaserButton"),
          .pepper = ButtonIn(menu, "PepperButton")};
}

}  // namespace kestrow::Hijack
