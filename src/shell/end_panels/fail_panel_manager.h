#pragma once

#include <map>

#include "core/util/timing/delay_task.h"
#include "engine/scene/node.h"
#include "shell/flow/level_feedback.h"

namespace kestrow {

class Image;
class Label;
class MainPageManager;
struct RewardedResponse;

/// Ends a lost level with a newspaper headline and a choice: replay for an ad, or go on a rank lower.
class FailPanelManager : public Component {
 public:
  enum class GameLevelType { None, MainLevel, ChaseOrDailyLevel, ShootLevel, BombLevel };

  std::map<FailNewsTitle, std::vector<int>> headlineIds;
  Handle<Label> newTitle;
  Handle<Node> neutralTitle;  ///< Stands in while there is no headline.
  Handle<Node> rankPreview;   ///< Hidden while the game has no ranks.
  Handle<Image> currentRank, targetRank;
  Handle<Label> currentRankText, targetRankText;
  Handle<Node> replayButton;
  Handle<Node> keepRankCaption;  ///< Under Replay: only where a demotion is threatened.
  Handle<Node> roadmap;
  Handle<MainPageManager> mainPage;

  GameLevelType levelType = GameLevelType::None;

  /// An empty `specialTitle` asks for a random headline of that kind. It lasts until the panel closes.
  void SetNewspaper(FailNewsTitle title, const std::string& specialTitle);
  void ClearNewspaper() { SetHeadline(""); }
  /// Empty for a kind that has no headlines.
  std::string GetRandomTitle(FailNewsTitle title) const;

  /// For main levels and chases.
  void Show(DialogResult onDialogResult, bool isMainLevel);
  /// For side games.
  void ShowOperation(bool isShooting, DialogResult onDialogResult);
  void OnContinueButtonClick();
  void OnReplayButtonClick();

 private:
  void OnDisable() override { ClearNewspaper(); }
  void OnDestroy() override { showMainMenuTask_.Dispose(); }

  void Open(GameLevelType type, DialogResult onDialogResult);
  void SetRank();
  void SetHeadline(const std::string& headline);
  bool AcceptPress(bool replay);
  void OnReplayAnswered(const RewardedResponse& response);
  void HideFailScreen(bool fromReplay);
  void AnnounceMainMenu();
  void OnTransitionMidpoint(bool goingToMainMenu);

  DialogResult onDialogResult_;
  DelayTask showMainMenuTask_;
  bool canDown_ = false;
};

}  // namespace kestrow
