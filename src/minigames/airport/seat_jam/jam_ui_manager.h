#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace kestrow {
class Label;
}

namespace kestrow::AirportJam {

/// What the HUD gives the screen, once, when it has made every part. The HUD builds and owns them all.
struct AirportJamUISettings {
  Handle<Node> gameLive;        ///< All of it.
  Handle<Node> moveObject;      ///< The moves' plate, which pulses as the second mission introduces it.
  Handle<Node> tutorialObject;  ///< The bubble under it that says what the moves are.
  Handle<Label> levelText, moveText, moveTextInfo;  ///< The mission's number, the moves left, the bubble's.
};

/// The mission's number, the moves that are left, and Restart. The first mission hides the moves, and the
/// second introduces them.
class AirportJamUIManager final : public Component {
 public:
  void Configure(AirportJamUISettings given) { settings = std::move(given); }
  AirportJamUISettings settings;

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
