#pragma once

#include <memory>
#include <string>

#include "minigames/common/grid/vorn_grid.h"

namespace kestrow {

/// A cell with a heat value that stays within `MIN` and `MAX`.
struct HeatMapGridObject {
  static constexpr int MIN = 0;
  static constexpr int MAX = 100;

  Vorn_Grid<std::shared_ptr<HeatMapGridObject>>& grid;
  int x = 0, y = 0;
  int value = 0;

  /// Tells the grid's listeners.
  void AddValue(int addValue);
  float GetValueNormalized() const { return static_cast<float>(value) / MAX; }
  std::string ToString() const { return std::to_string(value); }
};

/// A cell that collects the letters and the digits typed over it.
struct StringGridObject {
  Vorn_Grid<std::shared_ptr<StringGridObject>>& grid;
  int x = 0, y = 0;
  std::string letters;
  std::string numbers;

  /// Each tells the grid's listeners.
  void AddLetter(const std::string& letter);
  void AddNumber(const std::string& number);
  std::string ToString() const { return letters + "\n" + numbers; }
};

// The cells are objects of their own that the grid shares out, so that a cell read from it can be changed.
using HeatMapGrid = Vorn_Grid<std::shared_ptr<HeatMapGridObject>>;
using StringGrid = Vorn_Grid<std::shared_ptr<StringGridObject>>;

}  // namespace kestrow
