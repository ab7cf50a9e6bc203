/*
 * Works out where the columns, aisles and rows of a stand lie. Columns are laid from x = 0 first,
 * then shifted together with the aisles, so the gaps between them hold.
 */
#include "minigames/action/tribune/seating_plan.h"

#include <algorithm>

#include "minigames/common/variants.h"

namespace kestrow::tribune {

SeatingPlan::SeatingPlan(const SeatingOptions& options, int rows, int cols)
    : rows_(rows), step_(0, options.rowYRise, options.spacingZ) {
  const Vec3 origin = options.gridOriginLocal;
  // Centred, five rows 0.5 apart start 1 before the origin's z.
  firstRow_ = {0, origin.y, origin.z - (options.centerDepth ? options.spacingZ * (rows - 1) / 2 : 0)};

  LayOutColumns(options, cols);
  const float shift = origin.x - (options.centerHorizontal && cols > 0 ? columns_.back() / 2 : 0);
  for (float& x : columns_) x += shift;
  for (float& x : aisles_) x += shift;
}

void SeatingPlan::LayOutColumns(const SeatingOptions& options, int cols) {
  float x = 0;
  for (int column = 0, group = 0, seated = 0; column < cols; ++column, x += options.spacingX) {
    columns_.push_back(x);
    // With groups of 3, 2, 3, spacing 0.5 and aisles of 0.6, seats fall at 0, 0.5 and 1, the
    // aisle's middle at 1.55 and the next seat at 2.1.
    if (options.seatGroups.empty() || ++seated < VariantAt(options.seatGroups, group)) continue;
    if (column + 1 < cols) aisles_.push_back(x + (options.aisleSpacing + options.spacingX) / 2);
    x += options.aisleSpacing;
    seated = 0;
    ++group;
  }
}

float SeatingPlan::ExitOf(int column) const {
  // Rounding must not decide for a seat that is as far from one aisle as from the next.
  constexpr float kTie = 1e-4f;
  const float x = columns_.at(column);
  const auto nearer = [x](float a, float b) { return std::abs(a - x) < std::abs(b - x) - kTie; };
  // On a tie, min keeps the aisle that was laid first.
  return aisles_.empty() ? x : std::ranges::min(aisles_, nearer);
}

}  // namespace kestrow::tribune
