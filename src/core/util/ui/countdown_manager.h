#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kestrow {

class Graphic;
class Label;

/// Counts a label down as "01:05:09" in scaled time. Its minutes last 59 seconds, so the owner should set
/// the true time again whenever it is shown. Hiding it pauses it until the next StartCountdown.
class CountdownManager : public Component {
 public:
  Handle<Label> timeTxt;
  Handle<Graphic> backImg;
  Color activeColor;
  Color endColor;
  Event<> onTimeComplete;

  /// Negative values count as 0. With no time at all it shows the end message, without calling back.
  void SetTime(int hour, int minute, int second);
  /// With no time left this only fires `onTimeComplete`.
  void StartCountdown();
  void StopCountdown() { isStart_ = false; }
  void EndIt(bool withCallback);
  void CallCompleteEvent() const { onTimeComplete.Fire(); }

  bool IsItCompleted() const { return hours_ <= 0 && minutes_ <= 0 && seconds_ <= 0; }
  int Hours() const { return hours_; }
  int Minutes() const { return minutes_; }
  int Seconds() const { return seconds_; }

 private:
  void OnEnable() override;
  void OnDisable() override { StopCountdown(); }
  void OnUpdate() override;
  void BorrowMinute();
  void WriteLabel();

  int hours_ = 0;
  int minutes_ = 0;
  int seconds_ = 0;
  float secondReal_ = 0;
  bool isStart_ = false;
};

}  // namespace kestrow
