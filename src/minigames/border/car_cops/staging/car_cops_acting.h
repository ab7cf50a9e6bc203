#pragma once

#include "core/util/motion/position_rotation_values.h"
#include "engine/render/camera.h"
#include "minigames/border/car_cops/car_cops_game_manager.h"
#include "minigames/border/car_cops/car_cops_ui_manager.h"

namespace kestrow::CarCops {

class CarCopsBaggageItem;

/// How the roadside sounds and moves round the rules: the car pulls up, each check rings right or wrong, a
/// thing out of the trunk is named as it lands, the cuffs click, a driver let go drives off, and a right call
/// is cheered. It also says what to do where the rules' own hints say nothing: in the open trunk, and at the
/// decision.
class CarCopsActing final : public Component {
 public:
  // Set by the scene where it builds them.
  Handle<CarCopsGameManager> game;  ///< Whose case's car and end it hears.
  Handle<CarCopsUIManager> ui;      ///< Whose checks and decisions it hears.
  Handle<Camera> camera;            ///< The level's, which it shakes and turns to a car let go.
  /// Over the officer's shoulder: where the camera watches a car let go drive off.
  PositionRotationValues letGoView;
  Handle<Node> findTag;                  ///< A picture and a name.
  Handle<Node> trunkHint, decisionHint;  ///< Tap the things in the open trunk; decide.

 private:
  void OnStart() override;
  /// The trunk's hint while an open trunk holds things not yet tapped; the decision's while its buttons wait.
  void OnUpdate() override;
  void Checked(bool right);
  void Landed(CarCopsBaggageItem& item);
  void Decided(bool arrested);
  void Ended(bool won);
  void SliderMoved(float value);

  float lastSlider_ = 0.5f;
};

}  // namespace kestrow::CarCops
