#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/util/motion/drag_movement.h"
#include "engine/animation/animator.h"
#include "engine/physics/listeners.h"
#include "minigames/common/hand_search/hand_search_ui.h"
#include "minigames/common/hand_search/held_fill.h"

namespace kestrow::HandSearch {

/// Two gloved hands that the finger drags over a body. While their trigger rests on a hidden thing, with the
/// finger down as it came on, a bar fills; when it is full the search says what was found, by `Filled`.
/// It sits on the node that the finger moves, beside the hands' trigger, and the rig's animator plays its
/// patting while the bool "SetSearch" holds.
///
/// The bar goes on filling if the finger is lifted over a thing, and only leaving the thing empties it. Once
/// a thing has been entered with the finger down, resting on any tagged thing fills on, until another is
/// entered with the finger down.
class SearchingHands : public Component, public ContactListener {
 public:
  /// How the finger moves the hands: bounds about where the search starts, in their parent's space.
  struct DragMovementData {
    Handle<Node> dragObject;  ///< Required: what the finger drags, the hands' parent.
    /// How far the finger may take it, in its parent's local units, each way from where it stands as the
    /// drag begins: x on the axis that horizontal travel drives, y on the other; each min at most its max.
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    float interpolationDivider = 1;  ///< Screen units for one local unit; more than 0.
    float interpolationSpeed = 1;    ///< Rate of easing towards the finger, per second; more than 0.
    DragMovement::MovementType moveType = DragMovement::MovementType::XY;  ///< The two local axes driven.
  };

  /// What the scene gives the search once it has built the hands and the bar, which it owns; none of it
  /// changes as the level runs.
  struct Settings {
    std::array<Handle<Node>, 2> hands;  ///< Left and right, shown and hidden together.
    float fillSpeed = 1;                ///< Of the bar, a second: more than 0.
    Handle<HandSearchUI> fillBarUI;     ///< Required: shown while the hands rest on a hidden thing.
    DragMovementData dragMovementData;  ///< How the finger drags the hands.
  };

  /// Once, before the first `BeginDrag`.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Resetter();
  void SetHandsActiveness(bool active);

  /// Reading the finger: from `BeginDrag` until the search ends.
  bool IsActive() const { return isActive_; }
  bool IsDetected() const { return isDetected; }
  float FillTimer() const { return fill_.amount; }

 protected:
  /// Hidden things carry `targetTag` on their trigger colliders.
  explicit SearchingHands(std::string_view targetTag) : targetTag_(targetTag) {}

  /// Lets the finger take the hands where they stand, within the data's bounds about there.
  void BeginDrag();
  /// Ends the search: the finger is no longer read, until `BeginDrag`.
  void EndSearch() { isActive_ = false; }
  /// Marks the bar as full for good: nothing more is filled or read until `Resetter`.
  void CompleteFill() { fillCompleted = true; }
  Animator* HandAnimator() const { return handAnimator.Get(); }

  /// The bar is full, and empty again, while resting on `staying`; `entered` is the thing that the finger
  /// came on last, for which the bar was filling. The two differ when the hands' trigger overlaps two things
  /// at once: the bar fills for the one entered last while the hands still rest on the other.
  virtual void Filled(Collider& staying, Collider& entered) = 0;
  /// The thing's look while it is being filled on.
  virtual void Highlight(Collider& /*item*/, bool /*on*/) {}

  bool fillCompleted = false;
  bool isDetected = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool Searching() const { return isActive_ && !fillCompleted; }

  std::string_view targetTag_;
  HeldFill fill_{.feel = {.tickEvery = 0.15f, .buzzEvery = 0.3f}};
  Handle<Collider> searchObject_;  ///< Entered last with the finger down.
  bool isActive_ = false;
  std::optional<DragMovement> drag;
  Handle<Animator> handAnimator;
};

}  // namespace kestrow::HandSearch
