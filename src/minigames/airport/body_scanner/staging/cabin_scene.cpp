#include "minigames/airport/body_scanner/staging/cabin_scene.h"

#include "art/items/items.h"
#include "art/ui/progress.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/body_scanner/staging/cabin_cast.h"
#include "minigames/airport/body_scanner/staging/cabin_hands.h"
#include "minigames/airport/body_scanner/staging/cabin_hud.h"
#include "minigames/airport/body_scanner/staging/cabin_pictures.h"
#include "minigames/airport/body_scanner/staging/cabin_set.h"
#include "minigames/airport/body_scanner/xray_kabin_controller.h"
#include "minigames/airport/body_scanner/xray_kabin_men_manager.h"
#include "minigames/common/arrest/arrest_stage.h"
#include "minigames/common/level_stage.h"

namespace kestrow::XrayKabin {
namespace {

// The camera's poses, in the world. It only ever moves: in the fight it keeps the ray's rotation.
const Vec3 kRayView = kCabinAt + Vec3(0.25f, 1.6f, -5.7f);
const Vec3 kViewTurn{6, 0, 0};
/// Face to face with the turned suspect, between the posts of the cabin: square on to the suspect, who
/// sways to both sides with the blows, and far enough back that the tallest hat stays clear of the steps
/// and the fight's tally at the top, with the feet above the hints at the bottom.
const Vec3 kResistView = kCabinAt + Vec3(0.04f, 1.45f, -3.1f);

/// The tools come between the camera and the suspect in the fight, and stay in its view.
ArrestToolsSetup ToolsSetup(XrayKabinUI& ui, Node& shaken, Node& hud) {
  const float x = kCabinAt.x, z = kCabinAt.z;
  return {.host = ui,
          .shaken = &shaken,
          .hud = &hud,
          .toolsAt = {{x + 0.1f, 0.95f, z - 0.45f}},
          .batonBox = {x - 0.25f, 0.7f, x + 0.35f, 1.2f},
          .sprayBox = {x + 0.18f, 0.85f, x + 0.42f, 1.1f},
          .hitCoordinate = HitCoordinate::XY,
          .sprayAt = Pose{.position = {x + 0.26f, 0.95f, z - 1.2f}},
          .begsAfterBaton = false};
}

/// The items' models, hidden until found, and their two pictures.
void BuildItems(Node& root, XrayKabinSettings& rules) {
  Node& found = root.AddChild("FoundItems");
  for (const Item& item : rules.itemSet) {
    rules.itemModels.push_back(items::AddItem(found, *item.catalogue).SetActive(false));
    rules.tabletPictures.push_back(TabletPicture(*item.catalogue));
    rules.itemPictures.push_back(items::ItemPicture(*item.catalogue));
  }
}

/// Turns a point of the world into the queue's space, in which the rules move the passengers.
Vec3 InQueue(Vec3 world) {
  const float turn = -kCabinTurn * kDegToRad;
  const Vec3 offset = world - kCabinAt;
  return {offset.x * std::cos(turn) + offset.z * std::sin(turn), 0,
          -offset.x * std::sin(turn) + offset.z * std::cos(turn)};
}

/// The men's settings but for the pool, the hands and the other parts of the level.
XrayKabinMenSettings MenSettings(Node& queue, const CabinSet& set, const CabinHud& hud, Node& camera) {
  return {.camTra = camera,
          .camRayPos = kRayView,
          .camRayRot = kViewTurn,
          .camSearchPos = kRayView,
          .camSearchRot = kViewTurn,
          .camResistPos = kResistView,
          .camResistRot = kViewTurn,
          // Out of the picture by the time they vanish: released ones to the right, led ones further right.
          .endGoPos = InQueue(kCabinAt + Vec3(2.6f, 0, -0.5f)),
          .endGoPosSol = InQueue(kCabinAt + Vec3(1.0f, 0, -2.4f)),
          .distanceBtwLine = 0.95f,
          .firstLinePos = -1.05f,
          .ray = set.ray,
          .rayTablet = hud.tablet,
          .tabletItemImgs = hud.silhouettes,
          .itemColliders = BuildItemColliders(queue)};
}

/// The stage's three passengers in a row at the top: each turns green or red as the player decides on him,
/// and the next becomes current as he steps into the cabin.
class PassengerSteps final : public Component {
 public:
  Handle<kit::StepMarkers> markers;
  Handle<XrayKabinMenManager> men;
  Handle<XrayKabinController> controller;

 private:
  void OnStart() override {
    controller->decided.Add(*this,
                            [this](bool right) { markers->Decide(controller->Decided() - 1, right, true); });
  }
  void OnUpdate() override {
    if (std::exchange(shown_, men->MenSira()) != men->MenSira()) markers->SetCurrent(shown_);
  }

  int shown_ = -1;
};

/// A passenger who pulls a knife glares from then on, whatever face he came in with.
class FightFaces final : public Component {
 public:
  Handle<XrayKabinUI> ui;
  Handle<XrayKabinMenManager> men;
  std::vector<Handle<Figure>> figures;  ///< By their place in the pool.

 private:
  void OnUpdate() override {
    const bool fighting = ui->IsFighting();
    if (!fighting || std::exchange(wasFighting_, fighting)) {
      wasFighting_ = fighting;
      return;
    }
    Figure& fighter = *figures.at(men->WhichMen());
    if (fighter.HasFace()) fighter.GetFace().SetDefault(Expression::Angry);
  }

  bool wasFighting_ = false;
};

/// The cabin's near side fades out while a fight is on, as the camera comes face to face with the suspect:
/// from there it stood across the left fifth of the picture, over the suspect's hair and shoulder.
class ClearFightView final : public Component {
 public:
  Handle<XrayKabinUI> ui;
  Handle<MeshRenderer> nearSide;

 private:
  static constexpr float kFadeSeconds = 0.6f;

  void OnUpdate() override {
    const bool fighting = ui->IsFighting();
    if (fighting == std::exchange(wasFighting_, fighting)) return;
    fade_.Kill();
    Node& side = nearSide->GetNode();
    side.SetActive(true);
    fade_ = tween::Field(*nearSide, &Drawable::color, kWhite.WithAlpha(fighting ? 0.0f : 1.0f), kFadeSeconds)
                .OnComplete([fighting, side = Handle(side)] {
                  if (side) side->SetActive(!fighting);
                });
  }

  bool wasFighting_ = false;
  Tween fade_;
};

}  // namespace

void BuildBodyScannerScene(Scene& scene) {
  const CabinRecords records = LoadCabinRecords();
  Node& root = scene.AddRoot("XrayKabin");
  auto& controller = root.Add<XrayKabinController>();
  XrayKabinSettings rules{
      .itemSet = records.itemSet, .stages = records.stages, .resisterPatterns = records.resisterPatterns};
  BuildItems(root, rules);

  const CabinSet set = BuildCabinSet(root);
  rules.airportScenery = set.set;
  Node& rig = root.AddChild("CameraRig", {kRayView, kViewTurn});
  Camera& camera = AddLevelCamera(rig, {.fieldOfView = 46, .shadowReach = 12});
  rules.levelCam = rig;

  const CabinHud hud = BuildHud(root, 270);
  XrayKabinUI& ui = hud.ui;
  const ArrestTools tools = AddArrestTools(root, ToolsSetup(ui, camera.GetNode(), hud.hud));

  Node& queue = root.AddChild("Queue", {kCabinAt, {0, kCabinTurn, 0}});
  auto& men = root.AddChild("Men").Add<XrayKabinMenManager>();
  set.ray.Require<Animator>().On("OnRayComplete", men, &XrayKabinMenManager::OnRayComplete);
  XrayKabinMenSettings menSettings = MenSettings(queue, set, hud, rig);
  std::vector<Handle<Node>> cuffs;
  auto& faces = root.AddChild("FightFaces").Add<FightFaces>();
  for (const Passenger& passenger : BuildPool(queue, records.pool, tools.resister)) {
    faces.figures.push_back(passenger.figure);
    menSettings.menAnimators.push_back(passenger.figure.BodyAnimator());
    menSettings.knives.push_back(passenger.knife);
    cuffs.push_back(passenger.handcuffs);
  }
  const CabinHands hands = BuildHands(root, kCabinAt, kCabinTurn, hud.hud);
  menSettings.eller = hands.eller;
  menSettings.ellerSearch = hands.search;
  hands.search.menManager = men;

  rules.menManager = men;
  rules.ui = ui;
  controller.Configure(std::move(rules));
  menSettings.kabinController = controller;
  menSettings.kabinUI = ui;
  men.Configure(std::move(menSettings));
  ui.Configure(
      {.kabinController = controller,
       .menManager = men,
       .screen = hud.screen,
       .kelepces = std::move(cuffs),
       .batonManager = tools.baton,
       .tazerManager = tools.tazer,
       .pepperGasManager = tools.pepper,
       .AllArrestStuffs = {tools.baton.GetNode(), tools.tazer.GetNode(), tools.pepper.GetNode(),
                           tools.baton.settings.batonAnimator->GetNode(), *tools.pepper.settings.sprayTra}});
  faces.ui = ui;
  faces.men = men;
  auto& view = root.Add<ClearFightView>();
  view.ui = ui;
  view.nearSide = set.nearSide;
  auto& steps = hud.hud.Add<PassengerSteps>();
  steps.markers = kit::AddStepMarkers(hud.hud, "Passengers", kPassengersPerLevel);
  steps.men = men;
  steps.controller = controller;
}

}  // namespace kestrow::XrayKabin
