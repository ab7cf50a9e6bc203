#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "minigames/border/border_check/border_measures.h"
#include "minigames/border/border_check/border_types.h"

namespace kestrow::BorderCheck {

/// One day at the border: the cars that come, which of them hides goods, where and what.
struct CheckStageRecord {
  std::string name;
  AracTipi aracTipi =
      AracTipi::Sedan;  ///< The suspect's body; every car of that body that day is the suspect.
  HidePoint hidePoint = HidePoint::Koltuk;
  StageKind kind = StageKind::KoltukKesme;
  /// Its glow and the close-up's camera stand in the hiding place's frame, whose +z is out of the surface
  /// there; the scene turns them into the walk's frame and the world's, as the rules want them.
  FoundItem item;
  std::string goods;  ///< The catalogue's key of the goods' model and picture: "pills".
  int goodsCount = 1;
  std::vector<SearchTool> searchTools;  ///< The tools that can find the place.
  std::vector<AracTipi> gelenAraclar;   ///< The bodies of the cars that come, in order.
  CrowbarSettings crowbar;              ///< Of a crowbar's close-up.
  /// Moves the hiding place from the car's own spot for it, in that spot's frame: a van's door panel sits
  /// between its wheels, clear of them.
  Vec3 shift;
  /// The place is on the car's left, the mirror image of its spot on the right: the side that faces the post
  /// and where the driver steps out.
  bool leftSide = false;
};

/// A car of the queue. There is one of each body, which comes again when its body comes again.
struct BorderCarRecord {
  std::string name;
  AracTipi aracTipi = AracTipi::Sedan;
  float stopPosZ = 0;  ///< Where it stops at the barrier, along the lane.
  Color color;
};

struct BorderRecords {
  int carQuota = 3;  ///< Cars a day, and so the progress dots.
  int clueSlots = 3;
  std::vector<bool> resisterPatterns;
  std::vector<int> positiveLocalID, negativeLocalID;  ///< The clue pools.
  std::vector<BorderCarRecord> borderCars;
  std::vector<CheckStageRecord> checkStages;
};

/// From assets/levels/border_check.json.
BorderRecords LoadBorderRecords();
/// The same from any text, for tests. It refuses a day that would play wrong: a body that comes with no day
/// of its own, a suspect who comes after the quota, one body twice in a row (the leaving car would hide the
/// next), a day that the detector or the dog cannot search, a hiding place found as the walk starts, a
/// close-up that its tool does not open, and a crowbar that would open its cover at the first touch.
BorderRecords ParseBorderRecords(std::string_view json, std::string source);

}  // namespace kestrow::BorderCheck
