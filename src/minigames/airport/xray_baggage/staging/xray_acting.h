#pragma once

#include "art/people/figure.h"
#include "art/sets/conveyor_belt.h"
#include "art/ui/speech.h"

namespace kestrow::XrayBaggage {

class BandController;
class XrayBaggageLevelManager;

/// What passengers say, how the officer arrives and when the screen is up. The rules would run without it.
class XrayActing final : public Component {
 public:
  Handle<BandController> band;
  Handle<XrayBaggageLevelManager> level;
  Handle<sets::ConveyorBelt> belt;
  Handle<Figure> officer;
  Handle<Node> monitor;
  Handle<Node> hint;
  kit::SpeechParts bubble;

 private:
  void OnStart() override;

  void StartScan();
  void Plead();
  void BringOfficer();
  void WalkOff();
  void RunBelt(Vec3 from, Vec3 to, float seconds);
  void BurstAt(Bone bone);
  Figure& Passenger() const;
};

}  // namespace kestrow::XrayBaggage
