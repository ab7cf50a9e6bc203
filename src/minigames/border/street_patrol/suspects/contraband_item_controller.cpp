#include "minigames/border/street_patrol/suspects/contraband_item_controller.h"

#include "core/localization/localizator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"

namespace kestrow::CopPatrol {

void ContrabandItemController::OnLevelInit() {
  SetOutline(false);
  SetContrabandActive(false);
}

std::string ContrabandItemController::GetName() const { return Localizator::Localize(itemLocalId); }

void ContrabandItemController::SetOutline(bool shown) { model->outline.shown = shown; }

void ContrabandItemController::SetContrabandActive(bool findable) { mCollider->SetEnabled(findable); }

void ContrabandItemController::ChangeObjectToParent(Node& cam) {
  GetNode().SetParent(cam);
  tween::MoveLocal(GetNode(), toCamPosRot.position, moveToCamDuration);
  tween::RotateLocal(GetNode(), toCamPosRot.rotation, moveToCamDuration);
}

void ContrabandItemController::CloseObject() { GetNode().SetActive(false); }

}  // namespace kestrow::CopPatrol
