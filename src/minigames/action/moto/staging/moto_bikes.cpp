#include "minigames/action/moto/staging/moto_bikes.h"

#include "art/clips/acting.h"
#include "art/effects/camera_shake.h"
#include "art/effects/effects.h"
#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "art/ui/kit.h"
#include "art/vehicles/beacons.h"
#include "art/vehicles/motorbike.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "minigames/action/moto/staging/moto_looks.h"
#include "minigames/common/chosen.h"
#include "minigames/common/level_stage.h"

namespace kestrow::MotoLevel {
namespace {

constexpr int kTextSuspect = 5;
constexpr float kTagScale = 0.011f;

/// The hips sit on the seat: a sitting clip lowers them this far from where the figure stands.
const Vec3 kRiderOnSeat{0, -kSeatHeight - 0.2f, 0.1f};
const Vec3 kKneeHint{0.34f, 0.75f, 0.45f}, kElbowHint{0.5f, 1.1f, -0.3f};
const Vec3 kCatchZone{2.4f, 2, 8};  ///< From 2 units ahead of the police bike.

// The kick, in the frame's space: the right foot swings out towards the suspect, beside it on the right.
const Vec3 kKickFoot{1.05f, 0.72f, 0.25f}, kKickFootEuler{0, 0, 80}, kKickKnee{0.9f, 0.95f, 0.7f};

/// Where a rider's hands and feet go, and which way the elbows and knees point: the same for each rider of
/// a bike. The right foot's target is the kick's.
struct BikeRig {
  Node &leftGrip, &rightGrip, &leftPeg;
  Node& rightFoot;
  Node &leftElbow, &rightElbow, &leftKnee, &rightKnee;
};

BikeRig RigBike(const Motorbike& bike) {
  Node& frame = bike.frame;
  const Vec3 left(-1, 1, 1);
  return {.leftGrip = bike.leftGrip,
          .rightGrip = bike.rightGrip,
          .leftPeg = bike.leftPeg,
          .rightFoot = frame.AddChild("RightFoot", {.position = bike.rightPeg.LocalPosition()}),
          .leftElbow = frame.AddChild("LeftElbow", {.position = kElbowHint * left}),
          .rightElbow = frame.AddChild("RightElbow", {.position = kElbowHint}),
          .leftKnee = frame.AddChild("LeftKnee", {.position = kKneeHint * left}),
          .rightKnee = frame.AddChild("RightKnee", {.position = kKneeHint})};
}

/// Sitting, his limbs not yet solid.
Rider RiderOf(Figure& figure) {
  Rider rider{.ragdoll = figure.GetNode().Require<RagdollController>(), .animator = figure.BodyAnimator()};
  for (Collider* limb : figure.GetNode().FindAll<Collider>(Among::All)) rider.limbs.emplace_back(*limb);
  rider.SetLimbsSolid(false);
  return rider;
}

/// Seated, with a ragdoll for a fall, hands on the grips and feet on the pegs.
void SeatRider(Figure& figure, const BikeRig& rig) {
  AddRagdoll(figure);
  figure.GetNode().Add<RagdollController>();
  SetDefaultClip(figure, "SitDrive");
  const auto limb = [](TwoBoneIk& ik, Node& target, Node& hint) -> Handle<TwoBoneIk> {
    ik.target = target;
    ik.hint = hint;
    return ik;
  };
  const RigGroup group{.rig = {RigOf(figure)},
                       .ik = {limb(AddArmIk(figure, BodySide::Left), rig.leftGrip, rig.leftElbow),
                              limb(AddArmIk(figure, BodySide::Right), rig.rightGrip, rig.rightElbow),
                              limb(AddLegIk(figure, BodySide::Left), rig.leftPeg, rig.leftKnee),
                              limb(AddLegIk(figure, BodySide::Right), rig.rightFoot, rig.rightKnee)}};
  group.SetRigDatas(true);
}

/// The hull that meets the traffic, and the wreck's shape, which it returns.
Collider& AddHull(Node& node, const char* tag, int layer) {
  node.tag = tag;
  node.layer = layer;
  node.Add<BoxCollider>(Vec3(0.6f, 1.3f, 2.1f)).center = kUp * 0.65f;
  // Wheels, frame and bars, which a fallen bike lies on.
  BoxCollider& wreck = node.AddChild("Wreck").Add<BoxCollider>(Vec3(0.6f, 0.9f, 1.9f));
  wreck.center = kUp * 0.45f;
  wreck.SetEnabled(false);
  return wreck;
}

RigidBody& AddMotor(Node& node) {
  RigidBody& motor = node.Add<RigidBody>();
  motor.mass = 180;
  motor.useGravity = false;
  motor.SetFrozen(true);
  return motor;
}

/// Keeps the tag over a bike in an outer lane within a tall picture: the word leans in towards the middle of
/// the road by a share of the bike's way out, while its arrow stays over the bike.
class TagLean final : public Component {
 public:
  explicit TagLean(Node& word) : word_(word) {}

 private:
  void OnLateUpdate() override {
    const Vec3 at = word_->LocalPosition();
    word_->SetLocalPosition({-kShare * GetNode().Position().x / kTagScale, at.y, at.z});
  }

  static constexpr float kShare = 0.3f;
  Handle<Node> word_;
};

Node& BuildSuspectTag(Node& bike) {
  Node& tag =
      AddWorldCanvas(bike, "SuspectTag", {360, 150}, {.position = {0, 2.6f, 0}, .scale = Vec3(kTagScale)});
  Label& word =
      kit::AddText(tag, "Suspect", {anchor::kTop, {0, -10}, {360, 70}}, kTextSuspect, kit::Outlined(58));
  kit::AddIcon(tag, "Arrow", {anchor::kBottom, {0, 30}, {70, 70}}, EmojiSprite("🔻"));
  tag.Add<TagLean>(word.GetNode());
  return tag;
}

}  // namespace

MotoPathFollower& BuildSuspectBike(MotoLevelManager& level, const MotoRecords& records, BikeParts& parts) {
  Node& root = level.GetNode().AddChild("SuspectBike");
  Node& lean = root.AddChild("Lean");
  const Motorbike bike = AddMotorbike(lean, {.paint = palette::kPurple, .finish = Finish::Plain});
  Collider& wreck = AddHull(root, tags::kEnemyCar, kSuspectLayer);
  AddMotor(root);
  SpinWheels(root, bike);

  Node& seat = bike.seat.AddChild("Rider", {.position = kRiderOnSeat});
  Figure& figure = AddFigure(seat, OutfitNamed("bandit").Wearing("helmet charcoal red"));
  figure.GetFace().Show(Expression::Nervous);
  SeatRider(figure, RigBike(bike));
  // He always rides: his one seat is his figure, which a kick throws off.
  auto& riders = root.Add<RiderSeats>();
  riders.Configure({figure.GetNode()}, [&figure](Node&, int) { return RiderOf(figure); });
  riders.RiderIn(0);

  auto& follower = root.Add<MotoPathFollower>();
  follower.Configure({.gameManager = level,
                      .path = level.GetNode().AddChild("SuspectPath").Add<SplinePath>(records.suspectPath),
                      .charModel = figure.GetNode(),
                      .reelParent = seat,
                      .playerHips = figure.BoneNode(Bone::Hips),
                      .lean = lean,
                      .frame = bike.frame,
                      .handlebar = bike.handlebar,
                      .speed = records.suspectSpeed});
  auto& crash = root.Add<MotoCrash>();
  crash.Configure({.motorForce = kSuspectBikeThrow,
                   .manager = level,
                   .riders = riders,
                   .motor = root.Require<RigidBody>(),
                   .crashCollider = root.Require<BoxCollider>(),
                   .wreckCollider = wreck,
                   .shove = kSuspectBikeShove});
  root.Add<MotoFinish>().manager = level;
  parts.suspect = &follower;
  parts.suspectCrash = &crash;
  parts.suspectTag = &BuildSuspectTag(root);
  return follower;
}

PlayerMotoController& BuildPoliceBike(MotoLevelManager& level, const MotoRecords& records, BikeParts& parts) {
  Node& root = level.GetNode().AddChild("PoliceBike");
  Node& carrier = root.AddChild("Carrier");
  Node& lean = carrier.AddChild("Lean");  // First, for the finale, which straightens it.
  const Motorbike bike = AddMotorbike(lean, {.police = true, .finish = Finish::Plain});
  bike.beacons->SetEnabled(true);
  Collider& wreck = AddHull(carrier, tags::kPlayer, 0);
  AddMotor(root);
  SpinWheels(root, bike);

  // The finale rolls `KickLean` from upright to +20 degrees and back, which leans the rider left, away from
  // the suspect on his right, as his right leg kicks out at him. It sets the node's whole rotation, so the
  // node is upright at rest: turned round, the rider faced backwards for the kick.
  Node& kickLean = bike.seat.AddChild("KickLean");
  Node& riders = kickLean.AddChild("Riders");
  const BikeRig bikeRig = RigBike(bike);
  parts.kickLean = &kickLean;
  parts.kickFoot = &bikeRig.rightFoot;
  parts.kickKnee = &bikeRig.rightKnee;
  std::vector<Handle<Node>> seats;
  for (int officer = 0; officer < kOfficerCount; ++officer) seats.emplace_back(riders.AddChild("Officer"));
  auto& seated = riders.Add<RiderSeats>();
  seated.Configure(std::move(seats), [bikeRig](Node& seat, int officer) {
    Figure& figure =
        officer == ChosenOfficer(kOfficerCount) ? AddPlayerOfficer(seat) : AddOfficer(seat, officer);
    figure.GetNode().SetLocalPosition(kRiderOnSeat);
    // The chase keeps him some 9 m ahead of the camera, a fifth of the screen's height; the suspect is
    // seen nearer as he is caught, with a strap across his jacket that a coarser body shows through.
    figure.Wear(figure.GetOutfit().SeenMidway());
    SeatRider(figure, bikeRig);
    return RiderOf(figure);
  });
  seated.RiderIn(ChosenOfficer(kOfficerCount));

  Node& zone = carrier.AddChild("CatchZone", {.position = {0, 0.8f, 2 + kCatchZone.z / 2}});
  zone.layer = kCatchLayer;
  zone.Add<BoxCollider>(kCatchZone).isTrigger = true;
  chase_layers::KeepTheZoneForTheChased();
  parts.chaser = &zone.Add<MotoChaser>();

  // Beside the bike rather than on it, so that the view stays upright when the bike goes over.
  Node& follow = level.GetNode().AddChild("CameraRig").AddChild("CameraFollow");
  parts.cameraFollow = &follow;
  Camera& camera = AddLevelCamera(
      follow,
      {.pose = {.euler = {19, 0, 0}}, .fieldOfView = 52, .shadowReach = 30, .haze = 90, .drawDepth = 72});

  auto& controller = root.Add<PlayerMotoController>();
  controller.Configure({.copsPos = bike.seat.LocalPosition(),
                        .minSpeed = records.minSpeed,
                        .maxSpeed = records.maxSpeed,
                        .gameManager = level,
                        .objectToDrag = carrier,
                        .rotationObject = lean,
                        .body = bike.frame,
                        .gidon = bike.handlebar,
                        .enemy = parts.suspect->GetNode(),
                        .cops = bike.seat,
                        .riders = seated,
                        .reelParent = riders});
  auto& crash = root.Add<MotoCrash>();
  crash.Configure({.motorForce = kPoliceBikeThrow,
                   .isPolice = true,
                   .manager = level,
                   .riders = seated,
                   .motor = root.Require<RigidBody>(),
                   .crashCollider = carrier.Require<BoxCollider>(),
                   .wreckCollider = wreck,
                   .shove = kPoliceBikeShove});
  crash.crashed.Add(carrier, [&carrier, &camera] {
    PlayEffect(carrier, Effect::HitStars, carrier.Position() + kUp * 1.2f, 1.5f);
    ShakeCamera(camera, 2);
  });
  parts.police = &controller;
  parts.camera = &camera;
  FollowRide(*follow.Parent(), carrier, crash);
  return controller;
}

void BuildFinale(MotoLevelManager& level, const BikeParts& parts, ParticleEmitter& speedLines) {
  Node& police = parts.police->GetNode();
  Node& foot = *parts.kickFoot;
  ParticleEmitter& boom = AddEffect(foot, Effect::HitStars, {.scale = Vec3(1.6f)});
  // The police bike ends in the leftmost lane at the furthest.
  KeepOffTheKerb(parts.suspect->GetNode(), *parts.suspectCrash, -3);
  auto& finale = police.Add<MotoWinController>();
  // The carrier is the bike that shows: the root stays where the ride left it, with the camera's rig.
  finale.Configure({.player = parts.police->settings.objectToDrag,
                    .target = parts.suspect->GetNode(),
                    .followOfset = {-1.5f, 0, 0},
                    .camFollowTarget = *parts.cameraFollow,
                    // Behind the gap between the two riders, far enough back that both and the kick between
                    // them fit a tall picture's width.
                    .camZoomTargetPos = {0.75f, 3, -7},
                    .camFollowTargetPos = {0.6f, 5, -10.5f},
                    .rotationPlayer = *parts.kickLean,
                    .rLegTarget = foot,
                    .rLegHint = *parts.kickKnee,
                    .rLegTargetPos = kKickFoot,
                    .rLegTargetRot = kKickFootEuler,
                    .rLegHintTargetPos = kKickKnee,
                    .kickMotor = *parts.suspectCrash,
                    .manager = level,
                    .speedLines = speedLines,
                    .boomEffect = boom});
}

}  // namespace kestrow::MotoLevel
