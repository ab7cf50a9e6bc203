#include "support/drawing_fixture.h"

#include <cmath>

#include "engine/frame/screen.h"
#include "engine/render/renderer.h"

namespace kestrow {

const Bitmap& DrawingFixture::DrawFrame() {
  const glm::ivec2 size = Screen::WindowPixels();
  context_.Resize(size.x, size.y);
  engine.Frame([] { Renderer::Current().Draw(); });
  return frame_ = context_.Capture();
}

Color DrawingFixture::ColorAt(Vec2 screenPoint) const {
  const glm::ivec2 pixel = Screen::Viewport().min + screenPoint * Screen::PixelsPerUnit();
  return ToColor(frame_.At(pixel.x, frame_.Height() - 1 - pixel.y));
}

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

SharedMesh Grid(int cells) {
  Mesh mesh;
  for (int y = 0; y <= cells; ++y) {
    for (int x = 0; x <= cells; ++x) {
      const Vec2 at = Vec2(x, y) / static_cast<float>(cells) * 2.0f - 1.0f;
      mesh.vertices.push_back({.position = {at, 0.1f * std::sin(7 * at.x * at.y)}, .normal = -kForward});
    }
  }
  const auto index = [cells](int x, int y) { return static_cast<std::uint32_t>(y * (cells + 1) + x); };
  for (int y = 0; y < cells; ++y) {
    for (int x = 0; x < cells; ++x)
      mesh.AddQuad(index(x, y), index(x, y + 1), index(x + 1, y + 1), index(x + 1, y));
  }
  return Share(mesh);
}

}  // namespace kestrow
