/*
 * Turns and animates one bystander by their distance to the scooter: close by they face it and
 * wave, farther off they resume their own clip and heading, and a stroller walks on.
 */
#include "minigames/airport/sniffer_dog/staging/traveller.h"

#include "art/clips/acting.h"
#include "engine/frame/time.h"
#include "engine/scene/node.h"

namespace kestrow::SnifferDog {
namespace {

constexpr float kGreetWithin = 2.4f;
constexpr float kTurnRate = 400;

}  // namespace

void Traveller::OnUpdate() {
  auto& figure = GetNode().Require<Figure>();
  const float distance = Distance(GetNode().Position(), scooter->Position());
  figure.SetDistant(distance > kDetailWithin);
  if (clip == "Sit") return;

  const bool near = distance < kGreetWithin;
  // Acts just on the frame when near changes, not on each frame spent near.
  if (std::exchange(greeting_, near) != near) Perform(figure, near ? "Wave" : clip);
  const Quat facing =
      near ? LookRotation(scooter->Position() - GetNode().Position()) : AngleAxis(heading_, kUp);
  GetNode().SetRotation(RotateTowards(GetNode().Rotation(), facing, kTurnRate * Time::Delta()));
  if (stroll > 0 && !near) Walk();
}

void Traveller::Walk() {
  const float step = Clips().GroundSpeed(clip) * Time::Delta();
  GetNode().SetPosition(GetNode().Position() + AngleAxis(heading_, kUp) * kForward * step);
  walked_ += step;
  if (walked_ < stroll) return;
  walked_ = 0;
  // Walk follows heading_, so the way back starts at once while the body takes 180 / 400 = 0.45 s
  // to turn.
  heading_ += 180;
}

}  // namespace kestrow::SnifferDog
