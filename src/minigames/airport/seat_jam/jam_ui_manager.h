#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace kestrow {
class Label;
}

namespace kestrow::AirportJam {

/// The mission's number, the moves that are left, and Restart. The first mission hides the moves, and the
/// second introduces them.
class AirportJamUIManager final : public Component {
 public:
  Handle<Node> gameLive;  ///< All of it.
  Handle<Node> moveObject;
  Handle<Node> tutorialObject;
  Handle<Label> levelText, moveText, moveTextInfo;

  void Init(int lvl);
  void DeInit();
  void RestartGame();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CheckMove(int movesLeft);
  void StartTutorial();
  void FinishTutorial();

  int currentLevel_ = 0;
  Tween pulse_;
};

}  // namespace kestrow::AirportJam
