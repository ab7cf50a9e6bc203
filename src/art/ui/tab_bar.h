#pragma once

#include "art/ui/icons.h"
#include "art/ui/plate.h"
#include "art/ui/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"

namespace kestrow::kit {

struct TabOptions {
  std::string name;  ///< Of its button's node.
  Sprite icon;
  Text text;
};

struct TabParts {
  Handle<Button> button;
  Handle<Image> icon;
  Handle<Label> label;
};

/// Equal tabs, with a highlight that slides to the selected one. A click only asks: whoever listens to
/// `clicked` decides whether to `Select`, since a tab may be locked.
class TabBar final : public Component {
 public:
  std::vector<TabParts> tabs;
  Handle<Plate> highlight;
  Event<int> clicked;
  float lift = 0;  ///< How far the selected icon rises to make room for its label, which only it then shows.

  int Selected() const { return selected_; }
  /// The first selection is shown at once; later ones slide.
  void Select(int index);

 private:
  void Show(float place);

  int selected_ = -1;
  float place_ = 0;
  Tween slide_;
};

inline constexpr float kBottomBarHeight = 170;

/// The bar along the bottom of the screen, with large icons.
TabBar& AddBottomTabBar(Node& parent, std::string name, const std::vector<TabOptions>& tabs,
                        int selected = 0);

/// A strip for inside a page, each tab showing its text or else its icon. 104 units high is usual.
TabBar& AddTabBar(Node& parent, std::string name, const Placement& placement,
                  const std::vector<TabOptions>& tabs, int selected = 0);

}  // namespace kestrow::kit
