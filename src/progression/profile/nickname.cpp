/*
 * Saves the localized default when the stored nickname is empty, then returns what is stored; an
 * existing name stays as it is.
 */
#include "progression/profile/nickname.h"

#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"

namespace kestrow {
namespace {

constexpr int kTextDefaultNickname = 345;

}  // namespace

std::string EnsureNickname() {
  if (DataModel::Nickname == "") DataModel::Nickname = Localizator::Localize(kTextDefaultNickname);
  return DataModel::Nickname.Value();
}

}  // namespace kestrow
