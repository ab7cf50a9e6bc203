#pragma once

#include "engine/base/handle.h"
#include "liveops/wheel/spinner_reward.h"

namespace kestrow {

class MainPageManager;
class Node;
class UFOItem;

/// Pays the wheel's rewards into the save and shows them arriving. The two can come apart: a spin pays its
/// prize in the commit that spends the spin, so that a kill under the prize's popup loses neither, and the
/// popup's close only shows it arriving.
struct SpinnerPayout {
  Handle<MainPageManager> mainPage;
  Handle<UFOItem> goldUFO, diamondUFO;
  Handle<Node> source;  ///< Where they take off.

  void DeliverRewardWithFeedback(const SpinnerReward& reward) const;
  /// Into the save only, within the caller's commit.
  void Deliver(const SpinnerReward& reward) const;
  /// The balances on the home page brought up to date, with the coins or gems flying in.
  void ShowArriving(const SpinnerReward& reward) const;

 private:
  void Grant(SpinnerRewardType type, int amount) const;
  void TriggerUFO(UFOItem& flyer, int amount) const;
};

}  // namespace kestrow
