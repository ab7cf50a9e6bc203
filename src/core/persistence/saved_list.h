#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/persistence/saved_field.h"

namespace kestrow {

/// What the two array wrappers share: a live array of elements or of rows, saved whole at every change.
template <class Item>
class SavedList : public SavedFieldOf<std::vector<Item>> {
 public:
  using Array = std::vector<Item>;
  using SavedFieldOf<Array>::SavedFieldOf;

  /// The live array. What is changed through it is stored only with this wrapper's next write.
  Array& Value() const {
    this->Touch();
    return *live_;
  }
  int Size() const { return static_cast<int>(Value().size()); }
  auto begin() const { return Value().cbegin(); }
  auto end() const { return Value().cend(); }

  /// Stores `value` without making it the live array.
  void SaveIt(const Array& value) {
    this->Touch();
    DataManipulation::Save(liveKey_, value);
  }

  /// For the rest of the run this stands for `other`: its array, saved under its key.
  void ReplaceWith(const SavedList& other) {
    this->Touch();
    other.Touch();
    live_ = other.live_;
    liveKey_ = other.liveKey_;
  }

 protected:
  explicit SavedList(std::string key) : SavedFieldOf<Array>(std::move(key)) {}

  void Load(const Array& defaultValue) final {
    liveKey_ = this->Key();
    live_ = DataManipulation::GetShared(liveKey_, defaultValue);
    if (const std::optional<Array> grown = Grown(*live_, defaultValue)) {
      live_ = std::make_shared<Array>();
      DataManipulation::SaveShared(liveKey_, live_, *grown);
    }
  }

  void Assign(const Array& value) {
    this->Touch();
    DataManipulation::SaveShared(liveKey_, live_, value);
  }

  /// Edits a copy, so that a bad index or a failed write changes nothing.
  template <class Edit>
  void Change(Edit edit) {
    Array changed = Value();
    edit(changed);
    Assign(changed);
  }

 private:
  /// What a stored array becomes when the default has outgrown it; empty when it lacks nothing.
  virtual std::optional<Array> Grown(const Array& stored, const Array& defaultValue) const = 0;

  std::shared_ptr<Array> live_;
  std::string liveKey_;
};

}  // namespace kestrow
