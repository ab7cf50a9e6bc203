/*
 * Drives one pooled car through a pass of the road and shows its speed on a badge. `ActivateCar`
 * sets the driver, speed and badge, pops the car in and starts `Travel`, which moves it to the end
 * and hands it back to the controller. While the beam is on the car, `carSpeed` slows the pass and
 * the badge's ring fills. `isCarActive` gates both the pass and the beam's calls, and
 * `DeActivateCar` clears it.
 */
#include "minigames/border/pull_over/pull_over_car.h"

#include <fmt/format.h>

#include "engine/frame/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "minigames/border/pull_over/pull_over_car_controller.h"
#include "minigames/border/pull_over/pull_over_character.h"
#include "minigames/border/pull_over/pull_over_ui_controller.h"

namespace kestrow::PullOver {
namespace {

constexpr Color kSlow{0, 1, 0, 1};
constexpr Color kFast{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr Color kVeryFast{1, 0, 0, 1};
constexpr int kVeryFastFrom = 80;

/// A pass of 550 units of road at the car's speed, never quicker than this.
constexpr float kRoadLength = 550, kQuickestPass = 8.5f;
constexpr float kCarPopSeconds = 0.3f;
constexpr int kLatestPopIn = 3;  ///< Whole seconds, left out.
constexpr float kSmokeAfter = 0.75f;
constexpr float kWindowSeconds = 1;
const Vec3 kSeated{0, 180, 0};

}  // namespace

// Writes the number at once but keeps it hidden behind an empty ring, so that opening the badge
// only has to show it.
void PullOverSpeedIndicator::ResetIndicator(int speed, Color color) {
  HardResetIndicator();
  settings.speedText->SetText(fmt::format("{}", speed));
  settings.speedImage->color = color;
  settings.countDownImg->GetNode().SetActive(true);
  settings.speedText->GetNode().SetActive(false);
  settings.speedImage->GetNode().SetActive(false);
}

// The frame that fills the ring only sets `isOpen`; the number shows on the next frame under the
// beam. Nothing is emptied when the beam leaves, so a ring at 0.4 goes on from 0.4.
void PullOverSpeedIndicator::OnInSightCar() {
  if (!isOpen) return CountDownToOpen();
  settings.speedText->GetNode().SetActive(true);
  settings.speedImage->GetNode().SetActive(true);
}

void PullOverSpeedIndicator::CountDownToOpen() {
  const bool full = reveal_.Grow(Time::Delta());
  settings.countDownImg->fillAmount = reveal_.amount;
  if (!full) return;
  settings.countDownImg->GetNode().SetActive(false);
  isOpen = true;
}

// Nothing else says what a badge that leaves the road forgets: all of its reveal.
void PullOverSpeedIndicator::HardResetIndicator() {
  isOpen = false;
  reveal_.Empty();
  settings.countDownImg->fillAmount = 0;
}

void PullOverCar::OnCreate() {
  carController_ = settings.carController ? settings.carController
                                          : Handle(GetNode().Parent()->Find<PullOverCarController>());
}

// A speed of 59 is green and not fined, 60 to 79 is yellow and fined, 80 and up is red and fined.
void PullOverCar::SetIndicator(int speed) {
  shouldBeFined = speed >= kFineFrom;
  const Color color = speed < kFineFrom ? kSlow : speed < kVeryFastFrom ? kFast : kVeryFast;
  settings.indicator->ResetIndicator(speed, color);
}

void PullOverCar::ActivateCar(Vec3 start, Vec3 end, int speed, Driver& driver) {
  // An inactive car ignores the call, so its node has to be switched on first, as the controller
  // does.
  if (!GetNode().IsActive()) return;
  SetDriver(driver);
  isCarActive = true;
  carSpeed = kUnwatched;
  speed_ = speed;
  // At speed 50 the pass is 550 / 50 = 11 seconds. At 80 it would be 6.9 and is held at 8.5, so
  // cars from 65 up take equally long.
  const float seconds = std::max(kRoadLength / speed, kQuickestPass);
  settings.indicator->GetNode().SetActive(false);
  SetIndicator(speed);
  Node& node = GetNode();
  node.SetPosition(start).SetRotation(LookRotation(end - start)).SetLocalScale(0);
  tween::Scale(node, 1, kCarPopSeconds)
      .SetDelay(static_cast<float>(Random().Range(0, kLatestPopIn)))
      .OnComplete([this, start, end, seconds] {
        if (!isCarActive) return;  // Put away while it popped in.
        StopTravel();
        GetNode().SetActive(true);
        currCor_ = StartRoutine(Travel(start, end, seconds));
        WheelAnimations(true);
      });
}

// Each frame after the first: along the lane by the share of the pass, at a pace that the beam slows.
Routine PullOverCar::Travel(Vec3 start, Vec3 end, float seconds) {
  co_await EndOfFrame();
  float t = 0;
  while (true) {
    if (!isCarActive) co_return;
    if (t >= seconds) {
      // This leads through the controller to `DeActivateCar`, which stops this same routine, so
      // nothing is left to do but return.
      OnArriveEndPoint();
      co_return;
    }
    // A frozen car keeps both its place and its `t`, and the loop still runs each frame, so it
    // goes on from the same spot.
    if (!isSpikeOn) {
      GetNode().SetPosition(start + (end - start) * Clamp01(t / seconds));
      // A divisor, so the larger value is the slower: an 11-second pass takes 8.8 seconds at 0.8
      // and about 14.6 at 1.33.
      t += Time::Delta() / carSpeed;
    }
    co_await NextFrame();
  }
}

void PullOverCar::StopTravel() { currCor_.Stop(); }

void PullOverCar::OnArriveEndPoint() {
  carSpeed = kUnwatched;
  carController_->EnQueueCarFromQueue(*this);
}

// Leaves the driver, the speed and `shouldBeFined` as they were, so that they can still be read
// once the road has stopped. Hiding the node is left to the controller.
void PullOverCar::DeActivateCar() {
  StopTravel();
  isCarActive = false;
  settings.indicator->GetNode().SetActive(false);
  settings.indicator->HardResetIndicator();
  settings.vehicle->Renderer().outline.shown = false;
  WheelAnimations(false);
}

// The wheels of a vehicle roll as it moves; a car that is put away is only told to stand.
void PullOverCar::WheelAnimations(bool rolling) {
  if (!rolling) settings.vehicle->cruise = 0;
}

// Meant for each frame under the beam, since each call grows the ring by one frame's time.
void PullOverCar::CarInSightOfRadar() {
  if (!isCarActive) return;
  carSpeed = kWatched;
  settings.indicator->GetNode().SetActive(true);
  settings.indicator->OnInSightCar();
  if (settings.indicator->isIndicatorOpened()) settings.uiController->SetPullButtonsGrayscale(true);
  settings.vehicle->Renderer().outline.shown = true;
}

void PullOverCar::CarOutSight() {
  if (!isCarActive) return;
  carSpeed = kUnwatched;
  settings.vehicle->Renderer().outline.shown = false;
  settings.uiController->SetPullButtonsGrayscale(false);
}

void PullOverCar::OpenDriver() {
  PullOverCharacter* character = currentDriver ? currentDriver->GetCharacter() : nullptr;
  if (!character) return;
  Node& person = character->GetNode();
  // Seated at the seat's scale, so that the head clears the roof.
  person.SetPosition(settings.driverSeatTransform->Position()).SetLocalEuler(kSeated).SetActive(true);
  person.SetLocalScale(settings.driverSeatTransform->Scale());
  // The controller hides a car as it puts it away, so a stopped car has to be shown again here.
  if (!GetNode().IsActive()) GetNode().SetActive(true);
  // Whether to smoke is settled now, from this driver's traits; only whether the car is still
  // shown is checked after the wait.
  After(kSmokeAfter, [this, drugged = character->GetDrunkess() == kDrugged && character->GetIsWeedUser()] {
    if (GetNode().IsActive() && drugged && settings.smokeParticle) settings.smokeParticle->Play();
  });
}

void PullOverCar::OpenWindow() {
  // Starts from the current opening, so a call halfway through goes on from there.
  tween::Value(*settings.vehicle, windowOpen_, 1, kWindowSeconds, [this](float open) {
    windowOpen_ = open;
    settings.vehicle->SetWindowOpen(open);
  });
}

void PullOverCar::CloseWindows() {
  // Without this, a window still opening would write its next value over the zero below.
  tween::Kill(*settings.vehicle);
  windowOpen_ = 0;
  settings.vehicle->SetWindowOpen(0);
}

}  // namespace kestrow::PullOver
