/*
 * Keeps a drawing as a bitmap beside one painted flag per texel. Stamps write both at once and
 * only mark the surface dirty; the late update then repaints every flagged texel in the current
 * colour and uploads once, however many stamps the frame brought. A reset swaps in a new texture,
 * clears the flags and lets the first-stroke event fire again.
 */
#include "minigames/airport/passport/paint_receiver.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"

namespace kestrow::Passport {
namespace {

/// Half to even, as the stamp's edges are.
int RoundToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void PaintReceiver::OnCreate() {
  ResetColor();
  InitializePaintedPixels();
}

void PaintReceiver::ResetColor() {
  m_CurrentTexture = Bitmap(settings.m_Width, settings.m_Height, settings.m_InitialColor);
  m_NewTexture = std::make_shared<kestrow::Texture>(m_CurrentTexture, TextureOptions{.smooth = false});
  InitializePaintedPixels();
  if (auto* mesh = GetNode().Get<MeshRenderer>()) mesh->Slot(0).texture = m_NewTexture;
  isPainted_ = false;
  m_Dirty = true;
}

void PaintReceiver::InitializePaintedPixels() {
  m_PaintedPixels.assign(std::size_t(settings.m_Width) * settings.m_Height, false);
}

void PaintReceiver::CreateSplash(Vec2 uv, float distance, float /*strength*/) { PaintOver(uv, distance); }

void PaintReceiver::DrawLine(Vec2 startUV, Vec2 endUV, float distance, float /*strength*/, float spacing) {
  const float dx = std::abs(endUV.x - startUV.x) * settings.m_Width;
  const float dy = std::abs(endUV.y - startUV.y) * settings.m_Height;
  // At 28 texels across, a move of 0.5 in u is 14 texels; with distance 2 and spacing 1 that gives
  // 7 + 1 = 8 steps, so nine stamps 1.75 texels apart. The + 1 also keeps the division by `stamps`
  // off zero for a very short line.
  const int stamps = static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy) / distance / spacing)) + 1;
  for (int i = 0; i <= stamps; ++i) {
    PaintOver(startUV + (endUV - startUV) * std::clamp(float(i) / stamps, 0.0f, 1.0f), distance);
  }
  if (isPainted_) return;
  isPainted_ = true;
  firstStroke.Fire();
}

void PaintReceiver::PaintOver(Vec2 uv, float distance) {
  const float x = uv.x * settings.m_Width;
  const float y = uv.y * settings.m_Height;
  const Pixel paint = ToPixel(resultColor_);
  // A centre at texel 14 with distance 2 covers 12 to 16, both ends included.
  for (int row = RoundToEven(y - distance); row <= RoundToEven(y + distance); ++row) {
    for (int column = RoundToEven(x - distance); column <= RoundToEven(x + distance); ++column) {
      // Clips a stamp that hangs over the edge, which also keeps the flag index in range.
      if (!m_CurrentTexture.Contains(column, row)) continue;
      m_CurrentTexture.At(column, row) = paint;
      m_PaintedPixels[std::size_t(row) * settings.m_Width + column] = true;
    }
  }
  m_Dirty = true;
}

int PaintReceiver::PaintedCount() const {
  return static_cast<int>(std::ranges::count(m_PaintedPixels, true));
}

void PaintReceiver::ChangePaintedColor(Color color) {
  resultColor_ = color;
  m_Dirty = true;
}

// Once a frame, after everything that may have painted.
void PaintReceiver::OnLateUpdate() {
  if (!m_Dirty || !m_NewTexture) return;
  const Pixel paint = ToPixel(resultColor_);
  for (int row = 0; row < settings.m_Height; ++row) {
    for (int column = 0; column < settings.m_Width; ++column) {
      if (m_PaintedPixels[std::size_t(row) * settings.m_Width + column])
        m_CurrentTexture.At(column, row) = paint;
    }
  }
  m_NewTexture->Write(m_CurrentTexture, 0, 0);
  OnUpdatedTexture.Fire(m_NewTexture);
  m_Dirty = false;
}

}  // namespace kestrow::Passport
