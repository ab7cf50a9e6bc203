/*
 * Assembles the whole level and connects its parts. Stage and actors come first, then the
 * controllers, which are added empty because they refer to one another and are configured once the
 * things they need exist. The concourse and the customs room are far apart under one root, and
 * virtual cameras in both places serve a single real camera. Much of the order below is needed,
 * since later steps read what earlier ones added.
 */
#include "minigames/airport/sniffer_dog/staging/sniffer_scene.h"

#include "engine/scene/scene.h"
#include "minigames/airport/sniffer_dog/detection_dog_manager.h"
#include "minigames/airport/sniffer_dog/staging/concourse.h"
#include "minigames/airport/sniffer_dog/staging/customs_room.h"
#include "minigames/airport/sniffer_dog/staging/scooter.h"
#include "minigames/airport/sniffer_dog/staging/scooter_acting.h"
#include "minigames/airport/sniffer_dog/staging/sniffer_cast.h"
#include "minigames/airport/sniffer_dog/staging/sniffer_hud.h"
#include "minigames/airport/sniffer_dog/staging/suspect_acting.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/take_down_stage.h"

namespace kestrow::SnifferDog {
namespace {

// Close enough behind the scooter for officer and dog to fill a third of the picture's height, and low
// enough to look ahead for the next passenger.
const Pose kOverTheScooter{{0, 4.5f, -5.0f}, {35, 0, 0}};
const Vec3 kBeforeTheSuspect{2.6f, 4.4f, -6.1f};

/// Farther off than the camera draws: a wall hides the concourse, but would not save its triangles.
const Vec3 kCustomsRoomAt{0, 0, -200};
// The room's camera looks along +z, so a half turn makes the suspect face it. The take-downs use
// the same pose, which keeps both at the room's origin.
const Pose kFacingTheCamera{.euler = {0, 180, 0}};
const Pose kOverTheTable{{0, 3.5f, -5.6f}, {28.5f, 0, 0}};
// High enough to see over the table the floor behind it, where the suspect is taken down.
const Pose kWideShot{{0, 5.4f, -6.6f}, {36, 0, 0}};

// Fills in the camera fields of the level's settings, so it has to run before those are moved into
// the manager. DogCam follows the scooter at the same offset at which the real camera starts.
void BuildCameras(Node& root, Node& room, DetectionDogLevelSettings& level, Node& scooter) {
  level.DogCam = root.AddChild("DogCam", kOverTheScooter).Add<VirtualCamera>();
  level.DogCam->follow = scooter;
  level.DogCam->followOffset = kOverTheScooter.position;
  level.DogCam->damping = 0.12f;
  level.DogCam->priority = 20;
  level.GuiltyCam = root.AddChild("GuiltyCam").Add<VirtualCamera>();
  level.GuiltyCam->fieldOfView = 45;
  // A child of the room, so its pose is relative to it. SuspectActing later moves it to kWideShot
  // in the same local terms.
  level.TableCam = room.AddChild("TableCam", kOverTheTable).Add<VirtualCamera>();
  level.TableCam->fieldOfView = kTableFieldOfView;
}

// Takes the obstacles that are under the root at the time of the call; one added later would not
// block the scooter. The floor's edge is drawn in by 0.85 + 0.15 = 1, a little more than the
// scooter's own radius.
WalkableArea FloorLeftFree(Node& root) {
  WalkableArea area{.bounds = Shrunk(kConcourseFloor, kScooterRadius + 0.15f), .clearance = kScooterRadius};
  for (Obstacle* obstacle : root.FindAll<Obstacle>()) area.obstacles.emplace_back(*obstacle);
  return area;
}

// SuspectActing reaches the search, the screen and the take-downs through the manager's settings,
// so these must be filled in before it starts.
void AddActing(DetectionDogManager& level, Camera& camera, Figure& suspect, const CustomsRoom& room) {
  auto& acting = level.GetNode().Add<SuspectActing>();
  acting.level = level;
  acting.director = camera.GetNode().Add<CameraDirector>();
  // This blend suits cuts within the concourse; SuspectActing sets it to zero before the jump to
  // the customs room.
  acting.director->blendTime = 0.5f;
  acting.suspect = suspect;
  acting.tableDog = room.dog;
  acting.lid = room.lid;
  acting.contents = room.contents;
  acting.wideShot = kWideShot;
}

}  // namespace

void BuildSnifferDogScene(Scene& scene) {
  const SnifferRecords records = LoadSnifferRecords();
  const Variant& variant = VariantOf(kSnifferDogTable, records.levels);
  Node& root = scene.AddRoot("SnifferDog");
  Camera& camera = AddLevelCamera(root, {.pose = kOverTheScooter, .fieldOfView = 50, .shadowReach = 18});
  BuildConcourse(root);
  const CustomsRoom room = BuildCustomsRoom(root, kCustomsRoomAt, variant);
  const Suspect suspect = BuildSuspect(root, variant, camera.GetNode());

  // Added bare, because the search and the screen need a reference to it long before its own
  // settings are complete.
  auto& level = root.Add<DetectionDogManager>();
  auto& search = root.AddChild("Search").Add<DetectionDogController>();
  const Scooter scooter = BuildScooter(root, search);
  // BuildScooter knows nothing of the suspect, and ScooterActing uses this handle as soon as the
  // dog is on the scent.
  scooter.acting.scent = suspect.scent;
  // Comes after the scooter, which the travellers refer to, and before FloorLeftFree, which has to
  // find their obstacles.
  BuildTravellers(root, records.travellers, scooter.node);
  SnifferHud hud = BuildHud(root, search, variant.line);
  hud.uiSettings.gameManager = level;
  hud.ui.Configure(std::move(hud.uiSettings));
  search.Configure({.Manager = level,
                    .UIController = hud.ui,
                    .segvay = scooter.node,
                    .segvayAnimator = scooter.animator,
                    .CopAnimator = scooter.rider,
                    .laser = scooter.laser,
                    .walkable = FloorLeftFree(root),
                    .distCanvas = hud.distCanvas,
                    .distImages = hud.distImages,
                    .Guilty = suspect.figure.GetNode(),
                    .GuiltyFaceAnimator = suspect.figure.FaceAnimator(),
                    .GuiltySuitCase = suspect.suitcase,
                    .GuiltyOpenSuitCase = room.suitcase,
                    .GuiltyCamPos = kBeforeTheSuspect,
                    .DefaultGuiltyTransforms = room.node.AddChild("SuspectsPlace", kFacingTheCamera)});

  // Set before the take-downs are added, as they are given this counter.
  level.arrestAnimationCounter = variant.arrestCounter;
  DetectionDogLevelSettings parts{
      .detectionDogController = search, .detectionDogUIController = hud.ui, .levelType = variant.type};
  parts.detectionArrestAnimationController =
      AddTakeDowns(room.node, {.spot = kFacingTheCamera,
                               .camera = &camera,
                               .rotation = take_down_rotations::kSnifferDog,
                               .counter = level.arrestAnimationCounter});
  BuildCameras(root, room.node, parts, scooter.node);
  // The cameras and take-downs are in by now; after the move, parts must not be read again.
  level.Configure(std::move(parts));
  AddActing(level, camera, suspect.figure, room);
}

}  // namespace kestrow::SnifferDog
