#pragma once

#include "engine/scene/component.h"

namespace kestrow {

class CharacterSelection;
class Group;
class LevelManager;
class WorldCover;

/// Covers the main scene until remote configuration has been applied, and then opens the first screen.
class SplashScreen final : public Component {
 public:
  Handle<Node> homeLayout;
  Handle<LevelManager> levelManager;
  Handle<CharacterSelection> selection;
  Handle<Group> root;
  /// Hides the world until the splash begins to fade.
  Handle<WorldCover> cover;
  bool firstOpen = false;  ///< Leaves the splash up and opens nothing.
  /// When set, every player starts as a returning one, and this then opens what was asked for.
  Action door;

  void OnAnimationComplete();

 private:
  void OnEnable() override { DuringAnimation(); }

  static void DuringAnimation();
  Routine FadeWhenWarm();
  void FadeAway();
  void OpenFirstScreen();
  void StayAtHome();
  void StartCreation();
  Routine TryBannerAgain();
};

}  // namespace kestrow
