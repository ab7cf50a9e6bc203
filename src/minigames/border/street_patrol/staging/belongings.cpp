#include "minigames/border/street_patrol/staging/belongings.h"

#include "art/items/items.h"

namespace kestrow::CopPatrol {

Node& AddBelonging(Node& parent, const std::string& name) {
  const items::Item& item = items::ItemNamed(name);
  // Drawn into the mesh at pocket size and turned to face the finder, as the patrol's props are.
  const auto pocketSize = [&item](Model& m) {
    m.Detail(1.6f).Group().Scale(0.25f).Turn(0, 180, 0).Add(item.make);
  };
  return AddModel(parent, "belongings/" + name, pocketSize);
}

}  // namespace kestrow::CopPatrol
