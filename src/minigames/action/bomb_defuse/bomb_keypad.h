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

/// What the keypad is given: the display's and the tag's texts, which the board makes, and the flow, the
/// camera and the codes, which the scene has. The scene owns them all; the keypad writes the texts.
struct KeypadSettings {
  Handle<Label> bgText, frontText;  ///< Behind the entry, and the entry itself.
  Handle<Label> passwordText;       ///< The code printed on the tag.
  Handle<Animator> frontAnimator;   ///< With a "Shake" state.
  Handle<RopeGameManager> ropeGameManager;
  Handle<Camera> gameCamera;
  LayerMask keyLayers = LayerMask::All;  ///< What the tap's ray sees of the keys.
  std::vector<std::string> passwords;    ///< Each of four digits; one is drawn at each `SetBombDefuse`.
};

/// The keypad under the board's cover: the code printed beside the bomb is typed there, four digits checked
/// as the fourth is typed or Enter pressed. The fourth wrong code sets the bomb off. Keys take taps only
/// between `SetBombDefuse` and `StopDefuse`.
class BombDefuseManager final : public Component {
 public:
  void Configure(KeypadSettings given) { settings = std::move(given); }
  KeypadSettings settings;

  void SetBombDefuse();
  /// A result has come: the keys take no more taps, and Enter decides nothing.
  void StopDefuse() { defuseStart = false; }
  bool IsDefusing() const { return defuseStart; }
  int WrongCount() const { return wrongCount; }
  void KeyPressed(int id);
  void CheckPasswordCorrect();
  void UpdateFront();
  void Resetting() { SetBombDefuse(); }

 private:
  void OnUpdate() override;
  void Press(Node& key);

  std::array<std::string, 4> enteredPassword{"*", "*", "*", "*"};
  std::array<std::string, 4> currentPassword;
  int currentCounter = 0;
  bool defuseStart = false;
  int wrongCount = 0;
};

/// The countdown above the bomb, red for its last six seconds, and blinking as it goes off.
class BombUIManager final : public Component {
 public:
  /// What the HUD gives the clock as it adds it: the label, which it owns, and its two colours.
  struct Settings {
    Handle<Label> timer;  ///< Left out, the clock shows nothing.
    Color normalColor = kWhite;
    Color lateColor = Rgb(0xf0483e);  ///< For the last six seconds.
  };

  explicit BombUIManager(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void UpdateText(float seconds);
  void GameFailed() { StartRoutine(FailCor()); }
  /// "01:05".
  static std::string Format(float seconds);

 private:
  Routine FailCor();
};

}  // namespace kestrow::BombDefuseLevel
