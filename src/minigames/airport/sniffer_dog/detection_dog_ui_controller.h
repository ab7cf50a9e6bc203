#pragma once

#include "engine/ui/controls/joystick.h"

namespace kestrow::SnifferDog {

class DetectionDogController;
class DetectionDogManager;

/// The joystick with its tutorial, and the two decisions.
class DetectionDogUIController final : public Component {
 public:
  Handle<DetectionDogManager> gameManager;
  Handle<DetectionDogController> Controller;
  Handle<Joystick> joystick;
  Handle<Node> TutorialPanel;
  Handle<Node> ArrestPanel;
  Handle<Node> GuiltyBaloon;  ///< Misspelt: the suspect's speech balloon.

  Event<bool> decided;  ///< True for an arrest.

  void OnLevelInit();

  void SetJoystick(bool shown) { joystick->GetNode().SetActive(shown); }
  void SetTutorial(bool shown) { TutorialPanel->SetActive(shown); }
  void SetArrest(bool shown);

  Vec2 GetJoystickDirection() const { return joystick->Direction(); }
  /// Whether the joystick is pressed.
  bool OnClick() const { return joystick->IsHeld(); }

  void ArrestButtonEvent();
  void LetGoButtonEvent();

 private:
  void Decide(bool arrest);
};

}  // namespace kestrow::SnifferDog
