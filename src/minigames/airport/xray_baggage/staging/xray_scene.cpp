/*
 * Puts the whole mini-game together under one root node. The parts point at one another, so
 * components are created first and then get their settings through `Configure`, which may hold
 * references to parts that have not had theirs yet. `BuildActing` comes last because it copies
 * handles out of the belt controller's settings. Play itself starts later, when the level is
 * initialised.
 */
#include "minigames/airport/xray_baggage/staging/xray_scene.h"

#include "core/persistence/data_model.h"
#include "engine/scene/scene.h"
#include "minigames/airport/xray_baggage/staging/xray_acting.h"
#include "minigames/airport/xray_baggage/staging/xray_cast.h"
#include "minigames/airport/xray_baggage/staging/xray_hud.h"
#include "minigames/airport/xray_baggage/staging/xray_set.h"
#include "minigames/airport/xray_baggage/xray_game_manager.h"
#include "minigames/airport/xray_baggage/xray_level_manager.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/take_down_stage.h"

namespace kestrow::XrayBaggage {
namespace {

/// The take-downs' clips are written round this spot, and their camera angles hold from this tripod.
const Vec3 kLineEnd{9.2f, kFloorHeight, -12};
/// Nearly level and long in the lens, so that the passenger at the scanner stands large over a strip of
/// floor.
const Pose kTripod{{6, 2.4f, -16.25f}, {4.5f, 10.5f, 0}};

const Vec3 kLineExit{11.9f, kFloorHeight, -13.3f};
// Front of the queue first. `SetCharacters` takes a place with `at(step)` for each passenger of a
// level, so there must be at least `kPassengersPerLevel` of them; the walking pace is measured
// from the first.
const std::vector<Vec3> kQueue{
    {5.55f, kFloorHeight, -11.5f}, {4.6f, kFloorHeight, -10.75f}, {4.95f, kFloorHeight, -9.6f}};

/// The camera turns on the tripod's head, and shakes below that.
Node& BuildCamera(Node& root) {
  Node& head = root.AddChild("Tripod", kTripod).AddChild("Head");
  return AddLevelCamera(head, {.fieldOfView = 44, .shadowReach = 13}).GetNode();
}

struct Pools {
  XrayBaggageCharacterManager& passengers;
  XrayBaggageManager& bags;
};

XrayBaggageLevelManager& BuildQueue(Node& root, const XrayRecords& records, const Pools& pools,
                                    XrayBaggageGameManager& game, XrayUIManager& ui, BandController& band) {
  auto& level = root.AddChild("Level").Add<XrayBaggageLevelManager>();
  level.Configure({.gameManager = game,
                   .charManager = pools.passengers,
                   .baggageManager = pools.bags,
                   .uiManager = ui,
                   .controller = band,
                   .levels = records.levels,
                   .baggagesPosses = records.baggagesPosses,
                   .startPoses = kQueue,
                   .characterStartRot = {0, 135, 0}});
  return level;
}

// Binds the clips' events to the game manager. "ShakeCam" is also the event name that
// `LineStances` passes to `BlowsOf`, so a new name has to go into both places.
ArrestAnimationController& BuildTakeDowns(Node& root, Animator& officer, XrayBaggageGameManager& game) {
  officer.On("ShakeCam", game, &XrayBaggageGameManager::ShakeCam);
  officer.On("PlayPunchSound", game, &XrayBaggageGameManager::PlayPunchSound);
  return AddTakeDowns(root, {.rotation = take_down_rotations::kXrayBaggage,
                             .counter = DataModel::BaggageAnimationCounter,
                             .options = {.partnerFade = 0.05f, .suspectFade = 0.05f},
                             .partner = officer,
                             .stances = LineStances()});
}

void BuildActing(Node& root, BandController& band, const Checkpoint& checkpoint, const XrayHud& hud) {
  auto& acting = root.AddChild("Acting").Add<XrayActing>();
  acting.band = band;
  acting.level = band.settings.levelManager;
  acting.belt = checkpoint.belt;
  acting.officer = band.settings.policeAnim->GetNode().Require<Figure>();
  acting.monitor = hud.monitor;
  acting.hint = hud.hint;
  acting.bubble = hud.bubble;
}

}  // namespace

void BuildXrayBaggageScene(Scene& scene) {
  const XrayRecords records = LoadXrayRecords();
  Node& root = scene.AddRoot("XrayBaggage");
  const Checkpoint checkpoint = BuildCheckpoint(root);
  XrayHud hud = BuildHud(root, records.pictures);

  // On the root itself, because its `Reseting` looks for resettable parts from its own node.
  auto& game = root.Add<XrayBaggageGameManager>();
  Node& levelCamera = BuildCamera(root);
  auto& band = root.AddChild("Band").Add<BandController>();

  // `BuildCamera` returns the camera's own node, which is the one to shake; its parent is the
  // head, which the belt controller gets as `cam`.
  Node& tripodHead = *levelCamera.Parent();
  // The scene leaves the belt's times as they are; the passengers walk to its pace.
  const float pace = Distance(kQueue.front(), kLineEnd) / BandSettings{}.charMoveDuration;
  // The pace covers the 3.68 units or so from the front of the queue to the line's end in one
  // default `charMoveDuration`. Braces evaluate in order, so the passengers are built before the
  // bags.
  const Pools pools{BuildPassengers(root, records.people, tripodHead, pace), BuildBags(root, records.bags)};
  XrayBaggageLevelManager& queue = BuildQueue(root, records, pools, game, hud.ui, band);
  game.Configure({.controller = band, .levelManager = queue, .levelCamera = levelCamera});
  hud.uiSettings.gameManager = game;
  // The settings are moved out, so `gameManager` has to be filled in first and `hud.uiSettings`
  // must not be read afterwards; the rest of `hud` is still used below.
  hud.ui.Configure(std::move(hud.uiSettings));
  Animator& officer = BuildOfficer(root).BodyAnimator();

  // The belt's three stops lie 1.45 apart along x, at 6.45, 7.9 and 9.35, with the middle one
  // inside the scanner.
  band.Configure({.levelManager = queue,
                  .charManager = pools.passengers,
                  .baggageManager = pools.bags,
                  .xrayManager = hud.pictures,
                  .uiManager = hud.ui,
                  .policeAnim = officer,
                  .takeDowns = BuildTakeDowns(root, officer, game),
                  .alert = checkpoint.alert,
                  .scanUI = hud.scanBar,
                  .cam = tripodHead,
                  .camTargetRots = {.entry = {13, -6, 0}, .scanner = {11.5f, 28.5f, 0}, .exit = {13, 39, 0}},
                  .bandPosses = {kInScanner - kRight * 1.45f, kInScanner, kInScanner + kRight * 1.45f},
                  .xrayPosses = hud.pictureSpots,
                  .charLineEnd = kLineEnd,
                  .charLineExit = kLineExit});
  BuildActing(root, band, checkpoint, hud);
}

}  // namespace kestrow::XrayBaggage
