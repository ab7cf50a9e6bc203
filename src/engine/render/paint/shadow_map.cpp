#include "engine/render/paint/shadow_map.h"

#include <utility>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/frame/frame_diary.h"
#include "engine/render/gl/state.h"
#include "engine/render/paint/coarse_surface.h"
#include "engine/render/paint/shaders.h"

namespace kestrow {
namespace {

/// How far towards the sun something may stand and still cast a shadow into the picture.
constexpr float kCasterDistance = 40;
/// How far the camera may move, and by what share its picture may widen, before a map's casters no longer
/// serve it.
constexpr float kCameraSlack = 1.5f;
constexpr float kSightSlack = 1.15f;
/// Below this height the sun's shadows would run on for ever.
constexpr float kLowestSun = 0.05f;
/// The share of a map's side added on every side of what it must cover, so that the map still covers the
/// view in the next frame after the camera has moved a little, as one that follows a car does every frame.
constexpr float kSpare = 0.03f;

/// Adds the part of a segment that lies within the world's height, in the sun's space.
void AddSegment(Vec3 a, Vec3 b, const Bounds& world, Quat toSunSpace, Bounds& out) {
  if (a.y > b.y) std::swap(a, b);
  if (b.y < world.min.y || a.y > world.max.y) return;
  out.Add(toSunSpace * Lerp(a, b, InverseLerp(a.y, b.y, world.min.y)));
  out.Add(toSunSpace * Lerp(b, a, InverseLerp(b.y, a.y, world.max.y)));
}

Bounds SeenRegion(const View& camera, float reach, const Bounds& world, Quat toSunSpace) {
  const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  Bounds region;
  for (int i = 0; i < 4; ++i) {
    const Vec2 corner = corners[i], next = corners[(i + 1) % 4];
    AddSegment(camera.PointAt(corner, camera.nearDepth), camera.PointAt(corner, reach), world, toSunSpace,
               region);
    for (const float depth : {camera.nearDepth, reach}) {
      AddSegment(camera.PointAt(corner, depth), camera.PointAt(next, depth), world, toSunSpace, region);
    }
  }
  const Bounds all = world.Transformed(glm::mat4_cast(toSunSpace));
  return {glm::max(region.min, all.min), glm::min(region.max, all.max)};
}

/// The next of four sizes to each doubling, with room to spare for snapping and filtering.
float SteppedSize(float size) {
  return std::exp2(std::ceil(std::log2(std::max(size * 1.02f, 0.1f)) * 4) / 4);
}

/// A portrait view is long and narrow, so the map is far tighter round it when it lies the same way.
Vec3 SteppedHeading(const View& camera) {
  const float yaw = std::atan2(-camera.Right().z, camera.Right().x) * kRadToDeg;
  return AngleAxis(Round(yaw / 45) * 45, kUp) * kForward;
}

void AddCaster(WorldItem item, std::vector<Vec3>& corners, std::vector<std::uint32_t>& indices) {
  if (item.piece) {
    // A copy seen small casts the shadow of the whole, which is coarser than it already.
    PreparedMesh::Piece& caster = item.piece->whole ? *item.piece->whole : *item.piece;
    if (!caster.coarse) {
      const DiaryTimer timer(
          [&] { return fmt::format("coarse copy of {} triangles", caster.surface.indices.size() / 3); });
      caster.coarse = Coarsened(caster.surface);
    }
    item.surface = &*caster.coarse;
  }
  const std::size_t first = indices.size();
  BakeCorners(item, corners, indices);
  if (!item.material.doubleSided) return;
  for (std::size_t i = indices.size(); i > first; --i) indices.push_back(indices[i - 1]);
}

/// How far the point of `box` that moves furthest moves from `from` to `to`: the change is affine, so that
/// point is a corner.
float Moved(const Mat4& from, const Mat4& to, const Bounds& box) {
  const Mat4 change = to - from;
  float furthest = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z);
    furthest = std::max(furthest, Length(Vec3(change * Vec4(point, 1))));
  }
  return furthest;
}

View Widened(View camera, float reach) {
  camera.eye -= camera.Forward() * kCameraSlack;
  camera.halfSize = camera.orthographic ? camera.halfSize + kCameraSlack : camera.halfSize * kSightSlack;
  camera.farDepth = reach + 2 * kCameraSlack;
  return camera;
}

}  // namespace

ShadedSpace::ShadedSpace(const View& camera, const Lighting& lighting, float floor)
    : seen_(Widened(camera, lighting.shadowReach).Matrix()),
      toSun_(Normalized(lighting.toSun)),
      floor_(floor) {}

bool ShadedSpace::Shades(const Bounds& caster, float blur) const {
  if (toSun_.y < kLowestSun) return true;
  // The box swept away from the sun until its top reaches the floor holds its whole shadow.
  Bounds shadow{caster.min - blur, caster.max + blur};
  const Vec3 fall = toSun_ * (std::max(caster.max.y - floor_, 0.0f) / toSun_.y);
  shadow.Add(Bounds{shadow.min - fall, shadow.max - fall});
  return seen_.Touches(shadow);
}

bool ShadedSpace::Holds(const View& camera, float reach) const {
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    for (const float depth : {camera.nearDepth, reach}) {
      if (!seen_.Holds(camera.PointAt(corner, depth))) return false;
    }
  }
  return true;
}

int ShadowMap::Size() { return gl::IsSoftware() ? 768 : 1024; }

std::optional<View> ShadowMap::Fit(const View& camera, const Lighting& lighting, const Bounds& world) {
  if (lighting.shadowReach <= camera.nearDepth || world.Empty()) return {};
  const Quat rotation = LookRotation(-lighting.toSun, SteppedHeading(camera));
  const Bounds region = SeenRegion(camera, lighting.shadowReach, world, Inverse(rotation));
  if (glm::any(glm::greaterThan(region.min, region.max))) return {};

  const Vec2 size = Vec2(SteppedSize(region.Size().x), SteppedSize(region.Size().y)) * (1 + 2 * kSpare);
  const float spareDepth = kSpare * std::max(size.x, size.y);
  const Vec2 texel = size / static_cast<float>(Size());
  const Vec2 center = glm::round(Vec2(region.Center()) / texel) * texel;
  return View{.eye = rotation * Vec3(center, region.min.z - kCasterDistance - spareDepth),
              .rotation = rotation,
              .orthographic = true,
              .halfSize = size * 0.5f,
              .nearDepth = 0,
              .farDepth = kCasterDistance + region.Size().z + 1 + 2 * spareDepth};
}

std::optional<View> ShadowMap::Reusable(const View& sun, const View& camera, float reach,
                                        const WorldList& list) {
  if (!drawn_ || !depth_.Exists()) return {};
  Held& held = *drawn_;
  // Both in the sun's space, where the map is a box. `sun` has room to spare round what it must cover.
  const Quat toSunSpace = Inverse(sun.rotation);
  const Vec3 offset = toSunSpace * (sun.eye - held.sun.eye);
  const Vec2 needed = sun.halfSize / (1 + 2 * kSpare);
  const float spareDepth = 2 * kSpare * std::max(needed.x, needed.y);
  const Vec2 spare = held.sun.halfSize - needed - glm::abs(Vec2(offset));
  const bool covers = held.sun.rotation == sun.rotation && spare.x >= 0 && spare.y >= 0 &&
                      offset.z + spareDepth >= 0 && offset.z + sun.farDepth - spareDepth <= held.sun.farDepth;
  if (!covers || !held.shaded.Holds(camera, reach) || (held.framesUsed > 0 && !CastersStayed(list, held))) {
    drawn_.reset();
    return {};
  }
  ++held.framesUsed;
  BindForReading();
  return held.sun;
}

bool ShadowMap::Casts(const WorldItem& item, const Frustum& inSun, const Held& held) const {
  return item.castsShadow && !item.material.SeeThrough() && inSun.Touches(item.bounds) &&
         held.shaded.Shades(item.bounds, held.blur);
}

bool ShadowMap::CastersStayed(const WorldList& list, const Held& held) const {
  const float texel = 2 * std::max(held.sun.halfSize.x, held.sun.halfSize.y) / Size();
  const Frustum inSun(held.sun.Matrix());
  std::size_t next = 0;
  for (const WorldItem& item : list.items) {
    if (!Casts(item, inSun, held)) continue;
    if (next == held.casters.size()) return false;
    const Pose& pose = held.casters[next++];
    // A surface that is not a mesh's own piece may have changed in place.
    if (!item.piece || item.surface != pose.surface || item.surface->indices.size() != pose.indexCount ||
        item.bones.size() != pose.boneCount)
      return false;
    const Bounds& box = item.surface->bounds;
    if (item.bones.empty() && Moved(pose.toWorld, item.toWorld, box) > texel) return false;
    for (std::size_t i = 0; i < item.bones.size(); ++i) {
      if (Moved(held.bones[pose.firstBone + i], item.bones[i], box) > texel) return false;
    }
  }
  return next == held.casters.size();
}

void ShadowMap::BindForReading() {
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  glBindTexture(GL_TEXTURE_2D, depth_.Name());
  glActiveTexture(GL_TEXTURE0);
}

bool ShadowMap::Draw(const View& sun, const ShadedSpace& shaded, const WorldList& list) {
  const DiaryTimer timer(
      [this] { return fmt::format("shadow map drawn, {} triangles", indices_.size() / 3); });
  // Two texels for the filtered lookup, and one for its step off the surface.
  drawn_ =
      Held{.sun = sun, .shaded = shaded, .blur = 3 * 2 * std::max(sun.halfSize.x, sun.halfSize.y) / Size()};
  const Frustum inSun(sun.Matrix());
  corners_.clear();
  indices_.clear();
  for (const WorldItem& item : list.items) {
    if (!Casts(item, inSun, *drawn_)) continue;
    drawn_->casters.push_back(
        {item.surface, item.surface->indices.size(), item.toWorld, drawn_->bones.size(), item.bones.size()});
    drawn_->bones.insert(drawn_->bones.end(), item.bones.begin(), item.bones.end());
    AddCaster(item, corners_, indices_);
  }
  if (indices_.empty()) {
    drawn_.reset();
    return false;
  }
  stream_.Upload(corners_, indices_);

  const gl::TargetScope restore;
  BindAsTarget();
  gl::ClearDepth();
  gl::SetCulling(gl::Cull::Back, false);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  DepthProgram().Use();
  DepthProgram().Set("uToClip", sun.Matrix());
  stream_.Draw(0, indices_.size());
  glDisable(GL_POLYGON_OFFSET_FILL);
  return true;
}

void ShadowMap::BindAsTarget() {
  const bool made = framebuffer_.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glViewport(0, 0, Size(), Size());
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  glBindTexture(GL_TEXTURE_2D, depth_.Name());
  if (!made) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Size(), Size());
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
      glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Name(), 0);
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace kestrow
