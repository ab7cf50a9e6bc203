#include "minigames/action/bomb_defuse/rope_input_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_movement_controller.h"

namespace kestrow::BombDefuseLevel {
namespace {

constexpr float kRayLength = 20;

}  // namespace

void RopeInputHandler::OnUpdate() {
  if (!settings.gameManager || !settings.gameManager->IsThatState(RopeGameState::Play) ||
      !Pointer::WentDown() || !settings.gameCamera)
    return;
  const Ray ray = settings.gameCamera->ScreenRay(Pointer::Position());
  const CastOptions options{.maxDistance = kRayLength, .layers = settings.boardLayers};
  const Handle<RopeMovementController> before = selectedPlug_;
  if (const auto hit = Physics::Raycast(ray, options);
      hit && !selectedPlug_ && hit->collider->HasTag("Plug")) {
    // A plug still dropping into its socket finishes the drop first: lifted as it fell, it hung between the
    // two.
    if (auto* plug = hit->GetNode().FindUpwards<RopeMovementController>(); plug && !plug->Descending()) {
      selectedPlug_ = *plug;
      plug->MoveTop();
    }
  }
  const auto hit = Physics::Raycast(ray, options);
  if (!hit || !selectedPlug_) return;
  RopeMovementController& plug = *selectedPlug_;
  if (hit->collider->HasTag("PlugEnter")) {
    plug.DropDown(plug.GetNode().Parent()->ToLocal(hit->GetNode().Position()));
  } else if (before && hit->GetNode().FindUpwards<RopeMovementController>() == &plug) {
    // Tapped again, a lifted plug goes back down into its own socket, which it hangs over and hides from the
    // tap: the player who lifted the wrong plug found no way to put it back.
    plug.PutBack();
  }
}

}  // namespace kestrow::BombDefuseLevel
