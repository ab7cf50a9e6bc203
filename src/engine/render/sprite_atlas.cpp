/*
 * Packs small pictures onto shared pages in shelves, and hands out sprites that point at their
 * part of a page. A picture still being made gets its place at once and waits in one list shared
 * by all atlases, until `WriteThoseMadeElsewhere` fills the pixels in. Each place is fixed when
 * given, so sprites stay right while later pictures arrive.
 */
#include "engine/render/sprite_atlas.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/render/renderer.h"

namespace kestrow {
namespace {

struct Awaited {
  // Holds the page until its picture is written, even if the atlas has gone on to another.
  std::shared_ptr<Texture> page;
  glm::ivec2 corner;
  glm::ivec2 size;
  std::future<Bitmap> picture;
};

std::vector<Awaited>& StillBeingMade() {
  static std::vector<Awaited> awaited;
  return awaited;
}

Sprite PlacedSprite(const std::shared_ptr<Texture>& page, glm::ivec2 corner, glm::ivec2 size) {
  return {.texture = page, .uv = {Vec2(corner) / page->Size(), Vec2(corner + size) / page->Size()}};
}

}  // namespace

Sprite SpriteAtlas::Add(const Bitmap& picture) {
  const glm::ivec2 size(picture.Width(), picture.Height());
  // The first cell starts `gap` in from the page's edge, so that much must fit besides the cell
  // itself.
  if (std::max(Padded(size.x), Padded(size.y)) + options_.gap > options_.pageSize)
    return MakeSprite(picture, options_.texture);
  const glm::ivec2 corner = Place(size);
  page_->Write(picture, corner.x, corner.y);
  Texture::SendAhead(page_);
  return PlacedSprite(page_, corner, size);
}

Sprite SpriteAtlas::Add(glm::ivec2 size, std::future<Bitmap> picture) {
  // Waits here for the picture, and a failure to make it reaches the caller instead of the log.
  if (std::max(Padded(size.x), Padded(size.y)) + options_.gap > options_.pageSize) return Add(picture.get());
  const glm::ivec2 corner = Place(size);
  StillBeingMade().push_back({page_, corner, size, std::move(picture)});
  if (Renderer::IsDrawing()) WriteThoseMadeElsewhere();  // The frame being drawn shows it.
  return PlacedSprite(page_, corner, size);
}

void SpriteAtlas::WriteThoseMadeElsewhere() {
  // The list is emptied first, so each future is read only once. One that fails leaves its place
  // clear, and the rest go on.
  for (Awaited& awaited : std::exchange(StillBeingMade(), {})) {
    try {
      const Bitmap picture = awaited.picture.get();
      if (glm::ivec2(picture.Width(), picture.Height()) != awaited.size) {
        Log::Error("A picture made for a sprite of {} x {} pixels came out {} x {}", awaited.size.x,
                   awaited.size.y, picture.Width(), picture.Height());
        continue;
      }
      awaited.page->Write(picture, awaited.corner.x, awaited.corner.y);
      Texture::SendAhead(awaited.page);
    } catch (const std::exception& error) {
      Log::Error("A picture for a sprite could not be made: {}", error.what());
    }
  }
}

glm::ivec2 SpriteAtlas::Place(glm::ivec2 size) {
  const glm::ivec2 cell(Padded(size.x), Padded(size.y));
  MakeRoom(cell);
  const glm::ivec2 corner = cursor_;
  cursor_.x += cell.x;
  shelfHeight_ = std::max(shelfHeight_, cell.y);
  return corner;
}

void SpriteAtlas::MakeRoom(glm::ivec2 cell) {
  // With pages of 1024 and a gap of 1, pictures 100 square take cells of 101: after ten the cursor
  // is at 1011, so the eleventh starts a shelf at y = 102.
  if (cursor_.x + cell.x > options_.pageSize) {
    cursor_ = {options_.gap, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (!page_ || cursor_.y + cell.y > options_.pageSize) {
    page_ = std::make_shared<Texture>(Bitmap(options_.pageSize, options_.pageSize), options_.texture);
    cursor_ = glm::ivec2(options_.gap);
    shelfHeight_ = 0;
  }
}

}  // namespace kestrow
