#pragma once

#include <vector>

#include "engine/physics/listeners.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/node.h"

namespace kestrow {

class Animator;
class Button;
class CharacterSelectable;

/// The two officers that a player can start with, by the inventory's index: the man, then the woman.
inline constexpr int kOfficerByGender[] = {0, 7};

/// A new player picks their officer from a line-up, and the first level starts. Its node holds the whole
/// stage, camera and buttons included.
class CharacterSelection : public Component {
 public:
  static constexpr int CharsPerGender = 3;

  struct Character {
    Handle<Node> node;
    Handle<Animator> animator;  ///< "Idle" and "Win", and the triggers "WalkIn" and "WalkOut".
    Handle<Node> selectionGlow;
    Vec3 moveBackward;  ///< Its local place in the line,
    Vec3 moveForward;   ///< and in front of it.
  };

  Handle<Node> mainCamera;            ///< The main scene's, which is hidden meanwhile.
  std::vector<Character> characters;  ///< By gender * 3 + skin colour; the men come first.
  std::vector<Handle<Button>> genderButtons;
  Handle<Node> selectionButtons;  ///< All that goes once the choice is made.
  Handle<Node> doneButton;
  Handle<ParticleEffect> particle;
  int defaultGender = 0;
  float moveTime = 0.7f;
  float doneWaitTime = 2;

  /// With the gender on show and the character in front, or -1, after each change of either.
  Event<int, int> changed;
  Event<int> confirmed;  ///< With the character.

  void StartSelection();
  void SetActive(bool active) { GetNode().SetActive(active); }
  void SelectGenderButtonEvent(int gender);
  void OnCharacterSelected(const CharacterSelectable& selectable);
  void SelectionEndedButtonEvent();

 private:
  void ShowGender(int gender);
  void ShowChoice(int gender, int index);
  void Walk(int index, std::string_view trigger, Vec3 to);
  void SelectionDone();

  int selectedIndex_ = -1;
  bool confirmed_ = false;
};

/// On the collider of each officer in the line-up.
class CharacterSelectable : public Component, public MouseListener {
 public:
  Handle<CharacterSelection> characterSelection;
  int gender = 0;     ///< 0 male, 1 female.
  int skinColor = 0;  ///< 0 to 2.

  void OnMouseDown() override;
};

}  // namespace kestrow
