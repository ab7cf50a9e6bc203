#pragma once

#include "art/model/model_cache.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/border/plane_park/parking_records.h"

namespace kestrow::PlanePark {

/// The planes that the layouts' counter goes round: a toy jet, a long-nosed liner and a twin-propeller
/// commuter.
inline constexpr int kPlaneModels = 3;

/// A plane of that number under `plane`, on its wheels and facing +z, with the trigger colliders of its
/// fuselage and wings. Hidden until the plane shows it.
Node& AddPlaneModel(Node& plane, int model);

/// An obstacle of the apron, with its collider tagged as one.
Node& AddObstacle(Node& parent, const Obstacle& obstacle);
/// The same thing parked out of the way, with no collider: a set's dressing.
Node& AddParked(Node& parent, ObstacleKind kind, const Pose& pose);

/// A numbered pad of the stand, with its trigger. Its one material is white, to be tinted: yellow until the
/// plane touches it, green then. Returns the pad's paint.
MeshRenderer& AddStandPad(Node& parent, int index, const StandArea& area);

/// The yellow line that leads from the plane's start over the pads, painted on the floor.
void LeadInLine(Model& m, const std::vector<Vec3>& points);

/// A marshal's lit wand, held at its bottom end and reaching along +y.
void Wand(Model& m);

}  // namespace kestrow::PlanePark
