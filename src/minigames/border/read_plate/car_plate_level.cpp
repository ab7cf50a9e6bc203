/*
 * Steps through the drivers of one variant and scores the decisions on them. The manager picks the
 * variant and forwards to its controller, which keeps the index of the current driver. Localised
 * card texts are filled in at the start, before any card is read.
 */
#include "minigames/border/read_plate/car_plate_level.h"

#include "core/localization/localizator.h"
#include "minigames/border/read_plate/car_plate_npc.h"

namespace kestrow::CarPlateCheck {

void CarPlateLevelController::OnLevelInit() {
  selectedCharID = 0;
  GetLocalization();
}

void CarPlateLevelController::GetLocalization() {
  // Stops at the shorter list, so a driver without texts keeps his card as it was.
  for (int i = 0; i < std::ssize(selectableLicenceChars) && i < std::ssize(plateLocalizationDatas); ++i) {
    CarPlaceCharData& card = selectableLicenceChars[i].carPlaceCharData;
    const PlateLocalizationData& texts = plateLocalizationDatas[i];
    card.npcTalk = Localizator::Localize(texts.charTalk, "");
    card.charData.resize(texts.charInfoData.size());
    for (int row = 0; row < std::ssize(texts.charInfoData); ++row)
      card.charData[row] = Localizator::Localize(texts.charInfoData[row], "");
  }
}

const SelectableLicenceChar& CarPlateLevelController::Current() const {
  // Passing the last of 3 drivers leaves the index at 3, which wraps to 0 and stays readable; the
  // list must not be empty.
  return selectableLicenceChars.at(selectedCharID % std::ssize(selectableLicenceChars));
}

CarPlateSelectableNpc* CarPlateLevelController::GetCurrentCharTransform() const {
  return Current().selectedChar.Get();
}

void CarPlateLevelManager::OnLevelInit() {
  // The counter, which moves on only as the level closes, picks the variant; the road too.
  currentLevel = VariantIndexOf(kReadPlateTable, std::ssize(carPlateLevelControllers));
  // Needs currentLevel set first, since Controller() looks the variant up by it.
  Controller().OnLevelInit();
  level_.Begin(std::ssize(Controller().selectableLicenceChars));
}

void CarPlateLevelManager::Judge(bool right) {
  level_.Tally(right);
  LevelSkeleton::Radio(right);
}

}  // namespace kestrow::CarPlateCheck
