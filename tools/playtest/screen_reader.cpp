/*
 * Turns the engine's UI layers into a flat list of the labels and controls on show, and works out
 * where a node can be touched. ReadScreen goes through the world canvases, then the overlays, and
 * notes layout problems on each item. AimAt turns a name or a node into a point on a UI rect or a
 * 3D collider, then asks the UI, and for colliders physics too, what a touch there would hit. An
 * Aim is clear only if the touch would reach the wanted node or the control it belongs to.
 */
#include "playtest/screen_reader.h"

#include <fmt/core.h>

#include "art/ui/theme.h"
#include "engine/frame/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "engine/ui/layers.h"
#include "engine/ui/ui.h"

namespace kestrow::playtest {
namespace {

bool IsOnScreen(Rect rect) {
  // Shrinking by -1 grows the bounds by one on each side, so an edge at -0.5 from rounding still
  // counts as on screen.
  const Rect screen = Shrunk(Screen::Bounds(), -1);
  return screen.Contains(rect.min) && screen.Contains(rect.max);
}

/// The letters themselves: a label's box may hang over the edge while they do not.
Rect InkOnScreen(const Label& label) {
  const Canvas& canvas = *label.GetNode().FindUpwards<Canvas>();
  const Rect ink = label.Layout().bounds;
  const Vec2 a = canvas.ToScreen(label.GetNode().ToWorld({ink.min, 0})),
             b = canvas.ToScreen(label.GetNode().ToWorld({ink.max, 0}));
  // Sorted again because the mapping to the screen may flip an axis, and IsOnScreen needs a true
  // min and max.
  return {glm::min(a, b), glm::max(a, b)};
}

ScreenItem ReadLabel(const Label& label, bool inWorld, bool mayLeaveScreen) {
  ScreenItem item{.name = label.GetNode().name, .text = label.Text(), .rect = label.GetRect().ScreenRect()};
  item.fontSize = label.Layout().fontSize;
  if (label.Overflows()) item.problems.push_back("overflow");
  // A world label's size is a length in the world, which the camera makes large or small.
  if (!inWorld && std::round(item.fontSize) < kit::kSmallestText) item.problems.push_back("too small");
  if (!mayLeaveScreen && !IsOnScreen(InkOnScreen(label))) item.problems.push_back("off screen");
  if (!label.MissingGlyphs().empty()) item.problems.push_back("missing glyph");
  return item;
}

ScreenItem ReadControl(const Control& control, bool mayLeaveScreen) {
  const Label* caption = control.GetNode().Find<Label>();
  ScreenItem item{control.GetNode().name, caption ? caption->Text() : "", control.GetRect().ScreenRect(),
                  true};
  if (!mayLeaveScreen && !IsOnScreen(item.rect)) item.problems.push_back("off screen");
  return item;
}

void ReadItem(const UiItem& drawn, CanvasMode mode, std::vector<ScreenItem>& items) {
  const auto* label = dynamic_cast<const Label*>(drawn.graphic);
  const auto* control = dynamic_cast<const Control*>(drawn.handler);
  // A label with visible text wins over the control of the same drawn item. An empty or fully
  // transparent label falls back to that control, or to null if there is none.
  const Element* element =
      label && !label->Text().empty() && label->color.a > 0 ? label : static_cast<const Element*>(control);
  // The centre must survive the pen's cuts, so a list row that is scrolled partly out is listed
  // only while its middle shows.
  if (!element || !drawn.pen.Shows() ||
      !drawn.pen.Keeps(drawn.pen.ToCanvas(element->GetRect().LocalRect().Center())))
    return;

  // Signs in the world and the rows of a scrolling list come and go at the edges by design.
  const bool mayLeaveScreen = mode == CanvasMode::World || !drawn.pen.cuts.empty();
  if (mode == CanvasMode::World && !Screen::Bounds().Contains(element->GetRect().ScreenRect().Center()))
    return;
  items.push_back(element == label ? ReadLabel(*label, mode == CanvasMode::World, mayLeaveScreen)
                                   : ReadControl(*control, mayLeaveScreen));
}

Aim Blocked(Vec2 point, const Node& wanted, const Node* taker) {
  return {point,
          fmt::format("a touch on {} would go to {}", wanted.Path(), taker ? taker->Path() : "nothing")};
}

Aim AimAtElement(const Node& node, const RectTransform& rect) {
  const Vec2 point = rect.ScreenRect().Center();
  if (!Screen::Bounds().Contains(point)) return {point, node.Path() + " is off screen"};
  const Node* taker = Ui::TouchTarget(point);
  const Control* control = taker ? taker->Get<Control>() : nullptr;
  // The touch counts if it lands on the node or something inside it, or if the node is a plain
  // part of the control that takes it. Aiming at a button's caption is therefore clear, but a
  // button inside a larger control is blocked when the larger one takes the touch.
  if (!taker || !(taker->IsWithin(node) || (control && node.IsWithin(*taker) && !node.Get<Control>())))
    return Blocked(point, node, taker);
  return {point, control && !control->IsInteractable() ? taker->Path() + " is not interactable" : ""};
}

Aim AimAtCollider(const Node& node, const Collider& collider) {
  const Camera* camera = Camera::Main();
  const Vec3 center = collider.GetNode().ToWorld(collider.center);
  if (!camera || node.IsSuspended() || !camera->Sees(center)) return {{}, node.Path() + " is out of sight"};
  const Vec2 point = camera->WorldToScreen(center);
  // UI takes a touch before the 3D scene does, so anything there blocks the collider before a ray
  // is cast.
  if (const Node* cover = Ui::TouchTarget(point)) return Blocked(point, node, cover);
  const auto hit = Physics::Raycast(camera->ScreenRay(point));
  if (!hit || !hit->GetNode().IsWithin(node)) return Blocked(point, node, hit ? &hit->GetNode() : nullptr);
  return {point};
}

// Matches a path from its last part upwards, and lets other nodes lie between the parts. For
// "Shop/CloseButton", a node named CloseButton leaves "Shop", which may then match any ancestor,
// not just the parent.
bool Matches(const Node& node, std::string_view name) {
  if (node.name == name) return true;
  if (!name.ends_with("/" + node.name)) return false;
  name.remove_suffix(node.name.size() + 1);
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (Matches(*above, name)) return true;
  }
  return false;
}

}  // namespace

std::vector<ScreenItem> ReadScreen() {
  std::vector<ScreenItem> items;
  for (const CanvasMode mode : {CanvasMode::World, CanvasMode::Overlay}) {
    for (const UiLayer& layer : CollectLayers(mode)) {
      for (const UiItem& drawn : layer.items) ReadItem(drawn, mode, items);
    }
  }
  return items;
}

Aim AimAt(Node& node) {
  if (const auto* rect = node.Get<RectTransform>()) return AimAtElement(node, *rect);
  if (const auto* collider = node.Find<Collider>()) return AimAtCollider(node, *collider);
  return {{}, node.Path() + " has neither a rect nor a collider"};
}

Aim AimAt(std::string_view name) {
  Aim aim{{}, fmt::format("no active node is named {}", name)};
  for (const Scene* scene : Scenes::All()) {
    for (Node* node : scene->Top().Subtree()) {
      // The cheap suffix test spares most nodes the walk up through their ancestors.
      if (!name.ends_with(node->name) || !Matches(*node, name)) continue;
      aim = AimAt(*node);
      if (aim.IsClear()) return aim;
    }
  }
  // With no clear match, this holds the obstacle of the last node that matched, or the initial
  // text if none did.
  return aim;
}

}  // namespace kestrow::playtest
