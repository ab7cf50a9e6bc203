#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/tween/tween.h"
#include "progression/inventory/inventory_enums.h"
#include "progression/inventory/weapon_data.h"
#include "shell/needs/inventory.h"

namespace kestrow {

/// What the player owns and has equipped, and how the showcase marks it. A prize is given by
///
///     InventoryDataManager::SetSkinItemState(tab, item, true);
///
/// and equipped, where it should be, by `IInventory::OnSelectEvent`.
class InventoryDataManager final : public Component, public IGunLooks {
 public:
  /// Laid over a gun's own materials.
  struct GunMaterial {
    Color color;
    float greyscale = 0;
  };

  std::vector<Handle<Node>> objsToLevitate;
  std::vector<float> objToYs;  ///< Their resting heights.
  float yDifference = 0;

  // By gun.
  std::vector<Handle<Drawable>> gunPictures;
  std::vector<Handle<Node>> gun3DSelectedOutlines;
  std::vector<Vec3> gunCamPositions;
  GunMaterial activeGunMat, passiveGunMat;

  static bool GetSkinItemState(int tabIndex, int itemIndex);
  static int GetSkinItemAmount(int tabIndex, int itemIndex);
  /// A character, dog or car that was not owned before counts for a quest.
  static void SetSkinItemState(int tabIndex, int itemIndex, bool value);
  static void SetSkinItemAmount(int tabIndex, int itemIndex, int value);

  /// The saved selection and nothing else; -1 for a tab that does not exist.
  static int SelectionOf(int tabIndex);
  /// The same, but it first brings the saved health and the guns' looks into line.
  int GetSelectedSkin(int tabIndex);
  /// A preview (`isFakeSelect`) changes nothing.
  void SetSelectedSkin(int tabIndex, int itemIndex, bool isFakeSelect);

  static float GetPoliceHealth(int index);
  /// Null for a gun that does not exist.
  static const Rescue::WeaponData* GetWeaponData(int index);

  /// Lights up the owned guns, and that one too.
  void SetGunMat(int gunIndex) override;
  void SetGunOutline(int gunIndex) override;
  /// Lifts the showcase's platforms, one after another.
  void OnShow();

 private:
  void MarkGuns();

  std::vector<Tween> objTwns_;
};

}  // namespace kestrow
