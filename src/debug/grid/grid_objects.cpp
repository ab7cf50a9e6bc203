/*
 * Changes a cell in place and reports it to the grid under the cell's own `x` and `y`, which must
 * match its position there.
 */
#include "debug/grid/grid_objects.h"

#include <algorithm>

namespace kestrow {

void HeatMapGridObject::AddValue(int addValue) {
  // 95 plus 10 stays at 100. Listeners are told even when the value has not moved.
  value = std::clamp(value + addValue, MIN, MAX);
  grid.TriggerGridObjectChanged(x, y);
}

void StringGridObject::AddLetter(const std::string& letter) {
  letters += letter;
  grid.TriggerGridObjectChanged(x, y);
}

void StringGridObject::AddNumber(const std::string& number) {
  numbers += number;
  grid.TriggerGridObjectChanged(x, y);
}

}  // namespace kestrow
