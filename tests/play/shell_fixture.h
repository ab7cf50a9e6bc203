#pragma once

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "play/play_fixture.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"

namespace kestrow::playtest {

/// The whole game with an empty drill in place of every level, chase and side game, so that a test of the
/// shell ends levels as it likes through `Hub()`. Ads end at once, with their reward, and no free boost is
/// offered. The level order is the level manager's own, not the shipped remote one.
class ShellFixture : public PlayFixture {
 protected:
  ShellFixture();

  /// Overrides a remote value for each field of the object.
  void Remotes(std::string_view json);
  /// Starts as a returning player with that many levels behind them, and waits until the home page is idle.
  void StartAtHome(int currentLevel = 3);
  /// Runs the boot scene and start-up, until the splash has gone.
  void Boot();
  /// Presses Play, and waits until the curtain has lifted.
  void EnterLevel();
  void AwaitCurtain();

  static GameManager& Hub() { return *GameManager::instance; }
  static LevelManager& Levels() { return *LevelManager::instance; }

  Driver& driver = Launch();
  /// What the drills were told, in order: "init airport_jam", "close airport_jam".
  std::vector<std::string> drillCalls;
  std::vector<std::string> logged;

 private:
  LogListener listener_{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
};

}  // namespace kestrow::playtest
