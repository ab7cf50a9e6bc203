#pragma once

#include "art/model/model.h"

namespace kestrow {

/// A star that is not part of its badge's mesh.
struct LooseStar {
  Vec3 position;
  float radius;
};

/// About 1 high, facing +z.
struct Badge {
  void (*model)(Model&);
  std::vector<LooseStar> looseStars;
};

const Badge& BadgeOf(int rank);
/// Of radius 1.
void ModelLooseStar(Model& m);

}  // namespace kestrow
