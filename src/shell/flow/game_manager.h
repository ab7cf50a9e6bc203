#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics/daily_reward.h"
#include "shell/flow/level_door.h"
#include "shell/flow/level_feedback.h"
#include "shell/flow/video_button_state.h"

namespace kestrow {

class Animator;
class EndGameSelection;
class FailPanelManager;
class IInventoryItem;
class ISkinChanger;
class MainPageManager;
class PoliceRadioFeedback;
class SuccessPanelManager;
enum class WantedPersonEnum;

/// The hub of the main scene: every level ends through it, and the home page's features share its services.
/// Levels see only its door, `ILevelDoor`, through the kit's `LevelSkeleton`; the shell and the home page
/// call it directly:
///
///     GameManager::instance->ShowSuccessPanel(1, 1.5f);
class GameManager final : public Component, public ILevelDoor {
 public:
  static inline Handle<GameManager> instance;

  Handle<SuccessPanelManager> successPanel;
  Handle<FailPanelManager> failPanel;
  Handle<Node> replayButton;
  Handle<EndGameSelection> endGameSelection;
  Handle<PoliceRadioFeedback> policeRadio;
  Handle<MainPageManager> mainPageManager;

  Handle<Node> availableSkinMark;                  ///< On the inventory's button.
  std::vector<Handle<Node>> availableSkinTabMark;  ///< By inventory tab.
  std::vector<Handle<IInventoryItem>> availableInventoryItems;
  std::vector<Handle<ISkinChanger>> changeableSkins;
  std::vector<Handle<Animator>> policeAnimators;  ///< By character.
  Handle<Node> mainSceneAirport;
  Handle<Node> wantedPosterButton;

  // Remote configuration replaces these two.
  std::vector<DailyReward> DailyRewards = DefaultDailyRewards();  ///< The calendar's days.
  std::vector<VideoButtonState> videoButtonStates;

  // ---- Ending a level. Delays are in scaled seconds; of two ends in a row, the later one opens its panel.

  /// `successPercentage` scales the rewards, and may be above 1.
  void ShowSuccessPanel(float successPercentage, float showDelay) override;
  void ShowFailPanel(float showDelay, bool isMainLevel, DialogResult onDialogResult = {}) override;
  /// For side games, which report themselves and advance their own ladders.
  void ShowOperationSuccessPanel(bool isShooting, float successPercentage, float showDelay) override;
  void ShowOperationFailPanel(bool isShooting, float showDelay, DialogResult onDialogResult = {}) override;

  /// Drops an end whose delay is still running.
  void CancelLevelEnd() { delayForPanelCor_.Stop(); }

  // ---- During a level

  /// The fail panel's headline: `specialTitle`, or without one a random headline of that kind.
  void SetNewspaperTitle(FailNewsTitle title, const std::string& specialTitle = "") override;
  void ShowRadioFeedback(RadioFeedback feedback) override;
  void PlaceRadio(float belowTop) override;
  void ShowRadioFeedback(const std::string& str, RadioFeedback feedback);
  void ShowRadioLine(const std::string& line, RadioFeedback feedback) override {
    ShowRadioFeedback(line, feedback);
  }
  /// Opens the chase offer.
  void RequestEndGame(bool isRunning) override;
  /// Levels report their wanted persons here; nothing keeps count of them.
  void SetWantedPersonCaptured(WantedPersonEnum) override {}
  void ButtonClick() override { PlayButtonClick(); }
  bool IsCaptainSpeaking() const override;
  void ShowMessage(const std::string& message) override;
  LevelPlay Played() const override;
  void EnterChase() override;
  void LeaveChase() override;
  bool FreeButtonState(DailyReward::RewardType tool) const override { return GetButtonState(tool); }
  void SetFreeButtonState(DailyReward::RewardType tool, bool isFree) override {
    SetButtonState(tool, isFree);
  }

  /// Whether the player holds a free use of a tool. Prizes that are no tool have none.
  static bool GetButtonState(DailyReward::RewardType rewardType);
  static void SetButtonState(DailyReward::RewardType rewardType, bool itemState);
  std::optional<VideoButtonState> GetVideoButtonState(std::string_view btnName) const;

  // ---- Sounds, each with a light vibration

  static void PlayButtonClick();
  static void PlayUfoAppearSound();
  static void PlaySuccessSound();

  // ---- The home page

  static bool IsAdRemoveActive();
  /// After any change of money or ownership: the marks, the inventory's cards and the balances.
  void CheckUnlocksAndAvailables();
  /// Marks the inventory tabs that hold something affordable, and says whether any does.
  bool CheckSkinsAvailable();
  static bool CheckAvailable(int currency, int skinIndex, int index);
  void CheckInventoryItemsAvailable();
  void ChangeSkins();
  void ResetPoliceAnimators();
  static void SetRankXPs(const std::vector<int>& xpDatas);

  void AirportState(bool set);
  void SetWantedPosterButton();

  static void Button_Discord();
  static void Button_Instagram();
  static void Button_Tiktok();

 private:
  static std::vector<DailyReward> DefaultDailyRewards();

  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool hasFocus) override;
  void OnPause(bool isPaused) override;
  void OnQuit() override;

  void EndAfter(float showDelay, Action end);

  RoutineHandle delayForPanelCor_;
};

}  // namespace kestrow
