#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/persistence/saved_list.h"

namespace kestrow {

/// A saved array. An index outside it throws std::out_of_range, except where `Set` says otherwise:
///
///     if (!DataModel::UnlockedFrames[frame]) DataModel::UnlockedFrames.Set(frame, true);
template <SavedScalar T>
class QuorDataArray final : public SavedList<T> {
 public:
  using Array = std::vector<T>;
  using SavedList<T>::SavedList;
  /// A stored array that is shorter than the default takes the rest from it. Nothing else is written.
  QuorDataArray(const Array& defaultValue, std::string propertyName) : SavedList<T>(std::move(propertyName)) {
    this->Load(defaultValue);
  }

  T operator[](int index) const { return this->Value().at(index); }

  /// Any index past the end appends.
  void Set(int index, const T& value) {
    if (index >= this->Size()) return Add(value);
    this->Change([&](Array& array) { array.at(index) = value; });
  }
  void Add(const T& value) {
    this->Change([&](Array& array) { array.push_back(value); });
  }
  /// Adds `amount` to one element, stopping at the ends of the type's range as `QuorData`'s `+=` does.
  void AddTo(int index, T amount) requires SavedNumber<T> {
    Set(index, SaturatedSum((*this)[index], amount));
  }
  QuorDataArray& operator=(const Array& value) {
    this->Assign(value);
    return *this;
  }

 private:
  std::optional<Array> Grown(const Array& stored, const Array& defaultValue) const override {
    if (stored.size() >= defaultValue.size()) return std::nullopt;
    Array grown = defaultValue;
    std::copy(stored.begin(), stored.end(), grown.begin());
    return grown;
  }
};

/// A saved array of rows, each of its own length. It never grows by a write: every index outside it throws
/// std::out_of_range.
///
///     if (!DataModel::InventoryStates[tab][item]) DataModel::InventoryStates.Set(tab, item, true);
template <SavedScalar T>
class QuorDataArray2D final : public SavedList<std::vector<T>> {
 public:
  using Row = std::vector<T>;
  using Array = std::vector<Row>;

  /// One row of the live array, whose index is checked too.
  struct RowView {
    T operator[](int index) const { return row.at(index); }
    int Size() const { return static_cast<int>(row.size()); }
    auto begin() const { return row.cbegin(); }
    auto end() const { return row.cend(); }

    const Row& row;
  };

  using SavedList<Row>::SavedList;
  /// A stored array that lacks a row or an element of the default is cut and filled to the default's shape.
  QuorDataArray2D(const Array& defaultValue, std::string propertyName)
      : SavedList<Row>(std::move(propertyName)) {
    this->Load(defaultValue);
  }

  RowView operator[](int row) const { return {this->Value().at(row)}; }

  void Set(int row, int index, const T& value) {
    this->Change([&](Array& array) { array.at(row).at(index) = value; });
  }
  void SetRow(int row, const Row& value) {
    this->Change([&](Array& array) { array.at(row) = value; });
  }
  QuorDataArray2D& operator=(const Array& value) {
    this->Assign(value);
    return *this;
  }

 private:
  std::optional<Array> Grown(const Array& stored, const Array& defaultValue) const override {
    Array shaped = defaultValue;
    bool lacking = stored.size() < shaped.size();
    for (std::size_t i = 0; i < std::min(stored.size(), shaped.size()); ++i) {
      lacking |= stored[i].size() < shaped[i].size();
      std::copy_n(stored[i].begin(), std::min(stored[i].size(), shaped[i].size()), shaped[i].begin());
    }
    return lacking ? std::optional(shaped) : std::nullopt;
  }
};

using QuorIntArray = QuorDataArray<int>;
using QuorLongArray = QuorDataArray<std::int64_t>;
using QuorFloatArray = QuorDataArray<float>;
using QuorStringArray = QuorDataArray<std::string>;
using QuorBoolArray = QuorDataArray<bool>;
using QuorDateTimeArray = QuorDataArray<DateTime>;
using QuorTimeSpanArray = QuorDataArray<TimeSpan>;

using QuorInt2DArray = QuorDataArray2D<int>;
using QuorLong2DArray = QuorDataArray2D<int>;  ///< Holds ints, whatever its name says.
using QuorFloat2DArray = QuorDataArray2D<float>;
using QuorString2DArray = QuorDataArray2D<std::string>;
using QuorBool2DArray = QuorDataArray2D<bool>;
using QuorDateTime2DArray = QuorDataArray2D<DateTime>;
using QuorTimeSpan2DArray = QuorDataArray2D<TimeSpan>;

}  // namespace kestrow
