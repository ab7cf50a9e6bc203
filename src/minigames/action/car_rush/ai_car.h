#pragma once

#include <vector>

#include "core/util/scene/resetable.h"
#include "engine/physics/listeners.h"
#include "minigames/action/car_rush/rush_game_manager.h"

namespace kestrow::RushLevel2 {

/// One model that the fleeing car may be: the car that the pull-over stopped.
struct AICarDatas {
  std::vector<Handle<Node>> smokeParticles;  ///< Shown once it is caught.
  std::vector<Handle<Node>> ropePos;         ///< Where the ropes hold it, one for each.
  Handle<Node> carModel;
};

/// The fleeing car. It drives straight on down its lane, and coasts to a halt once it is caught.
class AiCar final : public Component, public IResetable {
 public:
  /// What the scene gives the fleeing car once it has built its models and its marker, which the car owns;
  /// none of it changes as the level runs.
  struct Settings {
    float deaccelerationSpeed = 0;        ///< Once caught, units a second squared; 0 or more.
    Handle<RushGameManager> gameManager;  ///< Required: its pace, its state, and its loss at the finish.
    Handle<Node> chaseUI;                 ///< Required: the marker over it during the chase.
    std::vector<AICarDatas> carDatas;     ///< Required, one at least: by `DataModel::ChaseCarIndex`.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Reseting() override;
  /// The model that flees this time: the pull-over's, or the first for a number that names none.
  int ChosenModel() const;
  Node& GetCarRopes(int index) const;
  /// Caught: it coasts to a halt, smoking, and its marker goes.
  void ChaseEnded();
  bool chaseEnded() const { return chaseEnded_; }
  float moveSpeed() const { return moveSpeed_; }  ///< Units a second.

 private:
  void OnPhysicsStep() override;

  bool chaseEnded_ = false;
  float moveSpeed_ = 0;
  std::optional<Vec3> startPos_;
};

/// On the fleeing car: the chase is lost as it drives through the finish.
class FinishTrigger final : public Component, public ContactListener {
 public:
  Handle<RushGameManager> gameManager;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kestrow::RushLevel2
