/*
 * Loads the body scanner's items, stages and passenger pool from JSON, and refuses a file that
 * breaks the game's rules. The item set is read and checked first, because each stage's things are
 * then looked up in it by kind. Places on the body are named in the file, and each becomes both a
 * spot in the passenger's space and a mirrored one on the tablet.
 */
#include "minigames/airport/body_scanner/cabin_records.h"

#include <map>

#include "engine/data/record.h"
#include "minigames/common/wanted_records.h"

namespace kestrow::XrayKabin {
namespace {

// Holds only while Testere is the last kind: its value is 17, so there are 18. A kind added after
// it would index past the end of the `kinds` array below.
constexpr int kKindCount = static_cast<int>(FindItem::Testere) + 1;

FindItem ReadKind(const Record& kind) {
  return kind.Choice<FindItem>({{"Emzik", FindItem::Emzik},
                                {"HesapMakinesi", FindItem::HesapMakinesi},
                                {"Hamburger", FindItem::Hamburger},
                                {"Ruj", FindItem::Ruj},
                                {"Muz", FindItem::Muz},
                                {"Pizza", FindItem::Pizza},
                                {"Domates", FindItem::Domates},
                                {"Kupa", FindItem::Kupa},
                                {"Tren", FindItem::Tren},
                                {"Yuzuk", FindItem::Yuzuk},
                                {"Kilic", FindItem::Kilic},
                                {"Balta", FindItem::Balta},
                                {"Bomba", FindItem::Bomba},
                                {"Bicak", FindItem::Bicak},
                                {"Tabanca", FindItem::Tabanca},
                                {"Keles", FindItem::Keles},
                                {"ElBombasi", FindItem::ElBombasi},
                                {"Testere", FindItem::Testere}});
}

// The "kind" is read twice, as text for the real name and as the enum for lookups. Name, text id
// and harmfulness come from the catalogue's entry, which the item points to and does not own.
Item ReadItem(const Record& record) {
  const items::Item& thing = items::ItemNamed(record["item"].Text());
  return {.name = std::string(thing.key),
          .realName = record["kind"].Text(),
          .localID = thing.nameId,
          .itemType = ReadKind(record["kind"]),
          .isHarmful = thing.harmful,
          .catalogue = &thing,
          .defaultScale = record["size"].Float()};
}

/// How the body's spots show on the tablet: seen from the front, so the passenger's right is on the left.
struct Tablet {
  float feetAt = 0;
  float unitsPerMetre = 1;
  /// Units across a silhouette at a scale of 1, and so how large the tablet draws things: a little larger
  /// than life on its small figure, so that each reads at a glance.
  float picture = 100;

  // Depth is dropped, as the tablet is flat. With feetAt -255 and 200 units a metre, a spot at x
  // 0.1 and y 1 lands at -20, -55.
  Vec3 Of(Vec3 onBody) const { return {-onBody.x * unitsPerMetre, feetAt + onBody.y * unitsPerMetre, 0}; }
};

// Called once for each passenger record, with the spots and tablet measures read once at
// construction.
class GroupReader {
 public:
  GroupReader(const Record& file, const std::vector<Item>& itemSet)
      : tablet_{file["tablet"]["feetAt"].Float(), file["tablet"]["unitsPerMetre"].Float(),
                file["tablet"]["picture"].Float()},
        itemSet_(itemSet) {
    for (const auto& [spot, place] : file["spots"].Fields()) spots_[spot] = place.Vector3();
  }

  // The lists grow together, one entry in each for every item, so the same index means the same
  // item in all of them.
  ItemGroup operator()(const Record& passenger) const {
    ItemGroup group{.name = passenger["name"].Text()};
    const Record carried = passenger["items"];
    if (std::ssize(carried.Items()) > kMostItems) carried.Fail("a passenger carries at most three things");
    for (const Record& item : carried.Items()) {
      const auto spot = spots_.find(item["at"].Text());
      // The pushes below dereference both lookups, so they count on Fail not returning.
      if (spot == spots_.end()) item["at"].Fail("no such place on the body");
      const FindItem kind = ReadKind(item["kind"]);
      const auto known = std::ranges::find(itemSet_, kind, &Item::itemType);
      if (known == itemSet_.end()) item["kind"].Fail("the item set has no such kind");
      group.itemTypes.push_back(kind);
      group.position3D.push_back(spot->second);
      group.position2D.push_back(tablet_.Of(spot->second));
      group.rotation2D.push_back({0, 0, item["turn"].Float(0)});
      // For a thing 0.3 across, at the record's default scale of 1, with 200 units a metre and a
      // picture of 100, this gives 0.3 * 200 / 100 = 0.6: a silhouette 60 units wide.
      group.scale2D.push_back(
          Vec3(item["scale"].Float(1) * known->defaultScale * tablet_.unitsPerMetre / tablet_.picture));
    }
    return group;
  }

 private:
  Tablet tablet_;
  // Refers to the caller's list, which must outlive the reader.
  const std::vector<Item>& itemSet_;
  std::map<std::string, Vec3> spots_;
};

Stage ReadStage(const Record& stage, const GroupReader& readGroup) {
  const Record passengers = stage["passengers"];
  if (std::ssize(passengers.Items()) != kPassengersPerLevel) passengers.Fail("a stage has three passengers");
  return {stage["name"].Text(), passengers.List(readGroup)};
}

PoolPassenger ReadPoolPassenger(const Record& passenger) {
  return {passenger["person"].Text(), ReadWanted(passenger["wanted"])};
}

}  // namespace

CabinRecords LoadCabinRecords() {
  const Record file = Record::Load("levels/body_scanner.json");
  CabinRecords records{.itemSet = file["items"].List(ReadItem), .pool = file["pool"].List(ReadPoolPassenger)};
  std::array<bool, kKindCount> kinds{};
  for (const Item& item : records.itemSet) {
    // The exchange marks the kind and returns the earlier mark, so the second item of a kind gets
    // true and fails.
    if (std::exchange(kinds[static_cast<int>(item.itemType)], true)) file["items"].Fail("a kind twice");
  }
  // With no kind twice and none left unmarked, the set holds exactly one item of each kind.
  if (std::ranges::find(kinds, false) != kinds.end()) file["items"].Fail("every kind needs an item");
  // Built only after the checks, so a lookup by kind can have just one match.
  const GroupReader readGroup(file, records.itemSet);
  for (const Record& stage : file["stages"].Items()) records.stages.push_back(ReadStage(stage, readGroup));
  const Record resisters = file["resisters"];
  // A file without "resisters" keeps the pattern that CabinRecords starts with; one that has it
  // must replace all ten flags.
  if (resisters.Exists()) {
    if (std::ssize(resisters.Items()) != kResisterPatterns) resisters.Fail("one flag for each of ten levels");
    for (int i = 0; i < kResisterPatterns; ++i) records.resisterPatterns[i] = resisters[i].Bool();
  }
  return records;
}

}  // namespace kestrow::XrayKabin
