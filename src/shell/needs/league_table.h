#pragma once

namespace kestrow {

/// The league's table on the success panel. It builds itself in `SuccessPanelManager::leagueSlot` and puts
/// itself into `leadSetter`. Without one, the panel shows the player's officer there.
class ILeagueTable {
 public:
  virtual ~ILeagueTable() = default;
  /// Plays the player's rise. Its end must call `SuccessPanelManager::OnLeaderboardComplete`, or the panel's
  /// buttons never appear.
  virtual void Init(bool fromLeadManager, float percentage) = 0;
};

}  // namespace kestrow
