#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::PlaneJam {

/// The boarding puzzle: a lounge full of tour groups, a row of pads, and a taxiway beyond them.
void BuildPlaneJamScene(Scene& scene);

}  // namespace kestrow::PlaneJam
