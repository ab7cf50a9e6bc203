/*
 * Parses JSON and reads typed values from it, with errors that name the source and the path. Each
 * step into a field or index makes a Place that points at a value inside the parsed document and
 * shares ownership of its parent, so a Record taken from deep inside keeps the whole document
 * alive. A step to something absent lands on a shared null, so lookups can be chained and a
 * missing value fails only when a reader requires it. Readers check through Expect, which throws
 * by way of Fail.
 */
#include "engine/data/record.h"

#include <charconv>
#include <limits>
#include <map>
#include <mutex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/fatal_error.h"
#include "engine/data/assets.h"

namespace kestrow {
namespace {

using Json = nlohmann::ordered_json;

/// Copying and printing JSON recurse, so text from outside must not choose the depth of the stack.
constexpr int kMaxDepth = 64;

// Default-constructed JSON is null, so an absent field and a written null look the same to Exists.
const Json kAbsent;

}  // namespace

struct Record::Place {
  const Json* value;
  std::shared_ptr<const Place> parent;  ///< Keeps the document alive. None at the root.
  std::string step;                     ///< ".field" or "[index]"; at the root, the source.
  std::unique_ptr<const Json> document;

  std::string Path() const { return parent ? parent->Path() + step : ""; }
  const std::string& Source() const { return parent ? parent->Source() : step; }
};

// Files are read on other threads too while a scene is built. Two that ask for the same file at once may
// both parse it; the first to finish is kept.
Record Record::Load(std::string_view asset) {
  static std::mutex guard;
  static std::map<std::string, Record, std::less<>> loaded;
  {
    const std::scoped_lock lock(guard);
    if (const auto found = loaded.find(asset); found != loaded.end()) return found->second;
  }
  Record parsed = [&] {
    try {
      return Parse(assets::Read(asset), std::string(asset));
    } catch (const RecordError& error) {
      // Guard would log a RecordError and carry on; as a FatalError it passes through.
      throw FatalError(error.what());
    }
  }();
  const std::scoped_lock lock(guard);
  return loaded.emplace(asset, std::move(parsed)).first->second;
}

Record Record::Parse(std::string_view json, std::string source) {
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    // RecordError is not a Json::exception, so the catch below does not reword it.
    if (depth > kMaxDepth) throw RecordError(source + ": nested too deeply");
    return true;
  };
  try {
    auto document = std::make_unique<const Json>(Json::parse(json, limitDepth));
    // Taken before the document is moved into the Place. Moving the unique_ptr leaves the JSON at
    // the same address, so the pointer stays valid.
    const Json* root = document.get();
    return Record(std::make_shared<Place>(root, nullptr, std::move(source), std::move(document)));
  } catch (const Json::exception& error) {
    throw RecordError(fmt::format("{}: not valid JSON: {}", source, error.what()));
  }
}

Record Record::operator[](std::string_view field) const {
  // An absent value passes, and find on a null gives end, so a chain through missing parts yields
  // another absent Record.
  Expect(!Exists() || IsObject(), "an object");
  const Json& object = *place_->value;
  const auto found = object.find(std::string(field));
  return Record(
      std::make_shared<Place>(found == object.end() ? &kAbsent : &*found, place_, fmt::format(".{}", field)));
}

Record Record::operator[](int index) const {
  Expect(!Exists() || IsList(), "a list");
  const Json& list = *place_->value;
  // A null has size 0, so any index into an absent list falls outside, as a negative one does.
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < list.size();
  return Record(
      std::make_shared<Place>(inside ? &list[index] : &kAbsent, place_, fmt::format("[{}]", index)));
}

bool Record::Exists() const { return !place_->value->is_null(); }
bool Record::IsNumber() const { return place_->value->is_number(); }
bool Record::IsBool() const { return place_->value->is_boolean(); }
bool Record::IsText() const { return place_->value->is_string(); }
bool Record::IsList() const { return place_->value->is_array(); }
bool Record::IsObject() const { return place_->value->is_object(); }

double Record::Double() const {
  Expect(IsNumber(), "a number");
  return place_->value->get<double>();
}

float Record::Float() const {
  // Refuses 1e39, for example: casting a double beyond float's range is undefined.
  Expect(std::abs(Double()) <= std::numeric_limits<float>::max(), "a smaller number");
  return static_cast<float>(Double());
}

std::int64_t Record::Long() const {
  // Accepts 3.0 as 3 and refuses 3.5. IsNumber comes first so that a text fails with this message
  // and not Double's. The bound is strict because 2^63 does not fit; 2^63 - 1 rounds up to it as a
  // double and is refused too, as is -2^63.
  Expect(IsNumber() && Double() == std::floor(Double()) && std::abs(Double()) < 0x1p63, "a whole number");
  return place_->value->get<std::int64_t>();
}

int Record::Int() const {
  Expect(std::in_range<int>(Long()), "a whole number of 32 bits");
  return static_cast<int>(Long());
}

bool Record::Bool() const {
  Expect(IsBool(), "true or false");
  return place_->value->get<bool>();
}

std::string Record::Text() const {
  Expect(IsText(), "a text");
  return place_->value->get<std::string>();
}

Vec2 Record::Vector2() const {
  Expect(IsList() && place_->value->size() == 2, "[x, y]");
  return {(*this)[0].Float(), (*this)[1].Float()};
}

Vec3 Record::Vector3() const {
  Expect(IsList() && place_->value->size() == 3, "[x, y, z]");
  return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

Color Record::Colour() const {
  std::string text = Text();
  // "#2f8cff" becomes "#2f8cffff", which is opaque.
  if (text.size() == 7) text += "ff";
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Eight hex digits fill the 32 bits exactly, so they cannot overflow. Parsing that stops before
  // the end means a character that is not a hex digit.
  Expect(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
         "a colour such as \"#2f8cff\"");
  // For "#2f8cff80" the shift leaves 0x2f8cff, and the low byte gives an alpha of 128 / 255, about
  // 0.5.
  return Rgb(rgba >> 8, (rgba & 255) / 255.0f);
}

std::vector<Record> Record::Items() const {
  Expect(!Exists() || IsList(), "a list");
  std::vector<Record> items;
  // A null has size 0, so an absent list needs no case of its own.
  for (int i = 0; i < static_cast<int>(place_->value->size()); ++i) items.push_back((*this)[i]);
  return items;
}

std::vector<std::pair<std::string, Record>> Record::Fields() const {
  Expect(!Exists() || IsObject(), "an object");
  std::vector<std::pair<std::string, Record>> fields;
  // Goes through operator[] so that each value carries its own path for errors.
  for (const auto& field : place_->value->items()) fields.emplace_back(field.key(), (*this)[field.key()]);
  return fields;
}

std::vector<int> Record::Ints() const {
  // List reads through Items, so an absent list gives an empty vector and a bad item fails under
  // its own index.
  return List([](const Record& item) { return item.Int(); });
}

std::vector<float> Record::Floats() const {
  return List([](const Record& item) { return item.Float(); });
}

std::vector<std::string> Record::Texts() const {
  return List([](const Record& item) { return item.Text(); });
}

std::string Record::Dump() const { return place_->value->dump(); }

void Record::Fail(std::string_view problem) const {
  std::string path = place_->Path();
  // Steps join as ".variants[2].weight", so the first dot goes. A path that begins with an index
  // has none, and the root's path is empty.
  if (path.starts_with('.')) path.erase(0, 1);
  throw RecordError(fmt::format("{}: {}{}{}", place_->Source(), path, path.empty() ? "" : ": ", problem));
}

void Record::Expect(bool holds, std::string_view what) const {
  // An absent or null value reads "missing; expected a number"; one of the wrong type just
  // "expected a number".
  if (!holds) Fail(fmt::format("{}expected {}", Exists() ? "" : "missing; ", what));
}

}  // namespace kestrow
