#pragma once

#include "engine/base/handle.h"
#include "liveops/wheel/spinner_reward.h"

namespace kestrow {

class MainPageManager;
class Node;
class UFOItem;

/// Pays the wheel's rewards into the save, at once, and shows them arriving.
struct SpinnerPayout {
  Handle<MainPageManager> mainPage;
  Handle<UFOItem> goldUFO, diamondUFO;
  Handle<Node> source;  ///< Where they take off.

  void DeliverRewardWithFeedback(const SpinnerReward& reward) const;

 private:
  void Grant(SpinnerRewardType type, int amount) const;
  void TriggerUFO(UFOItem& flyer, int amount) const;
};

}  // namespace kestrow
