/*
 * Shows one marshal figure and eases its wands after the slider. `SetPosition` stores the goal and
 * the hold, and `OnUpdate` then moves the shown value towards that goal at a fixed rate.
 */
#include "minigames/border/plane_park/park_controller_man.h"

#include "core/persistence/data_model.h"
#include "engine/frame/time.h"

namespace kestrow::PlanePark {
namespace {

/// Slider units a second at which the wands follow.
constexpr float kWandSpeed = 120;
constexpr float kEndFade = 0.2f;

}  // namespace

void ParkControllerMan::OnLevelInit() {
  currentCharID = DataModel::SelectedCharacter;
  for (const auto& [id, each] : anims) each->GetNode().SetActive(false);
  const auto chosen = anims.find(currentCharID);
  // An id without an animator falls back to the map's lowest id, so `anims` must not be empty.
  anim = chosen != anims.end() ? chosen->second : anims.begin()->second;
  anim->GetNode().SetActive(true);
  isOnClick = false;
  target_ = 0;
  t_ = 0;
  anim->SetFloat("Blend", 0);
  anim->SetBool("Held", false);
}

void ParkControllerMan::SetPosition(float value, bool held) {
  target_ = value;
  isOnClick = held;
  if (anim) anim->SetBool("Held", held);
}

void ParkControllerMan::OnUpdate() {
  if (!anim) return;
  // A swing from 0 to 20 takes a sixth of a second.
  t_ = MoveTowards(t_, target_, kWandSpeed * Time::Delta());
  anim->SetFloat("Blend", t_);
}

void ParkControllerMan::Play(std::string_view state) {
  if (anim) anim->CrossFade(state, kEndFade);
}

}  // namespace kestrow::PlanePark
