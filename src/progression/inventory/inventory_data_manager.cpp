/*
 * Reads and writes the saved inventory and keeps the showcase in step with it. The static methods
 * work on saved or fixed data alone, while the others belong to an instance, whose guns and
 * platforms they restyle or move. A selection is saved first and the guns are marked after,
 * because the marking reads the saved state back.
 */
#include "progression/inventory/inventory_data_manager.h"

#include "core/persistence/data_model.h"
#include "core/util/scene/activation.h"
#include "engine/tween/tweens.h"
#include "shell/needs/quests.h"

namespace kestrow {
namespace {

using enum InventoryEnums::Tab;

// Indexed by tab, for characters, dogs and cars. Guns have no entry, so SetSkinItemState must
// leave them out before it looks here.
constexpr std::array kFirstUnlockQuests = {QuestEnum::QuestID_28, QuestEnum::QuestID_19,
                                           QuestEnum::QuestID_23};
constexpr std::array<float, 17> kPoliceHealths = {100, 120, 140, 160, 180, 200, 220, 240, 260,
                                                  280, 300, 320, 340, 360, 380, 400, 420};

}  // namespace

bool InventoryDataManager::GetSkinItemState(int tabIndex, int itemIndex) {
  return DataModel::InventoryStates[tabIndex][itemIndex];
}

int InventoryDataManager::GetSkinItemAmount(int tabIndex, int itemIndex) {
  return DataModel::InventoryAmounts[tabIndex][itemIndex];
}

void InventoryDataManager::SetSkinItemState(int tabIndex, int itemIndex, bool value) {
  // This must come before the write, which would overwrite the old state that it tests.
  if (!GetSkinItemState(tabIndex, itemIndex) && tabIndex != kGuns) LogQuest(kFirstUnlockQuests.at(tabIndex));
  DataModel::InventoryStates.Set(tabIndex, itemIndex, value);
}

void InventoryDataManager::SetSkinItemAmount(int tabIndex, int itemIndex, int value) {
  DataModel::InventoryAmounts.Set(tabIndex, itemIndex, value);
}

int InventoryDataManager::SelectionOf(int tabIndex) {
  switch (tabIndex) {
    case kCharacters: return DataModel::SelectedCharacter;
    case kDogs: return DataModel::SelectedDog;
    case kCars: return DataModel::SelectedCar;
    case kGuns: return DataModel::SelectedGun;
    default: return -1;
  }
}

int InventoryDataManager::GetSelectedSkin(int tabIndex) {
  const int selected = SelectionOf(tabIndex);
  if (tabIndex == kCharacters) DataModel::SelectedCharacterHealth = GetPoliceHealth(selected);
  if (tabIndex == kGuns) MarkGuns();
  return selected;
}

void InventoryDataManager::SetSelectedSkin(int tabIndex, int itemIndex, bool isFakeSelect) {
  if (isFakeSelect) return;
  switch (tabIndex) {
    case kCharacters:
      // The lookup throws for an index outside the table, and coming first it leaves the saved
      // selection as it was. The weapon's lookup below does the same for guns.
      DataModel::SelectedCharacterHealth = GetPoliceHealth(itemIndex);
      DataModel::SelectedCharacter = itemIndex;
      break;
    case kDogs: DataModel::SelectedDog = itemIndex; break;
    case kCars: DataModel::SelectedCar = itemIndex; break;
    case kGuns:
      DataModel::SelectedWeaponID = Rescue::Weapons().at(itemIndex).weaponID;
      DataModel::SelectedGun = itemIndex;
      MarkGuns();
      break;
    default: break;
  }
}

float InventoryDataManager::GetPoliceHealth(int index) { return kPoliceHealths.at(index); }

const Rescue::WeaponData* InventoryDataManager::GetWeaponData(int index) {
  const auto& weapons = Rescue::Weapons();
  return index >= 0 && index < std::ssize(weapons) ? &weapons[index] : nullptr;
}

// No gun has index -1, so only the owned ones light up, and the outline goes to the saved
// selection. An earlier preview is thereby undone.
void InventoryDataManager::MarkGuns() {
  SetGunMat(-1);
  SetGunOutline(-1);
}

void InventoryDataManager::SetGunMat(int gunIndex) {
  for (int i = 0; i < std::ssize(gunPictures); ++i) {
    const GunMaterial& look = GetSkinItemState(kGuns, i) || i == gunIndex ? activeGunMat : passiveGunMat;
    gunPictures[i]->color = look.color;
    gunPictures[i]->greyscale = look.greyscale;
  }
}

void InventoryDataManager::SetGunOutline(int gunIndex) {
  SenkHelper::OpenOne(gun3DSelectedOutlines, gunIndex == -1 ? SelectionOf(kGuns) : gunIndex);
}

void InventoryDataManager::OnShow() {
  objTwns_.resize(objsToLevitate.size());
  for (std::size_t k = 0; k < objTwns_.size(); ++k) {
    // A tween still running from the last call would pull at the same height. The target is the
    // resting height plus yDifference, not the current height, so repeated calls do not add up.
    // The delay grows by 0.05 s: the third platform starts after 0.1 s.
    objTwns_[k].Kill();
    objTwns_[k] = tween::MoveLocal(*objsToLevitate[k], Axis::Y, objToYs.at(k) + yDifference, 0.5f)
                      .SetEase(Ease::OutBack)
                      .SetDelay(0.05f * k);
  }
}

}  // namespace kestrow
