#pragma once

#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/persistence/stored_form.h"

namespace kestrow {

/// Stops at the ends of the type's range, so that a fortune never wraps round to a debt.
template <SavedNumber T>
T SaturatedSum(T a, T b) {
  using Limits = std::numeric_limits<T>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::lowest() - b) return Limits::lowest();
  return a + b;
}

/// The same for a difference, where negating the amount first would overflow for the type's lowest value.
template <SavedNumber T>
T SaturatedDifference(T a, T b) {
  using Limits = std::numeric_limits<T>;
  if (b < 0 && a > Limits::max() + b) return Limits::max();
  if (b > 0 && a < Limits::lowest() + b) return Limits::lowest();
  return a - b;
}

/// The same for a product, which a reward times a multiplier can overflow.
template <SavedNumber T>
T SaturatedProduct(T a, T b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a * b;
  } else {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
  }
}

/// The codec between typed values and the platform's store, with a cache of what was saved in this run.
/// Game code does not call it: it reads and writes the fields of DataModel.
///
/// Nothing is caught here. A stored value that does not parse throws FormatError naming its key; a write
/// that fails throws StoreError and changes nothing; one key used as two types throws std::bad_any_cast.
/// Inside a SaveTransaction the writes wait for its end, and a failure there undoes all of them.
class DataManipulation {
 public:
  /// Stores and flushes. `isIncrement` adds what the store holds; `isDefault` leaves the cache alone.
  template <SavedNumber T>
  static void Save(std::string_view key, T value, bool isIncrement = false, bool isDefault = false) {
    Write(key, isIncrement ? SaturatedSum(value, Read<T>(key).value_or(0)) : value, isDefault);
  }
  template <Savable T>
  requires(!SavedNumber<T>) static void Save(std::string_view key, const T& value, bool isDefault = false) {
    Write(key, value, isDefault);
  }

  /// Changes one element of the cached array and saves the array. An index past the end does nothing; a
  /// negative one, or a key that is not cached, throws std::out_of_range.
  template <SavedScalar T>
  static void SaveAtIndex(std::string_view key, const T& value, int index = 0) {
    const auto array = Cached<std::vector<T>>(key);
    if (!array) throw std::out_of_range("no array is cached under " + std::string(key));
    if (index >= static_cast<int>(array->size())) return;
    std::vector<T> changed = *array;
    changed.at(index) = value;
    SaveShared(key, array, changed);
  }

  template <Savable T>
  static T GetData(std::string_view key, const T& defaultValue) {
    return *GetShared(key, defaultValue);
  }

  /// What the store holds, whatever the cache says.
  template <Savable T>
  static std::optional<T> Read(std::string_view key) try {
    const StoredValue* stored = Find(key);
    return stored ? std::optional<T>(stored_form::Decode<T>(*stored)) : std::nullopt;
  } catch (const FormatError& error) {
    throw FormatError("the value of \"" + std::string(key) + "\" cannot be read: " + error.what());
  }

  /// GetData without the copy: a cached value comes as the very object that the cache holds.
  template <Savable T>
  static std::shared_ptr<T> GetShared(std::string_view key, const T& defaultValue) {
    if (!HasKey(key)) {
      const auto value = std::make_shared<T>(defaultValue);
      if (!FindCached(key)) Cache(key, value);
      return value;
    }
    const auto cached = Cached<T>(key);
    return cached ? cached : std::make_shared<T>(*Read<T>(key));
  }

  /// Saves `value`, and only then copies it into `shared`, which becomes the cache's object.
  template <Savable T>
  static void SaveShared(std::string_view key, const std::shared_ptr<T>& shared, const T& value) {
    Store(key, stored_form::Encode(value));
    if (InTransaction()) RememberToUndo([shared, earlier = *shared] { *shared = earlier; });
    *shared = value;
    Cache(key, shared);
  }

  /// Keeps `place` as it is now, to be put back if the open transaction fails. Outside one it does nothing.
  template <class T>
  static void Remember(T& place) {
    if (InTransaction()) RememberToUndo([&place, earlier = place] { place = earlier; });
  }

  static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
  /// Neither flushes nor touches the cache.
  static void Clear(std::string_view key);
  /// Empties the store and the cache, without flushing.
  static void ClearAll();
  static std::string GetName(std::string propertyName = {}) { return propertyName; }

 private:
  template <class T>
  static void Write(std::string_view key, const T& value, bool isDefault) {
    Store(key, stored_form::Encode(value));
    if (!isDefault) Cache(key, std::make_shared<T>(value));
  }

  template <class T>
  static std::shared_ptr<T> Cached(std::string_view key) {
    const std::any* entry = FindCached(key);
    return entry ? std::any_cast<std::shared_ptr<T>>(*entry) : nullptr;
  }

  friend class SaveTransaction;
  static void BeginTransaction();
  /// Commits, or undoes when `failed`, once the outermost transaction ends.
  static void EndTransaction(bool failed);
  static void Undo();
  static bool InTransaction();
  static void RememberToUndo(std::function<void()> undo);

  static const StoredValue* Find(std::string_view key);
  static void Store(std::string_view key, StoredValue value);
  static const std::any* FindCached(std::string_view key);
  static void Cache(std::string_view key, std::any entry);
};

}  // namespace kestrow
