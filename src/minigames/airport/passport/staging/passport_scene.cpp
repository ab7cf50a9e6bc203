#include "minigames/airport/passport/staging/passport_scene.h"

#include "art/sets/sets.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "minigames/airport/passport/painter.h"
#include "minigames/airport/passport/passport_game_manager.h"
#include "minigames/airport/passport/passport_level_manager.h"
#include "minigames/airport/passport/passport_manager.h"
#include "minigames/airport/passport/staging/passport_acting.h"
#include "minigames/airport/passport/staging/passport_cast.h"
#include "minigames/airport/passport/staging/passport_hud.h"
#include "minigames/airport/passport/staging/passport_props.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/take_down_stage.h"

namespace kestrow::Passport {
namespace {

/// The desk, where each passenger hands the passport up, facing the camera; then the queue, behind and to the
/// right, where a passenger let go walks off.
const Pose kDesk{{2.6f, 0, 0.84f}, {0, 180, 0}};
const std::vector<Pose> kWaitPositions{
    kDesk, {{3.15f, 0, 2.2f}, {0, 190, 0}}, {{3.6f, 0, 3.1f}, {0, 195, 0}}, {{4.05f, 0, 4.0f}, {0, 200, 0}}};
/// High behind the officer's desk, looking down over the passport to the passenger's face: from further back
/// and narrower, so that each of the two things to compare fills a quarter to a third of the screen's height
/// (from over the desk the passenger was a seventh of it and the page a fifth).
const Pose kCamera{{2.6f, 6.2f, -5.9f}, {39.5f, 0, 0}};
constexpr float kFieldOfView = 24;
const Pose kDeskTop{{2.6f, 4.15f, -3.7f}, {29.075f, 0, 0}};
const Pose kPenAtRest{{2.95f, 4.12f, -3.86f}, {-20, -60, 0}};

const Vec2 kBubbleUnits{680, 250};
/// As large on the screen as from the camera's nearer place, between the hints at the top and his hat.
constexpr float kBubbleUnit = 1 / 820.0f;
const Vec3 kBubbleFromDesk{0.08f, 1.86f, 0};

void BuildControl(Node& root) {
  Node& set = root.AddChild("Control");
  sets::AddPiece(set, {"PassportCounter"}, {{2.6f, 0, -0.2f}}, ControlCounter);
  sets::AddQueueBarrier(set, {{2.7f, 0, 1.7f}, {3.3f, 0, 3.0f}, {3.9f, 0, 4.3f}});
  sets::AddQueueBarrier(set, {{4.0f, 0, 1.4f}, {4.6f, 0, 2.7f}, {5.2f, 0, 4.0f}});
  MergeStatic(set);
  sets::AddPiece(root, {.name = "OfficerDesk", .castsShadow = false}, kDeskTop, OfficerDesk);
}

PullOverTalkBubble& BuildBubble(Node& root) {
  const Vec3 overTheHead = kDesk.position + kBubbleFromDesk;
  Node& canvas =
      AddWorldCanvas(root, "Speech", kBubbleUnits, {.position = overTheHead, .scale = Vec3(kBubbleUnit)});
  canvas.LookAt(overTheHead + (overTheHead - kCamera.position));
  // A tall hat stands between the bubble and the camera; what he says is read over it.
  canvas.Get<Canvas>()->hiddenByWorld = false;
  auto& bubble = AddTalkBubble(canvas, "Bubble", {.size = kBubbleUnits, .pivot = {0.5f, 0}},
                               {.text = "", .tailAt = 0.3f, .textSize = 46});
  canvas.SetActive(false);
  return bubble;
}

PassportManager& BuildPassportView(const PassportLevel& level, const PassportParts& parts) {
  auto& view = parts.node.Add<PassportManager>();
  view.Configure({.tutorial = parts.drawHint,
                  .infoText = parts.labels,
                  .dataText = parts.values,
                  .photo = parts.photo,
                  .tutorialText = parts.drawHintText,
                  .photos = PassportPhotos(level)});
  parts.node.SetActive(false);
  return view;
}

Painter& BuildPainter(Node& root, Camera& camera, PaintReceiver& page) {
  auto& painter = root.AddChild("Painter").Add<Painter>();
  painter.Configure({.pen = BuildPen(root, kPenAtRest), .cam = camera, .reciever = page});
  painter.Initialize(page);
  return painter;
}

/// From behind the passenger, over the desk: from beside him the officers came in below the desk's edge.
ArrestAnimationController& BuildTakeDowns(Node& root, Camera& camera) {
  return AddTakeDowns(root, {.spot = kDesk,
                             .fromBehind = 40,
                             .camera = &camera,
                             .rotation = take_down_rotations::kPassport,
                             .counter = TakeDownCounter(DataModel::PassportAnimationCounter),
                             .options = {.hidesPassenger = true,
                                         .kneeLandsAfter = 1.28f,
                                         .impactEffects = false,
                                         .dyingFrom = std::nullopt}});
}

}  // namespace

void BuildPassportScene(Scene& scene) {
  Node& root = scene.AddRoot("PassportCheck");
  auto& level = root.Add<PassportLevelManager>();
  level.SetLevels(LoadPassportRecords());
  Camera& camera = AddLevelCamera(root, {.pose = kCamera, .fieldOfView = kFieldOfView, .shadowReach = 12});
  PassportLevelSettings parts{.cam = camera, .waitPositions = kWaitPositions};
  BuildControl(root);

  parts.charController = BuildPassengers(root, level.Records(), level.CurrentLevel(), camera.GetNode());
  const PassportParts passport = BuildPassport(root);
  PassportManager& view = BuildPassportView(level.CurrentLevel(), passport);
  Painter& painter = BuildPainter(root, camera, passport.paint);
  parts.passportTra = passport.node;
  parts.passport = view;
  parts.paintReceivers = {passport.paint};
  parts.painters = {painter};
  PullOverTalkBubble& bubble = BuildBubble(root);
  parts.talkBubble = bubble;
  parts.talkBubbleTra = *bubble.GetNode().Parent();

  auto& game = root.AddChild("Game").Add<PassportGameManager>();
  ArrestAnimationController& takeDowns = BuildTakeDowns(root, camera);
  parts.gameManager = game;

  PassportHud hud = BuildHud(root);
  hud.uiSettings.gameManager = game;
  hud.uiSettings.levelManager = level;
  hud.uiSettings.passport = passport.node;
  hud.uiSettings.talkBubble = parts.talkBubbleTra;
  hud.ui.Configure(std::move(hud.uiSettings));
  game.Configure({.levelManager = level, .uiManager = hud.ui, .passport = view, .takeDowns = takeDowns});
  parts.uiManager = hud.ui;
  passport.paint.firstStroke.Add(hud.ui, [ui = Handle(hud.ui), game = Handle(game)] {
    ui->SetArrestPanel(true);
    game->HideDrawTutorial();
  });
  level.Configure(std::move(parts));
  AddActing(level, {.ticks = hud.ticks,
                    .readHint = hud.readHint,
                    .markHint = hud.markHint,
                    .page = passport.paint,
                    .painter = painter,
                    .ui = hud.ui});
}

}  // namespace kestrow::Passport
