#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/patrol_records.h"

namespace kestrow {
class Graphic;
class Image;
class Label;
}  // namespace kestrow

namespace kestrow::CopPatrol {

/// A suspect's ID card ("cart"), whose colour gives their guilt away.
class IDCartController final : public Component {
 public:
  Handle<Node> idCardHolder;
  Handle<Image> npcProfileImage;
  Handle<Label> crimeText_1, crimeText_2, crimeText_3;
  Handle<Graphic> idCardOverlay;
  Color redOverlayColor, greenOverlayColor;

  /// Fills it in and shows it.
  void SetIDCart(const NPCIDCartData& data, const Sprite& profilePhoto);
  void CloseIDCard();
};

}  // namespace kestrow::CopPatrol
