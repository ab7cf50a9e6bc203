/*
 * Checks a speech bubble that shows and hides by scale alone: opening sets the text and grows it
 * from 0 to 1, closing empties it and puts the scale back to 0. The two can interrupt each other,
 * so a pop-in under way has to be dropped first.
 */
#include "minigames/common/talk_bubble.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

class TalkBubbleTest : public EngineFixture {
 protected:
  float Scale() const { return bubble.bubbleTransform->LocalScale().x; }

  Node& canvas = AddCanvas(root, "Hud");
  PullOverTalkBubble& bubble = AddTalkBubble(canvas, "Bubble", {.size = {600, 200}});
};

TEST_F(TalkBubbleTest, ItWaitsClosedAndBouncesInWithTheLine) {
  EXPECT_EQ(Scale(), 0);
  EXPECT_EQ(bubble.talktText->Text(), "");

  bubble.OpenBubble("Hello officer");
  EXPECT_EQ(bubble.talktText->Text(), "Hello officer");
  RunSeconds(0.25f);
  const float halfWay = Scale();
  EXPECT_GT(halfWay, 0.3f);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(TalkBubbleTest, OpeningAgainMidwayStartsTheBounceOverFromNothing) {
  bubble.OpenBubble("One");
  RunSeconds(0.3f);
  bubble.OpenBubble("Two");
  EXPECT_EQ(Scale(), 0);
  // 0.6 s after the first opening but only 0.3 s into the second; the bounce is over by 0.55 s, so
  // a scale below 1 proves the restart.
  RunSeconds(0.3f);
  EXPECT_LT(Scale(), 1) << "the first pop-in would have ended by now";
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(bubble.talktText->Text(), "Two");
}

TEST_F(TalkBubbleTest, ClosingEndsThePopInAndLeavesTheNodeShownButEmpty) {
  bubble.OpenBubble("Bye");
  RunSeconds(0.2f);
  bubble.CloseBubble();
  RunSeconds(0.5f);
  EXPECT_EQ(Scale(), 0) << "the pop-in would have grown it again";
  EXPECT_EQ(bubble.talktText->Text(), "");
  EXPECT_TRUE(bubble.GetNode().IsActive());
}

}  // namespace
}  // namespace kestrow
