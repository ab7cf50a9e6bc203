/*
 * Runs one card of the ladder: it shows a step, offers one of three buttons for it and plays the
 * claim. `Setup` fills the card for its place counted from the head, and `UpdateClaimState` locks
 * or unlocks it. A press must pass `MayClaim`, and an ad must also be watched to its end, before
 * `AnimateClaim` starts; the step is paid only when that sequence completes.
 */
#include "liveops/adladder/ad_ladder_reward_item.h"

#include "core/persistence/save_transaction.h"
#include "core/util/device/haptics.h"
#include "engine/tween/tweens.h"
#include "liveops/adladder/ad_ladder_icons.h"
#include "services/ads/ad_manager.h"
#include "shell/tickets/skip_it_tickets.h"

namespace kestrow {
namespace {

constexpr float kBubbleShowDuration = 2;
constexpr float kButtonShrinkDuration = 0.4f;
constexpr float kStampDuration = 0.3f;
constexpr float kChipGap = 0.15f;
constexpr float kPauseAfterChips = 0.8f;
const Vec2 kChipSpacing{150, 130};

void Buzz() { Helper::Vibrate(VibrationType::Light); }

}  // namespace

void AdLadderRewardItem::OnCreate() {
  freeButton->clicked.Add(*this, &AdLadderRewardItem::OnFreeButtonClicked);
  adButton->clicked.Add(*this, &AdLadderRewardItem::OnAdButtonClicked);
  ticketButton->clicked.Add(*this, &AdLadderRewardItem::OnTicketButtonClicked);
  infoButton->clicked.Add(*this, &AdLadderRewardItem::OnInfoButtonClicked);
  lockedTapCatcher->clicked.Add(Buzz);
}

void AdLadderRewardItem::Setup(int displayIndex) {
  displayIndex_ = displayIndex;
  // A place without a step shows an empty one, with neither icon nor amount.
  step_ = service->GetRewardAtDisplayIndex(displayIndex).value_or(AdLadderRewardDefinition{});
  // Steps are numbered from 1 and counted on through the loops: with the head at index 7, the card
  // at place 2 reads 10. The sum is made in 64 bits so that it cannot overflow an int.
  stepNumberText->SetText(std::to_string(std::int64_t{service->CurrentIndex()} + displayIndex + 1));
  UpdateVisuals();
}

void AdLadderRewardItem::UpdateVisuals() {
  const std::vector<AdLadderComponent> components = step_.Components();
  const int count = static_cast<int>(components.size());
  rewardIcon->GetNode().SetActive(count > 0);
  if (count > 0) rewardIcon->sprite = count > 1 ? AdLadderChestSprite(count) : AdLadderSprite(components[0]);
  amountText->GetNode().SetActive(count == 1);
  if (count == 1) amountText->SetText(FormatLadderAmount(components[0].amount));
  infoMark->SetActive(count > 1);
  vaultDecoration->SetActive(step_.isVault);
  // Undoes what a claim leaves behind, as the buttons' scale is undone below, so that the card can
  // be used for another step.
  claimedImage->SetActive(false);
  for (const auto& button : {freeButton, adButton, ticketButton}) {
    button->GetNode().SetLocalScale(1).SetActive(button.Get() == &ClaimButton());
  }
}

// Counts the tickets anew at each call. When their number changes, `UpdateVisuals` and
// `UpdateClaimState` must both run again, or the button shown and the one that answers may differ.
Button& AdLadderRewardItem::ClaimButton() const {
  if (!step_.requiresAd) return *freeButton;
  return SkipItTickets::SkipItTicketCount() > 0 ? *ticketButton : *adButton;
}

void AdLadderRewardItem::UpdateClaimState(bool isClaimable) {
  for (const auto& overlay : lockedOverlays) overlay->SetActive(!isClaimable);
  headDecoration->SetActive(isClaimable);
  for (const auto& button : {freeButton, adButton, ticketButton}) {
    // With the ladder disabled the head still looks unlocked, but none of its buttons answers.
    button->interactable = isClaimable && service->Config().enabled && button.Get() == &ClaimButton();
  }
}

bool AdLadderRewardItem::MayClaim() const {
  // The stamp stays on from the start of a claim until `UpdateVisuals`, so a card whose sequence
  // has ended cannot be claimed again before it is refilled.
  return displayIndex_ == 0 && service->CanClaimHead() && !awaitingAd_ && !IsClaiming() &&
         !claimedImage->IsActiveSelf();
}

void AdLadderRewardItem::OnFreeButtonClicked() {
  if (!MayClaim()) return;
  service->Play(&AdLadderSoundConfig::freeClaim);
  AnimateClaim();
}

void AdLadderRewardItem::OnAdButtonClicked() {
  if (!MayClaim()) return;
  awaitingAd_ = true;
  // The card may be gone by the time the ad ends, so the callback holds a handle and tests it
  // before touching anything.
  AdManager::ShowRewarded([self = Handle<AdLadderRewardItem>(*this)](const RewardedResponse& response) {
    if (!self) return;
    // Cleared before the result is looked at, so that an ad broken off can be tried again.
    self->awaitingAd_ = false;
    if (!response.isRewardedCompleted) return;
    self->service->Play(&AdLadderSoundConfig::adClaim);
    self->AnimateClaim();
  });
}

void AdLadderRewardItem::OnTicketButtonClicked() {
  // Counts again, since the last ticket may have been spent after this button was shown.
  if (!MayClaim() || SkipItTickets::SkipItTicketCount() <= 0) return;
  service->Play(&AdLadderSoundConfig::adClaim);
  AnimateClaim(true);
}

void AdLadderRewardItem::OnInfoButtonClicked() {
  if (step_.Components().size() < 2) return Buzz();
  rewardBubble->IsShown() ? rewardBubble->Hide() : rewardBubble->Show(step_, kBubbleShowDuration);
}

// A tween runs on while its node is hidden, so the step is paid even if the panel is closed meanwhile.
void AdLadderRewardItem::AnimateClaim(bool byTicket) {
  claimStarted.Fire();
  claimParticle->Play();
  // The buttons shrink together in the first 0.4 s, the stamp grows until 0.7 s, and the chips
  // follow 0.15 s apart. Two chips come at 0.7 and 0.85 s, and after the pause the step is paid at
  // 1.8 s.
  const Sequence claim(*this);
  for (const auto& button : {freeButton, adButton, ticketButton}) {
    claim.Insert(0, tween::Scale(button->GetNode(), 0, kButtonShrinkDuration).SetEase(Ease::InQuad));
  }
  // The stamp is made active while the sequence is being built, not when its tween begins, so
  // `MayClaim` refuses a second press at once.
  claim.Append(
      tween::Scale(claimedImage->SetActive(true).SetLocalScale(0), 1, kStampDuration).SetEase(Ease::OutBack));
  const std::vector<AdLadderComponent> components = step_.Components();
  for (int i = 0; i < std::ssize(components); ++i) {
    const Vec2 at = AdLadderIconPlace(i, static_cast<int>(components.size()), kChipSpacing);
    // The component and its place are captured by value: the list they come from is gone when the
    // callback runs.
    claim.AppendCallback([this, component = components[i], at] { SpawnChip(component, at); })
        .AppendInterval(kChipGap);
  }
  claim_ = claim.AppendInterval(kPauseAfterChips).OnComplete([this, byTicket] {
    const SaveTransaction claim;  // The ticket is spent with the step that it buys, so a kill keeps both.
    if (byTicket) SkipItTickets::Instance()->SetSkipItTicketCount(SkipItTickets::SkipItTicketCount() - 1);
    service->ClaimHeadReward();
  });
}

// Chips are for show: nothing is paid here, so a step's amounts reach the player through
// `ClaimHeadReward` alone.
void AdLadderRewardItem::SpawnChip(const AdLadderComponent& component, Vec2 at) {
  Node& chip = claimedRewardParent->Spawn("Chip", chipTemplate);
  RectOf(chip).SetAnchoredPosition(at);
  chip.Require<ClaimedRewardDisplayElement>().Setup(component);
  service->Play(&AdLadderSoundConfig::chipPickup);
}

}  // namespace kestrow
