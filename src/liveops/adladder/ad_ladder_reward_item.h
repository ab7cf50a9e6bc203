#pragma once

#include "engine/render/particle_effect.h"
#include "engine/ui/controls/button.h"
#include "liveops/adladder/ad_ladder_widgets.h"

namespace kestrow {

/// One card. It shows a step, and at the head of the chain runs the claim and has the service pay it.
class AdLadderRewardItem final : public Component {
 public:
  Handle<AdLadderService> service;
  Handle<Image> rewardIcon;
  Handle<Label> amountText;
  Handle<Label> stepNumberText;
  Handle<Button> adButton, ticketButton, freeButton;
  Handle<Button> infoButton;
  Handle<Node> infoMark;  ///< Shown when the button has something to list.
  Handle<AdLadderRewardBubble> rewardBubble;
  std::vector<Handle<Node>> lockedOverlays;
  Handle<Node> headDecoration;
  Handle<Button> lockedTapCatcher;
  Handle<Node> vaultDecoration;
  Handle<Node> claimedImage;
  Handle<Node> claimedRewardParent;
  NodeTemplate chipTemplate;  ///< Makes a ClaimedRewardDisplayElement.
  Handle<ParticleEffect> claimParticle;

  Event<> claimStarted;

  /// Shows the step at that place of the visible chain, unclaimed. Only the card at 0 takes a claim.
  void Setup(int displayIndex);
  void UpdateClaimState(bool isClaimable);
  /// From the tap until the service has paid.
  bool IsClaiming() const { return claim_.IsActive(); }

 private:
  void OnCreate() override;

  void UpdateVisuals();
  Button& ClaimButton() const;
  bool MayClaim() const;

  void OnFreeButtonClicked();
  void OnAdButtonClicked();
  void OnTicketButtonClicked();
  void OnInfoButtonClicked();
  /// Pays the step once it has played, with the ticket that bought it if `byTicket`.
  void AnimateClaim(bool byTicket = false);
  void SpawnChip(const AdLadderComponent& component, Vec2 at);

  int displayIndex_ = 0;
  AdLadderRewardDefinition step_;
  bool awaitingAd_ = false;
  Tween claim_;
};

}  // namespace kestrow
