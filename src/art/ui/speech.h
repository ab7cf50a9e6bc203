#pragma once

#include "art/ui/text.h"

namespace kestrow::kit {

enum class TailSide { Bottom, Top, Left, Right, None };

/// A balloon whose tail reaches 30 units out of its rect.
class Balloon final : public Graphic {
 public:
  Color fill;
  TailSide tail = TailSide::Bottom;
  float tailAt = 0.5f;  ///< Along that side, from the left or the bottom.

 private:
  void Paint(DrawList& list) const override;
  void PaintTail(DrawList& list, float inset, Color ink) const;
};

struct BubbleOptions {
  Text text;
  TailSide tail = TailSide::Bottom;
  float tailAt = 0.5f;
  Color fill;
  float textSize = kBodyText;
  bool fitHeight = false;     ///< Grows with its text instead of shrinking the text.
  bool popsWhenShown = true;  ///< Off for a bubble whose owner times its own pop-in.
};

struct SpeechParts {
  Handle<Node> node;  ///< Pops about its pivot whenever it is shown.
  Handle<Graphic> back;
  Handle<Label> label;
};

SpeechParts AddSpeechBubble(Node& parent, std::string name, const Placement& placement,
                            const BubbleOptions& options = {});

/// One line that says what to do, on a dark capsule as wide as the words: 110 units high and at most 1000
/// wide.
SpeechParts AddHint(Node& parent, std::string name, const Text& text, Anchors anchors = anchor::kBottom,
                    Vec2 at = {0, 460});

}  // namespace kestrow::kit
