#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "shell/flow/level_feedback.h"

namespace kestrow {

class Animator;
class Graphic;
class Label;
class RectTransform;

/// The radio's comment on a decision. Each call starts afresh, even over one that is still showing.
class PoliceRadioFeedback : public Component {
 public:
  struct Kind {
    std::vector<int> localIDs;
    Color color;
  };

  std::array<Kind, 3> kinds;         ///< By RadioFeedback.
  Handle<Graphic> bubbleTelsizBack;  ///< "Telsiz" is a radio.
  Handle<Label> feedbackText;
  Handle<Animator> animator;           ///< Trigger "Feedback".
  Handle<Animator> radioIconAnimator;  ///< "Idle" and "Rotate".
  Handle<RectTransform> call;          ///< The handset and its bubble, anchored to the screen's top.

  /// With one of that kind's own lines.
  void StartFeedback(RadioFeedback feedback);
  void StartFeedback(const std::string& message, RadioFeedback feedback);
  void SetActiveTextAnimationEvent(bool value);
  void SetText(const std::string& text);
  /// The call's middle, so many units below the screen's top.
  void PlaceBelowTop(float units);

 private:
  const Kind& Announce(RadioFeedback feedback);
};

}  // namespace kestrow
