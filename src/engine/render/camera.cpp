/*
 * Keeps the enabled cameras in a shared list in order of activation, from which the main camera
 * and the drawing order are worked out on each call. The conversions between screen and world all
 * go through GetView and ScreenRect, so they follow the node and the viewport as they are at that
 * moment.
 */
#include "engine/render/camera.h"

#include "engine/frame/screen.h"
#include "engine/scene/scene.h"

namespace kestrow {
namespace {

/// In the order of activation.
std::vector<Camera*> activated;

struct SceneLighting : Component {
  Lighting lighting;
};

}  // namespace

void Camera::OnEnable() { activated.push_back(this); }
void Camera::OnDisable() { std::erase(activated, this); }

std::vector<Camera*> Camera::Running() {
  // Sorts a copy, since Main relies on the list staying in order of activation.
  std::vector<Camera*> cameras = activated;
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  return cameras;
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : activated) {
    // With `<=` the later of two equal orders wins.
    if (!main || camera->order <= main->order) main = camera;
  }
  return main;
}

Rect Camera::ScreenRect() const { return {viewport.min * Screen::Size(), viewport.max * Screen::Size()}; }

View Camera::GetView() const {
  const float framed = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2);
  // On a screen 1.25 times the base height, an orthographic size of 5 becomes 6.25.
  const float halfHeight = framed * Screen::Size().y / Screen::kBaseHeight;
  // At least 1 each way, so an empty viewport cannot divide by zero below.
  const Vec2 size = glm::max(ScreenRect().Size(), Vec2(1));
  return {.eye = GetNode().Position(),
          .rotation = GetNode().Rotation(),
          .orthographic = orthographic,
          .halfSize = {halfHeight * size.x / size.y, halfHeight},
          .nearDepth = nearDepth,
          .farDepth = farDepth};
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
  const Vec3 origin = ScreenToWorld(screenPoint, nearDepth);
  return {origin, Normalized(ScreenToWorld(screenPoint, farDepth) - origin)};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Rect rect = ScreenRect();
  const Vec3 projected = GetView().Project(worldPoint);
  // Maps -1..1 onto the rectangle: 0.5 across one from 0 to 1000 lands at 500 + 250 = 750.
  return {rect.Center() + Vec2(projected) * rect.Size() * 0.5f, projected.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float depth) const {
  const Rect rect = ScreenRect();
  return GetView().PointAt((screenPoint - rect.Center()) * 2.0f / rect.Size(), depth);
}

bool Camera::Sees(Vec3 worldPoint) const {
  const Vec3 point = WorldToScreen(worldPoint);
  return point.z >= nearDepth && point.z <= farDepth && ScreenRect().Contains(point);
}

Lighting& LightingOf(Scene& scene) { return scene.Top().GetOrAdd<SceneLighting>().lighting; }

}  // namespace kestrow
