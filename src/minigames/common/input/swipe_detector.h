#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kestrow {

/// The ways that a chase's runner can be sent.
enum class SwiperDir { up, down, left, right };

/// How quick a stroke must be to count. Lengths are in virtual-screen units (the pointer's 1080 x 1920),
/// times in seconds of scaled game time, so in slow motion a swipe may be as leisurely as it likes.
struct SwipeSettings {
  /// The least speed, in units a second, that a stroke must beat: 5 lets nearly any stroke through, a chase
  /// that must not read a drag as a dodge wants about 100.
  float throwForce = 5;
  /// A press that is still held is judged after this long; at 0 it is judged in the frame that it lands.
  float waitTime = 0;
};

/// Nothing for a stroke that is no faster than `throwForce` units a second. Any stroke at all is fast enough
/// if it took no time.
std::optional<SwiperDir> DirectionOfSwipe(Vec2 stroke, float seconds, float throwForce);

/// Turns pointer strokes into `swiped`, while `isActive`.
class SwipeDetector final : public Component {
 public:
  explicit SwipeDetector(const SwipeSettings& settings = {}) : settings(settings) {}

  SwipeSettings settings;

  Event<SwiperDir> swiped;

  /// Off, it lets strokes pass unread: a chase switches it on for its run only.
  void SetIsActive(bool active) { isActive_ = active; }
  bool isActive() const { return isActive_; }

 private:
  void OnUpdate() override;
  void OnInputDown();
  void OnInputUp();

  Vec2 startPos_;
  double touchTimeStart_ = 0;
  float timeInterval_ = 0;
  bool isDown_ = false;
  bool isActive_ = false;
};

}  // namespace kestrow
