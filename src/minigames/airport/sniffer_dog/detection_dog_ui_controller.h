#pragma once

#include "engine/ui/controls/joystick.h"

namespace kestrow::SnifferDog {

class DetectionDogController;
class DetectionDogManager;

/// What the HUD and the scene give the screen, once: the HUD makes all of it but the root, which the scene
/// adds.
struct DetectionDogUISettings {
  Handle<DetectionDogManager> gameManager;    ///< Judges the decision.
  Handle<DetectionDogController> Controller;  ///< The search, whose suspect reacts to it.
  Handle<Joystick> joystick;
  Handle<Node> TutorialPanel;  ///< How to steer, over the joystick.
  Handle<Node> ArrestPanel;    ///< The two decisions.
  Handle<Node> GuiltyBaloon;   ///< Misspelt: the suspect's speech balloon.
};

/// The joystick with its tutorial, and the two decisions.
class DetectionDogUIController final : public Component {
 public:
  void Configure(DetectionDogUISettings given) { settings = std::move(given); }
  DetectionDogUISettings settings;

  Event<bool> decided;  ///< True for an arrest.

  void OnLevelInit();

  void SetJoystick(bool shown) { settings.joystick->GetNode().SetActive(shown); }
  void SetTutorial(bool shown) { settings.TutorialPanel->SetActive(shown); }
  void SetArrest(bool shown);

  Vec2 GetJoystickDirection() const { return settings.joystick->Direction(); }
  /// Whether the joystick is pressed.
  bool OnClick() const { return settings.joystick->IsHeld(); }

  void ArrestButtonEvent();
  void LetGoButtonEvent();

 private:
  void Decide(bool arrest);
};

}  // namespace kestrow::SnifferDog
