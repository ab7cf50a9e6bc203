#pragma once

#include <functional>
#include <map>
#include <string>

#include "gallery/studio.h"

namespace kestrow::gallery {

/// A page of the gallery. Each registers itself from its own file:
///
///     const Sheet kDogs("dogs", [](Studio& studio) { studio.Photo("Beagle", [](Node& n) { AddDog(n, 0); });
///     });
class Sheet {
 public:
  using Drawer = std::function<void(Studio&)>;

  Sheet(std::string name, Drawer draw) { All().emplace(std::move(name), std::move(draw)); }

  static std::map<std::string, Drawer>& All() {
    static std::map<std::string, Drawer> sheets;
    return sheets;
  }
};

}  // namespace kestrow::gallery
