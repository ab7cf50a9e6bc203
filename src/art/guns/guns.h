#pragma once

#include "art/people/figure.h"
#include "engine/render/model_picture.h"

/// Toy-like guns by the inventory's index, three of each family. Lookups throw for an index that no gun has.
namespace kestrow {

inline constexpr int kGunCount = 12;

enum class GunFamily { Pistol, MachineGun, Rifle, Shotgun };
GunFamily FamilyOfGun(int index);

/// Its node is in the middle of the grip, with the barrel along +z, and carries the MeshRenderer. Pistols are
/// about 0.45 long, and the others 0.7 to 1.1.
class Gun final : public Component {
 public:
  MeshRenderer& Renderer() const { return GetNode().Require<MeshRenderer>(); }
  /// At the mouth of the barrel, facing the way it shoots.
  Node& Muzzle() const { return GetNode().Named("Muzzle"); }
  /// Where the other hand goes.
  Node& ForeGrip() const { return GetNode().Named("ForeGrip"); }
};

Gun& AddGun(Node& parent, int index, const Pose& pose = {});
/// In the right hand, pointing the way the forearm does.
Gun& HoldGun(Figure& figure, int index);
/// For a rack or a showcase: side on to a camera that looks along +z, pointing right, and centred on `pose`.
Gun& AddDisplayedGun(Node& parent, int index, const Pose& pose = {});

/// Four wide by three high, pointing right. It is drawn when first shown, and kept.
Sprite GunPicture(int index);

}  // namespace kestrow
