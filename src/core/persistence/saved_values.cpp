/*
 * Reads and writes single saved values as JSON, by key. For a key that a schema declares, the
 * field's wrapper gives the C++ type to convert to; any other key goes straight to the store,
 * typed by what it already holds or by the JSON itself. Set converts before it writes, so a value
 * of the wrong shape changes nothing. Visit leads from the field's base class to its wrapper, and
 * throws for a wrapper that is not in its list.
 */
#include "core/persistence/saved_values.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/persistence/data_model.h"
#include "engine/base/log.h"
#include "platform/platform.h"

namespace kestrow::saved_values {
namespace {

// Turns a FormatError into a failure of `value`, so bad dates reach the caller as other bad input
// does. Fail must not return, since the handler has no DateTime to give.
DateTime ReadDate(const Record& value) try {
  return Helper::ToDateTime(value.Text());
} catch (const FormatError& error) {
  value.Fail(error.what());
}

// Arrays recurse by element type: for rows of ints, List calls FromJson for each row, which calls
// FromJson<int> for each element.
template <class T>
T FromJson(const Record& value) {
  if constexpr (OneOf<T, int>) return value.Int();
  if constexpr (OneOf<T, float>) return value.Float();
  if constexpr (OneOf<T, std::int64_t>) return value.Long();
  if constexpr (OneOf<T, std::string>) return value.Text();
  if constexpr (OneOf<T, bool>) return value.Bool();
  if constexpr (OneOf<T, DateTime>) return ReadDate(value);
  if constexpr (!SavedScalar<T>) {
    if (!value.IsList()) value.Fail("expected a list");
    const T array = value.List(FromJson<typename T::value_type>);
    if constexpr (SavedArray2D<T>) {
      // The rows {1,2} and {} would be stored as "1,2|". Read back, the piece after the bar is an
      // empty text, which ParseNumber refuses. An empty outer array is allowed, since Decode turns
      // an empty text into one.
      if (std::ranges::any_of(array, &T::value_type::empty)) value.Fail("an empty row would not read back");
    }
    return array;
  }
}

template <class T>
nlohmann::json ToJson(const T& value) {
  if constexpr (OneOf<T, DateTime>) {
    return value.Iso();
  } else if constexpr (OneOf<T, float>) {
    return std::strtod(stored_form::Text(value).c_str(), nullptr);  // 0.1, not 0.10000000149.
  } else {
    return value;
  }
}

/// Calls `action` with the field as the wrapper that it is.
template <class... Wrappers>
void VisitAs(SavedField& field, auto action) {
  // Gives true once the action has run, so the fold stops at the first wrapper type that matches
  // and acts once.
  const auto visit = [&](auto* wrapper) { return wrapper && (action(*wrapper), true); };
  if (!(visit(dynamic_cast<Wrappers*>(&field)) || ...)) {
    throw std::invalid_argument(field.Key() + " has no form as JSON");
  }
}

void Visit(SavedField& field, auto action) {
  VisitAs<QuorInt, QuorFloat, QuorLong, QuorString, QuorBool, QuorDateTime, QuorIntArray, QuorBoolArray,
          QuorInt2DArray, QuorBool2DArray>(field, action);
}

void SetDeclared(const Schema& schema, SavedField& field, const Record& json) {
  // The password reads through the cache, so the codec serves it both before and after the schema is built.
  if (dynamic_cast<QuorPassword*>(&field))
    return DataManipulation::Save(field.Key(), QuorPassword::Hash(json.Text()));
  Visit(field, [&]<class Wrapper>(Wrapper& wrapper) {
    const auto value = FromJson<typename Wrapper::Stored>(json);
    // Assigning to a wrapper touches it and would build the schema, so a preset goes to the store
    // alone. Once built, the field must be assigned, because a plain Save leaves a list's live
    // array as it was.
    if (schema.IsBuilt()) {
      wrapper = value;
    } else {
      DataManipulation::Save(field.Key(), value);
    }
  });
}

// The order of the tests picks the type. A JSON bool is stored as an int whatever the key holds;
// otherwise the held type wins, so 3 sent to a key that holds a float stays a float. Only a new
// key is typed by the JSON: 2 goes through Int, 2.5 through Float.
StoredValue UndeclaredValue(const StoredValue* held, const Record& json) {
  if (json.IsBool()) return Helper::ToInt(json.Bool());
  if (held) return std::visit([&]<class T>(const T&) { return StoredValue(FromJson<T>(json)); }, *held);
  if (json.IsText()) return json.Text();
  return json.Double() == std::trunc(json.Double()) ? StoredValue(json.Int()) : StoredValue(json.Float());
}

void SetUndeclared(std::string_view key, const Record& json) {
  KeyValueStore& store = Platform::Current().store;
  const StoredValue value = UndeclaredValue(store.Find(key), json);
  // Asked before Set, after which the key would no longer look new.
  if (!store.HasKey(key)) Log::Warning("\"{}\" is a new key, which no schema declares", key);
  store.Set(key, value);
  store.Flush();
}

}  // namespace

void Set(std::string_view key, const Record& value) {
  const Schema* schema = Schema::Declaring(key);
  // Declaring returns a schema only if its Find knows the key, so this second Find is not null.
  schema ? SetDeclared(*schema, *schema->Find(key), value) : SetUndeclared(key, value);
}

std::string Get(std::string_view key) {
  nlohmann::json json;
  if (const Schema* schema = Schema::Declaring(key)) {
    // What the store holds, not the cache: a flush watcher runs inside a write, after the store has taken
    // the new value and before the field's cache has.
    Visit(*schema->Find(key), [&]<class Wrapper>(const Wrapper& wrapper) {
      const auto stored = DataManipulation::Read<typename Wrapper::Stored>(wrapper.Key());
      // With nothing stored, Value supplies the default, and by touching the field it builds the
      // schema.
      json = ToJson(stored ? *stored : wrapper.Value());
    });
  } else if (const StoredValue* stored = Platform::Current().store.Find(key)) {
    json = std::visit([](const auto& value) { return ToJson(value); }, *stored);
  } else {
    throw std::invalid_argument(fmt::format("nothing is saved under \"{}\"", key));
  }
  // A stored text may not be valid UTF-8. The replace handler substitutes the bad bytes, where the
  // default one would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kestrow::saved_values
