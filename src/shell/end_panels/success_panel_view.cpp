/*
 * Builds the success panel's node tree and hands `SuccessPanelManager` the parts that it later
 * fills, shows or hides. The canvas stays inactive while it is built and when it is returned, so
 * whatever is tied to being shown waits for its activation. Amounts are created as empty texts,
 * which the manager writes by reward index, so the cards, the video's offers and the enum have to
 * agree on their order. Clicks on the two buttons go back to the manager.
 */
#include "art/effects/ui_effects.h"
#include "art/ui/rewarded_button.h"
#include "core/util/sound/sound_manager.h"
#include "shell/end_panels/backdrop.h"
#include "shell/end_panels/end_panel_views.h"
#include "shell/end_panels/multiplier_gauge.h"
#include "shell/end_panels/officer_pictures.h"
#include "shell/flow/game_manager.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kTextCaseClosed = 10740;
constexpr int kTextRoughShift = 29700;
constexpr int kTextNext = 10741;

struct RewardLook {
  const char* name;
  Sprite icon;
  Color color;
};

/// In the order of SuccessPanelManager::Reward.
std::array<RewardLook, SuccessPanelManager::kRewardCount> RewardLooks() {
  // A reward added to the enum needs a row here: the array takes its size from `kRewardCount`, so
  // a row left out would hold a null name, from which `AddRewardCard` builds a string.
  return {{{"Gold", kit::IconSprite(kit::Icon::Gold), palette::kYellow},
           {"Xp", kit::IconSprite(kit::Icon::Xp), palette::kLilac},
           {"Diamonds", kit::IconSprite(kit::Icon::Diamond), palette::kCyan},
           {"Badges", EmojiSprite("🏅"), palette::kSnow}}};
}

/// From both sides, and behind the words.
Node& AddConfetti(Node& frame) {
  Node& confetti = AddRect(frame, "Confetti");
  // The side mirrors both the place and the aim: the left burst starts at x -560 and leans right
  // by 0.7, the right one does the opposite, so they meet over the panel.
  for (const float side : {-1.0f, 1.0f}) {
    ParticleOptions& burst =
        AddUiEffect(confetti, UiEffect::Confetti, {.at = {560 * side, 150}}, EffectStart::OnEnable).Options();
    burst.burst = 70;
    burst.direction = Normalized(Vec3(-0.7f * side, 1, 0));
    burst.spread = 30;
  }
  return confetti;
}

// The value runs from 0 to 1 and back, which moves the node between y -24 and y 2. The lambda
// keeps a reference, so the tween must not outlive its node.
Tween Hop(Node& node) {
  return tween::Value(node, 0, 1, 0.45f,
                      [&node](float up) {
                        RectOf(node).SetAnchoredPosition({0, 26 * up - 24});
                      })
      .SetLoops(kForever, LoopType::Yoyo);
}

/// The player's officer, cheering in a glow, or glum after a case that went mostly wrong.
void AddOfficer(Node& slot, SuccessPanelManager& panel) {
  // Both officers hang under this node, so a single pop serves whichever of them is active.
  Node& hero = AddRect(slot, "Hero");
  AddShape(hero, "Shadow", {anchor::kBottom, {0, 14}, {300, 50}},
           {.fill = palette::kInk.WithAlpha(0.3f), .radius = kFullyRound, .blur = 16});
  kit::PopWhenShown(hero, 0.1f);
  // Both pictures use the same framing, so the officer keeps size and angle from one mood to the
  // other.
  const PictureOptions shot{.width = 620, .height = 620, .yaw = 8, .pitch = 4, .margin = 0.02f};

  Node& cheering = AddRect(hero, "Cheering");
  kit::AddGlow(cheering, {.size = {900, 900}}, palette::kCream.WithAlpha(0.85f));
  for (const float x : {-280.0f, 280.0f})
    AddUiEffect(cheering, UiEffect::Twinkle, {.at = {x, 0}}, EffectStart::OnEnable);
  Node& officer = kit::AddIcon(cheering, "Officer", {.size = {560, 560}}).GetNode();
  ShowPlayersOfficer(officer, {"Cheer", 0.5f, Expression::Laugh, shot});
  // Only the officer hops; the glow and the twinkles are siblings or parents of that node and stay
  // still.
  officer.Add<kit::PlayWhenShown>(Hop);
  panel.cheering = cheering;

  Node& glum = kit::AddIcon(hero, "GlumOfficer", {.size = {560, 560}}).GetNode();
  ShowPlayersOfficer(glum, {"SadIdle", 0, Expression::Sad, shot});
  // Hidden until `SetMood` picks one of the two officers at each showing.
  panel.glum = glum.SetActive(false);
}

/// Strikes the full amount out, and hangs the one that was earned under it.
void AddLessSection(Node& card, SuccessPanelManager::RewardView& view, Color color) {
  // This is the place that `AddRewardCard` gives the amount, 66 above the card's bottom. Move both
  // together, or the strike no longer crosses the number.
  Node& less = AddRect(card, "Less", {anchor::kBottom, {0, 66}, {200, 80}});
  AddShape(less, "Strike", {.size = {150, 8}}, {.fill = kWhite, .radius = kFullyRound})
      .GetNode()
      .SetLocalEuler({0, 0, 12});
  Node& tag = kit::AddPlate(less, "Tag", {.at = {0, -72}, .size = {170, 80}},
                            {.tone = kit::kSlate, .radius = 28, .lip = 8})
                  .GetNode();
  view.lessTxt = kit::AddText(tag, "Earned", Stretched({10, 10, 10, 2}), "", kit::Outlined(54, color));
  view.lessSection = less;
}

void AddRewardCard(Node& frame, int index, const RewardLook& look, SuccessPanelManager::RewardView& view) {
  // Subtracting 1.5 centres the four cards: they stand at x -366, -122, 122 and 366, and being 224
  // wide they leave gaps of 20.
  Node& card = kit::AddPlate(frame, look.name + std::string("Reward"),
                             {.at = {(index - 1.5f) * 244, -90}, .size = {224, 260}},
                             {.tone = kit::kNavy, .gloss = false})
                   .GetNode();
  const Placement icon{anchor::kTop, {0, -84}, {136, 136}};
  kit::AddGlow(card, {icon.anchors, icon.at, {230, 230}}, look.color.WithAlpha(0.55f));
  kit::AddIcon(card, "Icon", icon, look.icon);
  Label& amount =
      kit::AddText(card, "RewardAmount", {anchor::kBottom, {0, 66}, {196, 80}}, "", kit::Outlined(66));
  // The counter has to sit on the label's own node, because `ShowAmount` looks there for the
  // `Label` it colours.
  view.amountTxt = amount.GetNode().Add<kit::CountingNumber>();
  view.successColor = look.color;
  AddLessSection(card, view, look.color);
  // The cards pop from left to right, from 0.2 for gold to 0.47 for badges, ahead of the gauge at
  // 0.5 and the buttons at 0.6.
  kit::PopWhenShown(card, 0.2f + 0.09f * index);
}

void AddVideoOffer(Node& buttons, SuccessPanelManager& panel) {
  const kit::ButtonParts video =
      kit::AddButton(buttons, "MultiplyButton", {anchor::kTop, {0, -100}, {900, 200}},
                     {.tone = kit::kPurple, .pulse = true});
  Image& sign = kit::AddIcon(*video.face, "Icon", {anchor::kLeft, {96, 0}, {130, 130}}, kit::Icon::Video);
  FollowTickets(sign);
  panel.videoBtnTxt =
      kit::AddText(*video.face, "Factor", {anchor::kLeft, {270, 0}, {190, 140}}, "", kit::Outlined(116));
  const auto looks = RewardLooks();
  for (int i = 0; i < std::ssize(looks); ++i) {
    // The remainder picks the column and the first two fill the upper row: gold at (440, 38), XP
    // at (690, 38), diamonds at (440, -38), badges at (690, -38).
    const Vec2 at(440 + 250 * (i % 2), i < 2 ? 38 : -38);
    kit::AddIcon(*video.face, "Icon", {anchor::kLeft, at, {68, 68}}, looks[i].icon);
    panel.rewards[i].multiplyTxt = kit::AddText(*video.face, looks[i].name + std::string("Offer"),
                                                {anchor::kLeft, at + Vec2(42, 0), {144, 64}, {0, 0.5f}}, "",
                                                kit::Outlined(50, kWhite, TextAlign::Left));
  }
  // The click sounds on each press, even when the manager ignores it because the buttons are not
  // on offer.
  video.button->clicked.Add(GameManager::PlayButtonClick);
  video.button->clicked.Add(panel, &SuccessPanelManager::OnVideoButonClick);
  // A handle of its own lets `SetMood` hide the video while Next, under the same parent, stays.
  panel.videoOffer = video.node;
}

void AddButtons(Node& frame, SuccessPanelManager& panel) {
  Node& buttons = AddRect(frame, "Buttons", {anchor::kBottom, {0, 185}, {900, 370}});
  AddVideoOffer(buttons, panel);
  const kit::ButtonParts next = kit::AddButton(buttons, "NextButton", {anchor::kBottom, {0, 70}, {500, 140}},
                                               {.tone = kit::kGreen, .text = kTextNext, .textSize = 68});
  next.button->clicked.Add(GameManager::PlayButtonClick);
  next.button->clicked.Add(panel, &SuccessPanelManager::OnNextButonClick);
  kit::PopWhenShown(buttons, 0.6f);
  panel.buttonContent = buttons;
  // The whole group is lifted, so Next goes from 70 to 430 above the old bottom edge, past the
  // video's centre at 270.
  panel.nextRisesBy = 360;
}

}  // namespace

SuccessPanelManager& BuildSuccessPanel(Scene& scene) {
  Node& canvas = AddCanvas(scene, "SuccessPanel", layers::kEndPanels).SetActive(false);
  auto& panel = canvas.Add<SuccessPanelManager>();
  panel.failColor = palette::kCoral;
  // `Show` fires this once the amounts and the mode of the buttons are set, before the league
  // plays.
  panel.shown.Add([] { SoundManager::Play(WhichSound::Success2); });

  Node& frame = AddEndBackdrop(canvas, Rgb(0x4fb4ff), Rgb(0x2447b0), 440);
  AddOfficer(AddRect(frame, "Stage", {.at = {-374, 310}, .size = {400, 600}}).SetLocalScale(0.82f), panel);
  panel.confetti = AddConfetti(frame);
  panel.leagueSlot = AddRect(frame, "LeagueSlot", {.at = {150, 360}, .size = {720, 606}});
  const Placement heading{anchor::kTop, {0, -100}, {820, 170}};
  // Both ribbons share one placement, since only one of them is active at a time. They are looked
  // up below by these names, so a renamed ribbon has to be renamed there too.
  kit::AddRibbon(frame, "Heading", heading, kTextCaseClosed, kit::kGold);
  kit::AddRibbon(frame, "GlumHeading", heading, kTextRoughShift, kit::kSlate);
  panel.cheeringHeading = frame.Named("Heading");
  panel.glumHeading = frame.Named("GlumHeading");
  for (Node* ribbon : {&frame.Named("Heading"), &frame.Named("GlumHeading")}) kit::PopWhenShown(*ribbon, 0);
  panel.glumHeading->SetActive(false);

  const auto looks = RewardLooks();
  for (int i = 0; i < std::ssize(looks); ++i) AddRewardCard(frame, i, looks[i], panel.rewards[i]);
  panel.multiplyManager = AddMultiplierGauge(frame, {0, -385});
  // The link runs both ways: the panel reads the multiplier from the gauge, and the gauge gets the
  // panel. `Show` uses the gauge in its first line, so it must be set by then.
  panel.multiplyManager->successPanel = panel;
  kit::PopWhenShown(panel.multiplyManager->GetNode(), 0.5f);
  AddButtons(frame, panel);

  return panel;
}

}  // namespace kestrow
