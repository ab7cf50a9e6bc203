#pragma once

#include "art/model/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"

namespace kestrow {

inline constexpr int kAirlinerSeats = 3;

struct AirlinerOptions {
  Color color = palette::kBlue;
  bool openTop = false;  ///< Without a roof over the seats, so that its passengers show.
  float fineness = 1;    ///< The share of its cuts that is kept: less for one that is seen small.
};

/// A chunky toy, 6.5 long and 6 across the wings, on its wheels and facing +z. One MeshRenderer shows all of
/// it.
class Airliner final : public Component {
 public:
  MeshRenderer& Renderer() const { return GetNode().Require<MeshRenderer>(); }
  /// The floor under a seated figure, counted from the front.
  Node& Seat(int index) const { return GetNode().Named("Seats").Child(index); }
  /// Makes it another plane, with the same passengers.
  void Repaint(const AirlinerOptions& options);
};

Airliner& AddToyAirliner(Node& parent, const AirlinerOptions& options = {}, const Pose& pose = {});
/// Like a car's picture.
Sprite AirlinerPicture(Color color);

}  // namespace kestrow
