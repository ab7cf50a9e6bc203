/*
 * Reads the inventory's tabs from JSON and picks the picture for an item, both by position: a
 * tab's index must match its enum value.
 */
#include "progression/inventory/inventory_records.h"

#include "art/dogs/dog.h"
#include "art/guns/guns.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/vehicles/vehicles.h"

namespace kestrow {
namespace {

using InventoryEnums::InventoryType;

InventoryType ReadUnlockType(const Record& name) {
  using enum InventoryType;
  return name.Choice<InventoryType>(
      {{"Gold", Gold}, {"Diamond", Diamond}, {"Video", Video}, {"Level", Level}});
}

}  // namespace

std::vector<InventoryTabRecord> ReadInventoryTabs() {
  return Record::Load("inventory/tabs.json")["tabs"].List([](const Record& tab) {
    // The length of `unlock` is the number of cards the tab gets, one for each entry.
    return InventoryTabRecord{tab["name"].Text(), tab["text"].Int(), tab["unlock"].List(ReadUnlockType)};
  });
}

// Only officers take `skin` into account. A tab number without a case throws `std::out_of_range`.
Sprite ItemPicture(int tab, int item, int skin) {
  switch (tab) {
    case InventoryEnums::kCharacters:
      return PortraitOf(OfficerOutfit(item, skin), {.expression = Expression::Smile});
    case InventoryEnums::kDogs: return DogPicture(item);
    case InventoryEnums::kCars: return PoliceCarPicture(item);
    case InventoryEnums::kGuns: return GunPicture(item);
    default: throw std::out_of_range("the inventory has no tab " + std::to_string(tab));
  }
}

}  // namespace kestrow
