#pragma once

#include <vector>

#include "minigames/airport/breath_test/air_port_character.h"

namespace kestrow::BreathTest {

/// The day's passengers under `parent`, hidden until the queue shows them. Each looks at `camera` while it
/// blows and while it is taken down.
std::vector<Handle<AirPortCharacter>> BuildPassengers(Node& parent, const QueueCharsByDay& day, Node& camera);

}  // namespace kestrow::BreathTest
