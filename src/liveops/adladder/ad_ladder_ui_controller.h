#pragma once

#include "liveops/adladder/ad_ladder_reward_item.h"
#include "shell/needs/ad_ladder.h"

namespace kestrow {

/// The panel: cards on slots along a path, which all move up when the first has been claimed. It opens at
/// once, outside the home page's queue.
class AdLadderUIController final : public Component, public IAdLadder {
 public:
  Handle<AdLadderService> service;
  Handle<Node> container;
  std::vector<Handle<AdLadderRewardItem>> sceneRewardItems;
  std::vector<Vec3> pathSlots;  ///< Local positions for the cards, from the head.
  std::vector<Handle<Button>> closeButtons;

  void Show() override;
  void Hide();

 private:
  void OnCreate() override;
  void OnDisable() override;

  void RefreshUI();
  void PlaceCards();
  void SetCloseButtonsInteractable(bool interactable);

  void AnimateChain();
  void RecycleHead(const Sequence& chain);
  void MoveUp(const Sequence& chain, int position);
  void FinishChain();

  std::vector<Handle<AdLadderRewardItem>> activeItems_;  ///< From the head.
  Tween chain_;
  Tween swing_;  ///< The opening or the closing.
};

}  // namespace kestrow
