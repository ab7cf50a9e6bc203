#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::PlaneJam {

/// The boarding puzzle: a lounge full of tour groups, a row of pads, and a taxiway beyond them.
void BuildScene(Scene& scene);

}  // namespace kestrow::PlaneJam
