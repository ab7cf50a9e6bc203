#pragma once

#include "engine/scene/component.h"
#include "minigames/airport/body_scanner/cabin_records.h"

namespace kestrow::XrayKabin {

/// The hidden place of one item on a passenger's body, which the hands search out. Its trigger carries the
/// tag "XrayKabinRay".
class XrayKabinCollider final : public Component {
 public:
  void Init(const Item& item, Vec3 itemPos) {
    item_ = &item;
    itemPos_ = itemPos;
  }
  const Item& GetItem() const { return *item_; }
  /// In the passenger's space.
  Vec3 ItemPos() const { return itemPos_; }

 private:
  const Item* item_ = nullptr;
  Vec3 itemPos_;
};

/// On a passenger of the pool who is on the wanted board.
class XrayKabinWanted final : public Component {
 public:
  WantedPersonEnum wantedPerson{};
};

}  // namespace kestrow::XrayKabin
