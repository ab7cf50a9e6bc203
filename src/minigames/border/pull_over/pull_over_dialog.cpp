/*
 * Shows a line of talk in the driver's or the police's bubble after a delay. The bubble pops in
 * from nothing; the police's shrinks away by itself, while the driver's stays until
 * `CloseDriverBubble`.
 */
#include "minigames/border/pull_over/pull_over_dialog.h"

#include "engine/tween/tweens.h"

namespace kestrow::PullOver {
namespace {

constexpr float kBubbleCloseSeconds = 0.6f;
constexpr float kBubblePopAfter = 0.1f, kBubblePopSeconds = 0.3f;

}  // namespace

void PullOverDialogController::ShowDialogs(const kit::Text& dialog, bool isDriver, float delay,
                                           float closeBubbleTime) {
  // The text is copied into the callback, so it outlasts the caller's during the wait.
  After(delay, [this, dialog, isDriver, closeBubbleTime] { Open(dialog, isDriver, closeBubbleTime); });
}

void PullOverDialogController::Open(const kit::Text& dialog, bool isDriver, float closeBubbleTime) {
  PullOverTalkBubble& bubble = *(isDriver ? driverBubbles : policeBubbles).at(0);
  Node& node = bubble.GetNode();
  // Before the node is shown, so that it never appears at its old size.
  SetBubblePosition(node);
  node.SetActive(true);
  bubble.OpenBubble(dialog);
  if (isDriver) return;
  // Counted from the opening, not from the call to `ShowDialogs`.
  After(closeBubbleTime, [this, who = Handle(node)] {
    if (who) CloseBubble(*who);
  });
}

void PullOverDialogController::CloseDriverBubble() { CloseBubble(driverBubbles.at(0)->GetNode()); }

void PullOverDialogController::CloseBubble(Node& bubble) { tween::Scale(bubble, 0, kBubbleCloseSeconds); }

void PullOverDialogController::SetBubblePosition(Node& bubble) {
  // A shrink still running from the last close would fight the pop-in.
  tween::Kill(bubble);
  bubble.SetLocalScale(0);
  tween::Scale(bubble, 1, kBubblePopSeconds).SetDelay(kBubblePopAfter).SetEase(Ease::OutExpo);
}

}  // namespace kestrow::PullOver
