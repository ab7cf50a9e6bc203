/*
 * Builds a hidden police car under two nodes: the outer one carries the animator, the inner one is
 * rocked by the driving clip, and the car hangs below both.
 */
#include "minigames/common/police_car_skins.h"

#include <string>

#include "art/vehicles/vehicles.h"
#include "engine/animation/animator.h"

namespace kestrow {

Node& AddPoliceCarSkin(Node& parent, int index, Finish finish) {
  const AnimationGraph graph = [] {
    const Clip idle{.length = 1, .loop = true, .tracks = {Track::Value("flashing", {{0, 1}})}};
    // The body tips to -1.5 degrees at 0.25 s and is level again at 0.5 s, so the loop closes
    // without a jump.
    const Clip rolling{.length = 0.5f,
                       .loop = true,
                       .tracks = {Track::Value("flashing", {{0, 1}}),
                                  Track::Turn("Rocking", {{0, {}}, {0.25f, {-1.5f, 0, 0}}, {0.5f, {}}})}};
    return AnimationGraph({{.name = "Idle", .clip = idle}, {.name = "WheelAnimation", .clip = rolling}});
  }();
  Node& skin = parent.AddChild("Skin" + std::to_string(index));
  // The name must match the clip's "Rocking" track.
  Node& rocking = skin.AddChild("Rocking");
  Vehicle& vehicle = AddPoliceCar(rocking, index, {}, Glazing::Tinted, finish);
  auto& animator = skin.Add<Animator>(graph);
  animator.Bind("flashing", [v = Handle(vehicle)](float on) {
    if (v) v->SetFlashing(on > 0.5f);
  });
  skin.SetActive(false);
  return skin;
}

}  // namespace kestrow
