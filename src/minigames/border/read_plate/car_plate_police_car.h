#pragma once

#include <vector>

#include "core/util/motion/position_rotation_values.h"
#include "engine/routine/routine.h"
#include "minigames/border/read_plate/lane_turn.h"
#include "minigames/common/level_item.h"

namespace kestrow::CarPlateCheck {

class CarPlacementSystemManager;
class CarPlateCamController;
class CarPlateLevelManager;
class CarPlateUIControlller;
class RaycastCarSelection;
class SelectableCar;
class UICarIDController;

/// The player's police car: it drives on along +z by itself, dodges the traffic in its lane, chases the car
/// whose plate was read until it is close behind it, and stops for the talk. It also carries out the
/// player's decisions.
class CarPlatePoliceCarController final : public Component, public ILevelItem {
 public:
  struct Settings {
    // The level's parts that it tells of the chase, the talk and the decisions.
    Handle<CarPlateUIControlller> carPlateUIControlller;
    Handle<CarPlateLevelManager> levelManager;
    Handle<UICarIDController> uICarIDController;
    Handle<CarPlateCamController> carPlateCamController;
    Handle<RaycastCarSelection> raycastCarSelection;
    Handle<CarPlacementSystemManager> carPlacement;

    Handle<Node> speedParticle;            ///< Shown while speeding.
    Handle<Node> hitParticle;              ///< Plays as it is shown.
    std::vector<Handle<Node>> playerCars;  ///< One for each police car of the shop.
    float maxSpeed = 17;                   ///< With the pedal down and on a chase.
    float minSpeed = 9;          ///< Cruising: the traffic's speed, so that a car close ahead stays so.
    Handle<Node> carTurnParent;  ///< The body, which slides between the lanes and turns.
    LaneTurn turn;               ///< How the body slides and turns to its lane's point.
    /// A point in each lane ahead of the body, children of the car; 1 is the middle lane.
    std::vector<Handle<Node>> roadPoints;
    float turnRayD = 9;             ///< How far ahead the dodge looks.
    float chaseDistanceOffest = 7;  ///< How close behind a chased car it ends the chase; the ram's lunge.
  };
  static constexpr float kPullOverSeconds = 0.75f;
  static constexpr float kLungeSeconds = 0.25f;
  /// Of the arrest, from the decision to the road again.
  static constexpr float kArrestSeconds = 5.5f;

  explicit CarPlatePoliceCarController(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;

  float GetZPos() const;
  Node& GetSelectedPoint(int lane) const { return *settings.roadPoints.at(lane); }
  /// Shows or hides the car's body.
  void SetPoliceCarP(bool shown);
  void SetSpeed(bool isSpeeding, bool fromChase);
  void SetTurnPosition();
  void ChangeLane();
  /// The plate is read: after that car, and into its lane.
  void SendBackOfCar(SelectableCar& car);
  void SendToMiddleLane();

  // The player's decisions, in the chase and at the roadside.
  void OnLetGOCarChase();
  void OnPullOverCar();
  void OnCrashCar();
  void OnLetGOTalk();
  void OnTicketTalk();
  void OnArrestTalk();
  /// Back on the road after a talk.
  void LetGO();

  int SelectedLane() const { return selectedLane_; }
  bool IsOnChase() const { return isOnChase; }
  bool IsSelectedCar() const { return isSelectedCar; }
  bool IsActive() const { return isActive; }
  SelectableCar* SelectedCar() const { return selectedCar.Get(); }

 private:
  void OnUpdate() override;
  void MoveCarForward(float seconds);
  /// Right for a driver let go when his card is clean.
  void JudgeLetGo();
  /// Right for a driver fined or arrested when his card is not clean.
  void JudgeStop();
  /// The speed decays to nothing over the pull-over's time.
  Routine SlowToAStop();
  /// The plate marker, the chase's and the talk's choices, the card and the driver's line.
  void HideJudgement();
  void EndLevel();

  float movementSpeed = 0;
  int selectedLane_ = 1;
  Vec3 carturnLocalPos;
  bool isOnChase = false;
  bool isSelectedCar = false;  ///< Tied to a car: on its tail, or stopped behind it.
  bool isActive = false;
  Handle<SelectableCar> selectedCar;
  PositionRotationValues startPosRot, policeCarPosRot;  ///< Local, of the car and of its body.
  RoutineHandle stopping_;
};

}  // namespace kestrow::CarPlateCheck
