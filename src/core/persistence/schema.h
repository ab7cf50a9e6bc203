#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kestrow {

class SavedField;

/// A saved int that indexes a table or counts levels, and the values that a save may hold in it.
struct SavedRange {
  std::string_view key;
  int lowest, highest;
};

/// A group of saved fields that are loaded together, in the order of their declaration, when the first of
/// them is touched.
class Schema {
 public:
  static std::span<Schema* const> All();
  /// Throws FatalError, naming the key and the file, if a stored value of any schema does not parse or lies
  /// outside its range. It writes nothing, so start-up calls it first and a damaged save stays as it was.
  static void VerifyAll();
  static std::span<const SavedRange> Ranges();
  /// Null when no schema declares the key.
  static Schema* Declaring(std::string_view key);

  Schema() = default;
  Schema(const Schema&) = delete;
  Schema& operator=(const Schema&) = delete;

  void Add(SavedField& field) { fields_.push_back(&field); }
  const std::vector<SavedField*>& Fields() const { return fields_; }
  SavedField* Find(std::string_view key) const;

  bool IsBuilt() const;
  /// Does nothing the second time in a run. Throws FatalError when the save cannot be read or written.
  void Build();

 private:
  std::vector<SavedField*> fields_;
  int builtInRun_ = -1;
};

}  // namespace kestrow

// A schema is a namespace that opens with KESTROW_SCHEMA and gives each field one line:
//
//     KESTROW_SAVED(QuorInt, GoldCount, 0);
//
// The name is also the key in the store, so renaming a field loses what players have saved in it. The lines
// are declarations everywhere but in schemas.cpp, where they become the definitions.
#ifdef KESTROW_DEFINE_SCHEMAS
#define KESTROW_SCHEMA Schema schema
#define KESTROW_SAVED(Wrapper, name, ...) \
  Wrapper name(schema, #name, []() -> Wrapper::Stored { return __VA_ARGS__; })
#else
#define KESTROW_SCHEMA extern Schema schema
#define KESTROW_SAVED(Wrapper, name, ...) extern Wrapper name
#endif
