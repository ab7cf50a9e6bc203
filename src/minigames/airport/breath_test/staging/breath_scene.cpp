#include "minigames/airport/breath_test/staging/breath_scene.h"

#include "art/sets/sets.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "minigames/airport/breath_test/air_port_manager.h"
#include "minigames/airport/breath_test/air_port_que_manager.h"
#include "minigames/airport/breath_test/dizzy_meter_manager.h"
#include "minigames/airport/breath_test/staging/breath_acting.h"
#include "minigames/airport/breath_test/staging/breath_cast.h"
#include "minigames/airport/breath_test/staging/breath_hud.h"
#include "minigames/airport/breath_test/staging/breath_props.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/take_down_stage.h"
#include "minigames/common/talk_bubble.h"

namespace kestrow::BreathTest {
namespace {

/// Where each passenger blows, facing the camera; the take-downs' officers come in from either side.
const Pose kBlowSpot{{2, 0, 0}, {0, 180, 0}};
/// How far behind the passenger the take-downs' officers come from: from straight beside him they came in
/// from past the screen's edges and were seen only as they struck.
constexpr float kOfficersFromBehind = 35;
/// The queue comes up from behind on the camera's left, so that nobody meets a passenger let go, who walks
/// off to the right; its head waits more than two units behind the spot, out of the take-downs' way.
const std::vector<Pose> kQueue{kBlowSpot,
                               {{1.3f, 0, 2.15f}, {0, 160, 0}},
                               {{0.75f, 0, 3.3f}, {0, 160, 0}},
                               {{0.2f, 0, 4.45f}, {0, 160, 0}}};
/// Far enough back that the queue behind the one who blows is in view.
const Pose kCamera{{2, 2.3f, -5.3f}, {10.5f, 0, 0}};
constexpr float kFieldOfView = 46;
/// The analyser waits at the passenger's left hand, between them and the camera, clear of the screen's edge.
const Pose kAnalyserAt{{2.47f, 1.4f, -1.1f}};
const Pose kAnalyserRest{.euler = {285, 195, 0}};

const Vec2 kBubbleUnits{680, 270};
/// About as large as the screen's own texts at the spot.
constexpr float kBubbleUnit = 1 / 500.0f;

void BuildCheckpoint(Node& root) {
  Node& set = root.AddChild("Checkpoint");
  sets::AddPiece(set, {"BreathBooth"}, {{3.3f, 0, 2.9f}, {0, -30, 0}}, BreathBooth);
  sets::AddPiece(set, {"NoDrinkSign"}, {.position = {3.35f, 0, 4.1f}}, NoDrinkSign);
  sets::AddPiece(set, {.name = "BreathSpot", .castsShadow = false}, kBlowSpot, BlowSpot);
  sets::AddQueueBarrier(set, {{2.05f, 0, 2.1f}, {1.45f, 0, 3.4f}, {0.95f, 0, 4.7f}});
  sets::AddQueueBarrier(set, {{0.55f, 0, 1.4f}, {0.05f, 0, 2.8f}, {-0.45f, 0, 4.2f}});
  MergeStatic(set);
}

PullOverTalkBubble& BuildBubble(Node& root) {
  const Vec3 overTheHead = kBlowSpot.position + Vec3(0.2f, 2.05f, -0.1f);
  Node& canvas =
      AddWorldCanvas(root, "Speech", kBubbleUnits, {.position = overTheHead, .scale = Vec3(kBubbleUnit)});
  auto& bubble = AddTalkBubble(canvas, "Bubble", {.size = kBubbleUnits, .pivot = {0.5f, 0}},
                               {.text = "", .tailAt = 0.35f, .textSize = 48});
  bubble.GetNode().SetActive(false);
  return bubble;
}

AirPortDizzyMeterManager& BuildAnalyserStation(Node& root, AirPortManager& level) {
  const Analyser analyser = BuildAnalyser(root, kAnalyserAt, kAnalyserRest);
  auto& meter = root.AddChild("AnalyserStation").Add<AirPortDizzyMeterManager>();
  meter.Configure({.airportManager = level}, {.dizzyMeter = analyser.node,
                                              .dizzyMeterTransform = analyser.body,
                                              .dizzMeterText = analyser.verdict,
                                              .dizzyMeterAnimator = analyser.animator,
                                              .rest = {kAnalyserRest.position, kAnalyserRest.euler}});
  return meter;
}

}  // namespace

void BuildBreathTestScene(Scene& scene) {
  const BreathRecords records = LoadBreathRecords();
  Node& root = scene.AddRoot("BreathTest");
  auto& level = root.Add<AirPortManager>();
  level.SetDays(records.days);
  Camera& camera = AddLevelCamera(root, {.pose = kCamera, .fieldOfView = kFieldOfView, .shadowReach = 12});
  BuildCheckpoint(root);

  auto& queue = root.AddChild("Queue").Add<AirPortQueManager>();
  queue.queuePositions = kQueue;
  queue._manager = level;
  AirPortSettings parts{.queManager = queue, .activeCam = camera};
  parts.tmpLevelChars = BuildPassengers(root, level.CurrentDay(), camera.GetNode());
  parts.dizzyMeter = BuildAnalyserStation(root, level);
  parts.talkBubble = BuildBubble(root);
  parts.airportArrestAnimationController = AddTakeDowns(root, {.spot = kBlowSpot,
                                                               .fromBehind = kOfficersFromBehind,
                                                               .camera = &camera,
                                                               .rotation = take_down_rotations::kBreathTest,
                                                               .counter = level.arrestAnimationCounter,
                                                               .options = {.hidesPassenger = true}});
  parts.uiManager = BuildHud(root, level);
  level.Configure(std::move(parts));
  AddActing(level);
}

}  // namespace kestrow::BreathTest
