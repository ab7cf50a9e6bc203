#pragma once

#include "engine/physics/collider.h"

namespace kestrow {

struct Contact {
  Collider& own;
  Collider& other;
  Vec3 point;   ///< Where they last touched.
  Vec3 normal;  ///< Out of `other`.
};

/// Makes a component hear what the colliders on its node touch, and those that its node's rigid body holds:
///
///     class Finish : public Component, public ContactListener {
///       void OnTriggerEnter(Collider& other) override { if (other.HasTag("Player")) ...
///
/// Two colliders make a trigger pair if either is a trigger, and a contact otherwise. Enter comes in the
/// first physics step of a touch, Stay in each later one. A collider that is disabled or hidden sends no
/// Exit, and enters anew when it is back. Only running components are told; any of these may destroy
/// anything.
class ContactListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}

 protected:
  ~ContactListener() = default;
};

/// Makes a component hear the pointer while a collider on its node is the nearest one under it.
/// UI in front does not hide it; a system overlay does.
class MouseListener {
 public:
  virtual void OnMouseDown() {}
  /// In every frame, pressed or not.
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}

 protected:
  ~MouseListener() = default;
};

/// Calls `tell` for each running component of `node` that is a `Listener`.
template <class Listener, class Tell>
void TellListeners(const Node& node, std::string_view activity, Tell tell) {
  std::vector<std::pair<Component*, Listener*>> listeners;
  for (const auto& component : node.Components()) {
    if (auto* listener = dynamic_cast<Listener*>(component.get()))
      listeners.emplace_back(component.get(), listener);
  }
  for (const auto& each : listeners) {
    if (each.first->IsRunning()) Guard(activity, each.first, [&] { tell(*each.second); });
  }
}

}  // namespace kestrow
