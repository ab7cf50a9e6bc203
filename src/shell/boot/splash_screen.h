#pragma once

#include "engine/scene/component.h"

namespace kestrow {

class CharacterSelection;
class LevelManager;

/// Covers the main scene until remote configuration has been applied, and then opens the first screen.
class SplashScreen final : public Component {
 public:
  Handle<Node> homeLayout;
  Handle<LevelManager> levelManager;
  Handle<CharacterSelection> selection;
  Handle<Node> root;
  bool firstOpen = false;  ///< Leaves the splash up and opens nothing.
  /// When set, every player starts as a returning one, and this then opens what was asked for.
  Action door;

  /// The splash's animation event.
  void DuringAnimation();
  void OnAnimationComplete();

 private:
  void OpenFirstScreen();
  void StayAtHome();
  void StartCreation();
  Routine TryBannerAgain();
};

}  // namespace kestrow
