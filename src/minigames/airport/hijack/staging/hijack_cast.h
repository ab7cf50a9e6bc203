#pragma once

#include <vector>

#include "art/people/figure.h"
#include "minigames/airport/hijack/hijack_records.h"

namespace kestrow {
class ResisterHitManager;
}

namespace kestrow::Hijack {

/// The hijacker of each scenario on the plane, phone in hand, hidden until his call.
struct Callers {
  std::vector<Handle<Animator>> bodies;  ///< By level index.
  std::vector<Handle<Node>> phones;
  std::vector<Handle<Figure>> figures;
};
Callers BuildCallers(Node& cabin, const std::vector<ScenarioSO>& scenarios);

/// The same men on the runway, knife drawn, each ready to fight the arrest tools; hidden.
std::vector<Handle<Animator>> BuildHijackers(Node& arrestScene, const std::vector<ScenarioSO>& scenarios,
                                             const Pose& spot, ResisterHitManager& resister);

/// The player's own officer at the call desk, on the phone, by character index; the others are not made.
std::vector<Handle<Animator>> BuildOfficer(Node& room, const Pose& spot);

}  // namespace kestrow::Hijack
