#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/util/scene/home_hooks.h"
#include "platform/time/date_time.h"
#include "services/game_links.h"
#include "shell/flow/level_types.h"

namespace kestrow {

class ILevel;

/// A row of a scene table. Analytics report both.
struct LevelScene {
  std::string name;
  int id = 0;
};

/// Decides which level comes next, opens and closes it, and queues what the home page owes the player after
/// it.
class LevelManager final : public Component, public ILevelFlow, public LevelStatus {
 public:
  /// The values of `game_context`.
  enum Context { kAtHome, kInLevel, kLevelWon, kLevelLost };

  static inline Handle<LevelManager> instance;

  std::vector<LevelScene> levelNames;           ///< By level type, then the `ExtraLevel`s.
  std::vector<LevelScene> catchLevelNames;      ///< The chases.
  std::vector<LevelScene> operationLevelNames;  ///< By SideGame, then the operations that no ladder opens.
  Handle<Node> closeMiniEventButton;            ///< Shown over a side game.
  Handle<Node> radioPanel;                      ///< Shown over a main level.
  std::vector<Handle<Node>> mainPageObjs;       ///< Hidden while any level is open.

  int game_context = kAtHome;

  /// Once remote configuration has been applied.
  void INIT();

  // ---- The order of the main levels

  /// Ignores an empty order. A type whose scene is missing is kept, and its level fails to load.
  void SetLevelOrder(std::vector<int> order);
  const std::vector<int>& GetLevelOrder() const { return levelOrder_; }
  /// The type of the current main level.
  int GetLevelOrderValue() const;
  /// Takes rows of `levelNames` separated by commas, and skips whatever is none.
  void LoadLevelsFromFirebase(const std::string& order);
  /// By `CurrentLevel` alone, without the order.
  const std::string& level_name() const;

  // ---- The open level, or between levels the last one

  const LevelScene& LoadedLevel() const { return loaded_; }
  /// "normal", "catch", "seat_jam", "plane_jam" or "tribune_cleanup".
  const std::string& LoadedGameType() const { return loadedGameType_; }
  /// Whole seconds since it finished loading; 0 before the first level ever.
  static int GetLevelTime();
  /// Its root; null when none is open.
  Node* GetCurrentLevel() const;
  bool IsLevelPlaying() const override;
  bool IsLoadedSceneMiniEvent() const { return LoadedSideGame().has_value(); }

  // ---- Opening and closing

  /// The current main level. `extraAction` runs once, when it has started.
  void LoadLevel(Action extraAction = {});
  /// The same scene again, unreported; the current main level when there has been none.
  void ReplayLevel();
  /// Does nothing when no level is open.
  void UnloadLevel();

  /// The chase that `LoadCatchLevel` will open, and whether a main level has to be unloaded first.
  void SetCatchLevelData(int index, bool isIncremental);
  void LoadCatchLevel();

  /// The seat puzzle when `isShooting`, otherwise the boarding puzzle.
  void LoadOperationLevel(bool isShooting);
  void LoadOperationTribune();
  /// An operation that no ladder opens, by the name of its scene in `operationLevelNames` (the seat puzzle's
  /// for a name that is not there), reported as a game of the shooting slot or of the boarding one.
  void LoadOperationScene(std::string_view scene, bool isShooting = true);
  /// Does nothing behind the curtain, or once the game has been decided.
  void OnCloseOperationButtonClicked();
  /// After a side game, reopens its ladder.
  void AfterLevelEndMiniEventPanelOpenCheck();

  void CloseAfterEnter();
  void OpenAfterExit();
  void SetTimeScaleTOOne() override;
  int GameContext() const override { return game_context; }

  // ---- Overlays of the home page

  /// After a won main level: queues the permission request, the calendar and the tutorials that are due.
  void CallPopups();
  static void CallNotificationPopup();
  void CheckDailyReward();
  /// Whenever XP has changed.
  static void CallRankupPopup();
  static void CallLuckySpinnerPopup(bool overrideIsHomePage);
  static void CallAdLadderPopup();
  /// As an end panel closes towards the home page.
  static void OnLevelEnded(bool isSuccess);

 private:
  void OnCreate() override;

  static std::vector<int> DefaultLevelOrder();
  int SlotOf(int levelType) const;
  std::optional<SideGame> LoadedSideGame() const;
  Routine LoadCatch(int index, bool isIncremental);
  void LoadSideGame(LevelScene scene, std::string gameType);
  void EnterLevel();
  void SceneLoader();
  void StartLevel(Node& root);
  void RevealLevel();

  std::vector<int> levelOrder_ = DefaultLevelOrder();
  LevelScene loaded_;
  std::string loadedGameType_;
  int currentLevelIndex_ = 0;  ///< The slot of the last main level.
  Handle<ILevel> currentILevel_;
  Action singleExtraAction_;
  int catchIndex_ = 0;
  bool catchIsIncremental_ = false;
  DateTime dateTimeNow_;  ///< For the calendar: the run's first server time, which does not move on.
  bool gotOnlineTime_ = false;
};

}  // namespace kestrow
