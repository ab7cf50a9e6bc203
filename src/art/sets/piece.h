#pragma once

#include <string>

#include "art/model/model_cache.h"

/// What set pieces are made with. A piece stands on y = 0 and shows its front to -z, so that unturned it
/// faces a camera that looks along +z.
namespace kestrow::sets {

/// The slot of what shines by itself: screens, lamps and lit signs.
inline constexpr int kShining = 1;

/// Beyond the depth at which a metre spans this share of the picture's height, which is 45 m through a
/// chase's lens of 45 degrees and less through a wider one, pieces are drawn from their far copies: there fog
/// has begun to fade them, and the sides of a round one or the finer parts of a front are a few pixels
/// across.
inline const float kSeenFar = 1 / (2 * std::tan(22.5f * kDegToRad) * 45);

struct Piece {
  std::string name;
  std::string variant;  ///< Everything else that its model depends on, for the cache.
  bool castsShadow = true;
  float detail = 0.7f;
  /// Seen far off, its model with this share of every cut (see `Model::Thin`); 0 keeps them all.
  float thinnedFar = 0;
};

/// With `far`, that model stands in for it far off instead: the same shape in fewer triangles, with only the
/// faces that a street shows.
Node& AddPiece(Node& parent, const Piece& piece, const Pose& pose, const ModelFunction& make,
               const ModelFunction& far = {});

/// Two triangles that face -z.
Model& Panel(Model& m, Vec2 size, Color color);
/// Two triangles that face up; `size` is along x and z.
Model& Patch(Model& m, Vec2 size, Color color);
/// A round face towards -z.
Model& Disc(Model& m, float radius, Color color, int sides = 12);
/// A sharp box, of twelve triangles.
inline Model& Block(Model& m, Vec3 size, Color color) { return m.Box(size, color).Round(0); }
/// Window glass that faces -z, with a streak of light across it.
Model& Pane(Model& m, Vec2 size, Color color = palette::kGlass);
/// The gold star on a shield that marks all police property, one unit tall.
void Crest(Model& m);

}  // namespace kestrow::sets
