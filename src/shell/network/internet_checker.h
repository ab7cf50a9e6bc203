#pragma once

#include "engine/scene/node.h"

namespace kestrow {

enum class CheckStatus {
  NotRachable,  ///< Not reachable.
  Reachable
};

/// Looks at the network every so often, and covers the screen while there is none.
class InternetChecker : public Component {
 public:
  Handle<Node> NoInternetPanel;  ///< Lies over the splash as well as the game, and stops all touches.
  float checkDuration = 3;       ///< Counted in physics steps, one to a frame.

  Event<> startUpFailed;

  CheckStatus Status() const { return status_; }
  /// Start-up has failed for good, so the panel stays up whatever the network does.
  void ShowStartUpFailure();

 private:
  void OnUpdate() override;

  float counter_ = 0;
  CheckStatus status_ = CheckStatus::NotRachable;
  bool startUpFailed_ = false;
};

}  // namespace kestrow
