#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "minigames/airport/sniffer_dog/walkable_area.h"

namespace kestrow::SnifferDog {

class DetectionDogManager;
class DetectionDogUIController;

/// What the scene gives the search. The scene builds and owns every node and component named here; the search
/// moves the scooter, turns and scales its laser, shows and hides the indicator's parts and the suitcases,
/// and places the suspect at the table. Distances are in world units, speeds in units a second.
struct DetectionDogSettings {
  // The level.
  Handle<DetectionDogManager> Manager;
  Handle<DetectionDogUIController> UIController;  ///< The stick and the panels.

  // The scooter, with the player's officer and dog aboard.
  Handle<Node> segvay;  ///< The scooter. On it and its rider, "Idle" is the state of moving.
  Handle<Animator> segvayAnimator;
  Handle<Animator> CopAnimator;  ///< The rider.
  Handle<Node> laser;            ///< Shrinks to nothing at the catch.
  WalkableArea walkable;         ///< Where the scooter's middle may go.
  float speed = 4;               ///< At a full push of the stick; above 0.

  // The distance indicator, in the HUD.
  Handle<Node> distCanvas;
  std::array<Handle<Node>, 3> distImages;  ///< Its bars, the nearest last.
  /// From the scooter to the suspect, each less than the one before and all above 0. From `veryfarDistance`
  /// the indicator is hidden, and each nearer band lights one more bar and beeps faster; between
  /// `nearDistance` and `catchDistance` nothing changes, and nearer than that the suspect is caught.
  float veryfarDistance = 30;
  float farDistance = 20;
  float middleDistance = 10;
  float nearDistance = 5;
  float catchDistance = 1;

  // The variant's suspect, and the customs room.
  Handle<Node> Guilty;  ///< The suspect, guilty or not, whose body animator is on this node.
  Handle<Animator> GuiltyFaceAnimator;
  Handle<Node> GuiltySuitCase;      ///< Closed, with the suspect.
  Handle<Node> GuiltyOpenSuitCase;  ///< Open, on the table.
  Vec3 GuiltyCamPos;  ///< From the suspect; its x is mirrored when the rider would block the view.
  Handle<Node> DefaultGuiltyTransforms;  ///< The suspect's place at the table.
};

/// The search: steers the scooter, tells how near the suspect is, and takes a caught one to the table. The
/// scene gives it its settings once, after the parts that they name:
///
///     search.Configure({.Manager = level, .segvay = scooter.node, ..., .catchDistance = 1.2f});
class DetectionDogController final : public Component {
 public:
  void Configure(DetectionDogSettings given) { settings = std::move(given); }
  DetectionDogSettings settings;

  Event<> caught;
  Event<> startled;
  Event<> questioned;

  void OnLevelInit();
  void OnLevelReset();

  Routine LookGuilty();
  void PlayFaceAnimation(std::string_view name);
  void FinalGuiltyAnimation(bool arrested);

  float GuiltyDistance() const { return Distance(settings.segvay->Position(), settings.Guilty->Position()); }
  bool IsSearching() const { return firstTouch_ && !isCatching_; }

 private:
  void OnPhysicsStep() override;

  void Movement();
  void CalculateGuiltyDist();
  void Signal(int bars, float period);
  void DistanceImage(bool shown, int bars);
  Routine SetHaptic(float period);
  void Catch();
  Routine Interrogate();
  void PlayOnUnit(std::string_view state);

  bool firstTouch_ = false;
  bool isCatching_ = false;
  bool giveHaptic_ = true;
};

}  // namespace kestrow::SnifferDog
