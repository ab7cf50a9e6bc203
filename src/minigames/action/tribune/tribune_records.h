#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace kestrow::tribune {

struct Jersey {
  Color shirt;
  Color band;  ///< Across the chest.

  bool operator==(const Jersey&) const = default;
};

/// One match: whose stand it is, and who has sneaked in.
struct TribuneJerseyCombo {
  Jersey normalJersey;
  Jersey intruderJersey;
  int sectionBannerLocId = 0;  ///< 0 or less shows `sectionBannerText` as it is.
  std::string sectionBannerText;
  Color flagColor = kWhite;
  Sprite flagSprite;
};

struct TribuneLevelData {
  struct SubLevel {
    int intruderCount = 10;
    float timerSeconds = 60;
  };

  int rows = 12;
  int cols = 12;
  std::vector<TribuneJerseyCombo> availableCombos;
  std::vector<SubLevel> subLevels;
  SubLevel fallback;  ///< For when there are no sub levels.

  int Seats() const { return std::max(rows * cols, 0); }
  SubLevel GetSubLevelFor(int missionIndex) const;
  /// Null when there are no combos.
  const TribuneJerseyCombo* PickComboForMission(int missionIndex) const;
};

TribuneLevelData LoadTribuneLevelData();

}  // namespace kestrow::tribune
