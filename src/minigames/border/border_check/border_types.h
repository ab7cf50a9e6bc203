#pragma once

#include <vector>

#include "engine/math/vector.h"

// The border check's words for what a day holds: the cars' bodies, where goods hide, what they are, and the
// tools that find and open them. The values are those that the records and the saved counters go by.
namespace kestrow::BorderCheck {

/// A car's body, as the queue and the hiding places tell cars apart.
enum class AracTipi { Crossover, Cargo, Hatchback, LuxuryCar, Minivan, Sedan, Stationwagon };
inline constexpr int kAracTipiCount = 7;

/// Where in a car the goods are hidden.
enum class HidePoint {
  KapiSaci,          ///< The door's inner panel.
  AynaKapagi,        ///< The wing mirror's cover.
  Lastik,            ///< A tyre.
  Kaput,             ///< The bonnet.
  Camurluk,          ///< A mudguard.
  Gogus,             ///< The dashboard.
  Vites,             ///< The gear lever.
  Direksiyon,        ///< The steering wheel.
  ArkaHavalandirma,  ///< The rear air vent.
  Koltuk,            ///< A seat.
  Egzos,             ///< The exhaust.
};
inline constexpr int kHidePointCount = 11;

/// The hidden goods.
enum class FoundItemType { Madde, BottleWater, Money, Toy, Diamond, Mermi, Multeci, Sugar, Stone };
inline constexpr int kFoundItemTypeCount = 9;

/// What opens a hiding place.
enum class ToolType { Kanirtma, Canavar, Falcata };

/// What the officer searches a car with. The detector and the dog cost an ad, unless free today.
enum class SearchTool { SearchMirror, Flashlight, Detector, Dog };
inline constexpr int kSearchToolCount = 4;

/// The four kinds of close-up, each a `BorderStage` of its own.
enum class StageKind {
  KoltukKesme,      ///< The seat, cut along its seam and pulled open with both hands.
  VitesAcma,        ///< The gear knob screwed off, and its boot prised up with a crowbar.
  CanavarManager,   ///< A cover cut off with the angle grinder.
  KanirtmaManager,  ///< A cover prised off with the crowbar.
};

/// How the crowbar of a `KanirtmaManager` turns the cover that it prises.
enum class RotateDirection { x, y, z };

/// A local pose as authored: a position and Euler angles, which the rules read back as set.
struct ToolPose {
  Vec3 position, euler;
};

/// What a crowbar close-up is tuned by; the defaults are those of any crowbar.
struct CrowbarSettings {
  RotateDirection rotateDirection =
      RotateDirection::y;           ///< The axis that the bar rocks and the cover turns by.
  Vec2 artisAmountFactors{60, 40};  ///< Only the second divides the swing into the cover's turn.
  /// The cover is off once its turn reaches this plus `kapakMaxAngleMiktari`, in degrees: from above about
  /// x, from below about y or z.
  float maxAngleEk = 360;
  float kanirtmaOriginAngle = 270;   ///< Degrees: the bar's angle in the middle of its swing.
  float kanirtmaMiktari = 40;        ///< Degrees of swing either side of the origin.
  float kapakMaxAngleMiktari = -10;  ///< Degrees, added to `maxAngleEk`.
};

/// The goods of a day, and how their hiding place is found and seen.
struct FoundItem {
  FoundItemType itemType = FoundItemType::Madde;
  ToolType toolType = ToolType::Kanirtma;
  bool isHarmful = false;
  Vec3 glowOrbPosition;    ///< In the walk's space, over the hiding place.
  float dogStopPoint = 0;  ///< Along the walk, from 0 to 15, where the place is found.
  Vec3 camAngle, camPosition;
  float fieldOfView = 60;
};

}  // namespace kestrow::BorderCheck
