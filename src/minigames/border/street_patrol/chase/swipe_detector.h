#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/chase/swiper_dir.h"

namespace kestrow::CopPatrol {

/// Nothing for a stroke that is no faster than `throwForce` units a second. Any stroke at all is fast enough
/// if it took no time.
std::optional<SwiperDir> DirectionOfSwipe(Vec2 stroke, float seconds, float throwForce);

/// Its times are scaled, so in slow motion a swipe may be as leisurely as it likes.
class SwipeDetector final : public Component {
 public:
  float throwForce = 5;
  float waitTime = 0;  ///< A press that is still held is judged after this long.
  bool isActive = false;

  Event<SwiperDir> swiped;

 private:
  void OnUpdate() override;
  void OnInputDown();
  void OnInputUp();

  Vec2 startPos_;
  double touchTimeStart_ = 0;
  float timeInterval_ = 0;
  bool isDown_ = false;
};

}  // namespace kestrow::CopPatrol
