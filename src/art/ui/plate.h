#pragma once

#include "art/ui/theme.h"
#include "engine/ui/paint/box_style.h"

namespace kestrow::kit {

struct PlateStyle {
  Tone tone = kBlue;
  float radius = 40;
  float outline = kOutline;
  float lip = kLip;
  bool gloss = true;
  bool shadow = true;
};

/// For things that lie on paper.
constexpr PlateStyle Matte(Tone tone, float radius = 32) {
  return {.tone = tone, .radius = radius, .outline = 0, .lip = 10, .gloss = false, .shadow = false};
}

/// A flat disc or capsule with an ink edge, for `AddShape`: a tag, a pin, the back of a counter.
inline BoxStyle Capsule(Color fill, float outline = kOutline) {
  return {.fill = fill, .radius = kFullyRound, .outline = outline, .outlineColor = palette::kInk};
}

/// The chunky slab behind buttons, frames and cards. Where a state would swap a picture, set `style.tone`.
class Plate final : public Graphic {
 public:
  explicit Plate(const PlateStyle& style = {}) : style(style) {}

  PlateStyle style;
  float sunk = 0;  ///< Units by which the face is pressed down into the lip.

 private:
  void Paint(DrawList& list) const override;
  void PaintGloss(DrawList& list, Rect face, float radius) const;
};

Plate& AddPlate(Node& parent, std::string name, const Placement& placement, const PlateStyle& style = {});

/// What a plate's outline and lip leave of its rect, less `padding`.
Placement OnFace(const PlateStyle& style, float padding = 0);

}  // namespace kestrow::kit
