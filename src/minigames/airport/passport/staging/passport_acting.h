#pragma once

#include "art/ui/progress.h"
#include "minigames/airport/passport/painter.h"
#include "minigames/airport/passport/passport_level_manager.h"
#include "minigames/airport/passport/passport_ui_manager.h"

namespace kestrow::Passport {

/// The sounds, ticks and faces round the desk. It only reacts to the level's events: the rules would run
/// without it.
class PassportActing final : public Component {
 public:
  Handle<PassportLevelManager> level;
  Handle<kit::StepMarkers> ticks;
  Handle<Node> readHint;  ///< Shown with the first passenger of a first passport check.
  Handle<PaintReceiver> page;
  Handle<Painter> painter;
  Handle<PassportUIManager> ui;
  /// Until the first stroke after Suspicious, where the first level's own hint on the page is not shown.
  Handle<Node> markHint;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Arrive(const PassportLevelData& passenger);
  /// On the tick of the passenger judged, who is still the root's current one.
  void React(const PassportLevelData& passenger, bool arrested, bool right);
};

struct ActingParts {
  kit::StepMarkers& ticks;
  Node& readHint;
  Node& markHint;
  PaintReceiver& page;
  Painter& painter;
  PassportUIManager& ui;
};
void AddActing(PassportLevelManager& level, const ActingParts& parts);

}  // namespace kestrow::Passport
