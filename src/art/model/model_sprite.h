#pragma once

#include "art/model/model_cache.h"
#include "engine/render/model_picture.h"

namespace kestrow {

/// A picture of one model. Both the mesh and the picture are cached under `key`.
inline Sprite ModelSprite(const std::string& key, const ModelFunction& make, const PictureOptions& view) {
  return PictureOf(
      key, [=](Node& root) { AddModel(root, key, make); }, view);
}

}  // namespace kestrow
