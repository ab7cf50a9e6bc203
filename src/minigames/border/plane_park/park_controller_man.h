#pragma once

#include <map>

#include "engine/animation/animator.h"
#include "minigames/common/level_item.h"

namespace kestrow::PlanePark {

/// The marshal in front of the stand, who is the player's own officer: the wands follow the slider while it
/// is held, and the level's end is cheered, dreaded or sighed over.
class ParkControllerMan final : public Component, public ILevelItem {
 public:
  /// By character id. Staging builds only the character chosen when the scene was made; each animator has
  /// the float "Blend" (the slider's value) and the states "Win", "Loss" and "Sad".
  std::map<int, Handle<Animator>> anims;

  void OnLevelInit() override;
  void OnLevelReset() override { t_ = 0; }

  /// The slider's value, and whether a finger is on it.
  void SetPosition(float value, bool held);
  void GetWin() { Play("Win"); }
  void GetLoss() { Play("Loss"); }
  void GetSad() { Play("Sad"); }

  Animator* Active() const { return anim.Get(); }
  float Target() const { return target_; }
  bool IsOnClick() const { return isOnClick; }
  /// The "Blend" that the wands show, which eases towards the slider's value so that they never jump.
  float t() const { return t_; }

 private:
  void OnUpdate() override;
  void Play(std::string_view state);

  Handle<Animator> anim;
  int currentCharID = 0;
  bool isOnClick = false;
  float target_ = 0;
  float t_ = 0;
};

}  // namespace kestrow::PlanePark
