#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::BreathTest {

/// A breath-test checkpoint in the main scene's terminal, seen along +z: a booth, a queue along a rope, and a
/// spot where each passenger blows into a hovering analyser.
void BuildBreathTestScene(Scene& scene);

}  // namespace kestrow::BreathTest
