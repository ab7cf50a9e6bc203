#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace kestrow {

/// A transform as a level editor records it.
struct ETransform {
  std::string name;
  bool isLocal = false;
  int listIndex = 0;
  Vec3 pos;
  Vec3 rot;  ///< Euler degrees.
  Vec3 sca;
};

struct TransformDatas {
  std::vector<ETransform> transforms;
};

}  // namespace kestrow
