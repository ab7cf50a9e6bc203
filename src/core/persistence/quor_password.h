#pragma once

#include <string>
#include <string_view>

#include "core/persistence/saved_field.h"

namespace kestrow {

/// A saved password. The store holds only a salted hash, so it can be replaced and tested but never read.
/// Its default is a hash too: the game carries no password.
class QuorPassword final : public SavedFieldOf<std::string> {
 public:
  using SavedFieldOf::SavedFieldOf;

  /// The form in which a password is stored: different at every call.
  static std::string Hash(std::string_view password);

  /// Exact, and sensitive to case.
  bool Matches(std::string_view attempt) const;
  QuorPassword& operator=(std::string_view password);

 private:
  void Load(const std::string& defaultHash) override;
  void Keep(std::string hash);

  std::string hash_;
};

}  // namespace kestrow
