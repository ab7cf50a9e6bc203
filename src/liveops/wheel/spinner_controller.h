#pragma once

#include "engine/scene/component.h"
#include "liveops/wheel/spinner_payout.h"
#include "liveops/wheel/spinner_table.h"
#include "platform/time/time_span.h"
#include "shell/home/overlays/popup.h"

namespace kestrow {

class Button;
class LocalizedText;
class LuckySpinnerRewardPopup;
class LuckySpinnerWheel;

/// The lucky wheel's popup, which is this node: one free spin in each cooldown, and any number for ads. A
/// reward is paid exactly once, when its popup closes or the player leaves in any other way.
class LuckySpinnerController final : public Component, public IPopup {
 public:
  static constexpr float kDefaultCooldownHours = 24;
  /// 0 until the popup has been opened in this run.
  static inline float SharedCooldownHours = 0;
  /// After every spin, and when one has become available again.
  static inline Event<> SpinAvailabilityChanged;

  Handle<LuckySpinnerWheel> wheel;
  Handle<LuckySpinnerRewardPopup> rewardPopup;
  LuckySpinnerData spinnerData;
  SpinnerPayout payout;
  Handle<Button> spinButton, adSpinButton;
  Handle<Node> countdownContainer;
  Handle<LocalizedText> countdownText;  ///< Takes the time left as its argument.
  Handle<Node> popupAnimateTarget;
  float cooldownHours = kDefaultCooldownHours;

  /// The remote override if there is one, or else `hours`.
  static float CooldownOr(float hours);
  /// Zero or less when it is ready.
  static TimeSpan TimeToFreeSpin(float cooldownHours);
  static bool HasSpinAvailable(float cooldownHours) { return TimeToFreeSpin(cooldownHours) <= TimeSpan(); }

  void ShowPopup() override;
  void OnCloseButtonEvent() override { ClosePanel(); }
  void OnSpinClicked();
  void OnAdSpinClicked();
  void OnRewardPopupClosed();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnPause(bool isPaused) override;
  void OnQuit() override { DrainPendingReward(); }
  void ClosePanel();

  float ResolveCooldownHours() const;
  bool ComputeCanSpin() const;
  void RefreshState();
  void UpdateCountdownText();

  void ResolveTable();
  bool IsPreviewing() const;
  void EnsureRoll();
  void ApplyWheel();

  bool IsReadyToSpin() const;
  void OnAdAnswered(bool isCompleted);
  void OnSpinComplete(const SpinnerReward& reward);
  void RecordSpin(const SpinnerReward& reward);
  void DrainPendingReward();

  LuckySpinnerTableConfig table_;
  SpinnerRewards currentSegments_;
  SpinnerRewards nextSegments_;                 ///< Shown during the cooldown, if the override asks for that.
  std::optional<SpinnerReward> pendingReward_;  ///< Paid already, and not yet shown arriving.
  std::string lastCountdownToken_;
  int adSpins_ = 0;  ///< Earned and not yet landed.
  bool isSpinning_ = false;
  bool lastCanSpin_ = false;
  bool spinUsedAdCredit_ = false;
  bool keepPanelOpenAfterReward_ = false;
};

}  // namespace kestrow
