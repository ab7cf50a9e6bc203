#pragma once

#include <typeinfo>

#include "engine/scene/node.h"

namespace kestrow::MHelper {

/// Gives `comp` the fields of `other`; its node, its enabled flag and its routines stay its own. Null,
/// with nothing copied, unless both are of exactly the type T.
template <std::derived_from<Component> T>
T* GetCopyOf(Component& comp, const T& other) {
  if (typeid(comp) != typeid(T) || typeid(other) != typeid(T)) return nullptr;
  return &(static_cast<T&>(comp) = other);
}

/// Adds a T that copies `toAdd`. When that is really of a subtype, the new T stays as made and this gives
/// null.
template <std::derived_from<Component> T>
T* AddComponent(Node& go, const T& toAdd) {
  return GetCopyOf(go.Add<T>(), toAdd);
}

}  // namespace kestrow::MHelper
