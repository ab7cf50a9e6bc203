/*
 * Puts the people on the stand: the marshal who guides the plane, and the crew at work around it.
 * The marshal is dressed, handed his wands and given his animation graph, then entered in the
 * returned component's table of animators, where the scene looks him up. A bystander gets one
 * default clip and a tagged trigger of their own.
 */
#include "minigames/border/plane_park/staging/parking_cast.h"

#include "art/clips/acting.h"
#include "art/people/cast.h"
#include "engine/physics/collider.h"
#include "minigames/border/plane_park/parking_tags.h"
#include "minigames/border/plane_park/staging/parking_props.h"
#include "minigames/common/chosen.h"
#include "minigames/common/level_stage.h"

namespace kestrow::PlanePark {
namespace {

/// The marshal's states: the wands crossed while the plane waits, the way pointed while it rolls, and the
/// three ends.
AnimationGraph MarshalGraph(float steering) {
  const ClipBook& book = Clips("plane_park");
  const AnimationGraph named = book.Graph({{"Stop", "MarshalStop"},
                                           {"Win", "Win"},
                                           {.name = "Loss", .clip = "Startle", .then = "Scared"},
                                           {"Sad", "Facepalm"}});
  // "Blend" is in the slider's own units, since the outer clips sit at its two ends: with a range
  // of 30, a value of 15 lies midway between ahead and right.
  const AnimationState guide{.name = "Guide",
                             .blend = {"Blend",
                                       {{-steering, book.Get("MarshalLeft")},
                                        {0, book.Get("MarshalAhead")},
                                        {steering, book.Get("MarshalRight")}}}};
  return named.With({guide}, {{.from = "Stop", .to = "Guide", .when = {When::True("Held")}, .fade = 0.2f},
                              {.from = "Guide", .to = "Stop", .when = {When::False("Held")}, .fade = 0.3f}});
}

void HoldWands(Figure& marshal) {
  // The wand's model reaches along +y from its grip, so the half turn about x points it along the
  // hand's -y.
  for (const Attachment hand : {Attachment::LeftHand, Attachment::RightHand})
    AddModel(marshal.Point(hand), "MarshalWand", Wand, {.euler = {180, 0, 0}});
}

}  // namespace

ParkControllerMan& AddMarshal(Node& parent, const Pose& pose, float steering) {
  Node& node = parent.AddChild("Marshal");
  auto& man = node.Add<ParkControllerMan>();
  Figure& officer = AddPlayerOfficer(node, pose);
  officer.Wear(officer.GetOutfit().Wearing("safetyVest yellow snow"));
  HoldWands(officer);
  Animator& animator = officer.BodyAnimator();
  animator.SetGraph(MarshalGraph(steering));
  // The scene takes the marshal's node from this table's first entry, so it must be filled before
  // the scene wires up the acting.
  man.anims[ChosenOfficer(kOfficerCount)] = animator;
  return man;
}

void AddBystander(Node& parent, const Bystander& bystander) {
  Figure& figure = AddPerson(parent, bystander.person,
                             {.position = bystander.spot.position, .euler = {0, bystander.spot.yaw, 0}});
  SetDefaultClip(figure, bystander.clip);
  Node& body = figure.GetNode().AddChild("Touch");
  body.tag = kPersonTag;
  auto& capsule = body.Add<CapsuleCollider>(0.4f, 1.7f);
  // Half of 1.7, so that the capsule stands on the floor.
  capsule.center = {0, 0.85f, 0};
  capsule.isTrigger = true;
}

}  // namespace kestrow::PlanePark
