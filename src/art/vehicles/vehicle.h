#pragma once

#include "art/vehicles/blueprint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

/// Anything on wheels. Move its node in any way: the wheels roll and steer to match, and the body rocks on
/// its springs. The node is on the ground in the middle, facing +z, and its one MeshRenderer shows all of it.
class Vehicle final : public Component {
 public:
  /// `blueprint` must outlive it.
  explicit Vehicle(const Blueprint& blueprint) : blueprint_(blueprint) {}

  /// Units a second that the wheels roll besides, for a scene in which the road moves and the car does not.
  float cruise = 0;
  /// Degrees to the right; while unset, the front wheels follow the bend.
  std::optional<float> steer;

  MeshRenderer& Renderer() const { return GetNode().Require<MeshRenderer>(); }
  /// As modelled, in the node's space: for colliders and cameras.
  Bounds LocalBounds() const { return blueprint_.mesh->ComputeBounds(); }
  /// Rocks with the springs: hang loads and smoke on it.
  Node& Body() const { return *body_; }
  /// The floor under a seated figure, scaled so that its head clears the roof. It shows through
  /// Glazing::Clear.
  Node& DriverSeat() const { return Body().Named("DriverSeat"); }
  /// Where a part is, in the body's space, facing out along +z; throws std::out_of_range for one that this
  /// vehicle lacks.
  const Pose& Spot(std::string_view name) const;
  bool HasSpot(std::string_view name) const { return blueprint_.spots.contains(name); }
  /// How far the wheels have rolled, forwards less backwards.
  double Rolled() const { return rolled_; }
  /// From 0, shut, to 1.
  void SetWindowOpen(float share);
  /// The light bar of a police vehicle; others ignore it.
  void SetFlashing(bool flashing);
  /// Rocks the body towards a direction in the world; a length of 1 is a hard knock.
  void Jolt(Vec3 push);

 private:
  void OnAttach() override;
  void OnEnable() override { last_.reset(); }
  void OnLateUpdate() override;

  void TurnWheels(float rolled, float bend);
  void RockBody(Vec2 push);

  struct Place {
    Vec3 position, forward;
    float speed;
  };

  const Blueprint& blueprint_;
  Handle<Node> body_, window_;
  std::vector<Handle<Node>> wheels_;
  std::optional<Place> last_;
  double rolled_ = 0;
  float steering_ = 0;
  Vec2 tilt_, tiltSpeed_;  ///< Pitch and roll, in degrees.
};

}  // namespace kestrow
