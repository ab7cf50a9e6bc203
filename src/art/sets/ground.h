#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

struct FloorOptions {
  Vec2 size{20, 20};   ///< Along x and z, centred on the pose.
  float tile = 1.25f;  ///< Stretched a little, so that whole tiles fill the size.
  Color light = Rgb(0xe3e9f8);
  Color dark = Rgb(0xcedaf2);
};
Node& AddTiledFloor(Node& parent, const Pose& pose = {}, const FloorOptions& options = {});

struct GroundOptions {
  Vec2 size{600, 600};  ///< By default it ends far inside the haze.
  Color color = Rgb(0x9bdc7c);
};
/// One plain face. Lay it beside floors rather than under them: hidden pixels cost as much as seen ones.
Node& AddGround(Node& parent, const Pose& pose = {}, const GroundOptions& options = {});

void Tiles(Model& m, const FloorOptions& options);

}  // namespace kestrow::sets
