#pragma once

#include "shell/needs/need.h"

namespace kestrow {

/// The people on the poster board, each named after the level in which they are caught.
enum class WantedPersonEnum {
  Level_ReadPlate_Ulkucudayi,
  Level_Xray_HapMan,
  LevelStreetCop_Brezzan,
  LevelStreetCop_Bodyguard,
  LevelPullOver_Regularman,
  LevelStreetCop_lsdMan,
  LevelStreetCop_Thief,
  Xray_Tunsel,
  LevelStreetCop_Holvik,
};

class IWantedPosters : public Need<IWantedPosters> {
 public:
  virtual void Init() = 0;
};

}  // namespace kestrow
