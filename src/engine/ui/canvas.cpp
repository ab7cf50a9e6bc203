/*
 * Settles what a canvas takes from those above it and converts between screen and world. Above
 * finds the nearest canvas over this one and Root climbs to the topmost, whose mode and camera
 * hold for the whole tree; only the sorting order can be set anew on the way. Overlay points pass
 * through unchanged, while world canvases go through the viewing camera.
 */
#include "engine/ui/canvas.h"

#include "engine/frame/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

int Canvas::EffectiveOrder() const {
  // An order that is set ends the climb, even when it is 0.
  if (sortingOrder) return *sortingOrder;
  return Above() ? Above()->EffectiveOrder() : 0;
}

const Canvas& Canvas::Root() const {
  const Canvas* above = Above();
  return above ? above->Root() : *this;
}

Vec2 Canvas::ToScreen(Vec3 worldPoint) const {
  if (IsOverlay()) return worldPoint;
  // Without a camera this gives the zero point, which a caller cannot tell from a real one.
  return Viewer() ? Vec2(Viewer()->WorldToScreen(worldPoint)) : Vec2();
}

std::optional<Ray> Canvas::RayAt(Vec2 screenPoint) const {
  if (IsOverlay()) return Ray{{screenPoint, 0}};
  return Viewer() ? std::optional(Viewer()->ScreenRay(screenPoint)) : std::nullopt;
}

void Canvas::FitScreen() {
  if (mode_ != CanvasMode::Overlay || Above()) return;
  GetRect().SetSize(Screen::Size());
  Node& node = GetNode();
  const Vec3 center(Screen::Bounds().Center(), 0);
  if (node.WorldMatrix() == Compose(center, {}, Vec3(1))) return;
  const Vec3 inherited = node.Parent() ? node.Parent()->Scale() : Vec3(1);
  // A scale of zero above cannot be divided away, so the node is left as it stands. Otherwise the
  // division cancels what is inherited: under a parent of scale 2 the local scale becomes 0.5.
  if (inherited.x * inherited.y * inherited.z == 0) return;
  node.SetPosition(center).SetRotation({}).SetLocalScale(1.0f / inherited);
}

void Canvas::OnAttach() {
  Element::OnAttach();
  UiSystem::Current().Enlist(*this);
  FitScreen();
}

const Canvas* Canvas::Above() const {
  // Begins at the parent, so that a canvas does not find itself.
  const Node* parent = GetNode().Parent();
  return parent ? parent->FindUpwards<Canvas>() : nullptr;
}

const Camera* Canvas::Viewer() const { return Root().camera ? Root().camera.Get() : Camera::Main(); }

Node& AddCanvas(Node& parent, std::string name, int sortingOrder) {
  // A nested canvas fills its parent. A root one needs no placement, as FitScreen sizes it on
  // attaching.
  const bool nested = parent.FindUpwards<Canvas>() != nullptr;
  return AddElement<Canvas>(parent, std::move(name), nested ? Stretched() : Placement{}, sortingOrder)
      .GetNode();
}

Node& AddCanvas(Scene& scene, std::string name, int sortingOrder) {
  return AddCanvas(scene.Top(), std::move(name), sortingOrder);
}

Node& AddWorldCanvas(Node& parent, std::string name, Vec2 size, const Pose& pose) {
  return AddElement<Canvas>(parent, std::move(name), {.size = size}, 0, CanvasMode::World)
      .GetNode()
      .SetLocalPose(pose);
}

}  // namespace kestrow
