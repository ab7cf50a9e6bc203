/*
 * Plays at random for a span of real time, once the bot has been stopped. Each round makes one
 * gesture and then waits up to half a second, with every choice drawn from the driver's own random
 * source.
 */
#include "engine/frame/screen.h"
#include "engine/frame/time.h"
#include "playtest/driver.h"

namespace kestrow::playtest {
namespace {

/// Blind taps would seldom land on a small button, so half of them aim at one.
Vec2 PickPoint(RandomSource& random) {
  std::vector<ScreenItem> controls = ReadScreen();
  std::erase_if(controls, [](const ScreenItem& item) { return !item.isControl; });
  if (!controls.empty() && random.Chance(0.5f)) return random.Pick(controls).rect.Center();
  return Vec2{random.Value(), random.Value()} * Screen::Size();
}

void Act(Driver& driver, RandomSource& random) {
  // One draw picks the gesture: 5% Back, 25% a drag (0.05 to 0.3), 15% a double tap (0.3 to 0.45)
  // and 55% a single tap.
  const float choice = random.Value();
  if (choice < 0.05f) return driver.Press(Key::Back);
  const Vec2 at = PickPoint(random);
  if (choice < 0.3f) {
    driver.Down(at);
    const Vec2 to = at + random.InsideUnitCircle() * 600.0f;
    driver.Move(to, random.Range(0.05f, 1.0f));
    return driver.Up();
  }
  driver.Tap(at);
  if (choice < 0.45f) driver.Tap(at);
}

}  // namespace

void Driver::Monkey(float seconds) {
  StopBot();
  for (const double end = Time::Now(TimeBase::Real) + seconds; Time::Now(TimeBase::Real) < end;) {
    Act(*this, monkeyRandom_);
    Wait(monkeyRandom_.Range(0.0f, 0.5f));
  }
}

}  // namespace kestrow::playtest
