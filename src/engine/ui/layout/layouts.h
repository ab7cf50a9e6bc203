#pragma once

#include "engine/ui/layout/layout_rule.h"

namespace kestrow {

/// Base of the rules that place a node's active children, in their order. Their scale takes no room.
class ChildLayout : public LayoutRule {
 public:
  /// The size that would just hold the children and the padding.
  virtual Vec2 ContentSize() const = 0;

 protected:
  std::vector<RectTransform*> Members() const;
};

struct LineOptions {
  float spacing = 0;
  Margins padding;
  Vec2 align{0.5f, 0.5f};  ///< Where spare room leaves the children: (0, 1) is the top left.
  bool stretch = false;    ///< Makes the children as tall as a row, or as wide as a column.
  bool reversed = false;
};

class LineLayout : public ChildLayout {
 public:
  LineOptions options;

  Vec2 ContentSize() const override { return SizeOf(Members()) + options.padding.Sum(); }
  void Arrange() override;

 protected:
  LineLayout(int axis, const LineOptions& options) : options(options), axis_(axis) {}

 private:
  Vec2 SizeOf(const std::vector<RectTransform*>& members) const;

  int axis_;
};

/// From left to right, each child at its own size.
class RowLayout final : public LineLayout {
 public:
  explicit RowLayout(const LineOptions& options = {}) : LineLayout(0, options) {}
};

/// From top to bottom, each child at its own size.
class ColumnLayout final : public LineLayout {
 public:
  explicit ColumnLayout(const LineOptions& options = {}) : LineLayout(1, options) {}
};

struct GridOptions {
  Vec2 cell{100, 100};
  Vec2 spacing;
  int columns = 0;  ///< 0 is as many as fit.
  Margins padding;
  Vec2 align{0.5f, 1};
};

/// In rows from the top left, each child at the size of a cell.
class GridLayout final : public ChildLayout {
 public:
  explicit GridLayout(const GridOptions& options = {}) : options(options) {}

  GridOptions options;

  Vec2 ContentSize() const override { return SizeOf(Members().size()) + options.padding.Sum(); }
  void Arrange() override;

 private:
  int Columns() const;
  Vec2 SizeOf(int count) const;
};

struct FitOptions {
  bool width = false;
  bool height = false;
  Vec2 least;
  Vec2 most{1e6f, 1e6f};
};

/// Sizes its rect to what the node's layout holds or, without one, to what its graphic prefers.
class SizeFitter final : public LayoutRule {
 public:
  explicit SizeFitter(const FitOptions& options) : options(options) {}

  FitOptions options;

  void Fit() override;

 private:
  Vec2 WantedSize() const;
};

}  // namespace kestrow
