/*
 * Reads the ranks from JSON and joins each, by its index, with its insignia and the XP threshold
 * from the save. The index is therefore the rank's identity, and the order in the JSON must match
 * both.
 */
#include "progression/ranks/rank_table.h"

#include "art/dogs/dog.h"
#include "art/insignia/insignia.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/vehicles/vehicles.h"
#include "core/persistence/data_model.h"
#include "engine/data/record.h"

namespace kestrow {
namespace {

using enum RankRoadEnums::GiftType;

RankGift ReadGift(const std::string& kind, const Record& record) {
  const int n = record.Int();
  if (kind == "gold") return {Gold, n};
  if (kind == "diamonds") return {Diamond, n};
  if (kind == "officer")
    return {SkinChar, n, PortraitOf(OfficerOutfit(n), {.expression = Expression::Smile})};
  if (kind == "dog") return {SkinDog, n, DogPicture(n)};
  if (kind == "car") return {SkinCar, n, PoliceCarPicture(n)};
  // Must not return, as there is no gift to hand back for an unknown kind.
  record.Fail("there is no such gift");
}

RankData ReadRank(const Record& record, int index) {
  RankData rank{.name = record["name"].Text(),
                .localID = record["title"].Int(),
                .icon = InsigniaPicture(index),
                .xpToActivate = DataModel::RankXPs[index]};
  // The field's name is the kind and its value the number: "gold": 200 gives 200 gold, while
  // "dog": 3 gives the dog with index 3 and its picture.
  for (const auto& [kind, gift] : record["gifts"].Fields()) rank.gifts.push_back(ReadGift(kind, gift));
  return rank;
}

}  // namespace

std::vector<RankData> LoadRankTable() {
  const Record ranks = Record::Load("progression/ranks.json")["ranks"];
  std::vector<RankData> table;
  // The insignia set the count, so the JSON needs an entry for each of them; further ones are not
  // read.
  for (int i = 0; i < kInsigniaCount; ++i) table.push_back(ReadRank(ranks[i], i));
  return table;
}

}  // namespace kestrow
