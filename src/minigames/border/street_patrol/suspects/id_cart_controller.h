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
  /// The card's parts, which the screen makes and owns and gives once; all are required.
  struct Settings {
    Handle<Node> idCardHolder;                            ///< Shown while the card is open.
    Handle<Image> npcProfileImage;                        ///< The suspect's portrait.
    Handle<Label> crimeText_1, crimeText_2, crimeText_3;  ///< The name, then the two lines of the record.
    Handle<Graphic> idCardOverlay;                        ///< Tinted for the suspect's guilt:
    Color redOverlayColor = Rgb(0xff0000), greenOverlayColor = Rgb(0x00ff00);  ///< Guilty, innocent.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// Fills it in and shows it.
  void SetIDCart(const NPCIDCartData& data, const Sprite& profilePhoto);
  void CloseIDCard();
};

}  // namespace kestrow::CopPatrol
