#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrow {

class AvatarManager;
class InventoryTabManager;
class Label;
class MainPageManager;
struct RewardedResponse;

/// Sells the locked avatar or frame that was last touched, and offers gold for an ad.
class BuyPanel final : public Component {
 public:
  static constexpr int kAdGold = 250;

  Handle<Node> avatarPanel;
  Handle<Label> mainpageGold;
  Handle<Label> costText;
  std::vector<Handle<Label>> currentMoney;
  Handle<Node> adPanel;
  Handle<Node> buyPanel;  ///< Only the part that shows while the player is short of gold.
  Handle<InventoryTabManager> tabManager;
  Handle<MainPageManager> mainPageManager;
  Handle<AvatarManager> avatarManager;
  Event<> unlocked;

  void SetBuyPanel(int index, bool isAvatar);
  void UpdateMoney();
  void DecidePanel();
  void OpenOne(bool isAd);

  void OnUnlockButtonEVENT();
  void OnWatchAdButtonEVENT();
  /// Buys nothing: it leaves the profile, for a player who would rather earn the gold.
  void OnBuyButtonEVENT();

 private:
  void OnDisable() override { OpenOne(false); }
  void SetCostText();
  void Unlock();
  void OnAdAnswered(const RewardedResponse& response);

  int index_ = 0;
  int cost_ = 0;
  bool isAvatar_ = false;
};

}  // namespace kestrow
