#pragma once

#include "shell/needs/need.h"

// Tabs are 0 characters, 1 dogs, 2 cars and 3 guns.
namespace kestrow {

class IInventory : public Need<IInventory> {
 public:
  /// Rebuilds every card from the saved ownership and prices.
  virtual void SetSkinPrices() = 0;
  virtual void OnSelectEvent(int tab, int item, bool isFakeSelect) = 0;
};

class IInventoryTabs : public Need<IInventoryTabs> {
 public:
  /// A locked tab shows a toast instead.
  virtual void OnButtonClick(int tab) = 0;
  virtual void SetTabLockState(int tab, bool isLocked) = 0;
  /// Shows the locks as they are now.
  virtual void SetLockedButtons() = 0;
};

/// An index of -1 is the selected gun.
class IGunLooks : public Need<IGunLooks> {
 public:
  virtual void SetGunMat(int gunIndex) = 0;
  virtual void SetGunOutline(int gunIndex) = 0;
};

/// There are many of these: they join `GameManager::availableInventoryItems`.
class IInventoryItem {
 public:
  virtual ~IInventoryItem() = default;
  virtual void CheckIsUnlocked() = 0;
};

/// And these join `GameManager::changeableSkins`.
class ISkinChanger {
 public:
  virtual ~ISkinChanger() = default;
  virtual void ChangeSkins() = 0;
};

}  // namespace kestrow
