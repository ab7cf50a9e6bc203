#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/persistence/conversions.h"
#include "platform/store/stored_value.h"
#include "platform/time/date_time.h"

namespace kestrow {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept SavedNumber = OneOf<T, int, float, std::int64_t>;

template <class T>
concept SavedScalar = SavedNumber<T> || OneOf<T, std::string, bool, DateTime, TimeSpan>;

template <class T>
concept SavedArray =
    std::same_as<T, std::vector<typename T::value_type>> && SavedScalar<typename T::value_type>;

/// An array of rows, each of its own length.
template <class T>
concept SavedArray2D =
    std::same_as<T, std::vector<typename T::value_type>> && SavedArray<typename T::value_type>;

template <class T>
concept Savable = SavedScalar<T> || SavedArray<T> || SavedArray2D<T>;

/// How every savable type is put into the store's ints, floats and texts. docs/saves.md has the table.
namespace stored_form {

std::string Text(int value);
std::string Text(float value);
std::string Text(std::int64_t value);
std::string Text(const std::string& value);
std::string Text(bool value);
std::string Text(DateTime value);
std::string Text(TimeSpan value);

/// The reverse of Text. Throws FormatError.
template <SavedScalar T>
T Parse(std::string_view text);

/// Keeps empty pieces, so it gives at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

template <class Array>
constexpr char kSeparator = SavedArray2D<Array> ? '|' : ',';

/// Nothing is escaped: a text element must hold neither separator.
template <class Element>
std::string Text(const std::vector<Element>& array) {
  std::string text;
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (i > 0) text += kSeparator<std::vector<Element>>;
    text += Text(array[i]);
  }
  return text;
}

template <Savable T>
requires(!SavedScalar<T>) T Parse(std::string_view text) {
  T array;
  for (const std::string_view piece : Split(text, kSeparator<T>)) {
    array.push_back(Parse<typename T::value_type>(piece));
  }
  return array;
}

template <Savable T>
StoredValue Encode(const T& value) {
  if constexpr (OneOf<T, int, float>) {
    return value;
  } else if constexpr (OneOf<T, bool>) {
    return Helper::ToInt(value);
  } else {
    return Text(value);
  }
}

template <class Slot>
const Slot& Held(const StoredValue& stored) {
  if (!std::holds_alternative<Slot>(stored)) throw FormatError("it was saved as another type");
  return std::get<Slot>(stored);
}

/// Throws FormatError.
template <Savable T>
T Decode(const StoredValue& stored) {
  if constexpr (OneOf<T, int, float>) {
    return Held<T>(stored);
  } else if constexpr (OneOf<T, bool>) {
    return Helper::ToBool(Held<int>(stored));
  } else {
    const std::string& text = Held<std::string>(stored);
    return text.empty() && !SavedScalar<T> ? T() : Parse<T>(text);
  }
}

}  // namespace stored_form
}  // namespace kestrow
