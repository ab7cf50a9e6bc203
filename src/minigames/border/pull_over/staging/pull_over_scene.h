#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::PullOver {

/// A police car on the shoulder of a road near the airport, where cars come at the camera in two lanes: the
/// radar reads them, and a stopped one is talked to at its window.
void BuildPullOverScene(Scene& scene);

}  // namespace kestrow::PullOver
