#pragma once

#include "art/model/model_cache.h"

/// The tools that an ad or a prize pays for. Those for the hand point along +z, with their origin at the
/// grip.
namespace kestrow::tools {

void Taser(Model& m);
/// A truncheon about 0.6 long, with a side handle by the grip.
void Baton(Model& m);
void PepperSpray(Model& m);
void MetalDetector(Model& m);
/// Lies on the ground along x, about 1.1 long.
void SpikeStrip(Model& m);
/// Round two wrists that are held out side by side, along x and 0.3 across.
void Handcuffs(Model& m);
/// A handheld ticket printer, 0.17 wide and 0.3 high, its screen and keys to -z and its slot on top at
/// `kTicketSlot`.
void TicketPrinter(Model& m);
inline constexpr Vec3 kTicketSlot{0, 0.15f, 0.005f};
/// The printed fine, 0.12 wide and 0.2 long, hanging down from its top edge at the origin.
void Ticket(Model& m);

// Each from its best side.
Sprite TaserPicture();
Sprite BatonPicture();
Sprite PepperSprayPicture();
Sprite MetalDetectorPicture();
Sprite SpikeStripPicture();

}  // namespace kestrow::tools
