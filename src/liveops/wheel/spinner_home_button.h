#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace kestrow {

class Label;
class RailButton;

/// Looks at the free spin anew when it is shown, when the game regains the focus and when the wheel has news.
/// Spins earned by ads play no part.
class FreeSpinWatcher : public Component {
 public:
  bool debugLog = false;

 protected:
  static float ResolveCooldownHours();

 private:
  virtual void Refresh() = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnFocus(bool hasFocus) override;
};

/// Locks the home button below a level, and above it shows a label or the hours and minutes to the free spin.
class LuckySpinnerMainButtonGate final : public FreeSpinWatcher {
 public:
  Handle<RailButton> entry;
  std::vector<Handle<Node>> content;  ///< Hidden while it is locked.
  Handle<Node> labelObject;
  Handle<Label> timerText;

 private:
  void Refresh() override;
  void OnUpdate() override;
  void TickCooldownTimer();

  int lastLevel_ = 0;
  int lastThreshold_ = 0;
  std::string lastTimerToken_;
};

/// Shows the badge exactly while the free spin is ready.
class LuckySpinnerNotificationBadge final : public FreeSpinWatcher {
 public:
  Handle<Node> badgeObject;  ///< Not this node.
  /// The clock can jump, so a long wait is taken in pieces.
  float maxWaitChunkSeconds = 60;

 private:
  void Refresh() override;
  Routine WaitUntilAvailable(float cooldownHours);
};

}  // namespace kestrow
