#pragma once

#include "art/vehicles/vehicle.h"
#include "engine/render/model_picture.h"

namespace kestrow {

/// The police tank, 4 long and 2.8 wide. Its node is also a Vehicle, so the tracks run as it moves.
class Tank final : public Component {
 public:
  explicit Tank(Finish finish = Finish::Fine) : finish_(finish) {}

  Vehicle& GetVehicle() const { return GetNode().Require<Vehicle>(); }
  /// Turns about y.
  Node& Turret() const { return GetNode().Named("Turret"); }
  /// Pitches about x, at the front of the turret.
  Node& Barrel() const { return GetNode().Named("Barrel"); }
  /// At the mouth of the barrel, facing the way it shoots.
  Node& Muzzle() const { return GetNode().Named("Muzzle"); }

  /// Turns turret and barrel to a point in the world, as far as the barrel can dip or rise.
  void AimAt(Vec3 point);
  /// The kick of a shot. Flash, smoke and shell are the level's.
  void Recoil();

 private:
  void OnAttach() override;
  void OnLateUpdate() override { PlaceCleats(); }

  void PlaceCleats();

  Finish finish_;
  std::vector<Handle<Node>> cleats_;
};

/// The fine finish is for close-ups and pictures; the plain one for a tank that fills no more than some 400
/// pixels of the screen.
Tank& AddTank(Node& parent, const Pose& pose = {}, Finish finish = Finish::Fine);
/// Like a car's picture.
Sprite TankPicture();

}  // namespace kestrow
