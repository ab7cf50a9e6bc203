/*
 * Declares the call that builds the tribune game into a scene.
 */
#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::tribune {

void BuildScene(Scene& scene);

}  // namespace kestrow::tribune
