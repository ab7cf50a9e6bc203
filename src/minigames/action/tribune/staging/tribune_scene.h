/*
 * Declares the builder of the whole level, which throws without a combo.
 */
#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::tribune {

void BuildTribuneScene(Scene& scene);

}  // namespace kestrow::tribune
