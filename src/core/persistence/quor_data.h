#pragma once

#include <cstdint>
#include <string>

#include "core/persistence/saved_field.h"

namespace kestrow {

/// A saved value that reads and assigns like a variable. Every write is stored and flushed at once, even of
/// the value that it holds already:
///
///     if (DataModel::GoldCount >= price) DataModel::GoldCount -= price;
///
/// Where the compiler must see the plain type (std::max, fmt, a member call), write `.Value()`.
template <class T>
class QuorData final : public SavedFieldOf<T> {
  static_assert(SavedScalar<T>, "Wrong Data Type, please use [QuorDataArray] class");

 public:
  using SavedFieldOf<T>::SavedFieldOf;
  /// Loads the stored value, or takes the default, and writes it back.
  QuorData(const T& defaultValue, std::string propertyName) : SavedFieldOf<T>(std::move(propertyName)) {
    Load(defaultValue);
  }

  T Value() const {
    this->Touch();
    return DataManipulation::GetData(this->Key(), data_);
  }
  operator T() const { return Value(); }

  QuorData& operator=(const T& value) {
    SaveIt(value);
    DataManipulation::Remember(data_);
    data_ = value;
    return *this;
  }
  /// Copies the value, not the key.
  QuorData& operator=(const QuorData& other) { return *this = other.Value(); }

  QuorData& operator+=(T amount) { return *this = SaturatedSum(Value(), amount); }
  QuorData& operator-=(T amount) { return *this = SaturatedDifference(Value(), amount); }
  QuorData& operator++() { return *this += 1; }
  QuorData& operator--() { return *this -= 1; }
  void operator++(int) { ++*this; }
  void operator--(int) { --*this; }

  /// The other types compare through the conversion, which a string's operators do not consider.
  bool operator==(std::string_view text) const requires OneOf<T, std::string> { return Value() == text; }

  /// Stores `value` without making it this wrapper's own.
  void SaveIt(const T& value) {
    this->Touch();
    DataManipulation::Save(this->Key(), value);
  }

  std::string ToString() const {
    this->Touch();
    if constexpr (OneOf<T, bool>) return data_ ? "True" : "False";
    return stored_form::Text(data_);
  }

 private:
  void Load(const T& defaultValue) override {
    data_ = DataManipulation::GetData(this->Key(), defaultValue);
    DataManipulation::Save(this->Key(), data_);
  }

  T data_{};  ///< The last value assigned here, which reads fall back on once the key has been deleted.
};

using QuorInt = QuorData<int>;
using QuorFloat = QuorData<float>;
using QuorLong = QuorData<std::int64_t>;
using QuorString = QuorData<std::string>;
using QuorBool = QuorData<bool>;
using QuorDateTime = QuorData<DateTime>;
using QuorTimeSpan = QuorData<TimeSpan>;

}  // namespace kestrow
