#include "engine/render/paint/shadow_map.h"

#include <algorithm>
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
/// The share of a texel by which a caster may have moved since it was drawn and still be left as it was
/// when the map is drawn again in part; where a part crosses it, the two poses meet within that.
constexpr float kStirring = 0.25f;
/// Parts beyond this many are drawn as one that holds them all.
constexpr std::size_t kMostParts = 6;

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

/// A bone that turns a little moves the vertices near it by little, and those it does not move not at all;
/// measured at the corners of the whole figure's box, a hand's gesture would seem to move its feet.
std::vector<Bounds> BoxesByBone(const Surface& surface) {
  std::vector<Bounds> boxes;
  for (std::size_t i = 0; i < surface.skin.size(); ++i) {
    const BoneWeights& skin = surface.skin[i];
    for (int j = 0; j < (skin.blend > 0 ? 2 : 1); ++j) {
      if (skin.bones[j] >= boxes.size()) boxes.resize(skin.bones[j] + 1);
      boxes[skin.bones[j]].Add(surface.vertices[i].position);
    }
  }
  return boxes;
}

void AddCaster(WorldItem item, Surface& casters) {
  if (item.piece) {
    if (!item.piece->coarse) {
      const DiaryTimer timer(
          [&] { return fmt::format("coarse copy of {} triangles", item.surface->indices.size() / 3); });
      item.piece->coarse = Coarsened(*item.surface);
      item.piece->coarseByBone = BoxesByBone(*item.piece->coarse);
    }
    item.surface = &*item.piece->coarse;
  }
  const std::size_t first = casters.indices.size();
  Bake(item, casters);
  if (!item.material.doubleSided) return;
  for (std::size_t i = casters.indices.size(); i > first; --i)
    casters.indices.push_back(casters.indices[i - 1]);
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

/// A rectangle of the map's texels, its end left out.
using Texels = std::pair<glm::ivec2, glm::ivec2>;

/// The texels that a caster within `bounds` may cover.
Texels Footprint(const Bounds& bounds, const View& sun, int size) {
  const Bounds clip = bounds.Transformed(sun.Matrix());
  const auto texel = [&](Vec2 at) { return (at * 0.5f + 0.5f) * static_cast<float>(size); };
  // A texel more on each side for where rasterizing rounds.
  const glm::ivec2 min(glm::floor(texel(Vec2(clip.min))) - 1.0f),
      max(glm::ceil(texel(Vec2(clip.max))) + 1.0f);
  return {glm::clamp(min, 0, size), glm::clamp(max, 0, size)};
}

bool Overlap(const Texels& a, const Texels& b) {
  return glm::all(glm::lessThan(a.first, b.second)) && glm::all(glm::lessThan(b.first, a.second));
}

/// Appends `from`, in the world, to `to`, and to each of `indices` the triangles that may cover texels of the
/// part beside it.
void AddWithin(const Surface& from, std::span<const Texels> parts, const View& sun, Surface& to,
               std::span<std::vector<std::uint32_t>> indices) {
  const Mat4 toTexels = glm::scale(Mat4(1), Vec3(Vec2(static_cast<float>(ShadowMap::Size()) * 0.5f), 1)) *
                        glm::translate(Mat4(1), Vec3(1, 1, 0)) * sun.Matrix();
  std::vector<Vec2> at;
  at.reserve(from.vertices.size());
  for (const SurfaceVertex& vertex : from.vertices) at.emplace_back(toTexels * Vec4(vertex.position, 1));
  const auto base = static_cast<std::uint32_t>(to.vertices.size());
  to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
  for (std::size_t i = 0; i + 2 < from.indices.size(); i += 3) {
    const Vec2 a = at[from.indices[i]], b = at[from.indices[i + 1]], c = at[from.indices[i + 2]];
    const Vec2 min = glm::min(a, glm::min(b, c)), max = glm::max(a, glm::max(b, c));
    for (std::size_t part = 0; part < parts.size(); ++part) {
      // A texel to spare, as the footprints have.
      if (glm::any(glm::lessThan(max, Vec2(parts[part].first) - 1.0f)) ||
          glm::any(glm::greaterThan(min, Vec2(parts[part].second) + 1.0f)))
        continue;
      for (int corner = 0; corner < 3; ++corner) indices[part].push_back(base + from.indices[i + corner]);
    }
  }
}

Texels Joined(const Texels& a, const Texels& b) {
  return {glm::min(a.first, b.first), glm::max(a.second, b.second)};
}

/// Joins those that overlap until none do.
void Merge(std::vector<Texels>& parts) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < parts.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < parts.size() && !joined; ++j) {
        if (!Overlap(parts[i], parts[j])) continue;
        parts[i] = Joined(parts[i], parts[j]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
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
  if (!covers || !held.shaded.Holds(camera, reach)) {
    drawn_.reset();
    return {};
  }
  if (held.framesUsed > 0 && !CastersStayed(list, held)) {
    // Drawn again for the view that it holds, whose texels are as fine as those of a fresh fit.
    held.onlyCastersMoved = held.sun.halfSize == sun.halfSize;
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

float ShadowMap::Texel(const View& sun) { return 2 * std::max(sun.halfSize.x, sun.halfSize.y) / Size(); }

bool ShadowMap::SameCaster(const WorldItem& item, const Pose& pose) {
  // A surface that is not a mesh's own piece may have changed in place.
  return item.piece && item.surface == pose.surface && item.surface->indices.size() == pose.indexCount &&
         item.bones.size() == pose.boneCount;
}

bool ShadowMap::Stayed(const WorldItem& item, const Pose& pose, std::span<const Mat4> bonesThen,
                       float texel) {
  if (!SameCaster(item, pose)) return false;
  if (item.bones.empty()) return Moved(pose.toWorld, item.toWorld, item.surface->bounds) <= texel;
  // The map holds the coarse copy, which has been made by now.
  const std::vector<Bounds>& byBone = item.piece->coarseByBone;
  for (std::size_t i = 0; i < std::min(item.bones.size(), byBone.size()); ++i) {
    if (!byBone[i].Empty() && Moved(bonesThen[pose.firstBone + i], item.bones[i], byBone[i]) > texel)
      return false;
  }
  return true;
}

bool ShadowMap::CastersStayed(const WorldList& list, const Held& held) const {
  const float texel = Texel(held.sun);
  const Frustum inSun(held.sun.Matrix());
  std::size_t next = 0;
  for (const WorldItem& item : list.items) {
    if (!Casts(item, inSun, held)) continue;
    if (next == held.casters.size() || !Stayed(item, held.casters[next++], held.bones, texel)) return false;
  }
  return next == held.casters.size();
}

bool ShadowMap::DrawInParts(const WorldList& list, Held& held) {
  const float texel = Texel(held.sun);
  const Frustum inSun(held.sun.Matrix());
  std::vector<const WorldItem*> casters;
  for (const WorldItem& item : list.items) {
    if (Casts(item, inSun, held)) casters.push_back(&item);
  }
  if (casters.size() != held.casters.size()) return false;
  std::vector<Texels> parts;
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const WorldItem& item = *casters[i];
    Pose& pose = held.casters[i];
    if (!SameCaster(item, pose)) return false;
    if (Stayed(item, pose, held.bones, texel * kStirring)) continue;
    parts.push_back(
        Joined(Footprint(pose.bounds, held.sun, Size()), Footprint(item.bounds, held.sun, Size())));
    pose.toWorld = item.toWorld;
    pose.bounds = item.bounds;
    std::ranges::copy(item.bones, held.bones.begin() + static_cast<std::ptrdiff_t>(pose.firstBone));
  }
  Merge(parts);
  if (parts.size() > kMostParts) {
    for (const Texels& part : parts) parts.front() = Joined(parts.front(), part);
    parts.resize(1);
  }

  const DiaryTimer timer([&] {
    return fmt::format("shadow map drawn in {} parts, {} triangles", parts.size(),
                       casters_.indices.size() / 3);
  });
  casters_.Clear();
  std::vector<std::vector<std::uint32_t>> byPart(parts.size());
  for (const WorldItem* item : casters) {
    const Texels reach = Footprint(item->bounds, held.sun, Size());
    if (std::ranges::none_of(parts, [&](const Texels& part) { return Overlap(part, reach); })) continue;
    // Software GL places every triangle sent, so those of a large set that lie outside are left out.
    one_.Clear();
    AddCaster(*item, one_);
    AddWithin(one_, parts, held.sun, casters_, byPart);
  }
  std::vector<std::size_t> ends;
  for (const std::vector<std::uint32_t>& indices : byPart) {
    casters_.indices.insert(casters_.indices.end(), indices.begin(), indices.end());
    ends.push_back(casters_.indices.size());
  }
  stream_.Upload(casters_.vertices, casters_.indices);
  const gl::TargetScope restore;
  BindAsTarget();
  gl::Apply({.depthTest = true, .depthWrite = true});
  glEnable(GL_SCISSOR_TEST);
  for (std::size_t i = 0, first = 0; i < parts.size(); first = ends[i++]) {
    const auto& [min, max] = parts[i];
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawDepth(stream_, first, ends[i] - first, held.sun);
  }
  glDisable(GL_SCISSOR_TEST);
  held.framesUsed = 0;
  return true;
}

void ShadowMap::BindForReading() {
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  glBindTexture(GL_TEXTURE_2D, depth_.Name());
  glActiveTexture(GL_TEXTURE0);
}

std::optional<View> ShadowMap::Draw(const View& sun, const ShadedSpace& shaded, const WorldList& list) {
  if (drawn_ && std::exchange(drawn_->onlyCastersMoved, false) && DrawInParts(list, *drawn_))
    return drawn_->sun;
  const DiaryTimer timer(
      [this] { return fmt::format("shadow map drawn, {} triangles", casters_.indices.size() / 3); });
  // Two texels for the filtered lookup, and one for its step off the surface.
  drawn_ = Held{.sun = sun, .shaded = shaded, .blur = 3 * Texel(sun)};
  const Frustum inSun(sun.Matrix());
  casters_.Clear();
  for (const WorldItem& item : list.items) {
    if (!Casts(item, inSun, *drawn_)) continue;
    drawn_->casters.push_back({item.surface, item.surface->indices.size(), item.toWorld, drawn_->bones.size(),
                               item.bones.size(), item.bounds});
    drawn_->bones.insert(drawn_->bones.end(), item.bones.begin(), item.bones.end());
    AddCaster(item, casters_);
  }
  if (casters_.indices.empty()) {
    drawn_.reset();
    return {};
  }
  stream_.Upload(casters_.vertices, casters_.indices);

  const gl::TargetScope restore;
  BindAsTarget();
  gl::ClearDepth();
  DrawDepth(stream_, 0, casters_.indices.size(), sun);
  return sun;
}

void ShadowMap::DrawDepth(gl::Geometry& geometry, std::size_t firstIndex, std::size_t indexCount,
                          const View& sun) {
  if (indexCount == 0) return;
  gl::SetCulling(gl::Cull::Back, false);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  DepthProgram().Use();
  DepthProgram().Set("uToClip", sun.Matrix());
  geometry.Draw(firstIndex, indexCount);
  glDisable(GL_POLYGON_OFFSET_FILL);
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
