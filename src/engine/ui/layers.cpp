/*
 * Walks the root canvases of the wanted mode depth first and lists their running graphics and
 * handlers with the pen and touch state that the ancestors give them. Collect opens a layer per
 * root, Visit adds another where a nested canvas has its own order, and Inherit folds in groups
 * and transforms. The layers are then sorted, while the items within a layer keep the order of the
 * walk.
 */
#include "engine/ui/layers.h"

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

class Collector {
 public:
  explicit Collector(std::vector<UiLayer>& layers) : layers_(layers) {}

  void Collect(const Canvas& root) {
    const Mat4 toWorld = root.IsOverlay() ? Mat4(1) : root.GetNode().WorldMatrix();
    if (glm::determinant(toWorld) == 0) return;
    worldToCanvas_ = glm::inverse(toWorld);
    layers_.push_back({&root, root.EffectiveOrder(), toWorld});
    Visit(root.GetNode(), layers_.size() - 1, {});
  }

 private:
  // The layer goes by index, since adding one may move the others in memory; the state goes by
  // value, so siblings do not see each other's changes.
  void Visit(const Node& node, std::size_t layer, UiItem inherited) {
    if (const Canvas* canvas = node.Get<Canvas>(); canvas && canvas != layers_[layer].root) {
      if (!canvas->IsEnabled()) return;
      if (canvas->sortingOrder) {
        layers_.push_back({layers_[layer].root, *canvas->sortingOrder, layers_[layer].canvasToWorld});
        layer = layers_.size() - 1;
        inherited.pen.cuts.clear();  // What is lifted out of its parent's order also leaves its clip.
      }
    }
    if (!Inherit(node, inherited)) return;
    AddItems(node, inherited, layers_[layer].items);
    // The clip comes after the node's own items, which it must not cut, and after Inherit, whose
    // transform it needs.
    if (const RectClip* clip = node.Get<RectClip>(); clip && clip->IsEnabled()) {
      inherited.pen.ClipTo(clip->GetRect().LocalRect(), clip->radius);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
      if (node.Child(i).IsActive()) Visit(node.Child(i), layer, inherited);
    }
  }

  /// False when the node is scaled to nothing.
  bool Inherit(const Node& node, UiItem& item) const {
    if (const Group* group = node.Get<Group>(); group && group->IsEnabled()) {
      item.pen.alpha *= Clamp01(group->alpha);
      item.pen.greyscale = std::max(item.pen.greyscale, group->greyscale);
      // Once false it stays so further down, whatever an inner group says.
      item.touchable &= group->blocksTouches;
    }
    const Mat4 m = worldToCanvas_ * node.WorldMatrix();
    // Depth is dropped: what is tilted out of the canvas is flattened onto its plane.
    item.pen.transform = {m[0].x, m[0].y, 0, m[1].x, m[1].y, 0, m[3].x, m[3].y, 1};
    return glm::determinant(item.pen.transform) != 0;
  }

  static void AddItems(const Node& node, const UiItem& inherited, std::vector<UiItem>& items) {
    for (const auto& component : node.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      auto* handler = graphic ? nullptr : dynamic_cast<PointerHandler*>(component.get());
      if ((graphic || handler) && component->IsRunning()) {
        items.push_back({graphic, handler, inherited.pen, inherited.touchable});
      }
    }
  }

  std::vector<UiLayer>& layers_;
  Mat4 worldToCanvas_;
};

}  // namespace

std::vector<UiLayer> CollectLayers(CanvasMode mode) {
  std::vector<UiLayer> layers;
  for (const Canvas* canvas : UiSystem::Current().RootCanvases()) {
    if (canvas->IsOverlay() == (mode == CanvasMode::Overlay)) Collector(layers).Collect(*canvas);
  }
  // False sorts before true, so overlay scenes come last whatever their order; equal keys keep the
  // order of collection.
  std::ranges::stable_sort(layers, {}, [](const UiLayer& layer) {
    return std::pair(layer.root->GetNode().GetScene().Kind() == SceneKind::Overlay, layer.order);
  });
  return layers;
}

}  // namespace kestrow
