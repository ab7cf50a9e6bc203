/*
 * Finds the node that takes a gesture by climbing from the one hit, and gives handlers the pointer
 * in their own space.
 */
#include "engine/ui/pointer/pointer_handler.h"

#include "engine/input/input.h"

namespace kestrow {

std::optional<Vec2> PointerHandler::LocalPointer() const { return GetRect().FromScreen(Pointer::Position()); }

Node* FindTaker(Node* hit, Gesture gesture) {
  for (Node* node = hit; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
      // A stopped handler does not block its ancestors.
      if (handler && handler->IsRunning() && handler->Takes(gesture)) return node;
    }
  }
  return nullptr;
}

}  // namespace kestrow
