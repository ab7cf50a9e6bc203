#pragma once

#include "minigames/airport/breath_test/air_port_manager.h"

namespace kestrow::BreathTest {

/// The sounds round the decisions. It only reacts to the level's events: the rules would run without it.
class BreathActing final : public Component {
 public:
  Handle<AirPortManager> level;

 private:
  void OnStart() override;
  void Speak(AirPortCharacter& passenger);
  void React(AirPortCharacter& passenger, bool arrested);
};

void AddActing(AirPortManager& level);

}  // namespace kestrow::BreathTest
