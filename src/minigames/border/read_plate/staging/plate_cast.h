#pragma once

#include <string>
#include <vector>

#include "art/people/figure.h"
#include "minigames/border/read_plate/car_plate_npc.h"
#include "minigames/border/read_plate/plate_records.h"

namespace kestrow::CarPlateCheck {

class CarPlateSearchManager;

/// The capture officer's moves, which a driver takes with him: each is a clip for two whose victim faces the
/// way the officer does, so that the driver, turned to the road, keeps his face to the camera.
inline const std::vector<std::string> kCaptureMoves{"Bonk", "Sweep", "Boot"};

/// The player's officer, who comes out for the arrests, with a graph of the capture moves.
Figure& AddCapturePolice(Node& parent);
/// Where the officer stands from the driver for each move, in the world, with the driver facing -x.
std::vector<Vec3> CaptureOffsets();

/// A driver's body, hidden under `parent` until the talk: it sits, talks, looks at the camera and takes the
/// capture moves.
CarPlateSelectableNpc& AddDriverBody(Node& parent, const PlateDriver& driver, Node& lookAt,
                                     CarPlateSearchManager& searchManager);

}  // namespace kestrow::CarPlateCheck
