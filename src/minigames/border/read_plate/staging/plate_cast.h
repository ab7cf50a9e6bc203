#pragma once

#include <string>
#include <vector>

#include "art/people/figure.h"
#include "minigames/border/read_plate/car_plate_npc.h"
#include "minigames/border/read_plate/plate_records.h"
#include "minigames/common/take_downs.h"

namespace kestrow::CarPlateCheck {

class CarPlateSearchManager;

/// The player's officer, who comes out for the arrests, with a graph of the capture moves: those of
/// `take_down_rotations::kReadPlate`, each a clip for two whose victim faces the way the officer does, so
/// that the driver, turned to the road, keeps his face to the camera.
Figure& AddCapturePolice(Node& parent);
/// The driver's take-downs, with the capture officer as their partner, standing on the road beside the
/// driver as each move begins.
ArrestAnimationController& AddCaptureTakeDowns(Node& parent, Figure& officer);

/// A driver's body, hidden under `parent` until the talk: it sits, talks, looks at the camera and takes the
/// capture moves.
CarPlateSelectableNpc& AddDriverBody(Node& parent, const PlateDriver& driver, Node& lookAt,
                                     CarPlateSearchManager& searchManager);

}  // namespace kestrow::CarPlateCheck
