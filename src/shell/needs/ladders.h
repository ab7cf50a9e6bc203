#pragma once

#include <array>

#include "engine/base/handle.h"
#include "shell/flow/level_types.h"

namespace kestrow {

/// The mission ladder of one side game. Its staging registers it: `IMissionLadder::Of(game) = ladder`.
class IMissionLadder {
 public:
  /// Empty while there is none.
  static Handle<IMissionLadder>& Of(SideGame game) {
    static std::array<Handle<IMissionLadder>, kSideGames.size()> ladders;
    return ladders.at(static_cast<int>(game));
  }

  virtual ~IMissionLadder() = default;
  /// Whether the player has reached the level at which it opens.
  virtual bool State() const = 0;
  /// What its home button does.
  virtual void OpenLadder() = 0;
  /// Its panel is on screen.
  virtual bool IsShown() const = 0;
  /// Refreshes the look of that button.
  virtual void ButtonCheck() = 0;
};

}  // namespace kestrow
