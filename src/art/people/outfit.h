#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace kestrow {

class Record;

/// Girth alone: everyone has the same bones. The first four are half widths and half depth of the trunk.
struct Physique {
  float hips = 0.205f, waist = 0.195f, chest = 0.195f, depth = 0.16f;
  float belly = 0;                   ///< How far it stands out in front.
  float arm = 0.072f, leg = 0.096f;  ///< Radii at the shoulder and at the hip.
};

/// How much of a limb is clothed.
enum class Cover { None, Short, Long };

/// A piece from the wardrobe. A colour that is left out is the same as the one before it.
struct Garment {
  std::string name;
  std::vector<Color> colors;

  Color operator[](size_t index) const { return colors.at(std::min(index, colors.size() - 1)); }
};

/// What the face is drawn with.
struct Features {
  Color skin, eyes, brows;
  std::optional<Color> lips;
  Vec2 eyeSize{1, 1};
  float browWeight = 1;
  bool lashes = false;
  bool freckles = false;
  bool masked = false;  ///< A blush would be drawn over the mask.
  float mouthLift = 0;  ///< How far out from the skin the mouth is drawn, so that it lies on a beard.
};

/// All that makes one person look different from another. Copy one and change it to make a variant.
struct Outfit {
  std::string id;  ///< Meshes and pictures are cached under it, so a variant needs its own.
  bool female = false;
  Physique physique;
  Features features;
  float nose = 1;  ///< Times the usual size.
  Color top, sleeveColor, bottom, shoes, soles;
  std::optional<Color> gloves;
  Cover sleeves = Cover::Long;
  Cover legs = Cover::Long;
  std::vector<Garment> wear;
  float fineness = 1;  ///< As for Model::Thin.

  bool Wears(std::string_view garmentName) const;

  Outfit WithSkin(Color skin) const;
  Outfit WithTop(Color color) const;
  /// Puts on one more garment, written as in the records: "shades ink gold".
  Outfit Wearing(std::string_view garment) const;
  Outfit Without(std::string_view garmentName) const;
  /// The same person in about half the triangles, for one who is no taller than a tenth of the screen.
  Outfit SeenSmall() const;
  /// In about two thirds of them, for one who is never seen taller than a third of the screen, as a rider
  /// that a chase follows; still drawn from the small one further off.
  Outfit SeenMidway() const;
};

/// docs/art.md lists the fields.
Outfit ReadOutfit(std::string id, const Record& record);

}  // namespace kestrow
