#pragma once

#include <array>

#include "core/util/scene/resetable.h"
#include "engine/physics/listeners.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/controls/slider.h"
#include "minigames/action/car_rush/ai_car.h"
#include "minigames/action/car_rush/player_car_controller.h"

namespace kestrow::RushLevel2 {

/// The chase zone, a trigger in front of the police car that only the fleeing car's layer meets. Held in it
/// for `chaseTime` unbroken, the fleeing car is caught: two ropes shoot across and both cars brake.
class Chaser final : public Component, public IResetable, public ContactListener {
 public:
  /// What the police car's build and the HUD give it once, before the root wakes; it owns none of it, and
  /// every handle is required.
  struct Settings {
    float chaseTime = 1;  ///< Seconds.
    Handle<PlayerCarController> controller;
    Handle<RushGameManager> manager;                ///< Hears of the capture.
    Handle<Slider> chaseBar;                        ///< Fills over `chaseTime`.
    Handle<Node> chasePanel;                        ///< Shown while the fleeing car is in the zone.
    Handle<Node> ropeTarget;                        ///< Where the ropes leave the police car.
    std::array<Handle<LineRenderer>, 2> renderers;  ///< The ropes.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Reseting() override;
  void Chase();
  bool ChaseEndedNow() const { return chaseEnded_; }
  float ChaseTimer() const { return chaseTimer_; }

 private:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnLateUpdate() override;
  /// The fleeing car that a collider is part of; none for anything else that strays in.
  static AiCar* FleeingCarOf(Collider& other);

  Handle<AiCar> enemyCar_;
  bool chaseEnded_ = false;
  float chaseTimer_ = 0;
};

}  // namespace kestrow::RushLevel2
