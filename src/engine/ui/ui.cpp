/*
 * Finds the node under a screen point, and reads and sets the selection held by the current
 * UiSystem's pointer dispatch. A hit test collects the layers afresh and walks them, and the items
 * in each, from last to first, so the later one wins. World canvases are tried only when no
 * overlay is hit.
 */
#include "engine/ui/ui.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layers.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

Node* NodeHit(const UiItem& item, Vec2 screenPoint) {
  if (!item.touchable || (item.graphic && !item.graphic->blocksTouches)) return nullptr;
  // An item without a graphic is tested by its handler, so it must have one.
  const RectTransform& rect = item.graphic ? item.graphic->GetRect() : item.handler->GetRect();
  const std::optional<Vec2> point = rect.FromScreen(screenPoint);
  // The pen tests the point in canvas space, while Covers takes it in the node's own space.
  if (!point || !item.pen.Keeps(item.pen.ToCanvas(*point))) return nullptr;
  const bool covered = item.graphic ? item.graphic->Covers(*point) : item.handler->Covers(*point);
  return covered ? &rect.GetNode() : nullptr;
}

Node* CastAt(CanvasMode mode, Vec2 point) {
  const std::vector<UiLayer> layers = CollectLayers(mode);
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    // A layer with a suspended root is passed over without stopping the pointer, so the layers
    // beneath it can still be hit.
    if (layer->root->GetNode().IsSuspended()) continue;
    for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
      if (Node* node = NodeHit(*item, point)) return node;
    }
  }
  return nullptr;
}

}  // namespace

Node* Ui::Raycast(Vec2 point) {
  Node* node = CastAt(CanvasMode::Overlay, point);
  return node ? node : CastAt(CanvasMode::World, point);
}

bool Ui::IsPointerOverUi() { return Raycast(Pointer::Position()) != nullptr; }

Node* Ui::TouchTarget(Vec2 point) {
  Node* hit = Raycast(point);
  Node* taker = FindTaker(hit, Gesture::Press);
  return taker ? taker : hit;
}

Node* Ui::Selected() { return UiSystem::Current().pointer.selected.Get(); }

void Ui::Select(Node* node) { UiSystem::Current().pointer.selected = node; }

std::vector<Button*> Ui::ActiveButtons() {
  std::vector<Button*> buttons = Scenes::FindAll<Button>();
  std::erase_if(buttons, [](const Button* button) { return !button->IsRunning(); });
  return buttons;
}

// A root has depth 1 and its child 2.
int Ui::DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 1; }

}  // namespace kestrow
