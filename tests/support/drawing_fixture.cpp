/*
 * Draws one engine frame off screen and keeps the captured bitmap for later colour lookups, so a
 * frame must be drawn before a colour is asked for.
 */
#include "support/drawing_fixture.h"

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
  // Bitmap rows run opposite to the screen's y: y = 0 reads row Height() - 1.
  return ToColor(frame_.At(pixel.x, frame_.Height() - 1 - pixel.y));
}

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace kestrow
