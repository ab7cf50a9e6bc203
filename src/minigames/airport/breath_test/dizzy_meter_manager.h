#pragma once

#include "minigames/airport/breath_test/air_port_character.h"
#include "minigames/common/breathalyser.h"

namespace kestrow::BreathTest {

class AirPortManager;

/// What the scene gives the analyser beside its parts.
struct AirPortDizzyMeterSettings {
  Handle<AirPortManager> airportManager;  ///< The level, which hears of each verdict.
};

/// The world rotation of the analyser's moving part at a mouth, with its mouthpiece up into the face; its
/// model is built to hang level there.
inline const Vec3 kAnalyserAtTheMouth{285, 180, 0};

/// The breath analyser: it flies to a passenger's mouth, takes the breath, comes back and shows its verdict,
/// then hands the passenger back to the level. It only shows; the level decides. Times are in seconds from
/// `OpenDizzyMeter`: the breath at 1.1, back at its rest at 2.5 with the verdict, the level told at 3.5.
class AirPortDizzyMeterManager final : public Component {
 public:
  /// Once, as the scene has made the drone, at its rest: its parts go to the kit's meter, which keeps them
  /// and moves them.
  void Configure(AirPortDizzyMeterSettings given, BreathalyserParts parts) {
    settings = std::move(given);
    meter.parts = std::move(parts);
  }
  AirPortDizzyMeterSettings settings;
  Breathalyser meter{{.backAfter = 2}};

  void ResetDizzyMeter();
  void OpenDizzyMeter(AirPortCharacter& passenger);
  void SetActiveness(bool active) const { meter.SetShown(active); }
  void CloseDizzyMeter() const { SetActiveness(false); }
  /// The passenger whose breath it takes, or last took.
  const AirPortCharacter* CurrentChar() const { return currentChar_.Get(); }

 private:
  void MoveToMouth();
  void AnalyserColorChange();
  void OpenStaticAnimation(bool toRed);

  Handle<AirPortCharacter> currentChar_;
  bool isOpened_ = false;
};

}  // namespace kestrow::BreathTest
