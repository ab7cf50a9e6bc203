#pragma once

namespace kestrow {

/// What a mission of a priced ladder asks of the player.
struct MissionNeed {
  enum class NeedType { Rank, Gold, Diamond };

  NeedType needType = NeedType::Rank;
  int amount = 0;  ///< The lowest rank, or the price. A negative price is neither paid nor shown.

  bool IsMet() const;
  bool operator==(const MissionNeed&) const = default;
};

inline constexpr MissionNeed kFreeMission{MissionNeed::NeedType::Gold, -1};

/// Two missions to a rank, then gold, then diamonds. Missions count from 0, and all beyond the table cost
/// what its last does.
MissionNeed NeedOfMission(int mission);

}  // namespace kestrow
