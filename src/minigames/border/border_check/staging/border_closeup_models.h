#pragma once

#include "art/model/model.h"

/// The models of the border check's close-ups that open the car from inside: the cut seat and its tools, and
/// the gear stick's boot and the well under it. Each is in the frame of the part that shows it.
namespace kestrow::BorderCheck {

/// The hollow cut in the seat's foam, in the seat's frame: its half width and length, and how far its felt
/// floor lies below the cushion's top.
inline constexpr float kHollowHalfWidth = 0.19f, kHollowHalfLength = 0.18f, kHollowFloor = 0.125f;

/// A hand in a pale search glove, fingers along +x, lying palm down, with its flared cuff and the uniform's
/// sleeve reaching in from -x.
void Glove(Model& m);

/// A box cutter, its blade's tip at the origin and the cut running along +z.
void BoxCutter(Model& m);

/// The cushion's leather top in two flaps that meet at the seam; `open`, from 0 to 1, pulls them back to the
/// sides. Rest and open have the same vertices, as a blend shape's meshes must.
void CushionFlaps(Model& m, float open);

/// The rest of the cushion: its leather sides, the foam, and the felt-lined hollow in it.
void CushionBox(Model& m);

/// The seat's back and headrest, behind the cushion.
void SeatBack(Model& m);

/// The gear stick's folded leather boot on its chrome ring, in the knob's frame, whose heights are 3.5
/// to 4.5.
void GearBoot(Model& m);

/// The well in the console round the stick's foot, which the boot hid.
void GearWell(Model& m);

}  // namespace kestrow::BorderCheck
