/*
 * Builds the ceremony's overlay canvas, inactive at first, and ties it to the manager in both
 * directions. The builders store handles in the manager's fields, through which it later shows,
 * fades and animates the pieces. Some pieces also subscribe to its `started` event, so that they
 * follow the rank that is current at that moment. Button clicks go back to the manager's handlers.
 */
#include "progression/ranks/ceremony/ceremony_hud.h"

#include "art/ui/banner_strip.h"
#include "art/ui/kit.h"
#include "art/ui/rewarded_button.h"
#include "engine/animation/animator.h"
#include "progression/ranks/ceremony/rank_up_manager.h"
#include "progression/ranks/gift_list.h"
#include "progression/ranks/rank_manager.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kTextReward = 939;
constexpr int kTextContinue = 350;
constexpr int kTextPromoted = 12022;

/// The gifts are on their way to counters that the ceremony has hidden, so it lists them instead.
class HidesFlyers final : public Component {
 public:
  explicit HidesFlyers(Group& flyers) : flyers_(flyers) {}

 private:
  void OnEnable() override { flyers_->alpha = 0; }
  void OnDisable() override {
    // The group may be gone by the time this is disabled, so the handle is tested before the alpha
    // is restored.
    if (flyers_) flyers_->alpha = 1;
  }

  Handle<Group> flyers_;
};

AnimationGraph HeadingGraph() {
  // Holds the node at zero scale until `at`, then grows it to full size within 0.35 seconds, with
  // an overshoot. The ribbon runs from 0.05 to 0.4, so the rank's plate starts just as the ribbon
  // settles.
  const auto pop = [](const char* node, float at) {
    return Track::Scale(node, {{0, Vec3(0)}, {at, Vec3(0)}, {at + 0.35f, Vec3(1), Ease::OutBack}});
  };
  // Keeps both nodes invisible between the canvas coming on and the "RankUp" trigger, which the
  // manager sets 0.7 seconds later with its default timing.
  const Clip hidden{
      .tracks = {Track::Scale("Ribbon", {{0, Vec3(0)}}), Track::Scale("NewRank", {{0, Vec3(0)}})}};
  const Clip shown{.tracks = {pop("Ribbon", 0.05f), pop("NewRank", 0.4f)}};
  return AnimationGraph({{.name = "Hidden", .clip = hidden}, {.name = "RankUp", .clip = shown}},
                        {{.to = "RankUp", .when = {When::Trigger("RankUp")}, .fade = 0}});
}

void AddHeading(Node& canvas, RankUpManager& ceremony) {
  Node& heading = AddRect(canvas, "Heading", {anchor::kTop});
  kit::AddRibbon(heading, "Ribbon", {.at = {0, -130}, .size = {760, 160}}, kTextPromoted);
  Node& title = kit::AddPlate(heading, "NewRank", {.at = {60, -316}, .size = {680, 132}},
                              {.tone = kit::kNavy, .radius = kFullyRound, .gloss = false})
                    .GetNode();
  ceremony.rankName =
      kit::AddText(title, "RankName", Stretched({120, 20, 40, 8}), "", kit::Outlined(72, palette::kYellow));
  kit::AddSunburst(title, {anchor::kLeft, {0, 4}, {380, 380}});
  Image& insignia = kit::AddIcon(title, "Insignia", {anchor::kLeft, {0, 4}, {230, 230}});
  ceremony.started.Add(insignia, [&] { insignia.sprite = ceremony.rankManager->CurrentRank().icon; });
  ceremony.levelUpAnim = heading.Add<Animator>(HeadingGraph());
}

void AddOffer(Node& canvas, RankUpManager& ceremony) {
  Node& offer = AddRect(canvas, "Offer", {anchor::kBottom, {0, kit::kTabletBannerStrip + 220}});
  offer.Add<kit::PlayWhenShown>(kit::PopIn);
  // The manager switches gifts and button together through this handle, although the field is
  // named after the button alone.
  ceremony.rewardButton = offer;

  const GiftList gifts = AddGiftList(offer, {.at = {0, 196}, .size = {600, 160}});
  // `gifts` is a small struct of handles, captured by copy because the local ends with this
  // function.
  ceremony.started.Add(offer,
                       [gifts, &ceremony] { gifts.SetGifts(ceremony.rankManager->CurrentRank().gifts); });

  // The label takes its number from the constant that PayReward adds, so the sum promised and the
  // sum paid stay equal.
  const kit::ButtonParts reward = AddRewardedButton(offer, "RewardButton", {.size = {700, 180}},
                                                    {kTextReward, {RankUpManager::kRewardGold}});
  reward.plate->GetNode().Add<kit::PlayWhenShown>(kit::Pulse);
  reward.button->clicked.Add(ceremony, &RankUpManager::OnGetRewardButtonClicked);
}

void AddContinueButton(Node& canvas, RankUpManager& ceremony) {
  const kit::ButtonParts onward = kit::AddButton(
      canvas, "NoThanksButton", {anchor::kBottom, {0, kit::kTabletBannerStrip + 60}, {440, 108}},
      {.tone = kit::kSlate, .text = kTextContinue, .textSize = 50});
  onward.button->clicked.Add(ceremony, &RankUpManager::OnContinueButtonClicked);
  // Fading and touch blocking both work through a Group on the button's node, and one that is
  // already there is reused.
  ceremony.continueButton = onward.node->GetOrAdd<Group>();
}

}  // namespace

void BuildCeremonyHud(Node& root, RankUpManager& ceremony, Node& flyerLayer) {
  Node& canvas = AddCanvas(root, "CeremonyHud", layers::kPopups + 1).SetActive(false);
  canvas.Add<HidesFlyers>(flyerLayer.GetOrAdd<Group>());
  ceremony.canvas = canvas;
  AddHeading(canvas, ceremony);
  AddOffer(canvas, ceremony);
  AddContinueButton(canvas, ceremony);
}

}  // namespace kestrow
