#pragma once

#include <vector>

#include "art/vehicles/vehicle.h"
#include "core/util/motion/position_rotation_values.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "minigames/border/read_plate/lane_turn.h"
#include "minigames/border/read_plate/plate_records.h"
#include "minigames/common/level_item.h"
#include "minigames/common/road/traffic_driver.h"

namespace kestrow::CarPlateCheck {

class CarPlacementSystemManager;
class CarPlateCamController;
class CarPlateLevelManager;
class CarPlatePoliceCarController;
class CarPlateSelectableNpc;
class CarPlateUIControlller;
class UICarIDController;

/// A car of the traffic, whose plate the beam reads. Its root stays at x 0 and its body keeps to a lane;
/// it drives on at the cruising speed, is chased, pulled over or rammed, and goes back to the reserve when
/// it falls behind the police car. Whoever it carries is the driver whose turn it is when it is read.
class SelectableCar final : public Component, public ILevelItem {
 public:
  struct Settings {
    std::vector<Handle<MeshRenderer>> outlines;  ///< Its outline, which the beam's pick shows.
    // The level's parts that it tells of the chase, the talk and its crash; the placement takes it back.
    Handle<CarPlatePoliceCarController> playerRef;
    Handle<CarPlateCamController> camRef;
    Handle<UICarIDController> uICarIDRef;
    Handle<CarPlateLevelManager> levelManager;
    Handle<CarPlateUIControlller> uIControlller;
    Handle<CarPlacementSystemManager> carPlacement;

    Handle<TrafficDriver> driver;          ///< Drives the root along +z while the car is active.
    Handle<Node> carTurnParent;            ///< The body, with the collider that the beam meets.
    Handle<Node> npcPlacerPos;             ///< The driver's seat, where a driver's body sits at the talk.
    Handle<Vehicle> vehicle;               ///< Its driver's window is open through the talk.
    Handle<Node> smokeParticleP;           ///< Shown while it crashes.
    std::vector<Handle<Node>> roadPoints;  ///< A point in each lane ahead of the body.
    std::vector<Handle<Label>> plates;     ///< Written on the car's number plates, front and back.
    std::string ownPlate;                  ///< What they read while nobody's plate is read on the car.
    LaneTurn turn;                         ///< How the body slides and turns to its lane's point.
    float minSpeed = 9;                    ///< Cruising, in units a second: the police car's, too.
    float pulloverSpeed = 2;               ///< How far on it rolls as it pulls over.
    float maxUnReserveDist = -9;  ///< Of its z less the police car's, below which it goes to the reserve.
    float keepDistance = 6;       ///< The gap that it keeps to a car ahead.
  };
  static constexpr float kRoadsideX = 6.25f, kRoadsideYaw = 15;
  /// Where the body stands at the talk, on the right-hand verge whichever way it pulled over.
  static constexpr Vec3 kTalkSpot{kRoadsideX, 0, 1.9912f};
  static constexpr float kCrashSeconds = 1;

  explicit SelectableCar(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;
  /// Out of the reserve, `d` ahead of the police car in its own lane.
  void SendCar_2(float d);
  void SetActive(bool active) { isActive = active; }
  void SetOutline(bool on);
  /// Writes the plate being read on the car's own plates: a car carries whoever's turn it is.
  void ShowPlate(const std::string& plate);
  void SetTurnPosition();
  void OnCarSelected();
  void OnPullOverCar();
  void MoveCarToPullPos(float sideX, float yaw);
  void OnCarCrash();
  /// The car has stopped: the roadside talk begins.
  void OnChaseMovementEnded();
  void OnChaseLetGO();
  void OnTalkLetGO();
  void ONTalkTicket();
  void OnTalkArrest();
  void ResetNPC();
  bool GetIsArrest() const { return IsOffender(myRetainData.carPlateCharDataStatus); }
  void SetRetainedData(const CarPlaceCharData& data) { myRetainData = data; }
  const CarPlaceCharData& RetainedData() const { return myRetainData; }
  Node& GetTurnP() const { return *settings.carTurnParent; }
  float GetKeepDistance() const { return currentKeepDistance; }

  int SelectedID() const { return selectedID; }
  bool IsActive() const { return isActive; }
  bool IsOnChase() const { return isOnChase; }
  bool IsOnReserve() const { return isOnReserve; }
  void SetOnChase(bool chased) { isOnChase = chased; }

 private:
  void OnUpdate() override;
  /// Back on the reserve with a new lane.
  void Recycle();
  void StopRoutines();

  float movementSpeed = 0;
  float currentKeepDistance = 0;
  CarPlaceCharData myRetainData;
  int selectedID = 0;
  Vec3 carturnLocalPos;
  bool isActive = false, isOnChase = false, isOnReserve = true;
  bool posed_ = false;
  PositionRotationValues startPosRot;  ///< Local, of the root.
  Handle<CarPlateSelectableNpc> selectedNPCRef;
  RoutineHandle pullOverRoutine, crashRoutine;
};

}  // namespace kestrow::CarPlateCheck
