/*
 * Builds the people of the patrol from their records: first the crew that carries out arrests,
 * then one suspect for each record. For a suspect, AddSuspect starts a Settings object, and Dress,
 * MakeRunner and AddCompanion fill in their parts before Configure takes the whole. The suspects
 * borrow the dialog, the id card, the video badge and the officer from the game's current variant,
 * so these must exist before BuildCast is called.
 */
#include "minigames/border/street_patrol/staging/patrol_cast.h"

#include <map>

#include "art/clips/acting.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/props/markers.h"
#include "art/props/police_tools.h"
#include "core/persistence/data_model.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/spline/spline_path.h"
#include "minigames/border/street_patrol/chase/char_cather_controller.h"
#include "minigames/border/street_patrol/police_movement_road_controller.h"
#include "minigames/border/street_patrol/staging/belongings.h"
#include "minigames/border/street_patrol/staging/measures.h"
#include "minigames/border/street_patrol/staging/patrol_graphs.h"
#include "minigames/border/street_patrol/staging/patrol_parts.h"
#include "minigames/border/street_patrol/staging/patrol_props.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/border/street_patrol/suspects/contraband_item_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller.h"
#include "minigames/border/street_patrol/suspects/take_down_crew.h"
#include "minigames/common/take_down_stage.h"

namespace kestrow::CopPatrol {
namespace {

constexpr int kPartnerOfficer = 3, kPorterOfficer = 7;
// Shared by the video icon and the question mark, so that both float at the same height.
constexpr float kOverhead = 3.9f;
/// Beyond the spot where the officer leaps, so that he comes down on the runner's back.
constexpr float kRunnersEnd = kLeap + 2.4f;

// Tied to a bone, so that a hidden thing moves with the limb or the hips while the figure is
// animated.
struct HidingPlace {
  Bone bone;
  Pose pose;  ///< From the bone's joint.
};

// Accepts just the four names in the table; with any other, `at` throws std::out_of_range. The
// table is static, so the returned reference stays valid.
const HidingPlace& PlaceNamed(const std::string& name) {
  static const std::map<std::string, HidingPlace> kPlaces{
      {"leftPocket", {Bone::Hips, {{-0.22f, 0, 0.17f}, {0, -20, 18}}}},
      {"rightPocket", {Bone::Hips, {{0.22f, 0, 0.17f}, {0, 20, -18}}}},
      {"leftSock", {Bone::LeftLeg, {{-0.09f, -0.02f, 0.1f}, {0, -15, 14}}}},
      {"rightSock", {Bone::RightLeg, {{0.09f, -0.02f, 0.1f}, {0, 15, -14}}}}};
  return kPlaces.at(name);
}

ContrabandItemController& AddContraband(Figure& figure, const ContrabandRecord& record) {
  const HidingPlace& place = PlaceNamed(record.place);
  Node& node = figure.BoneNode(place.bone).AddChild("Contraband", place.pose);
  auto& item = node.Add<ContrabandItemController>();
  item.Configure({.model = AddBelonging(node, record.model).Require<MeshRenderer>(),
                  // About the size of the thing, so that the lens must touch it.
                  .mCollider = node.Add<SphereCollider>(0.12f),
                  .itemLocalId = record.itemLocalId,
                  .toCamPosRot = {{0, -0.27f, 1.65f}, {0, 160, 0}}});
  return item;
}

// Needs npc.figure, which Dress sets, because the catcher is given that figure's animator.
void MakeRunner(Node& node, Node& patrol, NpcController::Settings& npc) {
  const float z = node.LocalPosition().z;
  // The runner cuts into the middle of the lane within 6 units and then keeps straight on. kLeap
  // is 26 + 6 * 16 - 2 = 120, so someone who starts at z = 40 passes (0, 0, 46) and (0, 0, 52) and
  // ends at z = 162.4. The path hangs on the patrol, as the node itself travels along it.
  const std::vector<Vec3> path{node.LocalPosition(), {0, 0, z + 6}, {0, 0, z + 12}, {0, 0, z + kRunnersEnd}};
  npc.runRoadController = node.Add<PoliceMovementRoadController>(PoliceMovementRoadController::Settings{
      .runPath = patrol.AddChild("RunnersRoad").Add<SplinePath>(path)});
  npc.charCatherController = node.Add<CharCatherController>(
      CharCatherController::Settings{.charAnimator = npc.figure->BodyAnimator()});
  npc.distanceMin = 9;
  npc.distanceMax = 4;
  npc.speedMin = 6;
  npc.speedMax = 12;
}

/// The victim of someone who is caught in the act stands face to face with them, nearer to the shops.
void AddCompanion(Node& node, Node& patrol, const SuspectRecord& record, NpcController::Settings& npc) {
  // copysign takes the side from x, so the companion stands further from the middle on either
  // pavement. A suspect at (-5, 0, 30) gets a companion at (-6.5, 0, 31.5).
  const Vec3 at = record.position + Vec3(std::copysign(1.5f, record.position.x), 0, 1.5f);
  Figure& companion = AddPerson(patrol, record.companion, TownPose(at));
  companion.GetNode().LookAt(record.position - kForward);
  SetDefaultClip(companion, "HandsUp");
  npc.partnerNpc = companion.GetNode();
  // Replaces the yaw that AddSuspect gave the node. Both aim a little short of each other along z,
  // which leaves them partly turned to the side the officer comes from.
  node.LookAt(at - kForward * 1.6f);
  npc.isDontTurnToFaceCop = true;
}

void Dress(Node& node, const SuspectRecord& record, NpcController::Settings& npc) {
  // The town's scale sits on the figure and not on the suspect's node. Offsets on the node are
  // therefore plain units, while the handcuffs' 0.86 on the figure comes to about 1.43.
  Figure& figure = AddPerson(node, record.person, TownPose({}));
  // Spoken to face to face, and otherwise seen down the street.
  figure.ShowMidwayWhenFurther();
  SetDefaultClip(figure, record.idle);
  figure.BodyAnimator().SetGraph(SuspectGraph(record.idle));
  npc.figure = figure;
  // Taken from the outfit the figure really wears, so that photo and suspect match.
  npc.profilePhoto = PortraitOf(figure.GetOutfit(),
                                {.expression = Expression::Shock, .aspect = 0.86f, .yaw = 0, .kept = false});
  npc.handCuffs = AddModel(figure.GetNode(), "Handcuffs", tools::Handcuffs, {.position = {0, 0.86f, 0.3f}});
  for (const ContrabandRecord& item : record.contraband)
    npc.myContraBands.push_back(AddContraband(figure, item));
}

/// `lastShare` is the share of the road past which walking on ends the level, for the last of the road.
NpcController& AddSuspect(Node& patrol, StreetCop_GameManager& game, TakeDownCrew& crew,
                          const SuspectRecord& record, float lastShare) {
  // Both yaws face the lane and partly back down it, towards the approaching officer. A suspect at
  // x = 0 counts as standing on the right.
  Node& node = patrol.AddChild("Suspect", {record.position, {0, record.position.x < 0 ? 125 : -125, 0}});
  auto& npc = node.Add<NpcController>();
  // These suspects share the variant's one video icon; the others each get a question mark of
  // their own.
  const bool hasBadge = record.isVIDEO || record.isRemaining;
  NpcController::Settings settings{
      .check = {.isVIDEO = record.isVIDEO,
                .isRemaining = record.isRemaining,
                .isrunner = record.isrunner,
                .wantedID = record.wantedID,
                .myLastPosition = lastShare},
      .myID = record.card,
      .myDialog = record.dialog,
      .idCard = game.CurrentVariant().streetCop_UIManager->settings.idCartController,
      .dialog = game.CurrentVariant().streetCop_UIManager->settings.dialogController,
      .videoBadge = game.CurrentVariant().vidIcon->GetNode(),
      .videoIconUpAmount = kOverhead,
      .officer = game.CurrentVariant().charControllerRef->GetNode(),
      .crew = crew,
      .myCollider = node.Add<CapsuleCollider>(1.05f, 4.2f),
      // It swells where the finder meets the near side of a suspect.
      .closeObj = hasBadge ? game.CurrentVariant().vidIcon->GetNode()
                           : AddQuestionMark(node, kUp * kOverhead, kFinderReach + 0.7f),
  };
  // The collider is measured from its centre: 4.2 high around 1.8, it reaches from 0.3 below the
  // ground up to 3.9, the height of the icons.
  settings.myCollider->center = kUp * 1.8f;
  // Dress comes first because MakeRunner reads the figure. Configure comes last because it takes
  // the settings away, and nothing added to them later would arrive.
  Dress(node, record, settings);
  if (record.isrunner) MakeRunner(node, patrol, settings);
  if (!record.companion.empty()) AddCompanion(node, patrol, record, settings);
  npc.Configure(std::move(settings));
  return npc;
}

TakeDownCrew& BuildCrew(Node& patrol) {
  auto& crew = patrol.AddChild("Crew").Add<TakeDownCrew>();
  Animator& partner = AddOfficer(crew.GetNode(), kPartnerOfficer, 0, TownPose({})).BodyAnimator();
  partner.SetGraph(CrewGraph());
  // Out of sight until a take-down calls for him.
  partner.GetNode().SetActive(false);
  ArrestAnimationController& takeDowns =
      AddTakeDowns(crew.GetNode(), {.rotation = take_down_rotations::kStreetPatrol,
                                    .counter = DataModel::streetCopAnimationCounter,
                                    .options = {.suspectFade = 0.1f, .partnerStays = 5.25f},
                                    .partner = partner,
                                    .stances = TakeDownStances()});

  // Porter and cart hang beneath one inactive node, so a single switch brings both on.
  Node& cart = crew.GetNode().AddChild("Porter").SetActive(false);
  Animator& porter = AddOfficer(cart, kPorterOfficer, 2, TownPose({})).BodyAnimator();
  porter.SetGraph(CrewGraph());
  // Makes pushing the state he starts in, so he needs no trigger when the cart appears.
  porter.SetDefaultState("PushRun");
  AddModel(cart, "PatrolCart", Cart, TownPose({}));
  crew.Configure({.takeDowns = takeDowns, .fightherCop = partner, .cartMoverPolice = cart});
  return crew;
}

}  // namespace

// Needs at least one record, since the last one is read without a check. The crew is built first
// because each suspect is handed a reference to it.
PatrolCast BuildCast(Node& patrol, StreetCop_GameManager& game, const std::vector<SuspectRecord>& suspects) {
  TakeDownCrew& crew = BuildCrew(patrol);
  PatrolCast cast{.crew = crew};
  const float last = suspects.back().position.z;
  for (const SuspectRecord& record : suspects) {
    // The last record is recognised by its address, so the loop must go by reference; a copy would
    // never match. The others get 1, the whole road.
    const float lastShare = &record == &suspects.back() ? LastShare(last) : 1;
    cast.suspects.emplace_back(AddSuspect(patrol, game, crew, record, lastShare));
  }
  return cast;
}

}  // namespace kestrow::CopPatrol
