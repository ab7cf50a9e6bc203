#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::HelicopterLevel {

/// An avenue out of town with a roadblock at its end, the fleeing car and a police car on it, traffic, and
/// the police helicopter above.
void BuildHelicopterScene(Scene& scene);

}  // namespace kestrow::HelicopterLevel
