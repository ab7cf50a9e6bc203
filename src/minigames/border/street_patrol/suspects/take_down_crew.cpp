/*
 * Gets rid of an arrested suspect at random in one of two ways: a single call to the shared
 * take-down player, or a ride on the cart. The ride is a chain of tweens, each starting the next
 * stage as it completes, so it goes on long after the call has returned.
 */
#include "minigames/border/street_patrol/suspects/take_down_crew.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace kestrow::CopPatrol {
namespace {

// Along the way that the suspect faces.
constexpr float kCartStart = -20.32f, kCartLoads = -2.32f, kCartEnd = 18;

}  // namespace

void TakeDownCrew::TakeAway(Node& suspect, Animator& suspectAnimator) {
  tween::Complete(*settings.cartMoverPolice);
  if (Random().Range(0, 3) == 0) return SendCart(suspect, suspectAnimator);
  settings.takeDowns->PlayNext({.body = suspectAnimator, .node = suspect});
}

void TakeDownCrew::SendCart(Node& suspect, Animator& suspectAnimator) {
  // Taken once, so every stop lies on the line faced at the call: 20.32 behind the suspect, 2.32
  // behind, then 18 ahead.
  const Ray way{suspect.Position(), suspect.Forward()};
  settings.cartMoverPolice->SetPosition(way.At(kCartStart)).LookAt(way.origin).SetActive(true);
  tween::Move(*settings.cartMoverPolice, way.At(kCartLoads), 1)
      .OnComplete([this, way, animator = Handle(suspectAnimator), rider = Handle(suspect)] {
        animator->CrossFade("T-Pose@FallToCart", 0.1f);
        WheelOff(*rider, way.At(kCartEnd));
      });
}

void TakeDownCrew::WheelOff(Node& suspect, Vec3 to) {
  // The parent is read before the suspect goes under the cart; afterwards it would be the cart
  // itself.
  const auto unload = [this, rider = Handle(suspect), street = Handle(suspect.Parent())] {
    rider->SetParent(*street);
    rider->SetActive(false);
    settings.cartMoverPolice->SetActive(false);
  };
  suspect.SetParent(*settings.cartMoverPolice);
  tween::Move(*settings.cartMoverPolice, to, 3).SetEase(Ease::InSine).OnComplete(unload);
  loaded.Fire();
}

}  // namespace kestrow::CopPatrol
