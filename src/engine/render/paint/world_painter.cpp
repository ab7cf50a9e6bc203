#include "engine/render/paint/world_painter.h"

#include <array>
#include <limits>

#include "engine/frame/frame_diary.h"
#include "engine/render/gl/state.h"
#include "engine/render/paint/shaders.h"

namespace kestrow {
namespace {

/// The slope of the line of sight at which the sky has reached its top colour.
constexpr float kSkyTopSlope = 0.5f;
/// The share of the shadows' reach at which they begin to fade.
constexpr float kShadowFadeStart = 0.8f;
constexpr std::size_t kTrianglesWorthFilling = 9000;

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }

/// The factor and the term that take `from` to 0 and `to` to 1.
Vec2 Ramp(float from, float to) { return Vec2(1, -from) / std::max(to - from, 1e-3f); }

ShaderMode ModeOf(const BatchStyle& style) {
  if (style.outlineWidth > 0) return ShaderMode::Outline;
  if (style.material.shading == Shading::XRay) return ShaderMode::XRay;
  return style.material.shading == Shading::Lit ? ShaderMode::Lit : ShaderMode::Unlit;
}

gl::Cull CullingOf(const BatchStyle& style) {
  if (style.outlineWidth > 0) return gl::Cull::Front;
  return style.material.doubleSided ? gl::Cull::None : gl::Cull::Back;
}

void SetMaterial(gl::Program& program, const Material& material, float seconds, bool solid) {
  const bool added = material.blend == Blend::Additive || material.shading == Shading::XRay;
  program.Set("uColor", Vec4(Channels(material.color), material.color.a));
  program.Set("uGlow", Channels(material.glow) * material.glow.a);
  program.Set("uGreyscale", material.greyscale);
  program.Set("uCover", Vec2(!added, solid));
  if (!material.texture) return;
  program.Set("uUv", Vec4(material.uvScale, material.uvOffset + glm::fract(material.uvScroll * seconds)));
  material.texture->Bind();
}

/// The middle and the half height of the rows that a target holds, in picture points.
Vec2 MiddleAndHalf(Vec2 rows) { return {(rows.x + rows.y) / 2, (rows.y - rows.x) / 2}; }

/// Stretches those rows over clip space. Only y moves, by a multiple of w, so depths stay as they are and
/// each pixel of a band is the pixel of the whole picture that it stands for.
Mat4 CroppedTo(Vec2 rows) {
  const Vec2 band = MiddleAndHalf(rows);
  Mat4 crop(1);
  crop[1][1] = 1 / band.y;
  crop[3][1] = -band.x / band.y;
  return crop;
}

void PaintDepthOnly(const Batch& batch) {
  gl::WriteColors(false);
  batch.geometry->Draw(batch.firstIndex, batch.indexCount);
  gl::WriteColors(true);
}

}  // namespace

void WorldPainter::Paint(const WorldList& list, const Shot& shot) {
  // Every kind of draw waits for the shadows that it may look up.
  if (shot.warmUp && ShadowMap::Fit(shot.view, shot.lighting, list.TotalBounds()) &&
      !shot.warmUp->Admits({&DepthProgram(), 0})) {
    return;
  }
  Begin(list, shot);
  Continue(shot, std::numeric_limits<std::size_t>::max());
}

void WorldPainter::Begin(const WorldList& list, const Shot& shot) {
  // A model's picture is painted with these same programs, so it must be finished before they are set up.
  for (const WorldItem& item : list.items) {
    if (item.material.texture) item.material.texture->PaintNow();
  }
  const Bounds world = list.TotalBounds();
  const float reach = shot.lighting.shadowReach;
  sun_ = ShadowMap::Fit(shot.view, shot.lighting, world);
  const int trianglesBefore = gl::Tally().triangles;
  if (const auto held = sun_ ? shadowMap_.Reusable(*sun_, shot.view, reach, list) : std::nullopt; held) {
    sun_ = held;
  } else if (sun_ && !shadowMap_.Draw(*sun_, ShadedSpace(shot.view, shot.lighting, world.min.y), list)) {
    sun_.reset();
  }
  gl::Tally().shadowTriangles += gl::Tally().triangles - trianglesBefore;

  gl::StartFilling();
  const DiaryTimer timer([] { return std::string("world: batched"); });
  const Fog& fog = shot.lighting.fog;
  batcher_.Build(list, shot.view, sun_, reach, fog.enabled ? std::optional(fog.start) : std::nullopt);
  gl::ClearDepth();
  nextSolid_ = 0;
  sentOfNext_ = 0;
}

bool WorldPainter::Continue(const Shot& shot, std::size_t triangles) {
  // Whatever was drawn since the last call may have used the same programs and units.
  inUse_ = nullptr;
  if (sun_) shadowMap_.BindForReading();
  const std::span<const Batch> solids = batcher_.Solid();
  std::size_t sent = 0, waiting = 0;
  while (nextSolid_ < solids.size() && sent < triangles) {
    Batch part = solids[nextSolid_];
    if (sentOfNext_ > 0) part.leftOut = 0;
    part.firstIndex += sentOfNext_;
    part.indexCount -= sentOfNext_;
    // A large model is one batch, which would take one step far longer than the others; drawn in parts in
    // the same order, its pixels are the same. A fading one draws its depth first, so it stays whole.
    if (const std::size_t room = triangles - sent; !part.style.fading && part.indexCount / 3 > room)
      part.indexCount = 3 * room;
    PaintBatch(part, shot, true);
    sentOfNext_ += part.indexCount;
    if (sentOfNext_ == solids[nextSolid_].indexCount) {
      ++nextSolid_;
      sentOfNext_ = 0;
    }
    sent += part.indexCount / 3;
    waiting += part.indexCount / 3;
    if (waiting < kTrianglesWorthFilling) continue;
    gl::StartFilling();
    waiting = 0;
  }
  if (nextSolid_ < solids.size()) return false;
  if (shot.sky && (!shot.warmUp || shot.warmUp->Admits({&SkyProgram(), 0}))) PaintSky(*shot.sky, shot);
  for (const Batch& batch : batcher_.SeeThrough()) PaintBatch(batch, shot, false);
  gl::Apply({.depthWrite = true});
  return true;
}

void WorldPainter::PaintBatch(const Batch& batch, const Shot& shot, bool solid) {
  const BatchStyle& style = batch.style;
  gl::Program& program = ProgramFor(batch, shot);
  if (shot.warmUp && !IsAdmitted(batch, program, solid, *shot.warmUp)) return;
  Use(program, shot);
  SetMaterial(program, style.material, shot.seconds, solid);
  program.Set("uToWorld", batch.toWorld);
  program.Set("uTurn", NormalMatrix(batch.toWorld));
  const float outline = style.outlineWidth * 2 * shot.view.halfSize.y / shot.unitsHigh;
  program.Set("uOutline", shot.view.orthographic ? Vec2(outline, 0) : Vec2(0, outline));

  gl::Apply({.depthTest = !style.material.onTop, .depthWrite = solid || style.fading, .blend = !solid});
  gl::SetCulling(CullingOf(style), Mirrors(batch.toWorld));
  if (style.fading) PaintDepthOnly(batch);
  batch.geometry->Draw(batch.firstIndex, batch.indexCount);
  gl::Tally().triangles += batch.leftOut;
}

gl::Program& WorldPainter::ProgramFor(const Batch& batch, const Shot& shot) const {
  return SurfaceProgram(
      {.shadow = sun_ && batch.style.material.receivesShadow && ModeOf(batch.style) == ShaderMode::Lit,
       .texture = batch.style.material.texture != nullptr,
       .fog = shot.lighting.fog.enabled && batch.style.fogged && !batch.style.material.onTop,
       .mode = ModeOf(batch.style)});
}

void WorldPainter::Use(gl::Program& program, const Shot& shot) {
  if (inUse_ == &program) return;
  inUse_ = &program;
  program.Use();
  SetShot(program, shot);
}

bool WorldPainter::IsAdmitted(const Batch& batch, const gl::Program& program, bool solid,
                              WarmUp& warmUp) const {
  const Material& material = batch.style.material;
  if (material.texture && !material.texture->IsSent()) {
    if (warmUp.Admits({material.texture.get(), 0}, true)) material.texture->Bind();
    return false;
  }
  const TextureOptions texture = material.texture ? material.texture->Options() : TextureOptions{};
  // The switches of `PaintBatch` and the picture's sampling, which software GL compiles into the draw.
  const std::array<bool, 7> switches = {
      !material.onTop, solid,           batch.style.fading, material.texture != nullptr,
      texture.smooth,  texture.mipmaps, texture.repeat};
  std::uint32_t bits = 0;
  for (const bool on : switches) bits = bits << 1 | on;
  return warmUp.Admits({&program, bits});
}

void WorldPainter::SetShot(gl::Program& program, const Shot& shot) const {
  const Lighting& light = shot.lighting;
  program.Set("uToClip", CroppedTo(shot.rows) * shot.view.Matrix());
  program.Set("uEye", shot.view.eye);
  program.Set("uForward", shot.view.Forward());
  program.Set("uToSun", Normalized(light.toSun));
  program.Set("uSun", light.sun);
  program.Set("uSkyAmbient", light.skyAmbient);
  program.Set("uGroundAmbient", light.groundAmbient);
  program.Set("uRim", light.rim);
  program.Set("uFogColor", Channels(light.fog.color));
  program.Set("uFogRamp", Ramp(light.fog.start, light.fog.end));
  if (!sun_) return;
  program.Set("uShadowMap", ShadowMap::kTextureUnit);
  program.Set("uToShadow", sun_->Matrix());
  program.Set("uShadowRamp", Ramp(light.shadowReach * kShadowFadeStart, light.shadowReach));
  program.Set("uTexel", 1.0f / ShadowMap::Size());
  // Looking the shadow up a texel off the surface keeps the surface from shading itself.
  program.Set("uShadowOffset", 2 * std::max(sun_->halfSize.x, sun_->halfSize.y) / ShadowMap::Size());
}

void WorldPainter::PaintSky(const Sky& sky, const Shot& shot) {
  const View& view = shot.view;
  const Vec3 slope(view.Right().y * view.halfSize.x, view.Up().y * view.halfSize.y, view.Forward().y);
  const Vec3 height = view.orthographic ? Vec3(0, 0.5f, 0.5f) : slope / kSkyTopSlope;
  // The sky covers the target, whose points stand for the band's rows of the whole picture.
  const Vec2 band = MiddleAndHalf(shot.rows);
  inUse_ = &SkyProgram();
  inUse_->Use();
  inUse_->Set("uHeight", Vec3(height.x, height.y * band.y, height.z + height.y * band.x));
  inUse_->Set("uTop", Channels(sky.top));
  inUse_->Set("uHorizon", Channels(sky.horizon));
  gl::Apply({.depthTest = true});
  gl::CoverViewport();
}

}  // namespace kestrow
