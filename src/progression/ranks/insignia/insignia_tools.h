#pragma once

#include <vector>

#include "engine/scene/node.h"

/// Setting up rigs to wear insignia. The tools find bones and holders by their places below the hips, which
/// every figure has right, and throw for a rig of another shape.
namespace kestrow {

class Figure;
class Rank3DHelper;

/// Gives the figure all the insignia, and the helper that shows the right ones.
Rank3DHelper& FitInsignia(Figure& figure);

/// Copies the four holders of finished rigs, with their poses, onto others. The lists pair up by index.
struct RankDuplicateHelper {
  std::vector<Handle<Node>> baseHips, targetHips;
  NodeTemplate armHolder, shoulderHolder;

  /// Does not look for holders that are there already.
  void RankDuplicateHelperMethod() const;
};

/// Tells each helper what its rig's holders carry. The lists pair up by index.
struct Rank3DScriptAttacher {
  std::vector<Handle<Rank3DHelper>> helpers;
  std::vector<Handle<Node>> baseHips;

  void Rank3DScriptAttacherMethod() const;
};

}  // namespace kestrow
