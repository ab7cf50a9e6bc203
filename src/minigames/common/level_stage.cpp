/*
 * Sets up a level's camera, with the scene's light to match, and the player's officer, dressed
 * from the saved choices.
 */
#include "minigames/common/level_stage.h"

#include "art/insignia/insignia.h"
#include "art/people/cast.h"
#include "art/sets/sky.h"
#include "core/persistence/data_model.h"
#include "engine/scene/node.h"
#include "minigames/common/chosen.h"

namespace kestrow {

Camera& AddLevelCamera(Node& root, const LevelCameraOptions& options) {
  auto& camera = root.AddChild("Camera", options.pose).Add<Camera>();
  camera.fieldOfView = options.fieldOfView;
  sets::SetHaze(camera, options.haze);
  // The nearer of the two wins: with a haze of 150, a draw depth of 90 gives 90 and one of 200
  // gives 150.
  if (options.drawDepth) camera.farDepth = std::min(*options.drawDepth, options.haze);
  Lighting& lighting = LightingOf(root.GetScene());
  // The camera's yaw is read once here, so turning the camera later does not bring the sun round.
  lighting.toSun = SunOverShoulder(camera.GetNode().Euler().y);
  lighting.shadowReach = options.shadowReach;
  return camera;
}

Figure& AddPlayerOfficer(Node& parent, const Pose& pose) {
  Figure& officer = AddOfficer(parent, ChosenOfficer(kOfficerCount), DataModel::SelectedCharacterColor, pose);
  for (const BodySide side : {BodySide::Left, BodySide::Right})
    WearInsignia(officer, DataModel::RankIndex, side);
  return officer;
}

}  // namespace kestrow
