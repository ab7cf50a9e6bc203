#pragma once

#include "art/vehicles/vehicle.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "minigames/border/pull_over/role_distributor.h"
#include "minigames/common/hand_search/held_fill.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow::PullOver {

class PullOverCarController;
class PullOverUIController;

/// A driver at this speed or above is fined rightly.
inline constexpr int kFineFrom = 60;

/// The badge over a car that shows its speed once the radar has held it long enough: a ring fills first.
class PullOverSpeedIndicator final : public Component {
 public:
  /// What its builder gives the badge once it has made it, which it owns; all required.
  struct Settings {
    Handle<Label> speedText;       ///< The speed, a plain number.
    Handle<Graphic> countDownImg;  ///< The ring, by its fill.
    Handle<Graphic> speedImage;    ///< Behind the number, in the speed's colour.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void ResetIndicator(int speed, Color color);
  /// A frame under the beam: the ring fills on, or the speed shows.
  void OnInSightCar();
  void CountDownToOpen();
  void HardResetIndicator();
  bool isIndicatorOpened() const { return isOpen; }
  float CountDown() const { return reveal_.amount; }

 private:
  bool isOpen = false;  ///< The ring has filled and the speed shows while the beam is on it.
  /// About two thirds of a second of the beam, ticking and buzzing.
  HandSearch::HeldFill reveal_{.speed = 1.5f, .feel = {.tickEvery = 0.3f, .buzzEvery = 0.3f}};
};

/// What the scene gives a car of the road's pool as it adds it, all of it made first and owned by the scene.
struct PullOverCarSettings {
  int carValue = 0;                       ///< Which car the chase flees in: its number among the road cars.
  PositionRotationHolder camPosition;     ///< The window camera's pose, in the car's space.
  Handle<Vehicle> vehicle;                ///< Its wheels, its outline, its window and its seat.
  Handle<ParticleEmitter> smokeParticle;  ///< At the window, for a drugged driver who smokes; may be null.
  Handle<PullOverSpeedIndicator> indicator;   ///< Its speed badge, over its roof.
  Handle<PullOverUIController> uiController;  ///< Whose Pull Over buttons grey while the speed is unread.
  Handle<Node> driverSeatTransform;           ///< Where the driver sits, once the car is pulled over.
  /// The road's, which queues it again at the end of a pass; the controller on the car's parent when null.
  Handle<PullOverCarController> carController;
};

/// One car of the road's pool: it drives past in a lane with a role at the wheel and a speed, slows while the
/// radar's beam is on it, and stops to be talked to when it is pulled over.
class PullOverCar final : public Component {
 public:
  explicit PullOverCar(PullOverCarSettings settings) : settings(std::move(settings)) {}
  PullOverCarSettings settings;

  static constexpr float kUnwatched = 0.8f, kWatched = 1.33f;

  bool CanBePulled() const { return settings.indicator->isIndicatorOpened(); }
  Driver* GetDriver() const { return currentDriver; }
  /// Puts the role at the wheel, as each pass does.
  void SetDriver(Driver& driver) { currentDriver = &driver; }
  /// Driving a pass of the road, from its pop-in until it is put away.
  bool IsCarActive() const { return isCarActive; }
  bool IsSpikeOn() const { return isSpikeOn; }  ///< Frozen where it is.
  /// Its speed, set with the pass, is a fine's.
  bool ShouldBeFined() const { return shouldBeFined; }
  int Speed() const { return speed_; }

  /// Seats the role's person at the wheel, smoking if a drugged driver smokes.
  void OpenDriver();
  void SetIndicator(int speed);
  void OpenWindow();
  void CloseWindows();
  /// Sends it from `start` to `end`, after a pop-in of 0 to 2 seconds.
  void ActivateCar(Vec3 start, Vec3 end, int speed, Driver& driver);
  void OnArriveEndPoint();
  void DeActivateCar();
  void WheelAnimations(bool rolling);
  void StopTravel();
  void CarInSightOfRadar();
  void CarOutSight();
  void ChangeCarStateForSpike(bool frozen) { isSpikeOn = frozen; }

 private:
  void OnCreate() override;
  Routine Travel(Vec3 start, Vec3 end, float seconds);

  /// The settings' or, without one, the controller on the car's parent.
  Handle<PullOverCarController> carController_;
  Driver* currentDriver = nullptr;
  float carSpeed = kUnwatched;  ///< The divisor of game time on its way.
  bool isCarActive = false;
  bool isSpikeOn = false;
  bool shouldBeFined = false;

  RoutineHandle currCor_;
  int speed_ = 0;
  float windowOpen_ = 0;
};

}  // namespace kestrow::PullOver
