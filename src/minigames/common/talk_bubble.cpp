/*
 * Pops a line of speech in and takes it away at once, keeping the running pop in `bubbleTween_` so
 * that opening or closing can cut it short.
 */
#include "minigames/common/talk_bubble.h"

#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

constexpr float kPopSeconds = 0.5f;

}  // namespace

void PullOverTalkBubble::OpenBubble(const kit::Text& text) {
  bubbleTransform->SetLocalScale(0);
  bubbleTween_.Kill();
  bubbleTween_ = tween::Scale(*bubbleTransform, 1, kPopSeconds).SetEase(Ease::OutBounce);
  text.ShowOn(*talktText);
}

void PullOverTalkBubble::CloseBubble() {
  talktText->SetText("");
  // A pop still running would scale the balloon up again.
  bubbleTween_.Kill();
  bubbleTransform->SetLocalScale(0);
}

PullOverTalkBubble& AddTalkBubble(Node& parent, std::string name, const Placement& placement,
                                  kit::BubbleOptions options) {
  Node& node = AddRect(parent, std::move(name), {.anchors = placement.anchors, .at = placement.at});
  // `OpenBubble` does the pop itself.
  options.popsWhenShown = false;
  const kit::SpeechParts parts =
      kit::AddSpeechBubble(node, "Balloon", {.size = placement.size, .pivot = placement.pivot}, options);
  auto& bubble = node.Add<PullOverTalkBubble>();
  bubble.talktText = parts.label;
  bubble.bubbleTransform = parts.node;
  // Comes after both handles are set, as closing dereferences them.
  bubble.CloseBubble();
  return bubble;
}

}  // namespace kestrow
