#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/time/date_time.h"

namespace kestrow {
class Label;
namespace kit {
class Text;
}
}  // namespace kestrow

namespace kestrow::RaceEvent {

/// The time left in a race, as "Time left 5h 2m 9s". It reads the device's clock as the bots do, so that an
/// ad or a spell in the background does not put the two out of step.
class RaceCountdown final : public Component {
 public:
  std::vector<Handle<Label>> timeTxt;
  int TotalSeconds = 0;
  Event<> onTimeComplete;

  void StartCountdown(DateTime start);
  void StopCountdown() { isStarted_ = false; }
  /// Stops, and says so on the labels.
  void EndIt(bool withCallback);

 private:
  void OnUpdate() override { CheckTime(); }
  void CheckTime();
  void WriteTime(TimeSpan left);
  void WriteToTextboxs(const kit::Text& text);

  DateTime end_;
  std::string written_;
  bool isStarted_ = false;
};

}  // namespace kestrow::RaceEvent
