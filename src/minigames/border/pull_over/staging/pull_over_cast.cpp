#include "minigames/border/pull_over/staging/pull_over_cast.h"

#include "art/clips/clip_book.h"
#include "art/items/items.h"
#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "core/persistence/data_model.h"
#include "engine/physics/collider.h"
#include "minigames/border/pull_over/pull_over_character.h"
#include "minigames/border/pull_over/pull_over_table.h"
#include "minigames/common/hand_search/hand_drag_search.h"
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/variants.h"

namespace kestrow::PullOver {
namespace {

/// The space in which the rig's poses are written: turned to face the body's back, with its origin off to
/// the right shoulder, so that the written head lies on the body's head. A muscle man's poses are written
/// higher, for a taller body.
const Pose kRigSpace{{0.385f, 1.085f, -0.022f}, {0, 180, 0}};
constexpr float kMuscleRigDrop = 0.6f;
/// The cuffs are written at 8.85 times the hand's own scale.
constexpr float kHandTargetScale = 1 / 8.85f;
const Vec3 kLookAhead{0, 0, 1};
/// Of the thing on the body that the hands find: inside his clothes at the chest, out of sight until the
/// gloves find it, with a trigger that reaches out through them.
const Vec3 kHiddenAt{0, 1.15f, 0.03f};
constexpr float kHiddenSize = 0.18f, kHiddenReach = 0.14f;

const ClipBook& Library() { return Clips(); }

void GiveBody(Figure& figure) {
  figure.BodyAnimator().SetGraph(Library().Graph({{"Sitting", "SitDrive"}, {"IdleStand", "Idle"}}));
}

/// Each start and breath gives way to the rest face, which sways as far as "Drunkess" says.
void GiveFace(Figure& figure, PullOverFaceAnimStates rest) {
  const Expression restFace = rest == PullOverFaceAnimStates::Nervous ? Expression::Nervous
                              : rest == PullOverFaceAnimStates::Angry ? Expression::Angry
                                                                      : Expression::Natural;
  const AnimationGraph faces = FaceGraph({{"Idle", Expression::Natural},
                                          {"Nervous", Expression::Nervous},
                                          {"Angry", Expression::Angry},
                                          {"Shock", Expression::Shock},
                                          {"Exale", Expression::Blowing}});
  const auto swaying = [](Expression sober) {
    return ClipBlend{
        "Drunkess",
        {{0, FaceClip(sober)}, {1, FaceClip(Expression::Drunk)}, {2, FaceClip(Expression::Smug)}}};
  };
  figure.FaceAnimator().SetGraph(
      faces.With({{.name = "Idle", .blend = swaying(Expression::Natural)},
                  {.name = "Nervous", .blend = swaying(Expression::Nervous)},
                  {.name = "Angry", .blend = swaying(Expression::Angry)}},
                 {{.from = "Shock",
                   .to = std::string(restFace == Expression::Natural ? "Idle" : ExpressionName(restFace)),
                   .exitTime = 1,
                   .fade = 0.2f},
                  {.from = "Exale", .to = "Idle", .exitTime = 1, .fade = 0.2f}}));
}

/// The head turns to face the way its target faces; the hands reach for theirs when the rules switch them
/// on. Each arm's target and elbow hint are moved into the space of the written poses.
void GiveRig(Figure& figure, PullOverBody& body, bool isMuscleMan) {
  Pose space = kRigSpace;
  if (isMuscleMan) space.position.y -= kMuscleRigDrop;
  Node& rig = RigOf(figure).GetNode();
  Node& headSpace = rig.AddChild("HeadSpace", space);
  Node& head = headSpace.AddChild("Head_target");
  head.SetPosition(figure.BoneNode(Bone::Head).Position()).SetRotation(figure.GetNode().Rotation());
  auto& look = rig.AddChild("HeadLook").Add<AimConstraint>();
  look.bone = figure.BoneNode(Bone::Head);
  look.sources = {{head.AddChild("LookAhead", {.position = kLookAhead})}};
  look.limit = 75;
  body.headRig = look;

  for (const BodySide side : {BodySide::Left, BodySide::Right}) {
    TwoBoneIk& arm = AddArmIk(figure, side);
    arm.weight = 0;
    Node& parent = arm.GetNode();
    const Vec3 hand = arm.target->Position(), hint = arm.hint->Position();
    parent.SetLocalPose(space);
    arm.target->SetPosition(hand).SetLocalScale(kHandTargetScale);
    arm.hint->SetPosition(hint);
    arm.target->name = side == BodySide::Left ? "LeftHand_target" : "RightHand_target";
    body.handRigs[side == BodySide::Left ? 0 : 1] = arm;
  }
  figure.Point(Attachment::Mouth).AddChild("Tongue");
}

/// What the hands find, hidden on the chest: the item itself, and a trigger round it for the search.
void GiveHiddenThing(Figure& figure, PullOverCharacter& character, const DriverData& data) {
  Node& weapon = figure.GetNode().AddChild("weapon", {.position = kHiddenAt});
  weapon.tag = HandSearch::HandDragSearch::TargetTag;
  weapon.Add<SphereCollider>(kHiddenReach).isTrigger = true;
  auto& thing = weapon.Add<HandSearch::SearchObject>();
  thing.item = &items::ItemNamed(data.item);
  Node& model = items::AddItem(weapon, *thing.item, kHiddenSize);
  if (auto* mesh = model.Find<MeshRenderer>()) thing.itemOutline = {*mesh};
  character.SetWeapon();
}

Handle<PullOverCharacter> AddDriver(Node& holder, const DriverData& data) {
  Figure& figure = AddPerson(holder, data.person);
  GiveBody(figure);
  GiveFace(figure, data.face);
  auto& character = figure.GetNode().Add<PullOverCharacter>();
  character.SetTraits(data);
  PullOverBody body{.bodyAnimator = figure.BodyAnimator(), .faceAnimator = figure.FaceAnimator()};
  GiveRig(figure, body, data.isMuscleMan);
  character.Configure(std::move(body));
  GiveHiddenThing(figure, character, data);
  character.SetBaseIKVariables();
  figure.GetNode().SetActive(false);
  return character;
}

}  // namespace

void BuildDrivers(Node& holder, RoleDistributor& roles, const std::vector<PullOverDayDrivers>& days) {
  const int count = std::ssize(days);
  const int first = VariantIndexOf(kPullOverTable, count);
  const int second = VariantIndex(count, DataModel::CurrentLevel);
  for (int day = 0; day < count; ++day) {
    DayDrivers& pool = roles.dayDrivers.emplace_back(DayDrivers{.name = days[day].name});
    for (const DriverData& data : days[day].drivers) {
      Driver& role = pool.drivers.emplace_back(data);
      if (day == first || day == second) role.character = AddDriver(holder, data);
    }
  }
}

}  // namespace kestrow::PullOver
