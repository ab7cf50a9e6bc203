#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace kestrow {

/// Says where and what: "levels/luggage.json: variants[2].weight: expected a number".
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A place in a JSON document, and the one way in which data becomes plain structs:
///
///     Bag ReadBag(const Record& bag) { return {.weight = bag["weight"].Float(), .open =
///     bag["open"].Bool(false)}; } std::vector<Bag> bags =
///     Record::Load("levels/luggage.json")["bags"].List(ReadBag);
///
/// A reader without an argument needs the field; one with an argument gives that when the field is absent
/// or null. A field of the wrong type always throws RecordError. Records are cheap to copy.
class Record {
 public:
  /// Reads a shipped asset, once per run. Throws FatalError when it is missing or is not JSON.
  static Record Load(std::string_view asset);
  /// Reads text from anywhere else; `source` names it in errors.
  static Record Parse(std::string_view json, std::string source);

  Record operator[](std::string_view field) const;
  Record operator[](int index) const;
  bool Exists() const;
  bool IsNumber() const;
  bool IsBool() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  float Float() const;
  double Double() const;
  int Int() const;
  std::int64_t Long() const;
  bool Bool() const;
  std::string Text() const;
  Vec2 Vector2() const;  ///< [x, y]
  Vec3 Vector3() const;  ///< [x, y, z]
  Color Colour() const;  ///< "#rrggbb" or "#rrggbbaa"

  float Float(float fallback) const { return Exists() ? Float() : fallback; }
  int Int(int fallback) const { return Exists() ? Int() : fallback; }
  bool Bool(bool fallback) const { return Exists() ? Bool() : fallback; }
  std::string Text(std::string_view fallback) const { return Exists() ? Text() : std::string(fallback); }
  Vec2 Vector2(Vec2 fallback) const { return Exists() ? Vector2() : fallback; }
  Vec3 Vector3(Vec3 fallback) const { return Exists() ? Vector3() : fallback; }
  Color Colour(Color fallback) const { return Exists() ? Colour() : fallback; }

  /// A text that stands for a value: `side.Choice<Side>({{"left", Side::Left}, {"right", Side::Right}})`.
  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const std::string text = Text();
    for (const auto& [name, value] : choices) {
      if (name == text) return value;
    }
    Fail("\"" + text + "\" is not one of the choices");
  }

  /// An absent list or object is empty. Fields come in the order in which they were written.
  std::vector<Record> Items() const;
  std::vector<std::pair<std::string, Record>> Fields() const;
  std::vector<int> Ints() const;
  std::vector<float> Floats() const;
  std::vector<std::string> Texts() const;

  template <class Reader>
  auto List(Reader read) const {
    std::vector<std::invoke_result_t<Reader, const Record&>> values;
    for (const Record& item : Items()) values.push_back(read(item));
    return values;
  }

  /// This part of the document as compact JSON.
  std::string Dump() const;

  /// For a reader's own checks: throws RecordError naming the source and this field.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Place;
  explicit Record(std::shared_ptr<const Place> place) : place_(std::move(place)) {}
  void Expect(bool holds, std::string_view what) const;

  std::shared_ptr<const Place> place_;
};

}  // namespace kestrow
