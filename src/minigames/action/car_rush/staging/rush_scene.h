#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::RushLevel2 {

/// The car rush: an endless road out of town, with the player's police car behind the car that fled a
/// pull-over, traffic in three lanes between them, and the finish far ahead.
void BuildCarRushScene(Scene& scene);

}  // namespace kestrow::RushLevel2
