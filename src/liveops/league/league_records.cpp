/*
 * Loads the league's tiers from a JSON file and the nicknames from a comma-separated text.
 * ReadLeague also turns each tier's cup settings into its picture, so loading the tiers requests
 * all their cups.
 */
#include "liveops/league/league_records.h"

#include "art/model/palette.h"
#include "core/persistence/stored_form.h"
#include "core/util/text/text_helpers.h"
#include "engine/data/assets.h"
#include "liveops/league/league_props.h"

namespace kestrow::league {
namespace {

CupLook ReadCup(const Record& cup) {
  return {.metal = palette::Read(cup["metal"]),
          .trim = palette::Read(cup["trim"]),
          .ornaments = cup["ornaments"].Int()};
}

// The time and the diamonds may be left out and then count as 0; the other numbers have no default
// here.
League ReadLeague(const Record& tier) {
  return {.name = tier["name"].Text(),
          .localID = tier["title"].Int(),
          .maxXP = tier["maxXP"].Int(),
          .rank = tier["rank"].Int(),
          .playerCount = tier["playerCount"].Int(),
          .hours = tier["hours"].Int(0),
          .minutes = tier["minutes"].Int(0),
          .seconds = tier["seconds"].Int(0),
          .goldReward = tier["gold"].Int(),
          .diamondReward = tier["diamonds"].Int(0),
          .sprite = CupPicture(ReadCup(tier["cup"]))};
}

}  // namespace

std::vector<League> LoadLeagues() { return Record::Load("liveops/league.json")["leagues"].List(ReadLeague); }

std::vector<std::string> LoadNicknames() {
  const std::string text = assets::Read("liveops/nicknames.txt");
  std::vector<std::string> names;
  // The pieces are views into `text`, so each name is stored as a string of its own.
  for (const std::string_view name : stored_form::Split(text, ',')) names.emplace_back(Helper::Trim(name));
  return names;
}

}  // namespace kestrow::league
