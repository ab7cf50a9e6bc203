#pragma once

#include "art/ui/progress.h"
#include "minigames/airport/passport/passport_level_manager.h"

namespace kestrow::Passport {

/// The sounds, ticks and faces round the desk. It only reacts to the level's events: the rules would run
/// without it.
class PassportActing final : public Component {
 public:
  Handle<PassportLevelManager> level;
  Handle<kit::StepMarkers> ticks;
  Handle<Node> readHint;  ///< Shown with the first passenger of a first passport check.
  Handle<PaintReceiver> page;

 private:
  void OnStart() override;
  void Arrive(const PassportLevelData& passenger);
  void React(const PassportLevelData& passenger, bool arrested, bool right);

  int judged_ = 0;
};

void AddActing(PassportLevelManager& level, kit::StepMarkers& ticks, Node& readHint, PaintReceiver& page);

}  // namespace kestrow::Passport
