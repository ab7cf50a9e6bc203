/*
 * Lets a suspect's item be found, outlined, named and held up to the camera. It starts with its
 * collider off, and NpcController turns that on when the search begins and hides the item when the
 * search is over.
 */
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

std::string ContrabandItemController::GetName() const { return Localizator::Localize(settings.itemLocalId); }

void ContrabandItemController::SetOutline(bool shown) { settings.model->outline.shown = shown; }

void ContrabandItemController::SetContrabandActive(bool findable) {
  settings.mCollider->SetEnabled(findable);
}

void ContrabandItemController::ChangeObjectToParent(Node& cam) {
  // The parent changes first, because both tweens aim at local values in the camera's space. The
  // item then also follows the camera while it moves.
  GetNode().SetParent(cam);
  tween::MoveLocal(GetNode(), settings.toCamPosRot.position, settings.moveToCamDuration);
  tween::RotateLocal(GetNode(), settings.toCamPosRot.rotation, settings.moveToCamDuration);
}

void ContrabandItemController::CloseObject() { GetNode().SetActive(false); }

}  // namespace kestrow::CopPatrol
