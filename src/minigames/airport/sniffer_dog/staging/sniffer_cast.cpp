/*
 * Puts the people of the concourse in place: the suspect with suitcase and scent, and the
 * travellers who stand in the scooter's way. The suspect's parts hang from one spot taken from the
 * level's variant, and are returned for the scene to pass on to the controller and the acting.
 * Travellers are finished here, and leave behind Obstacles that the scene later gathers into the
 * walkable area.
 */
#include "minigames/airport/sniffer_dog/staging/sniffer_cast.h"

#include "art/clips/acting.h"
#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "minigames/airport/sniffer_dog/staging/concourse_props.h"
#include "minigames/airport/sniffer_dog/staging/traveller.h"
#include "minigames/airport/sniffer_dog/walkable_area.h"
#include "minigames/common/take_down_stage.h"

namespace kestrow::SnifferDog {
namespace {

using namespace palette;

constexpr float kPersonRadius = 0.25f;

// The states wait for triggers by name, so these names are a contract with the code that fires
// them. The level starts with the suspect holding the pose of Waiting.
Figure& AddSuspect(Node& spot, const std::string& person, Node& camera) {
  Figure& figure = AddPerson(spot, person);
  PrepareForTakeDowns(figure, {{"Waiting", "CarryIdle"},
                               {.name = "Catch", .clip = "Startle", .trigger = "Catch", .then = "HandsUp"},
                               {.name = "Idle", .clip = "Pleading", .trigger = "Idle"},
                               {.name = "Arrest", .clip = "RaiseHands", .trigger = "Arrest"},
                               {.name = "Letgo", .clip = "Dance", .trigger = "Letgo"}});
  figure.FaceAnimator().SetGraph(FaceGraph({{"Idle", Expression::Natural}, {"SigmaFace", Expression::Smug}}));
  AddLookAt(figure, camera).limit = 20;
  // The look at the camera is set up but has no weight yet, so the clips alone pose the body until
  // the weight is raised.
  RigOf(figure).weight = 0;
  return figure;
}

/// Held at the right side, and turned so that it topples away from its owner.
Node& AddSuitcase(Node& spot, Color color) {
  // The outer node holds the place and the quarter turn, which leaves the inner one, the one
  // returned, with plain local axes to be toppled about.
  Node& suitcase = spot.AddChild("SuitcaseSpot", {{0.5f, 0, 0}, {0, 90, 0}})
                       .AddChild("Suitcase", {.position = kUp * 0.06f});
  sets::AddLuggage(suitcase, {.scale = {0.9f, 0.8f, 1.3f}}, {sets::LuggageKind::Suitcase, color});
  return suitcase;
}

// Stays off until ScooterActing plays it on the scent. The negative gravity makes the puffs rise,
// and as a child of the suitcase the emitter goes where that goes.
ParticleEmitter& AddScent(Node& suitcase) {
  return suitcase.AddChild("Scent", {.position = kUp * 0.4f})
      .Add<ParticleEmitter>(ParticleOptions{.rate = 9,
                                            .playOnEnable = false,
                                            .lifetime = {1, 1.5f},
                                            .speed = {0.2f, 0.5f},
                                            .gravity = -1.1f,
                                            .size = {0.14f, 0.28f},
                                            .endSize = 1.6f,
                                            .grow = 0.25f,
                                            .fade = 0.6f,
                                            .colors = {kLime.WithAlpha(0.8f), kGreen.WithAlpha(0.7f)}});
}

}  // namespace

Suspect BuildSuspect(Node& root, const Variant& variant, Node& camera) {
  Node& spot = root.AddChild("Suspect", variant.spot);
  Node& suitcase = AddSuitcase(spot, variant.suitcase);
  return {AddSuspect(spot, variant.suspect, camera), suitcase, AddScent(suitcase)};
}

void BuildTravellers(Node& root, const std::vector<TravellerData>& travellers, Node& scooter) {
  Node& people = root.AddChild("Travellers");
  for (const TravellerData& data : travellers) {
    Figure& figure = AddFigure(people, OutfitNamed(data.person).SeenSmall(), data.spot);
    SetDefaultClip(figure, data.clip);
    Node& node = figure.GetNode();
    // Keeps the scooter off this person, provided that it is added before the scene collects the
    // obstacles.
    node.Add<Obstacle>(Vec2(), kPersonRadius);
    auto& traveller = node.Add<Traveller>();
    traveller.scooter = scooter;
    traveller.clip = data.clip;
    traveller.stroll = data.stroll;
    if (data.luggage.empty()) continue;
    // The luggage is a sibling of its owner and does not follow when the owner moves. It gets a
    // world position as its local one, which holds only while the Travellers node has no offset or
    // turn of its own. It takes the colour of the owner's top.
    sets::AddRoughLuggage(people, {node.ToWorld({-0.6f, 0, 0}), data.spot.euler + kUp * 160.0f, Vec3(0.8f)},
                          {sets::LuggageKindNamed(data.luggage), figure.GetOutfit().top})
        .Add<Obstacle>(Vec2(), kPersonRadius);
  }
}

}  // namespace kestrow::SnifferDog
