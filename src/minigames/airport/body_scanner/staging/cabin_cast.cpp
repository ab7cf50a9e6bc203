/*
 * Stages the people of the body scanner and the trigger boxes for what they carry. Every passenger
 * in the pool is built up front under the queue and hidden, all from one animation graph. The item
 * boxes are not made per passenger: one small set hangs under the same queue.
 */
#include "minigames/airport/body_scanner/staging/cabin_cast.h"

#include "art/clips/acting.h"
#include "engine/physics/collider.h"
#include "minigames/airport/body_scanner/xray_kabin_hand_search.h"
#include "minigames/common/arrest/suspect_stage.h"

namespace kestrow::XrayKabin {
namespace {

/// Deep enough to reach from the front of the body to its back, where some things hide.
const Vec3 kItemPlace{0.16f, 0.2f, 1.0f};

AnimationGraph PassengerGraph() {
  std::vector<StateClip> states{
      {"idle", "Idle"},
      {.name = "walk", .clip = "Walk", .groundSpeed = 1, .speedParameter = "pace"},
      {.name = "elkaldir", .clip = "RaiseHands", .then = "HandsUp"},
      {"scare", "Scared"},
      {.name = "kelepce", .clip = "CuffedWalk", .groundSpeed = 1, .speedParameter = "pace"}};
  // The fight's states join the passenger's own in one graph, so the same figure can walk, raise
  // his hands and struggle.
  std::ranges::copy(ResistingStates(), std::back_inserter(states));
  return ResistingClips().Graph(states, ResistingTransitions());
}

/// Each passenger stands in a holder that the queue moves, with his handcuffs beside him, hidden.
Passenger AddPassenger(MenAdder& adder, const PoolPassenger& record, const AnimationGraph& graph) {
  const Suspect suspect = AddSuspect(adder, record.person, graph);
  // Only a passenger whose record names a wanted person gets this component.
  if (record.wanted) suspect.holder.Add<XrayKabinWanted>().wantedPerson = *record.wanted;
  suspect.holder.SetActive(false);
  return {suspect.figure, suspect.cuffs, suspect.knife};
}

}  // namespace

std::vector<Passenger> BuildPool(Node& queue, const std::vector<PoolPassenger>& pool,
                                 ResisterHitManager& resister) {
  const AnimationGraph graph = PassengerGraph();
  auto& adder = queue.Add<MenAdder>();
  // The adder is configured before the loop, since every passenger is added through it.
  adder.Configure({.hitManager = resister, .KelepceRef = HandcuffsBehindTheBack()});
  std::vector<Passenger> passengers;
  // Passengers keep the pool's order, so an index into the result also fits the records.
  for (const PoolPassenger& record : pool) passengers.push_back(AddPassenger(adder, record, graph));
  return passengers;
}

std::vector<Handle<XrayKabinCollider>> BuildItemColliders(Node& queue) {
  std::vector<Handle<XrayKabinCollider>> places;
  for (int i = 0; i < kMostItems; ++i) {
    Node& place = queue.AddChild("ItemPlace");
    place.tag = HandSearch::XrayKabinHandSearch::TargetTag;
    // A trigger reports overlaps without pushing other bodies, so the box can sit inside the
    // passenger.
    place.Add<BoxCollider>(kItemPlace).isTrigger = true;
    places.push_back(place.Add<XrayKabinCollider>());
    // Hidden once its tag, box and collider component are in place; the returned handles are how
    // the caller reaches it again.
    place.SetActive(false);
  }
  return places;
}

}  // namespace kestrow::XrayKabin
