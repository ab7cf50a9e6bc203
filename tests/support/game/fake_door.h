#pragma once

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "shell/flow/level_door.h"

namespace kestrow {

/// A shell that writes down what a level asked of it, one line a call. Shares have three digits at most.
class FakeDoor final : public Component, public ILevelDoor {
 public:
  std::vector<std::string> calls;
  LevelPlay played{.id = 4, .seconds = 37};
  /// What the last fail panel would be told of the player's answer: true for Replay.
  DialogResult answer;
  /// The tools whose daily free use the player holds.
  std::set<DailyReward::RewardType> freeTools;
  bool captainSpeaking = false;  ///< The captain's guide is on screen.

  void ShowSuccessPanel(float share, float delay) override { Note("success {:.3g} after {}", share, delay); }
  void ShowFailPanel(float delay, bool isMainLevel, DialogResult onDialogResult) override {
    Note("fail after {}{}{}", delay, isMainLevel ? ", main" : "", onDialogResult ? ", asks" : "");
    answer = std::move(onDialogResult);
  }
  void ShowOperationSuccessPanel(bool isShooting, float share, float delay) override {
    Note("operation success {:.3g} after {}{}", share, delay, isShooting ? ", shooting" : "");
  }
  void ShowOperationFailPanel(bool isShooting, float delay, DialogResult onDialogResult) override {
    Note("operation fail after {}{}{}", delay, isShooting ? ", shooting" : "",
         onDialogResult ? ", asks" : "");
    answer = std::move(onDialogResult);
  }
  void SetNewspaperTitle(FailNewsTitle title, const std::string& words) override {
    words.empty() ? Note("headline {}", int(title)) : Note("headline {}: {}", int(title), words);
  }
  void ShowRadioFeedback(RadioFeedback feedback) override { Note("radio {}", int(feedback)); }
  void ShowRadioLine(const std::string& line, RadioFeedback feedback) override {
    Note("radio {} {}", int(feedback), line);
  }
  void RequestEndGame(bool isRunning) override { Note("chase offer{}", isRunning ? ", running" : ""); }
  void SetWantedPersonCaptured(WantedPersonEnum) override { Note("wanted"); }
  bool IsCaptainSpeaking() const override { return captainSpeaking; }
  void ShowMessage(const std::string& message) override { Note("toast {}", message); }
  LevelPlay Played() const override { return played; }
  void ButtonClick() override { Note("click"); }
  bool FreeButtonState(DailyReward::RewardType tool) const override { return freeTools.contains(tool); }
  void SetFreeButtonState(DailyReward::RewardType tool, bool isFree) override {
    Note("free {} {}", int(tool), isFree);
    if (!isFree) freeTools.erase(tool);
  }
  void EnterChase() override { Note("enter chase"); }
  void LeaveChase() override { Note("leave chase"); }

 private:
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    calls.push_back(fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace kestrow
