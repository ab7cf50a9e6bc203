/*
 * Looks up the node whose collider is nearest under the pointer and passes pointer hooks to the
 * listeners on it. The node found is kept from one update to the next, and comparing the two tells
 * when the pointer has left. While the game is suspended that memory stays as it was, so an exit
 * is told in the first update afterwards.
 */
#include "engine/physics/mouse_dispatcher.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

// Asks the cameras from the top of the picture down, as far as one that covers the rest with its sky.
Node* NodeUnderPointer() {
  if (PhysicsWorld::Current().colliders.Members().empty()) return nullptr;
  const std::vector<Camera*> cameras = Camera::Running();
  for (const Camera* camera : cameras | std::views::reverse) {
    if (!camera->ScreenRect().Contains(Pointer::Position())) continue;
    const CastOptions sight{.maxDistance = camera->farDepth, .layers = LayerMask{camera->layers}};
    if (const auto hit = Physics::Raycast(camera->ScreenRay(Pointer::Position()), sight))
      return &hit->GetNode();
    if (camera->sky) break;
  }
  return nullptr;
}

// Tests the handle at every call, since an earlier hook may have destroyed the node.
void Tell(const Handle<Node>& node, void (MouseListener::*hook)()) {
  if (node) TellListeners<MouseListener>(*node, "a pointer callback", std::mem_fn(hook));
}

}  // namespace

void MouseDispatcher::Update() {
  if (Scenes::IsGameSuspended()) return;
  const Handle<Node> before = std::exchange(over_, NodeUnderPointer());
  if (before != over_) Tell(before, &MouseListener::OnMouseExit);
  if (Pointer::WentDown()) Tell(over_, &MouseListener::OnMouseDown);
  Tell(over_, &MouseListener::OnMouseOver);
}

}  // namespace kestrow
