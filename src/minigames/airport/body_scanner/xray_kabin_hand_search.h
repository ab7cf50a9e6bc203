#pragma once

#include <array>
#include <optional>

#include "core/util/motion/drag_movement.h"
#include "engine/animation/animator.h"
#include "engine/physics/listeners.h"
#include "minigames/common/hand_search/hand_search_ui.h"

namespace kestrow::XrayKabin {
class XrayKabinMenManager;
}

namespace kestrow::HandSearch {

/// The cabin's search by hand: the finger drags two gloved hands over the passenger, and while they rest on a
/// hidden item with the finger down a bar fills; once full, the item is found and the next one waits. The
/// last find ends the search. It sits on the hands' root, beside their trigger.
///
/// The bar goes on filling if the finger is lifted over an item, and only leaving the item empties it.
class XrayKabinHandSearch final : public Component, public ContactListener {
 public:
  static constexpr std::string_view TargetTag = "XrayKabinRay";
  /// Where the hands come to rest, in their parent's space, before the finger takes them.
  static constexpr Vec3 kStartAt{0.222f, 1.38f, -0.028f};

  /// How the finger moves the hands: bounds from where they come to rest, in their parent's space.
  struct DragMovementData {
    Handle<Node> dragObject;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    float interpolationDivider = 1;  ///< Screen units for one local unit.
    float interpolationSpeed = 1;    ///< Per second.
    DragMovement::MovementType moveType = DragMovement::MovementType::XY;
  };

  std::array<Handle<Node>, 2> hands;  ///< Left and right.
  float fillSpeed = 1;                ///< Of the bar, a second.
  Handle<HandSearchUI> fillBarUI;
  DragMovementData dragMovementData;
  Handle<XrayKabin::XrayKabinMenManager> menManager;

  /// Starts a search with the hands coming from this point of the world: the camera's.
  void Init(Vec3 comingFrom) { StartHand(kStartAt, comingFrom); }
  void StartHand(Vec3 camStartLocalPosition, Vec3 comingFrom);
  void Resetter();
  void SetHandsActiveness(bool active);

  bool IsActive() const { return isActive_; }
  bool IsDetected() const { return isDetected; }
  float FillTimer() const { return fillTimer; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void SetDragSettings();
  void FillCompleted(Collider& collider);
  bool Searching() const { return isActive_ && !fillCompleted; }

  bool fillCompleted = false;
  float fillTimer = 0;
  bool isDetected = false;
  bool isActive_ = false;
  Vec3 startPos;
  std::optional<DragMovement> drag;
  Handle<Animator> handAnimator;
};

}  // namespace kestrow::HandSearch
