/*
 * Adds up frame time and turns each 60 seconds into one more stored minute and a report.
 */
#include "shell/online/active_play_time_counter.h"

#include "core/persistence/data_model.h"
#include "engine/frame/time.h"
#include "engine/scene/scenes.h"
#include "services/analytics/user_properties.h"

namespace kestrow {

// Surviving scene changes also keeps the part of a minute counted so far.
void ActivePlayTimeCounter::OnCreate() { Scenes::KeepAcrossScenes(GetNode()); }

void ActivePlayTimeCounter::OnUpdate() {
  secCounter_ += Time::Delta();
  if (secCounter_ < 60) return;
  secCounter_ = 0;
  ++DataModel::PlayTimeMinuteCounter;
  report::Update(report::Property::ActivePlaytime);
}

}  // namespace kestrow
