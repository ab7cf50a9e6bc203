/*
 * Reads the puzzle's levels from one JSON file into plain records, and rejects those whose men and
 * planes do not match. A level's planes come from a string of colour letters, and its grid from a
 * drawn map with one sign for each cell. Check runs last, since it weighs the men of the map
 * against the planes' chairs.
 */
#include "minigames/airport/plane_jam/plane_jam_records.h"

#include <algorithm>

namespace kestrow::PlaneJam {
namespace {

ColorType ColorOf(char letter, const Record& source) {
  constexpr std::string_view kLetters = "BRYGPVOKW";
  const size_t index = kLetters.find(letter);
  if (index == kLetters.npos) source.Fail(std::string("'") + letter + "' is not a colour");
  // None is 0, so the index moves up by one: 'V' is at 5 and gives 6, Purple.
  return static_cast<ColorType>(index + 1);
}

void ReadCell(PlaneJamLevelDataSc& level, GridCell cell, char sign, const Record& row) {
  switch (sign) {
    case ' ': return;
    case '_': return level.slots.push_back(cell);
    case '+': return level.extraSlots.push_back(cell);
    case '#': return level.obstacles.push_back(cell);
    case '.': return level.floor.push_back(cell);
  }
  // A sign that is none of the above is read as a man's colour letter, and he stands on floor.
  level.floor.push_back(cell);
  level.mens.push_back({ColorOf(sign, row), StandingPlace(cell)});
}

void ReadMap(PlaneJamLevelDataSc& level, const Record& map) {
  for (int y = 0; const Record& row : map.Items()) {
    const std::string signs = row.Text();
    const int width = static_cast<int>(signs.size());
    // Columns are centred on 0 and rows go down from 0: five signs give x from -2 to 2, four give
    // -2 to 1.
    for (int i = 0; i < width; ++i) ReadCell(level, {i - width / 2, y}, signs[i], row);
    --y;
  }
}

void Check(const PlaneJamLevelDataSc& level, const Record& source) {
  if (level.PlanesData.size() < 2) source.Fail("needs at least two planes");
  if (level.slots.empty()) source.Fail("needs a slot");
  if (level.mens.size() > kMostMen) source.Fail("has more men than the pool");
  std::map<ColorType, int> emptyChairs;
  for (const PlaneLevelData& plane : level.PlanesData) emptyChairs[plane.PlaneColor] += kChairsPerPlane;
  // Two red planes make 6 red chairs, which six red men bring to 0; a man with no plane of his
  // colour leaves -1, which is rejected too.
  for (const MenLevelData& man : level.mens) --emptyChairs[man.menColor];
  if (std::ranges::any_of(emptyChairs, [](const auto& entry) { return entry.second != 0; })) {
    source.Fail("needs three men of its colour for each plane");
  }
}

}  // namespace

PlaneJamLevelDataSc ReadPlaneJamLevel(const Record& level) {
  PlaneJamLevelDataSc data{.CamOrthoSize = level["cameraSize"].Float()};
  for (const char letter : level["planes"].Text()) {
    data.PlanesData.push_back({static_cast<int>(data.PlanesData.size()), ColorOf(letter, level["planes"])});
  }
  ReadMap(data, level["map"]);
  Check(data, level);
  return data;
}

PlaneJamRecords LoadPlaneJamRecords() {
  const Record file = Record::Load("levels/plane_jam.json");
  PlaneJamRecords records{.undoCount = file["undos"].Int(),
                          .extraSpaceCount = file["extraSpaces"].Int(),
                          .levels = file["levels"].List(ReadPlaneJamLevel)};
  for (int id = 0; PlaneJamLevelDataSc & level : records.levels) level.LevelID = id++;
  return records;
}

}  // namespace kestrow::PlaneJam
