#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "minigames/border/plane_park/parking_level_controller.h"
#include "minigames/border/plane_park/parking_plane_controller.h"
#include "minigames/border/plane_park/parking_records.h"

namespace kestrow::PlanePark {

/// The pads of one layout's stand, in their order.
using StandPads = std::array<Handle<MeshRenderer>, kStandAreas>;

/// What is heard and seen as the plane taxis: the pads light up as they are touched, a bump shakes the view,
/// knocks a shield off the row and stars fly, a person touched falls over, and a parked plane brings
/// confetti. Once the first press has put the stand's request away, a short line keeps saying what to do.
/// The rules would run without it.
class ParkingActing final : public Component {
 public:
  // Set by the scene where it builds them.
  Handle<ParkingLevelController> level;
  Handle<ParkingPlaneController> plane;
  Handle<Camera> camera;
  std::vector<StandPads> pads;  ///< By layout.
  std::vector<Handle<Node>> bumpMarks;
  Handle<Label> lossReason;
  Handle<Node> hud;
  Handle<Node> marshal;  ///< Turned to face the player as the level ends.
  /// The stand's request, which the first press puts away, and the short line that stands for it after.
  Handle<Node> goal, goalReminder;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void LightPad(int area);
  void Bumped(int bumps);
  void Crashed(bool person, Node& touched);
  void Ended(bool won);
  const StandPads& Pads() const;

  bool ended_ = false;
};

}  // namespace kestrow::PlanePark
