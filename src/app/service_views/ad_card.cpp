/*
 * Lays out a full-screen house ad for whatever the network has on screen, and reports the player's
 * answer back to it. The entry point picks a tip and stacks backdrop, stage, footer and close
 * button on the canvas. For a rewarded ad, the footer's button stays hidden behind a countdown
 * that follows the network's own frame count. Both buttons just call CloseAd; the scene around the
 * card is taken down elsewhere, once the network's state has changed.
 */
#include "app/service_views/ad_card.h"

#include "app/service_views/house_ads.h"
#include "app/service_views/system_screen.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/ui/kit.h"
#include "core/persistence/data_model.h"
#include "platform/ads/local_ad_network.h"

namespace kestrow {
namespace {

using namespace kit;

constexpr int kTextAdBreak = 10301;
constexpr int kTextCaptainsTip = 10302;
constexpr int kTextContinue = 10303;
constexpr int kTextCollect = 10304;
constexpr int kTextRewardSoon = 10305;

constexpr float kFooterShare = 0.21f;
/// The captain and his tip stand on this, so that a taller screen shares out its spare room.
const Anchors kStageFloor{{0.5f, 0.38f}};
const Placement kActionPlace{.at = {0, 10}, .size = {640, 180}};

/// Counts a rewarded ad down, and then offers the reward.
class RewardCountdown final : public Component {
 public:
  explicit RewardCountdown(const LocalAdNetwork& ads) : ads_(ads) {}

  Handle<Graphic> ring;
  Handle<Label> seconds;
  Handle<Node> collectButton;

 private:
  void OnUpdate() override {
    // Closing the ad empties OnScreen while the card may still be up, so a late update must not
    // read it.
    if (!ads_.OnScreen()) return;
    const float frames = ads_.OnScreen()->framesToReward;
    // Fills from 0 to 1 as the frames run out: with a quarter of kRewardFrames left it is 0.75.
    // The seconds below are rounded up, so one and a half left reads 2, and 0 appears only when no
    // frames are left.
    ring->fillAmount = 1 - frames / LocalAdNetwork::kRewardFrames;
    seconds->SetText(std::to_string(CeilToInt(frames / kFramesPerSecond)));
    if (frames > 0) return;
    GetNode().SetActive(false);
    PopIn(*collectButton);
  }

  const LocalAdNetwork& ads_;
};

void BuildBackdrop(Node& canvas, Tone tone) {
  const BoxStyle sky{.fill = tone.face, .fillBottom = palette::Lighter(tone.face, 0.55f)};
  AddShape(canvas, "Backdrop", Stretched(-2), sky).blocksTouches = true;
}

void BuildCaptain(Node& stage) {
  AddSunburst(stage, {.at = {0, 150}, .size = Vec2(1700)}, kWhite.WithAlpha(0.6f));
  const Sprite captain = FullPictureOf(
      CaptainOutfit(),
      {.expression = Expression::Smile, .size = 1024, .aspect = 0.75f, .stance = Stance::Waving});
  // The pivot is at the feet, so the picture runs from -550 up to 650 on the stage. Its 900 by
  // 1200 matches the aspect of 0.75 asked for above; change them together.
  const Placement place{.at = {-105, -550}, .size = {900, 1200}, .pivot = {0.5f, 0}};
  AddIcon(stage, "Captain", place, captain).GetNode().Add<PlayWhenShown>(Sway);
}

void BuildEmblem(Node& stage, const HouseAd& ad) {
  Image& picture = AddEmblem(stage, {.at = {335, 70}, .size = Vec2(310)});
  picture.sprite = EmojiSprite(ad.emoji);
  picture.GetNode().Add<PlayWhenShown>(Wiggle);
}

void BuildTip(Node& stage, const HouseAd& ad) {
  const Placement place{.at = {0, 745}, .size = {940, 290}};
  // The tail sits 0.39 of the way along 940, about 103 left of the centre, and so points at the
  // captain, who stands at -105.
  const SpeechParts tip =
      AddSpeechBubble(stage, "Tip", place, {.text = ad.tipText, .tailAt = 0.39f, .textSize = 54});
  const PlateStyle tab{.tone = kNavy, .radius = 30, .lip = 0, .gloss = false, .shadow = false};
  Node& heading = AddPlate(*tip.node, "Heading", {anchor::kTopLeft, {250, 10}, {420, 72}}, tab).GetNode();
  AddText(heading, "Label", Stretched({20, 8, 20, 8}), kTextCaptainsTip, Plain(40, palette::kGold));
}

void BuildCountdown(Node& footer, Node& collectButton, const LocalAdNetwork& ads) {
  Node& node = AddRect(footer, "Countdown", {.at = kActionPlace.at, .size = {820, 180}});
  auto& countdown = node.Add<RewardCountdown>(ads);
  const Placement dial{anchor::kLeft, {90, 0}, Vec2(180)};
  countdown.ring = AddRing(node, "Ring", dial);
  countdown.seconds = AddText(node, "Seconds", dial, "", Outlined(84));
  countdown.collectButton = collectButton.SetActive(false);
  AddText(node, "Label", Stretched({215, 10, 0, 10}), kTextRewardSoon, Outlined(54, kWhite, TextAlign::Left));
}

void BuildFooter(Node& canvas, LocalAdNetwork& ads) {
  const PlateStyle desk{.tone = kNavy, .radius = 80, .outline = 8, .lip = 0, .gloss = false, .shadow = false};
  Node& footer = AddRect(canvas, "Footer", {.anchors = {{0, 0}, {1, kFooterShare}}});
  // Runs 100 past the bottom edge, more than its corner radius of 80, so that only the upper
  // corners look round.
  AddPlate(footer, "Desk", Stretched({-10, -100, -10, 0}), desk);

  const bool pays = ads.OnScreen()->format == AdFormat::Rewarded;
  const ButtonOptions collect{.tone = kGreen, .text = kTextCollect, .icon = EmojiSprite("🎁"), .pulse = true};
  const ButtonOptions carryOn{.text = kTextContinue, .pulse = true};
  const ButtonParts action =
      AddButton(footer, pays ? "CollectButton" : "ContinueButton", kActionPlace, pays ? collect : carryOn);
  action.button->clicked.Add([&ads] { ads.CloseAd(); });
  if (pays) BuildCountdown(footer, *action.node, ads);
}

}  // namespace

// Call this only while OnScreen holds an ad: its number and format are read without a check. Ad 2
// at level 5 asks for house ad 7.
Button& BuildAdCard(Node& canvas, LocalAdNetwork& ads) {
  // With the level, so that a player does not begin every run with the same tip.
  const HouseAd ad = HouseAdNumber(ads.OnScreen()->number + DataModel::CurrentLevel);
  BuildBackdrop(canvas, ad.tone);

  Node& stage = AddRect(canvas, "Stage", {.anchors = kStageFloor});
  BuildCaptain(stage);
  BuildEmblem(stage, ad);
  BuildTip(stage, ad);
  stage.Add<PlayWhenShown>(PopIn);
  BuildFooter(canvas, ads);

  AddRibbon(canvas, "Heading", {{{0.5f, 0.93f}}, {}, {560, 140}}, kTextAdBreak, kGold);
  Button& close = *AddCloseButton(canvas, anchor::kTopRight, {-90, -90}, kDismissButton).button;
  // Works while the countdown still runs, so a rewarded ad can be closed before its collect button
  // appears.
  close.clicked.Add([&ads] { ads.CloseAd(); });
  return close;
}

}  // namespace kestrow
