#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::HelicopterLevel {

/// An avenue out of town with a roadblock at its end, the fleeing car and a police car on it, traffic, and
/// the police helicopter above.
void BuildHelicopterScene(Scene& scene);

struct HelicopterRecords;
/// The same from other records, for tests.
void BuildHelicopterSceneFrom(Scene& scene, const HelicopterRecords& records);

}  // namespace kestrow::HelicopterLevel
