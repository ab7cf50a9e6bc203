#pragma once

#include "art/people/outfit.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kestrow {

/// Bare skin has a material of its own: it glows a little and takes no shadow, so that a face is never dull,
/// not even under a hat.
inline constexpr int kSkinSlot = 1;
inline const Material kSkinMaterial{.glow = Rgb(0xff7a50, 0.055f), .receivesShadow = false};

/// The whole dressed person but for the face, skinned to the skeleton. Cached by the outfit's id.
SharedMesh BodyMesh(const Outfit& outfit);
/// Makes the body meshes of all of them on all cores at once, for `BodyMesh` to find: a crowd of faces
/// built one by one would wait for each in turn.
void MakeBodiesAtOnce(const std::vector<Outfit>& outfits);
/// The same person as seen from afar, face included.
SharedMesh CrowdMesh(const Outfit& outfit);

/// What the seat back ahead of one who stays seated, or the hatch that one stands in, hides from every camera
/// that looks at them.
enum class SeatBack {
  Low,    ///< The shins and feet.
  High,   ///< An airliner's: the trunk below the nape too, so that only the head, the shoulders, the arms
          ///< and the thighs show. A knee in an aisle seat shows past it.
  Hatch,  ///< A turret's, for one who stands in it: the legs whole, from the hips down.
};

/// Whether the seat back hides the vertex.
bool HiddenBehind(SeatBack back, const Vertex& vertex);
/// `whole`, cached as `name`, without the triangles that the seat back hides: for one who stays seated
/// behind it.
SharedMesh WithoutHidden(std::string_view name, const SharedMesh& whole, SeatBack back);

}  // namespace kestrow
