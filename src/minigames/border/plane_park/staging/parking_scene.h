#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::PlanePark {

/// An apron seen from behind the marshal: a plane waits at the far end of its lane, and the numbered pads of
/// its stand lead to the marshal's feet between the baggage carts, tankers and ground crew of the layout.
void BuildPlaneParkScene(Scene& scene);

}  // namespace kestrow::PlanePark
