#pragma once

#include "art/ui/speech.h"
#include "engine/tween/tween.h"

namespace kestrow {

/// One speech bubble: its line pops in with a bounce and goes at once. Whoever owns it shows the bubble's
/// node before the first `OpenBubble`; the bubble itself only scales its balloon and sets the line, so that a
/// level or a dialogue may time its own entrance round it.
class PullOverTalkBubble final : public Component {
 public:
  Handle<Label> talktText;       ///< Misspelt: the line.
  Handle<Node> bubbleTransform;  ///< The balloon, which scales about its pivot; a child of this node.

  /// From scale 0 to 1 over 0.5 s with an out-bounce, restarting a pop-in that is still running.
  void OpenBubble(const kit::Text& text);
  /// Scale 0 and no line at once. The node stays shown.
  void CloseBubble();

 private:
  Tween bubbleTween_;
};

/// A bubble whose balloon fills `placement` under `parent`, a world canvas or a screen, closed.
PullOverTalkBubble& AddTalkBubble(Node& parent, std::string name, const Placement& placement,
                                  kit::BubbleOptions options = {});

}  // namespace kestrow
