#pragma once

#include <vector>

#include "art/ui/counters.h"
#include "engine/ui/group.h"
#include "liveops/adladder/ad_ladder_service.h"

namespace kestrow {

/// A picture with its count.
struct AdLadderRewardIcon {
  Handle<Node> node;
  Handle<Image> rewardIcon;
  Handle<Label> countText;

  void SetRewardIcon(const AdLadderComponent& component) const;
};

/// Where the `index`-th of `count` icons stands: two to a row, and an odd last one in the middle.
Vec2 AdLadderIconPlace(int index, int count, Vec2 spacing);

/// Slides over a card to list what its chest holds.
class AdLadderRewardBubble final : public Component {
 public:
  std::vector<AdLadderRewardIcon> rewardIcons;
  Vec2 spacing{200, 200};
  Handle<RectTransform> contentRect;
  float hiddenY = 0;

  void Show(const AdLadderRewardDefinition& step, float showDuration);
  void Hide();
  bool IsShown() const { return isShown_; }

 private:
  void OnDisable() override;
  Tween SlideTo(float y);

  bool isShown_ = false;
};

/// The chip that floats up from a card for each thing that a claim pays, and then destroys itself.
class ClaimedRewardDisplayElement final : public Component {
 public:
  AdLadderRewardIcon icon;
  Handle<Group> contentCanvasGroup;

  void Setup(const AdLadderComponent& component);
};

/// The player's balances beside the ladder, which count up after a claim.
class AdLadderResourceDisplay final : public Component {
 public:
  struct Slot {
    AdLadderRewardKind kind{};
    kit::PillParts pill;
    int shown = 0;
  };

  Handle<AdLadderService> service;
  std::vector<Slot> slots;

  void Refresh(bool animate);

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(false); }
};

}  // namespace kestrow
