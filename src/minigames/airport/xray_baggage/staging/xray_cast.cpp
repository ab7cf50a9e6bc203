/*
 * Builds the passengers, bags and officer that the belt works with, and wires each passenger's
 * figure to a BaggageCharacterController. Passengers and officer take their clips from one book,
 * so that both sides of a take-down fit together. Passengers go into their pool as functions that
 * build one into a given node, while bags are built on the spot.
 */
#include "minigames/airport/xray_baggage/staging/xray_cast.h"

#include "art/clips/acting.h"
#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "minigames/airport/xray_baggage/take_downs.h"
#include "minigames/common/level_stage.h"

namespace kestrow::XrayBaggage {
namespace {

/// Small enough to clear the floor when it hangs from a hand.
constexpr float kBagScale = 0.8f;

const ClipBook& Book() { return Clips("take_downs"); }

// Makes the states that BandController names in its cross-fades, so the two lists must agree. Each
// take-down adds a state under its own name that plays the partner's clip, the passenger's side;
// its script must therefore have a partner, which is read here without a check. The walk is given
// the pace as its ground speed, to match its steps to the distance covered.
AnimationGraph PassengerGraph(float pace) {
  std::vector<StateClip> states{{"Idle", "Idle"},
                                {.name = "Walk", .clip = "Walk", .groundSpeed = pace},
                                {"Happy Idle", "HappyIdle"},
                                {"Sad Idle", "SadIdle"}};
  for (const TakeDown& takeDown : kTakeDowns)
    states.push_back({std::string(takeDown.state), Book().ScriptOf(takeDown.state).partner->clip});
  return Book().Graph(states);
}

void BuildPassenger(Node& parent, const std::string& person, Node& player, const AnimationGraph& graph) {
  Figure& figure = AddPerson(parent, person);
  figure.BodyAnimator().SetGraph(graph);
  SetDefaultClip(figure, "Idle");
  TwoBoneIk& arm = AddArmIk(figure, BodySide::Right);
  // The hand takes the target's rotation as well as its place, so the angles of a pose count too.
  arm.targetRotationWeight = 1;

  auto& passenger = figure.GetNode().Add<BaggageCharacterController>();
  // The arm has a rig of its own, so that letting go of the bag does not end the look.
  Rig& rig = arm.GetNode().Add<Rig>();
  AimConstraint& lookAt = AddLookAt(figure, player);
  lookAt.limit = 45;
  passenger.Configure({.body = figure.BodyAnimator(),
                       .head = figure.FaceAnimator(),
                       .rig = rig,
                       .lookAt = lookAt,
                       .rightHandTarget = arm.target,
                       .rightHand = figure.Point(Attachment::RightHand)});
}

}  // namespace

XrayBaggageCharacterManager& BuildPassengers(Node& root, const std::vector<std::string>& people, Node& player,
                                             float pace) {
  auto& pool = root.AddChild("Passengers").Add<XrayBaggageCharacterManager>();
  const AnimationGraph graph = PassengerGraph(pace);
  for (const std::string& person : people) {
    // The pool keeps this function, so it holds its own copies of the name and graph, and a handle
    // to the player, instead of references into this call.
    pool.characters.emplace_back([person, graph, player = Handle<Node>(player)](Node& node) {
      BuildPassenger(node, person, *player, graph);
    });
  }
  return pool;
}

XrayBaggageManager& BuildBags(Node& root, const std::vector<sets::LuggageOptions>& bags) {
  auto& pool = root.AddChild("Bags").Add<XrayBaggageManager>();
  for (const sets::LuggageOptions& bag : bags)
    pool.baggages.push_back(sets::AddLuggage(pool.GetNode(), {.scale = Vec3(kBagScale)}, bag));
  return pool;
}

Figure& BuildOfficer(Node& root) {
  Figure& officer = AddPlayerOfficer(root);
  // Takes the book's own graph, where passengers get one made from a list of states.
  officer.BodyAnimator().SetGraph(Book().Graph());
  // Stays hidden until a decision brings the officer on; the belt hides them again at the start
  // and end of a step.
  officer.GetNode().SetActive(false);
  return officer;
}

}  // namespace kestrow::XrayBaggage
