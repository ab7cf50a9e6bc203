/*
 * Turns a gun's index into nodes in a scene or a picture. AddGun does the building for the held
 * gun, the displayed one and the picture, with a mesh cached by index, and adds the named children
 * that Gun looks up later.
 */
#include "art/guns/guns.h"

#include <fmt/core.h>

#include "art/guns/gun_designs.h"
#include "art/model/model_cache.h"

namespace kestrow {

GunFamily FamilyOfGun(int index) {
  constexpr std::array kFamilies{GunFamily::Pistol, GunFamily::MachineGun, GunFamily::Rifle,
                                 GunFamily::Shotgun};
  // The cast comes before the division: as an int, -1 / 3 is 0 and would pass for a pistol, while
  // as a size_t it is huge and throws.
  return kFamilies.at(static_cast<size_t>(index) / 3);
}

Gun& AddGun(Node& parent, int index, const Pose& pose) {
  const GunDesign& design = GunDesignOf(index);
  Node& node = parent.AddChild("Gun", pose);
  const auto make = [&](Model& m) { m.Add(design.model).Scale(kGunUnit); };
  node.Add<MeshRenderer>(CachedMesh(fmt::format("guns/{}", index), make));
  node.AddChild("Muzzle", {.position = Vec3(0, kBoreHeight, design.reach) * kGunUnit});
  // `foreGrip` is (z, y), hence the swap. The scale is in the mesh and not on the node, so these
  // points need kGunUnit too.
  node.AddChild("ForeGrip", {.position = Vec3(0, design.foreGrip.y, design.foreGrip.x) * kGunUnit});
  return node.Add<Gun>();
}

Gun& HoldGun(Figure& figure, int index) {
  // High on the grip, which keeps the sights clear of a big head.
  return AddGun(figure.Point(Attachment::RightHand), index,
                {.position = {0, -0.02f, -0.035f}, .euler = {90, 0, 0}});
}

Gun& AddDisplayedGun(Node& parent, int index, const Pose& pose) {
  Gun& gun = AddGun(parent.AddChild("DisplayedGun", pose), index, {.euler = {0, 90, 0}});
  // The bounds are in the gun's own frame, so their centre is turned as the gun is before it is
  // taken away. The outer node keeps `pose` untouched.
  gun.GetNode().SetLocalPosition(gun.GetNode().LocalRotation() *
                                 -gun.Renderer().mesh->ComputeBounds().Center());
  return gun;
}

Sprite GunPicture(int index) {
  const float margin = FamilyOfGun(index) == GunFamily::Pistol ? 0.1f : 0.03f;
  // Captures by value, because the drawing waits until the picture is first shown, after this call
  // has returned.
  return PictureOf(fmt::format("guns/{}", index),
                   [=](Node& root) {
                     AddGun(root, index, {.euler = {-16, 0, 0}});
                   },
                   {.width = 384,
                    .height = 288,
                    .yaw = 68,
                    .pitch = 12,
                    .margin = margin,
                    .lighting = {.toSun = Normalized(Vec3(-0.3f, 0.7f, -0.65f)), .shadowReach = 0}});
}

}  // namespace kestrow
