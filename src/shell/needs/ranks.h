#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "shell/needs/need.h"

namespace kestrow {

/// How a rank is shown.
struct RankLook {
  Sprite icon;
  int localID = 0;  ///< Its name.
};

class IRanks : public Need<IRanks> {
 public:
  virtual RankLook CurrentRankLook() const = 0;
  /// Of the rank below, or of the first rank.
  virtual RankLook OldRankLook() const = 0;
  /// The XP at which each rank begins. Ranks beyond the list keep theirs.
  virtual void SetRankXPs(const std::vector<int>& xpDatas) = 0;
  /// Stores the highest rank that the XP has reached.
  virtual void SetRankIndex() = 0;
  virtual void GiveRankGifts(bool fromCheck) = 0;
  virtual void ReduceRank() = 0;
};

/// The promotion ceremony. Its end calls `MainPageOrganizator::OnActivePopupEnded`.
class IRankUp : public Need<IRankUp> {
 public:
  virtual void RankUp() = 0;
  virtual void StopRankup() = 0;
};

/// The home page's XP bar.
class IRankBar : public Need<IRankBar> {
 public:
  virtual void Refresh() = 0;
};

}  // namespace kestrow
