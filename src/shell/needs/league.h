#pragma once

#include "shell/needs/need.h"

namespace kestrow {

class ILeague : public Need<ILeague> {
 public:
  virtual void OnGameINIT() = 0;
};

/// The table on the success panel. The end of its animation calls
/// `SuccessPanelManager::OnLeaderboardComplete`.
class ILeagueTable : public Need<ILeagueTable> {
 public:
  virtual void Init(bool fromLeadManager, float percentage) = 0;
};

}  // namespace kestrow
