#pragma once

#include <vector>

#include "art/ui/plate.h"

namespace kestrow {

class ParticleEmitter;

/// The upgrade shop. An item's level is the inventory's selection of its kind, so buying the next level
/// equips the next car, officer or dog, without making it the player's own.
class UpgradeManager final : public Component {
 public:
  enum class UpgradeItemType { Car, Policeman, Dog };

  struct UpgradeLevel {
    int price = 0;  ///< In gold, to reach this level.
    Handle<Node> obj;
  };

  /// `arti` is Turkish for plus: the small button that turns into the buy button.
  struct UpgradeItem {
    UpgradeItemType itemType{};
    Handle<Node> button, artiButton;
    Handle<kit::Plate> buttonImg, artiButtonImg;
    Handle<Label> buttonTxt;
    Handle<Node> objToStick;  ///< The point of the world that both buttons follow.
    std::vector<UpgradeLevel> upgradeLevels;
    int currentPrice = 0;
    Handle<ParticleEmitter> effect;
  };

  static inline Handle<UpgradeManager> instance;

  std::vector<UpgradeItem> upgradeItems;
  Handle<Node> artiCancelBackground;  ///< Catches the tap that closes a buy button.
  Handle<Label> goldTxt;
  kit::Tone buttonPassiveColor, buttonActiveColor, buttonArtiActiveColor;

  void OnArtiButtonClick(int index);
  void OnUpgradeButtonClick(int index);
  void OnUpradeCancelButtonClick() { CloseUpgradeButton(); }

 private:
  void OnCreate() override;
  void OnEnable() override { SetUpgradePos(); }
  void OnUpdate() override;

  void SetUpgradePos();
  void Refresh(UpgradeItem& item) const;
  void Buy(UpgradeItem& item);
  void CloseUpgradeButton();

  int activeUpgrade_ = -1;  ///< The item whose buy button is open.
};

}  // namespace kestrow
