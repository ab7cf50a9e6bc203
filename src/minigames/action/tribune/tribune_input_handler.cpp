/*
 * Turns a press on the level's view into a tap on a fan, by a ray from the camera through the
 * pointer.
 */
#include "minigames/action/tribune/tribune_input_handler.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui.h"
#include "minigames/action/tribune/tribune_fan.h"

namespace kestrow::tribune {
namespace {

// A press on a control belongs to the UI, so it must not also tap the fan behind it.
bool IsOverControl(Vec2 point) {
  const Node* target = Ui::TouchTarget(point);
  return target && target->Get<Control>();
}

}  // namespace

void TribuneInputHandler::OnUpdate() {
  if (!active_ || !Pointer::WentDown() || !levelCamera || IsOverControl(Pointer::Position())) return;
  const auto hit =
      Physics::Raycast(levelCamera->ScreenRay(Pointer::Position()), {maxRayDistance, MaskOf(kFanLayer)});
  // The ray may hit a child of the fan, so the search climbs from the node it hit.
  if (auto* fan = hit ? hit->GetNode().FindUpwards<TribuneFan>() : nullptr) fan->OnTapped();
}

}  // namespace kestrow::tribune
