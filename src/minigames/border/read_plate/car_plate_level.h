#pragma once

#include <vector>

#include "minigames/border/read_plate/plate_records.h"
#include "minigames/border/read_plate/plate_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/level_item.h"

namespace kestrow::CarPlateCheck {

class CarPlateSelectableNpc;

/// A driver of a variant: the body that sits in the stopped car, and the card.
struct SelectableLicenceChar {
  Handle<CarPlateSelectableNpc> selectedChar;
  CarPlaceCharData carPlaceCharData;
};

/// One variant: its drivers in the order in which they come, and the running score, which is held to 0..1
/// only when the level ends.
class CarPlateLevelController final : public Component, public ILevelItem {
 public:
  std::vector<SelectableLicenceChar> selectableLicenceChars;
  std::vector<PlateLocalizationData> plateLocalizationDatas;  ///< One for each driver.

  void OnLevelInit() override;
  void OnLevelReset() override { selectedCharID = 0; }

  /// The driver whose car is read next, whichever car it is: cars are vessels.
  const CarPlaceCharData& GetCarPlaceCharData() const { return Current().carPlaceCharData; }
  CarPlateSelectableNpc* GetCurrentCharTransform() const;
  void OnPassNPCCar() { ++selectedCharID; }
  bool GetIsLevelEnd() const { return selectedCharID >= std::ssize(selectableLicenceChars); }
  /// The cards' texts, in the player's language.
  void GetLocalization();

 private:
  const SelectableLicenceChar& Current() const;

  int selectedCharID = 0;
};

/// The drivers and the score of the variant in play. Each decision is right or wrong by the driver's card
/// (`Judge`), and the level ends, always won, after the last driver.
class CarPlateLevelManager final : public Component, public ILevelItem {
 public:
  std::vector<Handle<CarPlateLevelController>> carPlateLevelControllers;

  void OnLevelInit() override;
  /// Once, as the level closes: the counter moves on.
  void Close() { level_.Close(); }

  const CarPlaceCharData& GetLevelChar() const { return Controller().GetCarPlaceCharData(); }
  CarPlateSelectableNpc* GetLevelNPC() const { return Controller().GetCurrentCharTransform(); }
  void OnCharPass() { Controller().OnPassNPCCar(); }
  /// Scores a decision, with the radio's word on it: right is +0.45, wrong -0.15, in the level's tally.
  void Judge(bool right);
  bool IsLevelEnd() const { return Controller().GetIsLevelEnd(); }
  /// The running score, not held to 0..1: the tally by the table's rule, which is the one sum kept.
  float GetLevelSuccess() const {
    return level_.Right() * kReadPlateTable.share.rightBonus -
           level_.Wrong() * kReadPlateTable.share.wrongPenalty;
  }
  /// The success panel, with the score held to 0..1, half a second on. Only the first counts.
  void ShowSuccessPanel() { level_.End(true); }
  bool HasEnded() const { return level_.HasEnded(); }
  Event<bool>& Ended() { return level_.ended; }

  int CurrentLevel() const { return currentLevel; }
  CarPlateLevelController& Controller() const { return *carPlateLevelControllers.at(currentLevel); }

 private:
  LevelSkeleton level_{kReadPlateTable};
  int currentLevel = 0;
};

}  // namespace kestrow::CarPlateCheck
