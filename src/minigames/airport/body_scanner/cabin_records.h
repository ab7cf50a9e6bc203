#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "art/items/items.h"
#include "shell/needs/wanted_posters.h"

/// The body scanner: three passengers step through a cabin whose ray shows on a tablet what they carry, and
/// the player searches, releases or arrests each. A harmful passenger may pull a knife.
namespace kestrow::XrayKabin {

inline constexpr int kPassengersPerLevel = 3;
/// Of a passenger: as many as the tablet and the body have places for.
inline constexpr int kMostItems = 3;
inline constexpr int kResisterPatterns = 10;

/// The kinds of things that passengers carry, by their Turkish names.
enum class FindItem {
  Emzik,          ///< A pacifier.
  HesapMakinesi,  ///< A calculator.
  Hamburger,
  Ruj,  ///< A lipstick.
  Muz,  ///< A banana.
  Pizza,
  Domates,  ///< A tomato.
  Kupa,     ///< A cup.
  Tren,     ///< A toy train.
  Yuzuk,    ///< A ring.
  Kilic,    ///< A sword.
  Balta,    ///< An axe.
  Bomba,
  Bicak,      ///< A knife.
  Tabanca,    ///< A pistol.
  Keles,      ///< A rifle.
  ElBombasi,  ///< A grenade.
  Testere,    ///< A saw.
};

/// One kind, with its model and picture from the catalogue of things.
struct Item {
  std::string name;      ///< The catalogue's key, "knife".
  std::string realName;  ///< The kind's own, "Bicak".
  int localID = 0;       ///< Of its name.
  FindItem itemType{};
  bool isHarmful = false;
  const items::Item* catalogue = nullptr;  ///< Its model (the find) and its picture (tablet and results).
  float defaultScale = 0.3f;               ///< Units across, of the model that a find shows.
};

/// What one passenger carries, and where: at most `kMostItems`.
struct ItemGroup {
  std::string name;
  std::vector<FindItem> itemTypes;
  std::vector<Vec3> position3D;  ///< Of each item's hidden collider, in the passenger's space.
  // Each silhouette's pose on the tablet, in its units from its middle: degrees about z, and a scale.
  std::vector<Vec3> position2D, rotation2D, scale2D;
};

/// The three passengers of one level.
struct Stage {
  std::string name;
  std::vector<ItemGroup> passengers;
};

/// Who steps into the cabin; passengers of a level are taken from the pool in turn.
struct PoolPassenger {
  std::string person;
  std::optional<WantedPersonEnum> wanted;  ///< Caught when subdued in a fight.
};

struct CabinRecords {
  std::vector<Item> itemSet;
  std::vector<Stage> stages;
  std::vector<PoolPassenger> pool;
  /// By the level's counter: whether its harmful passengers resist arrest.
  std::array<bool, kResisterPatterns> resisterPatterns{true,  false, false, true, false,
                                                       false, false, true,  true, false};
};

/// Refuses a stage of other than three passengers, a passenger of more than three things or one whose kind
/// the item set lacks, and an item set that does not hold each kind once.
CabinRecords LoadCabinRecords();

}  // namespace kestrow::XrayKabin
