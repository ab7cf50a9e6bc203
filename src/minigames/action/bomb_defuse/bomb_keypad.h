#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace kestrow {
class Camera;
class Label;
class Animator;
}  // namespace kestrow

namespace kestrow::BombDefuseLevel {

class RopeGameManager;

/// On each key of the keypad, which is tagged "Button".
class BombButton final : public Component {
 public:
  static constexpr int kEnter = -1;
  static constexpr int kDelete = -2;

  int id = 0;  ///< 0 to 9 for a digit.
};

/// The keypad under the board's cover: the code printed beside the bomb is typed there, four digits checked
/// as the fourth is typed or Enter pressed. The fourth wrong code sets the bomb off.
class BombDefuseManager final : public Component {
 public:
  Handle<Label> bgText, frontText, passwordText;
  Handle<Animator> frontAnimator;  ///< With a "Shake" state.
  Handle<RopeGameManager> ropeGameManager;
  Handle<Camera> gameCamera;
  LayerMask keyLayers = LayerMask::All;
  std::vector<std::string> passwords;

  std::array<std::string, 4> enteredPassword{"*", "*", "*", "*"};
  std::array<std::string, 4> currentPassword;
  int currentCounter = 0;
  bool defuseStart = false;
  int wrongCount = 0;

  void SetBombDefuse();
  void KeyPressed(int id);
  void CheckPasswordCorrect();
  void UpdateFront();
  void ResetAfterWrong();
  void Resetting() { SetBombDefuse(); }

 private:
  void OnUpdate() override;
  void Press(Node& key);
};

/// The countdown above the bomb, red for its last six seconds, and blinking as it goes off.
class BombUIManager final : public Component {
 public:
  Handle<Label> timer;
  Color normalColor = kWhite;
  Color lateColor = Rgb(0xf0483e);

  void UpdateText(float seconds);
  void GameFailed() { StartRoutine(FailCor()); }
  void GameSuccess() {}
  /// "01:05".
  static std::string Format(float seconds);

 private:
  Routine FailCor();
};

}  // namespace kestrow::BombDefuseLevel
