/*
 * Builds the game's places with people in them and takes a screenshot of each from a fixed camera.
 * A row of kViews joins a camera to one of four builders, and Stage makes the scene from that row.
 * Every builder gets two roots: set for things that stand still, which Stage merges, and cast for
 * figures, luggage and effects, which stay separate. Something animated that is put in the set
 * would be merged with it.
 */
#include "art/clips/acting.h"
#include "art/effects/effects.h"
#include "art/people/cast.h"
#include "art/sets/sets.h"
#include "engine/render/camera.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

using namespace palette;
using namespace sets;

// Puts things on the ground, at y 0; the default yaw of 180 turns them towards a camera that looks
// along +z.
Pose Standing(float x, float z, float yaw = 180) { return {.position = {x, 0, z}, .euler = {0, yaw, 0}}; }

void Terminal(Node& set, Node& cast) {
  AddAirportHall(set, {}, {.ahead = 6.5f});
  AddConveyorBelt(set, {.position = {-0.75f, 0, 0}}, {.length = 5.4f, .speed = -1});
  AddBeltHood(set, {.position = {-0.75f, 0, 2}});
  AddQueueBarrier(set, {{1.6f, 0, -1}, {1.9f, 0, 3.5f}});
  AddSign(set, {.position = {1.1f, 4.2f, 5}}, {.mount = Mount::Hung});
  AddLuggage(cast, {.position = {-0.75f, 0.5f, -1.1f}, .euler = {0, -12, 0}});
  AddLuggage(cast, {.position = {-0.75f, 0.5f, 0.5f}}, {LuggageKind::Duffel, kPurple});
  // A slanting queue beside the belt: x runs 0.65, 0.85, 1.05 and z runs -0.8, 0.7, 2.2.
  for (int i = 0; i < 3; ++i)
    SetDefaultClip(AddCivilian(cast, i, Standing(0.65f + i * 0.2f, i * 1.5f - 0.8f, 200)), "Idle");
}

void Square(Node& set, Node& cast) {
  AddStationSquare(set);
  SetDefaultClip(AddOfficer(cast, 0, 0, Standing(-0.35f, 0, 170)), "Wave");
  SetDefaultClip(AddCaptain(cast, Standing(0.8f, 1, 200)), "ProudIdle");
}

void HighStreet(Node& set, Node& cast) {
  AddStreet(set, {.position = {0, 0, -26}}, {.length = 400});
  AddRoadBarrier(set, Standing(-1.5f, 5, 10));
  AddTrafficCone(set, Standing(1.6f, 3));
  // The officer and the burglar have yaw 0 and run away from the main street camera, while the
  // civilian walks towards it.
  SetDefaultClip(AddOfficer(cast, 0, 0, Standing(0, 0, 0)), "Run");
  SetDefaultClip(AddPerson(cast, "burglar", Standing(0.8f, 4, 0)), "Run");
  SetDefaultClip(AddCivilian(cast, 4, Standing(5, 4)), "Walk");
}

void SquadRoom(Node& set, Node& cast) {
  AddStationRoom(set);
  AddPodium(set, {}, {.radius = 0.9f});
  // Written out because Standing cannot raise a figure, and this one stands 0.3 up, on the podium.
  SetDefaultClip(AddOfficer(cast, 7, 0, {.position = {0, 0.3f, 0}, .euler = {0, 180, 0}}), "Cheer");
  SetDefaultClip(AddCaptain(cast, Standing(1.35f, 2, 205)), "ProudIdle");
  AddEffect(cast, Effect::Confetti, Standing(0, 0.5f), EffectStart::OnEnable);
}

struct View {
  const char* name;
  void (*build)(Node& set, Node& cast);
  Pose camera;
  // Passed to SetHaze; the street views override it with 80.
  float haze = 150;
};

// Several rows can share a builder: HighStreet serves four views and Terminal two, so moving
// something for one view changes the others.
const View kViews[] = {
    {"Square", Square, {{0, 2.1f, -6}, {4, 0, 0}}},
    {"Terminal", Terminal, {{0.5f, 3.6f, -6.4f}, {17, -3, 0}}},
    {"Street", HighStreet, {{0, 3, -6}, {10, 0, 0}}, 80},
    {"Squad room", SquadRoom, {{0, 2.2f, -5.6f}, {5, 0, 0}}},
    {"Pavement", HighStreet, {{4.6f, 2.4f, -2.5f}, {8, 10, 0}}, 80},
    {"Check-in", Terminal, {{-4, 2.6f, -7}, {8, -55, 0}}},

    {"End of the street", HighStreet, {{1, 3, 352}, {6, -4, 0}}, 80},
    {"Street from above", HighStreet, {{0, 18, -16}, {32, 12, 0}}, 80},
};

void Stage(Scene& scene, const View& view) {
  SetHaze(scene.AddRoot("Camera", view.camera).Add<Camera>(), view.haze);
  // The sun's direction follows the camera's yaw, so a view from another side is not left looking
  // into the light.
  LightingOf(scene).toSun = SunOverShoulder(view.camera.euler.y);
  Node& set = scene.AddRoot("Set");
  view.build(set, scene.AddRoot("Cast"));
  // Has to come after the builder, which is what fills the set.
  MergeStatic(set);
}

const Sheet kPlaces("places", [](Studio& studio) {
  for (const View& view : kViews) {
    studio.Screenshot(view.name, [&](Scene& scene) { Stage(scene, view); },
                      {.width = 405, .height = 720, .afterSeconds = 0.7f});
  }
});

}  // namespace
}  // namespace kestrow::gallery
