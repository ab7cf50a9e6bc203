#include "minigames/border/pull_over/pull_over_dizzy_meter.h"

#include "engine/tween/tweens.h"

namespace kestrow::PullOver {
namespace {

constexpr float kToMouthSeconds = 0.5f;

}  // namespace

// Each time it is held out it grows again, from wherever a stop that was cut short left it.
void PullOverDizzyMeter::OpenDizzyMeter() {
  SetActiveness(false);
  meter.parts.dizzMeterText->SetText("");
  tween::Kill(meter.Moving());
  meter.PopIn();
  SetActiveness(true);
  meter.Rest();
}

void PullOverDizzyMeter::MovementAnimaiton(Vec3 position, Vec3 rotation, Action arrived) const {
  Node& body = meter.Moving();
  tween::Move(body, position, kToMouthSeconds).OnComplete(std::move(arrived));
  tween::Rotate(body, rotation, kToMouthSeconds);
}

}  // namespace kestrow::PullOver
