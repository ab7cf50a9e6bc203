#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace kestrow::tribune {

struct SeatingOptions {
  Vec3 gridOriginLocal;
  float spacingX = 0.5f;
  float spacingZ = 0.5f;
  std::vector<int> seatGroups{3, 2,
                              3};  ///< Seats between aisles, repeating. Without any there are no aisles.
  float aisleSpacing = 0.6f;
  float rowYRise = 0.3f;
  bool centerHorizontal = true;
  bool centerDepth = true;
};

/// Where the seats and aisles of a stand are, in its own space. Row 0 is the lowest, and nearest the pitch.
class SeatingPlan {
 public:
  SeatingPlan(const SeatingOptions& options, int rows, int cols);

  int Rows() const { return rows_; }
  const std::vector<float>& Columns() const { return columns_; }
  const std::vector<float>& Aisles() const { return aisles_; }
  /// From one row to the next.
  Vec3 Step() const { return step_; }
  /// The floor of a row, at x = 0.
  Vec3 Row(int row) const { return firstRow_ + step_ * static_cast<float>(row); }
  Vec3 Seat(int row, int column) const { return Row(row) + kRight * columns_.at(column); }
  /// The nearest aisle, or without aisles the column itself.
  float ExitOf(int column) const;

 private:
  void LayOutColumns(const SeatingOptions& options, int cols);

  int rows_;
  Vec3 firstRow_, step_;
  std::vector<float> columns_, aisles_;
};

}  // namespace kestrow::tribune
