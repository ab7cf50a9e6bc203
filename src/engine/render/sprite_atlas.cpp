#include "engine/render/sprite_atlas.h"

namespace kestrow {

Sprite SpriteAtlas::Add(const Bitmap& picture) {
  const glm::ivec2 size(picture.Width(), picture.Height());
  const glm::ivec2 cell(Padded(size.x), Padded(size.y));
  if (std::max(cell.x, cell.y) + options_.gap > options_.pageSize)
    return MakeSprite(picture, options_.texture);

  MakeRoom(cell);
  const glm::ivec2 corner = cursor_;
  page_->Write(picture, corner.x, corner.y);
  Texture::SendAhead(page_);
  cursor_.x += cell.x;
  shelfHeight_ = std::max(shelfHeight_, cell.y);
  return {.texture = page_, .uv = {Vec2(corner) / page_->Size(), Vec2(corner + size) / page_->Size()}};
}

void SpriteAtlas::MakeRoom(glm::ivec2 cell) {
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
