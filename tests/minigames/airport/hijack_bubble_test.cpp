#include "minigames/airport/hijack/speec_text.h"
#include "support/game/platform_fixture.h"

namespace kestrow::Hijack {
namespace {

/// A bubble of the call, with its line and its name, as the call's screen builds it.
class HijackBubble : public PlatformFixture {
 protected:
  HijackBubble() {
    bubble.Configure({.text = bubbleNode.AddChild("Line").Add<Label>(),
                      .nameText = bubbleNode.AddChild("Name").Add<Label>()});
  }

  void Say(const std::string& line, float delay) {
    bubble.Init(
        line, [this] { ++wentOn; }, delay);
  }
  int Shown() const { return bubble.settings.text->visibleCharacters; }

  Node& bubbleNode = root.AddChild("Bubble");
  SpeecText& bubble = bubbleNode.Add<SpeecText>();
  int wentOn = 0;
};

// A character each `timeBtwnChars`; the whole line then stands for its delay, and the call goes on once.
TEST_F(HijackBubble, TypesACharacterAtATimeThenWaitsItsDelayAndGoesOnOnce) {
  const float each = bubble.settings.timeBtwnChars;
  Say("Land now", 1);
  RunFrames();
  EXPECT_EQ(Shown(), 0);
  RunSeconds(each * 3 + 0.01f);
  EXPECT_EQ(Shown(), 3);
  RunSeconds(each * 5);
  EXPECT_EQ(Shown(), 8) << "the whole line";
  EXPECT_TRUE(bubble.IsTyping());
  RunSeconds(0.8f);
  EXPECT_EQ(wentOn, 0) << "the line still stands";
  RunSeconds(0.3f);
  EXPECT_EQ(wentOn, 1);
  RunSeconds(2);
  EXPECT_EQ(wentOn, 1);
  EXPECT_FALSE(bubble.IsTyping());
}

// A tap while the line is typed shows it whole, and one while it stands goes on; a finger already down as
// the line begins, as the one that chose an answer is, hurries nothing.
TEST_F(HijackBubble, ATapShowsTheWholeLineAndASecondGoesOn) {
  Press({540, 900});
  Say("Nobody flies to Paris for a girl.", 5);
  Release();
  RunSeconds(0.1f);
  EXPECT_LT(Shown(), 10) << "the press came before the line";

  Tap({540, 900});
  RunFrames();
  EXPECT_EQ(Shown(), bubble.settings.text->CharacterCount());
  RunSeconds(1);
  EXPECT_EQ(wentOn, 0) << "the whole line stands";

  Tap({540, 900});
  RunFrames(2);
  EXPECT_EQ(wentOn, 1);
  EXPECT_FALSE(bubble.IsTyping());
}

// An empty line only waits its delay; a reset in the middle of a line blanks it and drops what was to follow.
TEST_F(HijackBubble, AnEmptyLineWaitsItsDelayAndAResetDropsTheRest) {
  Say("", 0.5f);
  RunSeconds(0.4f);
  EXPECT_EQ(wentOn, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(wentOn, 1);

  Say("Nobody flies to Paris for a girl.", 0.5f);
  RunSeconds(1);
  bubble.Reset();
  EXPECT_EQ(bubble.settings.text->Text(), "");
  EXPECT_EQ(bubble.Speech(), "");
  RunSeconds(10);
  EXPECT_EQ(wentOn, 1);
  EXPECT_EQ(Shown(), 0);
}

}  // namespace
}  // namespace kestrow::Hijack
