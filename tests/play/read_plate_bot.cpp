#include "engine/ui/rect_transform.h"
#include "minigames/border/read_plate/car_plate_level.h"
#include "minigames/border/read_plate/car_plate_police_car.h"
#include "minigames/border/read_plate/car_plate_road.h"
#include "minigames/border/read_plate/car_plate_selection.h"
#include "minigames/border/read_plate/car_plate_ui.h"
#include "minigames/border/read_plate/selectable_car.h"
#include "playtest/bot.h"
#include "playtest/screen_reader.h"

namespace kestrow::playtest {
namespace {

using namespace CarPlateCheck;

/// Drives up to the car ahead on the pedal, holds the beam on it until its plate is read, and judges the
/// driver by the card's colour: to win, a clean driver is let go (in the chase, or at the roadside after a
/// pull-over) and an offender is stopped (pulled over or rammed) and fined or arrested; to lose, the other
/// way about. It takes turns among the ways, so that a play of three drivers goes down most of them.
class ReadPlateBot final : public Bot {
  /// Where the finger presses to aim: the middle of the road's part of the screen, clear of every button.
  static constexpr Vec2 kAimFrom{540, 1050};
  /// Screen units for a unit of the aim, across and along the road (the scene's drag dividers).
  static constexpr float kAcross = 95, kAlong = 60;
  static constexpr float kNear = 9, kFar = 19;

  Routine Play() override {
    // The captain's lines wait for a tap, as a player gives them; a bot that takes over during them does too.
    while (LevelSkeleton::IsCaptainSpeaking()) {
      if (CanTouch("CaptainButton")) co_await Tap("CaptainButton");
      co_await Seconds(0.5f);
    }
    co_await Until([this] { return !LevelSkeleton::IsCaptainSpeaking() && Police().IsActive(); });
    co_await Seconds(0.5f);
    co_await TapAt(kAimFrom);  // The first press puts the swipe hint away.
    co_await Seconds(1.4f);
    if (Ui().settings.gasPedalTutorial->IsActive()) co_await Gas(0.8f);
    for (int driver = 0; !Manager().HasEnded(); ++driver) {
      co_await ReadACar();
      co_await Until([this] { return Ui().settings.carChaseSelections->IsActive() || Manager().HasEnded(); });
      if (Manager().HasEnded()) break;
      co_await Seconds(0.5f);
      co_await Judge(driver);
      co_await Until([this] { return Manager().HasEnded() || Selection().IsCastActive(); });
      co_await Seconds(0.3f);
    }
  }

  Routine Judge(int driver) {
    const bool offender = Police().SelectedCar()->GetIsArrest();
    // Stopped to be fined or arrested when that is right; let go when that is.
    const bool stop = offender == WantsToWin();
    if (!stop) {
      if (driver % 2 == 0) co_await Tap("ChaseLetGoButton");
      if (driver % 2 == 0) co_return;
      co_await Tap("PullOverButton");
      co_await Talk("LetGoButton");
      co_return;
    }
    co_await Tap(driver % 3 == 1 ? "RamButton" : "PullOverButton");
    co_await Talk(driver % 2 == 0 ? "FineButton" : "ArrestButton");
  }

  Routine Talk(std::string button) {
    co_await Until([this] { return Ui().settings.carTalkSelections->IsActive(); });
    co_await Seconds(1.2f);
    co_await Tap(std::move(button));
  }

  /// The nearest car ahead that drives in the traffic, or none.
  SelectableCar* CarAhead() const {
    SelectableCar* nearest = nullptr;
    float best = 1e9f;
    for (const Handle<SelectableCar>& car : Traffic().settings.selectableCars) {
      if (!car->IsActive() || car->IsOnChase() || car->IsOnReserve()) continue;
      const float gap = Gap(*car);
      if (gap > 5 && gap < best) {
        best = gap;
        nearest = car.Get();
      }
    }
    return nearest;
  }

  float Gap(const SelectableCar& car) const { return car.GetTurnP().Position().z - Police().GetZPos(); }

  Routine ReadACar() {
    while (!Police().IsSelectedCar()) {
      SelectableCar* car = CarAhead();
      if (!car) {
        co_await Seconds(0.3f);
        continue;
      }
      if (Gap(*car) > kFar) {
        co_await GasUntilNear(Handle<SelectableCar>(*car));
        continue;
      }
      if (Gap(*car) < kNear) {
        co_await Seconds(0.3f);
        continue;
      }
      co_await Aim(Handle<SelectableCar>(*car));
    }
  }

  /// Presses where the aim is and moves the finger by as much as takes the aim onto the car, following it,
  /// until its plate is read or it is lost.
  Routine Aim(Handle<SelectableCar> car) {
    const Vec3 across = Drag().settings.horizontalDragObject->LocalPosition();
    const Vec3 along = Drag().settings.verticalDragObject->LocalPosition();
    Down(kAimFrom);
    co_await NextFrame();
    for (float held = 0; held < 5 && car && !Police().IsSelectedCar(); held += 0.05f) {
      const float x = car->GetTurnP().Position().x - across.x;
      const float z = Gap(*car) - along.y;
      MoveTo(kAimFrom + Vec2(x * kAcross, z * kAlong));
      co_await Seconds(0.05f);
    }
    Up();
    co_await Seconds(0.2f);
  }

  Routine Gas(float seconds) {
    Down(PedalAt());
    co_await Seconds(seconds);
    Up();
    co_await Seconds(0.2f);
  }

  Routine GasUntilNear(Handle<SelectableCar> car) {
    Down(PedalAt());
    for (float held = 0; held < 6 && car && car->IsActive() && Gap(*car) > kFar - 4; held += 0.05f)
      co_await Seconds(0.05f);
    Up();
    co_await Seconds(0.3f);
  }

  Vec2 PedalAt() const { return RectOf(*Ui().settings.boostButton).ScreenRect().Center(); }

  CarPlatePoliceCarController& Police() const { return Level<CarPlatePoliceCarController>(); }
  CarPlateLevelManager& Manager() const { return Level<CarPlateLevelManager>(); }
  CarPlateUIControlller& Ui() const { return Level<CarPlateUIControlller>(); }
  CarPlacementSystemManager& Traffic() const { return Level<CarPlacementSystemManager>(); }
  RaycastCarSelection& Selection() const { return Level<RaycastCarSelection>(); }
  CastRayPointDrag& Drag() const { return Level<CastRayPointDrag>(); }
};

const BotFor<ReadPlateBot> kBot("Level_ReadPlate");

}  // namespace
}  // namespace kestrow::playtest
