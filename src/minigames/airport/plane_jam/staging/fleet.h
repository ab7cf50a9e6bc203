#pragma once

#include "minigames/airport/plane_jam/plane_controller.h"

namespace kestrow::PlaneJam {

/// An open-topped airliner that heads along +x. It takes on a tour group's colour, hat and pennant when it is
/// painted.
Plane& AddPlane(Node& parent);

}  // namespace kestrow::PlaneJam
