#pragma once

#include "art/ui/plate.h"
#include "art/ui/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/slider.h"

namespace kestrow::kit {

struct BarOptions {
  Tone tone = kGreen;
  float value = 0;
  Text text;
  bool upright = false;
};

struct BarParts {
  Handle<Node> node;
  Handle<Slider> slider;  ///< Set its value, or `tween::Slide` it.
  Handle<Plate> fill;
  Handle<Label> label;
};

/// It takes no touches. 56 units thick is usual.
BarParts AddBar(Node& parent, std::string name, const Placement& placement, const BarOptions& options = {});

struct RingStyle {
  Tone tone = kGreen;
  /// The coloured band's width in units; 0 makes it 13% of the ring's height.
  float band = 0;
  /// No dark disc behind it: the ring leaves what it rests on in view, with a white track for the part still
  /// to fill and a thin ink rim. For a ring over the world that fills while a finger holds on something.
  bool hollow = false;
};

/// A round timer, or a hold-to-fill ring. Returns the coloured band, which fills clockwise from the top: set
/// its `fillAmount`.
Graphic& AddRing(Node& parent, std::string name, const Placement& placement, const RingStyle& style = {});

/// The numbered stages of a level: done, current and to come.
class StepMarkers final : public Component {
 public:
  /// From 0. One past the last marks them all as done.
  void SetCurrent(int index);
  /// Shows a step as lost, until an earlier one becomes current.
  void MarkFailed(int index);
  /// The step at `index` is decided: lost unless `right`. The one after it becomes current at once, or with
  /// `nextWaits` only as `SetCurrent` names it (when the next person has come, say). An index that is no step
  /// changes nothing, so a level may go on deciding once every step is used.
  void Decide(int index, bool right, bool nextWaits = false);

  int Count() const { return static_cast<int>(steps_.size()); }
  Node& Marker(int index) const { return steps_.at(index).dot->GetNode(); }

  /// How long a marker takes to change to the colour of its new state; at 0 it changes at once.
  float toneSeconds = 0;

 private:
  friend StepMarkers& AddStepMarkers(Node&, std::string, int, Anchors, Vec2);

  /// `index` becomes current; with `waits` it looks like a step to come until `SetCurrent` names it.
  void MoveTo(int index, bool waits);

  struct Step {
    Handle<Plate> dot;
    Handle<Node> number;
    Handle<Node> check;
    Handle<Node> cross;
    Handle<Graphic> link;  ///< From the step before.
    bool failed = false;
    Tone tone;  ///< What the marker shows, or is on its way to.
    Tween toning;
  };

  static Step AddStep(Node& strip, int index, float x);
  void Show();
  void Tint(Step& step, const Tone& tone) const;

  std::vector<Step> steps_;
  int current_ = 0;
  bool currentWaits_ = false;  ///< The current step looks like one to come, until `SetCurrent`.
};

/// As wide as its steps need, and 104 units high.
StepMarkers& AddStepMarkers(Node& parent, std::string name, int count, Anchors anchors = anchor::kTop,
                            Vec2 at = {0, -100});

}  // namespace kestrow::kit
