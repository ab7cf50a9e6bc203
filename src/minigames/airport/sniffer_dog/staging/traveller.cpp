#include "minigames/airport/sniffer_dog/traveller.h"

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
  const float distance = Distance(GetNode().Position(), settings.scooter->Position());
  figure.SetDistant(distance > kDetailWithin);
  if (settings.clip == "Sit") return;

  const bool near = distance < kGreetWithin;
  if (std::exchange(greeting_, near) != near) Perform(figure, near ? "Wave" : settings.clip);
  const Quat facing =
      near ? LookRotation(settings.scooter->Position() - GetNode().Position()) : AngleAxis(heading_, kUp);
  GetNode().SetRotation(RotateTowards(GetNode().Rotation(), facing, kTurnRate * Time::Delta()));
  if (settings.stroll > 0 && !near) Walk();
}

void Traveller::Walk() {
  const float step = Clips().GroundSpeed(settings.clip) * Time::Delta();
  GetNode().SetPosition(GetNode().Position() + AngleAxis(heading_, kUp) * kForward * step);
  walked_ += step;
  if (walked_ < settings.stroll) return;
  walked_ = 0;
  heading_ += 180;
}

}  // namespace kestrow::SnifferDog
