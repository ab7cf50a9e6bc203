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
  if (!gameManager || !gameManager->IsThatState(RopeGameState::Play) || !Pointer::WentDown() || !gameCamera)
    return;
  const Ray ray = gameCamera->ScreenRay(Pointer::Position());
  const CastOptions options{.maxDistance = kRayLength, .layers = boardLayers};
  if (const auto hit = Physics::Raycast(ray, options);
      hit && !selectedPlug && hit->collider->HasTag("Plug")) {
    // A plug still dropping into its socket finishes the drop first: lifted as it fell, it hung between the
    // two.
    if (auto* plug = hit->GetNode().FindUpwards<RopeMovementController>(); plug && !plug->goingDown) {
      selectedPlug = *plug;
      plug->MoveTop();
    }
  }
  if (const auto hit = Physics::Raycast(ray, options);
      hit && selectedPlug && hit->collider->HasTag("PlugEnter")) {
    RopeMovementController& plug = *selectedPlug;
    plug.DropDown(plug.GetNode().Parent()->ToLocal(hit->GetNode().Position()));
  }
}

}  // namespace kestrow::BombDefuseLevel
