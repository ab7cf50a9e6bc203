#pragma once

#include <vector>

#include "engine/physics/listeners.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow::PlanePark {

class ParkControllerMan;
class ParkingLevelController;
class ParkingLevelUI;

/// The plane: it rolls while the slider is held, at the heading that the slider gives, is pushed back by an
/// obstacle that it bumps, and ends the level as it touches a person, bumps a fourth time, or has touched all
/// three areas of its stand. Its trigger colliders lie on its models, under a kinematic body on its node.
class ParkingPlaneController final : public Component, public ContactListener {
 public:
  struct Settings {
    Handle<ParkingLevelUI> uiCont;
    Handle<ParkingLevelController> levelController;
    Handle<ParkControllerMan> parkMark;
    /// One for each layout, in the apron's space.
    std::vector<PositionRotationHolder> startPosition;
    float speed = 3;       ///< Units a second, with a `lerpSpeed` of 60 or more.
    float lerpSpeed = 60;  ///< Per second; times the frame's length, the share of the way taken.
    /// The models, of which the layout's counter shows one.
    std::vector<Handle<Node>> planeModels;
  };

  /// The plane as it stands.
  struct State {
    float angleVal = 0;                       ///< Degrees off straight towards -z: twice the slider's value.
    bool isOn = false;                        ///< The slider is held.
    bool p1 = false, p2 = false, p3 = false;  ///< The stand's areas, touched in this play.
    bool win = false;                         ///< The play is over, won or lost: the plane no longer moves.
    bool crash = false;                       ///< Being pushed back, for `kPushBackSeconds` after a bump.
    Vec3 lerpPosition;                        ///< Where the last frame left it.
    int crashCounter = 0;
  };

  /// The bumps that are forgiven; the next one fails the level.
  static constexpr int kForgivenBumps = 3;
  static constexpr float kPushBackSeconds = 0.5f;

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Init();
  void DeInit();
  /// The throttle, with the heading off straight in degrees; from the slider.
  void SetOn(float angle);
  void SetOff() { state_.isOn = false; }
  void CheckWinStatus();

  const State& state() const { return state_; }
  /// The model that this play shows.
  Node& Model() const { return *settings.planeModels.at(model_); }

  /// With the area's index, from 0, the first time that it is touched.
  Event<int> areaTouched;
  /// With the bumps so far, as one is forgiven and the plane pushed back.
  Event<int> bumped;
  /// As the plane fails the level, with whether a person was touched rather than a fourth obstacle, and
  /// what was touched.
  Event<bool, Node&> crashed;

 private:
  void OnLateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void Touch(int area);
  void Bump();
  void Lose(bool person, Node& touched);
  void MoveTowards(Vec3 target, float share);

  State state_;
  int model_ = 0;
};

}  // namespace kestrow::PlanePark
