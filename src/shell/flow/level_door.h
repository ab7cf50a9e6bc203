#pragma once

#include <string>

#include "services/analytics/daily_reward.h"
#include "shell/flow/level_feedback.h"
#include "shell/needs/need.h"

namespace kestrow {

enum class WantedPersonEnum;

/// What the level being played knows of it: the scene's id and the whole seconds since it loaded.
struct LevelPlay {
  int id = 0;
  int seconds = 0;
};

/// All that a level may ask of the shell while it runs and as it ends. `GameManager` is the door of the
/// running game and registers itself as `current`; a test puts a fake in its place. Levels reach the shell
/// through the kit's `LevelSkeleton`, which goes without when there is no door.
///
/// Delays are in scaled seconds. Of two ends in a row, the later one opens its panel.
class ILevelDoor : public Need<ILevelDoor> {
 public:
  // ---- The end of a main level or a chase

  /// `successPercentage` scales the rewards, and may be above 1.
  virtual void ShowSuccessPanel(float successPercentage, float showDelay) = 0;
  virtual void ShowFailPanel(float showDelay, bool isMainLevel, DialogResult onDialogResult) = 0;

  // ---- The end of a side game, which reports itself and advances its own ladder

  virtual void ShowOperationSuccessPanel(bool isShooting, float successPercentage, float showDelay) = 0;
  virtual void ShowOperationFailPanel(bool isShooting, float showDelay, DialogResult onDialogResult) = 0;

  // ---- While the level runs

  /// The fail panel's headline: `specialTitle`, or without one a random headline of that kind.
  virtual void SetNewspaperTitle(FailNewsTitle title, const std::string& specialTitle) = 0;
  /// A random line of that kind on the police radio, with a light vibration.
  virtual void ShowRadioFeedback(RadioFeedback feedback) = 0;
  /// The same with a line of the level's own, already in the player's language, in place of a random one. A
  /// shell that has no lines of its own to show plays the kind's random one.
  virtual void ShowRadioLine(const std::string& line, RadioFeedback feedback) {
    (void)line;
    ShowRadioFeedback(feedback);
  }
  /// Where the radio's calls stand while the level is open, as far below the screen's top as its own panels
  /// leave free, in units. A shell without a radio has nothing to place.
  virtual void PlaceRadio(float belowTop) { (void)belowTop; }
  /// Opens the chase offer.
  virtual void RequestEndGame(bool isRunning) = 0;
  virtual void SetWantedPersonCaptured(WantedPersonEnum person) = 0;
  /// The click of a level's own button, with a light vibration.
  virtual void ButtonClick() = 0;
  /// Levels hold their first step while the captain speaks.
  virtual bool IsCaptainSpeaking() const = 0;
  /// A toast over the level, already in the player's language.
  virtual void ShowMessage(const std::string& message) = 0;
  virtual LevelPlay Played() const = 0;
  /// Whether the tool's daily free use is there to be spent (the calendar gives it; only the rewarded tools
  /// have one).
  virtual bool FreeButtonState(DailyReward::RewardType tool) const = 0;
  /// A level spends the free use with false.
  virtual void SetFreeButtonState(DailyReward::RewardType tool, bool isFree) = 0;

  // ---- A chase, which is entered from the chase offer rather than from the home page

  /// Hides the home page and what it shows of the main scene, and closes it.
  virtual void EnterChase() = 0;
  /// Lets the home page announce itself again once its queue runs empty.
  virtual void LeaveChase() = 0;
};

}  // namespace kestrow
