/*
 * Reads the tribune's levels from JSON and picks the sub level and the match for a mission. Both
 * picks go through VariantAt with the mission's index, and each has an answer for an empty list.
 */
#include "minigames/action/tribune/tribune_records.h"

#include "art/model/palette.h"
#include "engine/text/emoji.h"
#include "minigames/common/variants.h"

namespace kestrow::tribune {
namespace {

Jersey ReadJersey(const Record& colors) { return {palette::Read(colors[0]), palette::Read(colors[1])}; }

// Only the banner and flag fields have a default here. Without a "bannerId" the id is 0, which
// shows the banner's own text.
TribuneJerseyCombo ReadCombo(const Record& combo) {
  return {.normalJersey = ReadJersey(combo["home"]),
          .intruderJersey = ReadJersey(combo["intruders"]),
          .sectionBannerLocId = combo["bannerId"].Int(0),
          .sectionBannerText = combo["banner"].Text(""),
          .flagColor = combo["flagColor"].Colour(kWhite),
          .flagSprite = combo["flag"].Exists() ? EmojiSprite(combo["flag"].Text()) : Sprite{}};
}

TribuneLevelData::SubLevel ReadSubLevel(const Record& level) {
  return {level["intruders"].Int(), level["seconds"].Float()};
}

}  // namespace

TribuneLevelData::SubLevel TribuneLevelData::GetSubLevelFor(int missionIndex) const {
  return subLevels.empty() ? fallback : VariantAt(subLevels, missionIndex);
}

// The pointer leads into `availableCombos`, so it must not be kept once that list changes or goes.
const TribuneJerseyCombo* TribuneLevelData::PickComboForMission(int missionIndex) const {
  return availableCombos.empty() ? nullptr : &VariantAt(availableCombos, missionIndex);
}

// `fallback` is not read from the file, so it stays at 10 intruders and 60 seconds.
TribuneLevelData LoadTribuneLevelData() {
  const Record file = Record::Load("levels/tribune.json");
  return {.rows = file["rows"].Int(),
          .cols = file["cols"].Int(),
          .availableCombos = file["combos"].List(ReadCombo),
          .subLevels = file["subLevels"].List(ReadSubLevel)};
}

}  // namespace kestrow::tribune
