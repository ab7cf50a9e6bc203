#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/util/motion/e_transform.h"
#include "engine/data/record.h"
#include "engine/math/color.h"

namespace kestrow::BombDefuseLevel {

enum class RopeColor { Red, Orange, Yellow, Green, Mint, Cyan, Blue, Indigo, Purple, Pink, Brown };
inline constexpr int kRopeColorCount = static_cast<int>(RopeColor::Brown) + 1;

/// One rope of a board: the start slot that it hangs from, its colour, where its plug first sits, and the
/// pose of each of its links, in the space of the board (entry 0 is not applied: the first link hangs from
/// its slot).
struct SingleRopeData {
  int startSlotID = 0;
  RopeColor startColor = RopeColor::Red;
  ETransform plugEndTransform;
  std::vector<ETransform> linkPosses;
};

/// One level: a board of tangled ropes and the seconds to untangle them and type the code.
struct RopeData {
  int defuseTime = 0;  ///< 10 or less means 40.
  int ropeCount = 0;
  int startSlotCount = 0;
  int endSlotCount = 0;
  std::vector<SingleRopeData> datas;
  /// For each two ropes that cross, by index with the lower first, the one that lies over the other.
  std::map<std::pair<int, int>, int> over;
};

/// Where a rope of a record runs, and which of two crossing ropes lies over the other: what the poses are
/// made of.
struct RopePlan {
  int startSlot = 0;
  int endSlot = 0;
  RopeColor color = RopeColor::Red;
};
struct Crossing {
  int over = 0;
  int under = 0;
};

/// Lays each rope straight from its slot to its plug on the board's face, raised over each rope that it
/// crosses where the list says that it lies over it.
std::vector<std::vector<ETransform>> LinkPosesOf(const RopeData& data, const std::vector<RopePlan>& ropes,
                                                 const std::vector<Crossing>& crossings);
/// The pairs of ropes, by index, whose straight lines cross, the lower index first.
std::vector<std::pair<int, int>> CrossingPairs(const RopeData& data, const std::vector<RopePlan>& ropes);
/// Whether no two plugs' ropes cross: the board is untangled once the ropes lie still.
bool IsUntangled(const RopeData& data, const std::vector<int>& startSlots, const std::vector<int>& endSlots);

struct BombDefuseRecords {
  std::vector<RopeData> levels;
  std::vector<std::string> passwords;  ///< Four digits at least; the first four are typed.
  std::vector<Color> ropeColors;       ///< By `RopeColor`.
};

/// Reads levels/bomb_defuse.json, and refuses a board that starts untangled, that has no spare end slot, or
/// whose crossings the list does not settle. It does not look for a way to untangle it under the board's
/// rule: the records' tests solve each authored board.
BombDefuseRecords LoadBombDefuseRecords();
/// The boards of a record's "levels"; throws RecordError as the loader does.
std::vector<RopeData> ReadRopeLevels(const Record& file);

/// The end slot that a rope's plug first sits in.
int EndSlotOf(const RopeData& data, const SingleRopeData& rope);

}  // namespace kestrow::BombDefuseLevel
