#include "minigames/border/street_patrol/suspects/take_down_crew.h"

#include "core/persistence/data_model.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "minigames/common/variants.h"

namespace kestrow::CopPatrol {
namespace {

constexpr float kPartnerStays = 5.25f;
// Along the way that the suspect faces.
constexpr float kCartStart = -20.32f, kCartLoads = -2.32f, kCartEnd = 18;

}  // namespace

void TakeDownCrew::TakeAway(Node& suspect, Animator& suspectAnimator) {
  tween::Complete(*cartMoverPolice);
  if (Random().Range(0, 3) == 0) return SendCart(suspect, suspectAnimator);
  suspectAnimator.CrossFade(GetFightCop(suspect), 0.1f);
}

const std::string& TakeDownCrew::GetFightCop(const Node& suspect) {
  const TakeDown& takeDown = VariantAt(takeDowns, DataModel::streetCopAnimationCounter);
  DataModel::streetCopAnimationCounter =
      (DataModel::streetCopAnimationCounter + 1) % static_cast<int>(takeDowns.size());

  Node& partner = fightherCop->GetNode();
  partner.SetPosition(suspect.ToWorld(takeDown.animationOffset))
      .SetRotation(suspect.Rotation())
      .SetActive(true);
  fightherCop->Play(takeDown.animationName, {.from = 0});
  partnerCameOrWent.Fire();
  partnerLeaves_.Stop();
  partnerLeaves_ = After(kPartnerStays, [this] {
    fightherCop->GetNode().SetActive(false);
    partnerCameOrWent.Fire();
  });
  return takeDown.animationName;
}

void TakeDownCrew::SendCart(Node& suspect, Animator& suspectAnimator) {
  const Ray way{suspect.Position(), suspect.Forward()};
  cartMoverPolice->SetPosition(way.At(kCartStart)).LookAt(way.origin).SetActive(true);
  tween::Move(*cartMoverPolice, way.At(kCartLoads), 1)
      .OnComplete([this, way, animator = Handle(suspectAnimator), rider = Handle(suspect)] {
        animator->CrossFade("T-Pose@FallToCart", 0.1f);
        WheelOff(*rider, way.At(kCartEnd));
      });
}

void TakeDownCrew::WheelOff(Node& suspect, Vec3 to) {
  const auto unload = [this, rider = Handle(suspect), street = Handle(suspect.Parent())] {
    rider->SetParent(*street);
    rider->SetActive(false);
    cartMoverPolice->SetActive(false);
  };
  suspect.SetParent(*cartMoverPolice);
  tween::Move(*cartMoverPolice, to, 3).SetEase(Ease::InSine).OnComplete(unload);
  loaded.Fire();
}

}  // namespace kestrow::CopPatrol
