#pragma once

#include <vector>

#include "minigames/common/talk_bubble.h"

namespace kestrow::PullOver {

/// Times the two bubbles of the talk at the window, the driver's and the officer's. The officer's closes
/// itself; the driver's stays up until the level closes it, as a decision is taken.
class PullOverDialogController final : public Component {
 public:
  std::vector<Handle<PullOverTalkBubble>> policeBubbles, driverBubbles;  ///< Only the first of each speaks.

  /// The line pops in after `delay`; an officer's goes `closeBubbleTime` later, a driver's stays.
  void ShowDialogs(const kit::Text& dialog, bool isDriver, float delay, float closeBubbleTime);
  void CloseDriverBubble();
  void CloseBubble(Node& bubble);
  void SetBubblePosition(Node& bubble);
  void ResetDialogController() {}

 private:
  void Open(const kit::Text& dialog, bool isDriver, float closeBubbleTime);
};

}  // namespace kestrow::PullOver
