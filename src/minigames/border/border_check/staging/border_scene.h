#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::BorderCheck {

inline constexpr const char* kBorderCheckScene = "Level_BorderCheck";

/// The border check: the post, the queue of cars with their hiding places, the search walk, the drivers,
/// the screen and the arrest tools, wired to the rules.
void BuildBorderCheckScene(Scene& scene);

struct BorderRecords;
/// The same from other records, for tests.
void BuildBorderCheckSceneFrom(Scene& scene, const BorderRecords& records);

}  // namespace kestrow::BorderCheck
