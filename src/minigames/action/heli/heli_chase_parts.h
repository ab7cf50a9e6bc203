#pragma once

#include <vector>

#include "engine/physics/listeners.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/spline/spline_path.h"
#include "engine/ui/controls/slider.h"
#include "minigames/action/heli/heli_flight.h"

namespace kestrow::HelicopterLevel {

/// Drives the fleeing car, or a police car, along its route from `startDist`. A police car sets off with its
/// siren once the fleeing car is 10 units past its own start.
class CarPathFollower final : public Component, public IResetable {
 public:
  /// What the scene gives the car once it has built it and its route, which it owns; none of it changes as
  /// the level runs.
  struct Settings {
    Handle<HelicopterGameManager> manager;  ///< Required: the car drives only in its `None` state.
    Handle<SplinePath> path;                ///< Required: the route.
    float speed = 0;                        ///< Units a second along the route.
    float startDist = 0;                    ///< Units along the route where each run starts.
    bool isCop = false;                     ///< Waits for the fleeing car and follows with its siren on.
    Handle<CarPathFollower> enemyCar;       ///< Required for a police car: the car that it waits for.
    AuthoredPoses poses;                    ///< Put back at each reset.
  };

  /// Once, before the first reset.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Reseting() override;
  float GetDistance() const { return distanceTravelled_; }
  bool IsMoving() const { return canMove_; }

 private:
  void OnUpdate() override;

  bool canMove_ = false;
  float distanceTravelled_ = 0;
};

/// The cone under the helicopter: each physics step that it holds the car counts, and enough of them win.
/// The count never falls in a run, however often the car slips out.
class HelicopterCatcher final : public Component, public IResetable, public ContactListener {
 public:
  struct Settings {
    Handle<HelicopterGameManager> manager;    ///< It counts only in the chase's `None` state, and wins.
    Handle<MeshRenderer> rend;                ///< The cone.
    std::vector<Handle<MeshRenderer>> cubes;  ///< The ring round the sight and the two cubes at its sides.
    std::vector<Material> cubesMat;           ///< 0 idle, 1 holding the car.
    Material active, deactive;                ///< The cone's.
    Handle<Label> value;                      ///< "37/100".
    Handle<Node> chaseUI;    ///< "Keep him in the circle!", hidden once the car is first held.
    Handle<Node> catchUI;    ///< Shown while the car is held.
    Handle<Slider> fillbar;  ///< From 0 to 1 with the count.
    int maxCounter = 300;    ///< Physics steps in the cone that win; 1 or more.
  };
  Settings settings;
  void Configure(Settings given) { settings = std::move(given); }

  void Reseting() override;
  void SetColor(const Material& material) const;
  void SetCubesColor(int index) const;
  float Counter() const { return counter_; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  float counter_ = 0;
  float fillValue_ = 0;
};

/// The fleeing car's health: black smoke at 70, fire at 30, and a win at 0.
class HelicopterCarDamage final : public Component, public IResetable {
 public:
  struct Settings {
    Handle<HelicopterGameManager> gameManager;  ///< Told of the win as the health runs out.
    Handle<Slider> fillbar;                     ///< The health's share of its most, from 1 to 0.
    float maxHealth = 100;  ///< At each start; the smoke and the fire come at 70 and 30 whatever it is.
    Handle<Node> blackMist, engineFire;  ///< Shown at 70 and at 30.
    std::vector<Handle<Node>> uis;       ///< Shown while the car lives.
  };
  Settings settings;
  void Configure(Settings given) { settings = std::move(given); }

  void Reseting() override;
  void TakeDamage(float val);
  float Health() const { return currentHealth_; }

 private:
  void OnCreate() override { Reseting(); }

  float currentHealth_ = 0;
};

/// On the helicopter's gun: each of its particles that hits something with `HelicopterCarDamage` costs
/// it 2.5.
class HelicopterDamageSender final : public Component {
 public:
  static constexpr float kDamage = 2.5f;

 private:
  void OnCreate() override;
};

/// Where the route runs out: the first marks the point after which the car cannot be stopped, the second
/// loses the chase.
class HelicopterFinish final : public Component, public ContactListener {
 public:
  Handle<HelicopterGameManager> manager;
  bool isPointOfNoReturn = false;  ///< `HelicopterFinish2`.

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// How far the fleeing car has got along its route.
class HelicopterUIManager final : public Component, public IResetable {
 public:
  /// What the HUD and the scene give the progress bar once they have built it and the fleeing car, which they
  /// own; none of it changes as the level runs. All required.
  struct Settings {
    Handle<Node> finishProcess;     ///< The bar's node, shown again at a reset.
    Handle<Slider> fillBar;         ///< 0 at the start to 1 at the roadblock.
    float pathEndValue = 1;         ///< Units along the car's route where the bar is full; above 0.
    Handle<CarPathFollower> enemy;  ///< The fleeing car.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Reseting() override { settings.finishProcess->SetActive(true); }

 private:
  void OnPhysicsStep() override {
    settings.fillBar->SetValue(settings.enemy->GetDistance() / settings.pathEndValue);
  }
};

/// A traffic car, which drives straight on from where it first stood once it has been set going.
class ConstantMove final : public Component, public IResetable {
 public:
  /// What the scene gives a traffic car as it adds it; none of it changes as the level runs.
  struct Settings {
    Handle<HelicopterGameManager> manager;  ///< Required: it drives only in the chase's `None` state.
    float speed = 0;                        ///< Straight on along its forward, in units a second.
    bool isStart = false;                   ///< Drives from the start, and goes on across resets.
  };

  explicit ConstantMove(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void Reseting() override;
  void StartMovement() { canMove_ = true; }

 private:
  void OnUpdate() override;

  bool canMove_ = false;
  std::optional<Vec3> startPos_;
};

/// Sets a group of traffic going as the fleeing car passes.
class MovementTrigger final : public Component, public ContactListener {
 public:
  std::vector<Handle<ConstantMove>> group;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Takes away a traffic car that runs into it.
class AutoCloser final : public Component, public ContactListener {
 private:
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kestrow::HelicopterLevel
