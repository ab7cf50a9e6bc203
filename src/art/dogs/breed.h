#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace kestrow {

inline constexpr int kDogCount = 10;

/// One entry of assets/dogs.json. Lengths are in world units.
struct Breed {
  enum class Ears { Hanging, Pointed, Folded };
  enum class Tail { Whip, Stub, Curled, Brush };
  enum class Extra { Spots, Beard, Ruff, Wrinkles, Studs, Cap, Beacon, Neckerchief };

  /// A marking that is left out has the colour of the coat.
  struct Coat {
    Color base, back, ears, muzzle, cheeks, blaze, brows, chest, socks, tailTip;
    Color eyeRings;
  };

  std::string id;
  float height = 0;                     ///< Of the middle of the trunk.
  float length = 0;                     ///< Of the trunk, from end to end.
  float chest = 0, waist = 0, leg = 0;  ///< Radii.
  float neck = 0;
  Vec3 head;    ///< Times the usual skull.
  Vec2 muzzle;  ///< Times the usual width and length.
  Ears ears = Ears::Hanging;
  Vec2 earSize;
  float earSpread = 0;  ///< Degrees outwards.
  Tail tail = Tail::Whip;
  Coat coat;
  Color eyes;
  float frown = 0;  ///< Degrees by which the brows slant; negative looks soulful.
  Color vest, trim, collar;
  std::vector<Extra> extras;
};

/// By the inventory's index; throws for any other.
const Breed& DogBreed(int index);

}  // namespace kestrow
