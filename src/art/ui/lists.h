#pragma once

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"

namespace kestrow::kit {

struct ListOptions {
  float spacing = 16;
  Margins padding = AllRound(20);
  std::optional<Vec2> cell;  ///< Makes it a grid, with as many columns as fit.
};

struct ListParts {
  Handle<Node> node;
  Handle<ScrollView> view;
  Handle<Node> content;  ///< Add the rows here. They are given its width, and keep their own height.
};

/// Scrolls up and down, clipped, with a thumb that shows while there is more than fits.
ListParts AddScrollList(Node& parent, std::string name, const Placement& placement,
                        const ListOptions& options = {});

/// 104 units high is usual. The rows of its open list are named "Option0", "Option1" and so on.
Dropdown& AddDropdown(Node& parent, std::string name, const Placement& placement,
                      std::vector<std::string> options = {});

}  // namespace kestrow::kit
