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
  float deaccelerationSpeed = 0;  ///< Once caught, units a second squared.
  Handle<RushGameManager> gameManager;
  Handle<Node> chaseUI;              ///< The marker over it during the chase.
  std::vector<AICarDatas> carDatas;  ///< By `DataModel::ChaseCarIndex`.

  bool chaseEnded = false;
  float moveSpeed = 0;

  void Reseting() override;
  /// The model that flees this time: the pull-over's, or the first for a number that names none.
  int ChosenModel() const;
  Node& GetCarRopes(int index) const;
  void ChaseEnded();

 private:
  void OnPhysicsStep() override;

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
