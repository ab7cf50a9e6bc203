#pragma once

#include <string>

#include "engine/base/handle.h"

namespace kestrow {

// What the services need of the floors above them. A component up there implements one of these and puts
// itself into `GameLinks::Current()` when it is created. The services work without any of them.

class ILevelFlow {
 public:
  virtual ~ILevelFlow() = default;
  /// 0 on the home page, 1 in a level, 2 on the success panel, 3 on the fail panel.
  virtual int GameContext() const = 0;
  /// Called whenever a full-screen ad has closed.
  virtual void SetTimeScaleTOOne() = 0;
};

class ISkipItTickets {
 public:
  virtual ~ISkipItTickets() = default;
  /// Stores the count, never below zero, and refreshes whatever shows it.
  virtual void SetSkipItTicketCount(int count) = 0;
  /// Tells a player with unlimited tickets that an ad was skipped.
  virtual void ShowSkipAdNoti() = 0;
};

class ICurrentRank {
 public:
  virtual ~ICurrentRank() = default;
  virtual std::string CurrentRankName() const = 0;
};

class IPromotion {
 public:
  virtual ~IPromotion() = default;
  /// Whether a rank-up ceremony has started in this run.
  virtual bool IsRankUped() const = 0;
};

struct GameLinks {
  Handle<ILevelFlow> levelFlow;
  Handle<ISkipItTickets> tickets;
  Handle<ICurrentRank> rank;
  Handle<IPromotion> promotion;

  static GameLinks& Current();
  std::string RankNameOr(const std::string& fallback) const {
    return rank ? rank->CurrentRankName() : fallback;
  }
};

}  // namespace kestrow
