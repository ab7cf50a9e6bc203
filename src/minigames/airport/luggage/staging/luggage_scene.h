#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::LuggageAiport {

/// Check-in: a belt runs towards the camera and ends on a scale, with a red and a green belt to either side.
void BuildLuggageScene(Scene& scene);

}  // namespace kestrow::LuggageAiport
