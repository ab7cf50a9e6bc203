#include "minigames/border/border_check/staging/border_cast.h"

#include <optional>
#include <string>

#include "art/dogs/dog.h"
#include "art/effects/effects.h"
#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "art/props/hand_props.h"
#include "art/props/police_tools.h"
#include "art/sets/piece.h"
#include "art/ui/kit.h"
#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/border_check/dog_rotater.h"
#include "minigames/common/arrest/suspect_stage.h"
#include "minigames/common/level_stage.h"

namespace kestrow::BorderCheck {
namespace {

using namespace palette;

/// The walk round the car, about 15 long. The way inside it that the camera looks at is the same loop in a
/// smaller frame, so that the same distance along either is the same point of the way round.
constexpr Vec2 kWalkRadii{1.77f, 2.93f};
const Vec3 kInnerScale{0.26f, 1, 0.42f};
constexpr float kWalkerPace = 2;
/// The camera follows four times as far out from the look target as the walker.
constexpr float kCameraBehind = 9;

std::vector<Vec3> Ellipse(Vec2 radii) {
  std::vector<Vec3> points;
  for (int i = 0; i < 16; ++i) {
    const float angle = 2 * kPi * i / 16;
    points.push_back({radii.x * std::cos(angle), 0, radii.y * std::sin(angle)});
  }
  return points;
}

/// A thin rod between the officer's hand and the dog's collar, stretched anew after every pose.
class Leash final : public Component {
 public:
  Handle<Node> from, to;

 private:
  void OnLateUpdate() override {
    const Vec3 a = from->Position(), b = to->Position();
    GetNode().SetPosition(a);
    GetNode().LookAt(b);
    GetNode().SetLocalScale({1, 1, std::max(Distance(a, b), 0.01f)});
  }
};

void HandMirror(Model& m) {
  m.Rod({0, 0, 0}, {0, 0, 0.5f}, 0.012f, kSilver);
  m.Cylinder(0.09f, 0.015f, kSky).Turn(70, 0, 0).At(0, 0.02f, 0.55f).Brighten(0.6f).Sides(16);
  m.Torus(0.09f, 0.012f, kSilver).Turn(-20, 0, 0).At(0, 0.02f, 0.55f);
}

void Torch(Model& m) {
  m.Cylinder(0.03f, 0.22f, kCharcoal).Turn(90, 0, 0).At(0, 0, 0.05f).Round(0.01f);
  m.Cylinder(0.045f, 0.06f, kYellow).Turn(90, 0, 0).At(0, 0, 0.18f).Round(0.01f).Slot(sets::kShining);
}

AnimationGraph OfficerGraph() {
  return Clips().Graph({{"Idle", "Idle"}, {.name = "Walk", .clip = "Walk", .groundSpeed = kWalkerPace}},
                       {{.from = "Idle", .to = "Walk", .when = {When::True("is_walking")}},
                        {.from = "Walk", .to = "Idle", .when = {When::False("is_walking")}}});
}

ToolPose Mirrored(const ToolPose& pose) {
  return {{-pose.position.x, pose.position.y, pose.position.z}, {pose.euler.x, -pose.euler.y, -pose.euler.z}};
}

/// The tools' poses as the officer walks, the car on his right: the mirror held low and tipped towards the
/// sills to look under them, and the torch raised in front of him to shine along them; those for the other
/// way round, which this walk never goes, are their mirror images. The cast's women and men share one
/// skeleton, so the women's mirror poses are the men's.
void ForceToolPoses(DogRotaterSettings& walk) {
  walk.forceRigPosses = true;
  walk.direction1 = walk.direction1Woman = {{0, 0, 0.02f}, {-55, 25, 0}};
  walk.direction2 = walk.direction2Woman = Mirrored(walk.direction1);
  // In the figure's own space, where the left hand reaches some 0.47 from its shoulder at (-0.225, 1.01, 0).
  walk.fenerTargetRight = {{0, 0.95f, 0.38f}, {}};
  walk.fenerHintRight = {{-0.4f, 0.8f, -0.1f}, {}};
  walk.fenerTargetLeft = Mirrored(walk.fenerTargetRight);
  walk.fenerHintLeft = Mirrored(walk.fenerHintRight);
}

/// The glow of the found place. The camera looks at it past the walker, who stands between, so a beam of
/// light rises from it high over his head, and a halo shows round him. The halo and the beam are one
/// unlit, see-through material, widening upwards: drawn solid, the beam stood as a yellow pole through the
/// car's roof.
Node& BuildGlowOrb(Node& lane) {
  Node& orb = lane.AddChild("GlowOrb");
  Node& glow = AddModel(orb, "BorderGlow", [](Model& m) {
    m.Ball(0.12f, kYellow);
    m.Ball(0.32f, Lighter(kYellow, 0.5f)).Slot(sets::kShining);
    m.Cylinder(0.1f, 2.6f, Lighter(kYellow, 0.5f)).Taper(0.3f).At(0, 1.3f, 0).Round(0).Slot(sets::kShining);
  });
  auto& renderer = glow.Require<MeshRenderer>();
  renderer.Slot(0).shading = Shading::Unlit;
  renderer.Slot(sets::kShining).shading = Shading::Unlit;
  renderer.Slot(sets::kShining).color.a = 0.35f;
  renderer.castsShadow = false;
  AddEffect(orb, Effect::Twinkle, {}, EffectStart::OnEnable);
  return orb.SetActive(false);
}

}  // namespace

DogRotater& BuildSearchWalk(Node& root, Node& lane, Node& camera, Node& hud, DogRotaterSettings walk) {
  Node& walker = root.AddChild("SearchWalk");
  auto& rotater = walker.Add<DogRotater>();
  walk.walkPath = lane.AddChild("WalkPath").Add<SplinePath>(Ellipse(kWalkRadii), true);
  walk.innerPath =
      lane.AddChild("InnerPath", {.scale = kInnerScale}).Add<SplinePath>(Ellipse(kWalkRadii), true);
  walk.camTra = camera;
  walk.cam = camera.Require<Camera>();
  walk.cube = root.AddChild("LookTarget");
  walk.r2 = kCameraBehind;

  Node& officerSpot = walker.AddChild("Officer");
  Figure& officer = AddPlayerOfficer(officerSpot);
  officer.BodyAnimator().SetGraph(OfficerGraph());
  walk.policeAnimator = officer.BodyAnimator();
  Node& rightHand = officer.Point(Attachment::RightHand);
  walk.elAynasi = AddModel(rightHand, "HandMirror", HandMirror, {.euler = {-30, 0, 0}});
  walk.elFeneri = AddModel(officer.Point(Attachment::LeftHand), "Torch", Torch, {.euler = {-10, 0, 0}});
  walk.elRadari = AddModel(officer.Point(Attachment::LeftHand), "Wand", tools::MetalDetector,
                           {.euler = {-30, 0, 0}, .scale = Vec3(0.5f)});
  walk.elAynasiRig = AddArmIk(officer, BodySide::Right);
  walk.fenerRig = AddArmIk(officer, BodySide::Left);
  walk.elAynasiRig->weight = walk.fenerRig->weight = 0;
  ForceToolPoses(walk);
  walk.kafaRig = AddLookAt(officer, *walk.cube);
  walk.kafaRig->sources.push_back({.node = walk.cube, .weight = 0});

  Dog& dog = AddDog(walker, DataModel::SelectedDog, {.euler = {0, 0, 0}});
  dog.SetPace(kWalkerPace);
  walk.dog = dog.GetNode();
  walk.dogAnimator = dog.GetAnimator();
  dog.GetAnimator().On("Bark", [] { SoundManager::PlayRandomSeries(WhichSound::DogBarking, 0.9f); });
  // Over the officer's head when alone, and well over the dog's with it.
  walk.dogUnlemPoint = dog.BoneNode(DogBone::Head).AddChild("Unlem", {.position = {0, 1.3f, 0}});
  walk.dogRopePoint = dog.BoneNode(DogBone::Neck);
  walk.ropeEndPoint = walker.AddChild("LeashEnd");
  Node& leash = walker.AddChild("Leash");
  AddModel(leash, "Cord", [](Model& m) { m.Rod({0, 0, 0}, {0, 0, 1}, 0.012f, kRed); });
  auto& cord = leash.Add<Leash>();
  cord.from = rightHand;
  cord.to = walk.ropeEndPoint;
  walk.ropeum = leash;

  walk.glowOrb = BuildGlowOrb(lane);
  Node& unlem = AddRect(hud, "Unlem", {.size = {120, 160}});
  kit::AddText(unlem, "Mark", {.size = {120, 160}}, "!", kit::Outlined(150));
  walk.unlem = unlem.Require<RectTransform>();
  unlem.SetActive(false);
  rotater.Configure(std::move(walk));
  walker.SetActive(false);
  return rotater;
}

/// The driver's face follows what he does. The verdict plays his states by name, which leaves the face as it
/// was: a smile through a knife fight.
class DriverFace final : public Component {
 public:
  Handle<Figure> figure;

 private:
  void OnUpdate() override {
    const std::string_view state = figure->BodyAnimator().CurrentState();
    if (state == shownFor_) return;
    shownFor_ = std::string(state);
    if (const std::optional<Expression> face = FaceFor(state)) figure->GetFace().Show(*face);
  }

  static std::optional<Expression> FaceFor(std::string_view state) {
    if (state == "bicak" || state == "bicak_swing") return Expression::Angry;
    if (state == "yalvar" || state == "sadwalk") return Expression::Sad;
    if (state == "happy") return Expression::Laugh;
    if (state == "idle") return Expression::Nervous;
    return std::nullopt;
  }

  std::string shownFor_;
};

std::vector<Driver> BuildDrivers(Node& root, const std::vector<std::string>& people,
                                 ResisterHitManager& resister) {
  std::vector<StateClip> states{{"idle", "NervousIdle"},
                                {"happy", "Cheer"},
                                {.name = "sadwalk", .clip = "CuffedWalk", .groundSpeed = 0.45f}};
  std::ranges::copy(ResistingStates(), std::back_inserter(states));
  const AnimationGraph graph = ResistingClips().Graph(states, ResistingTransitions());
  auto& adder = root.AddChild("Drivers").Add<MenAdder>();
  adder.Configure({.hitManager = resister, .KelepceRef = HandcuffsBehindTheBack()});
  std::vector<Driver> drivers;
  for (const std::string& person : people) {
    const Suspect driver = AddSuspect(adder, person, graph);
    Figure& figure = driver.figure;
    Rig& rig = RigOf(figure);
    rig.weight = 0;
    figure.GetNode().Add<DriverFace>().figure = figure;
    figure.GetNode().SetActive(false);
    drivers.push_back({figure, driver.knife, driver.cuffs, rig});
  }
  return drivers;
}

}  // namespace kestrow::BorderCheck
