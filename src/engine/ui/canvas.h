#pragma once

#include "engine/ui/element.h"

namespace kestrow {

class Camera;
class Scene;

enum class CanvasMode {
  Overlay,  ///< Covers the virtual screen, over all that the cameras show.
  World,    ///< Stands where its node does, and is read looking along its forward axis.
};

/// The top of a tree of UI. One inside another only changes the sorting order of its subtree, or hides
/// that subtree when it is disabled.
class Canvas final : public Element {
 public:
  explicit Canvas(std::optional<int> order = std::nullopt, CanvasMode mode = CanvasMode::Overlay)
      : sortingOrder(order), mode_(mode) {}

  /// Higher is drawn later and touched first; equals go by age. Unset, it is that of the canvas above, or 0.
  std::optional<int> sortingOrder;
  /// For a world canvas: whose view the pointer is cast through. Unset, it is the main camera.
  Handle<Camera> camera;
  /// For a world canvas: whether things in front of it cover it.
  bool hiddenByWorld = true;

  int EffectiveOrder() const;
  const Canvas& Root() const;
  bool IsOverlay() const { return Root().mode_ == CanvasMode::Overlay; }

  Vec2 ToScreen(Vec3 worldPoint) const;
  /// Into the world from a point of the screen. A world canvas without any camera has none.
  std::optional<Ray> RayAt(Vec2 screenPoint) const;

  /// Makes a root overlay canvas cover the virtual screen. The engine sees to this in every frame.
  void FitScreen();

 private:
  void OnAttach() override;
  const Canvas* Above() const;
  const Camera* Viewer() const;

  CanvasMode mode_;
};

/// An overlay canvas to build a screen on.
Node& AddCanvas(Node& parent, std::string name, int sortingOrder = 0);
Node& AddCanvas(Scene& scene, std::string name, int sortingOrder = 0);

/// A canvas of `size` UI units standing in the world. The pose's scale is the world length of one unit.
Node& AddWorldCanvas(Node& parent, std::string name, Vec2 size, const Pose& pose);

}  // namespace kestrow
