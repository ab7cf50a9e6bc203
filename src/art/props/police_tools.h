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

// Each from its best side.
Sprite TaserPicture();
Sprite BatonPicture();
Sprite PepperSprayPicture();
Sprite MetalDetectorPicture();
Sprite SpikeStripPicture();

}  // namespace kestrow::tools
