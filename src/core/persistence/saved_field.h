#pragma once

#include <string>
#include <utility>

#include "core/persistence/data_manipulation.h"
#include "core/persistence/schema.h"

namespace kestrow {

/// A value bound to one key of the store: the base of the wrappers.
class SavedField {
 public:
  virtual ~SavedField() = default;
  SavedField(const SavedField&) = delete;
  SavedField& operator=(const SavedField&) = delete;

  const std::string& Key() const { return key_; }

 protected:
  explicit SavedField(std::string key) : key_(std::move(key)) {}
  SavedField(Schema& schema, std::string key) : key_(std::move(key)), schema_(&schema) { schema.Add(*this); }

  /// Every read and write begins with this, which is what builds a schema at its first touch.
  void Touch() const {
    if (schema_) schema_->Build();
  }

 private:
  friend class Schema;
  /// Throws FormatError when the stored value does not parse. Writes nothing.
  virtual void Verify() const = 0;
  virtual void Build() = 0;

  std::string key_;
  Schema* schema_ = nullptr;
};

/// A field that holds a T. One that a schema declares is only listed when it is constructed, and is given
/// the recipe for its default: the store is not open yet, and "now" is not known.
template <Savable T>
class SavedFieldOf : public SavedField {
 public:
  using Stored = T;
  using Default = T (*)();

  SavedFieldOf(Schema& schema, std::string key, Default makeDefault)
      : SavedField(schema, std::move(key)), makeDefault_(makeDefault) {}

 protected:
  explicit SavedFieldOf(std::string key) : SavedField(std::move(key)) {}

 private:
  virtual void Load(const T& defaultValue) = 0;
  void Verify() const final { DataManipulation::Read<T>(Key()); }
  void Build() final { Load(makeDefault_()); }

  Default makeDefault_ = nullptr;
};

}  // namespace kestrow
