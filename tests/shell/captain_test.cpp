/*
 * Checks how the captain's messages are broken into lines, typed out, dismissed and remembered.
 * The fixture builds him in a scene; the cases start him by level or by message id, let seconds
 * pass, tap him, and read his box, pose and animator state. Timing matters, because a tap while he
 * types has other effects than one after he has finished. An intro that has been played stays
 * silent in the same save.
 */
#include <ranges>

#include "core/localization/localizator.h"
#include "core/localization/right_to_left.h"
#include "core/persistence/data_model.h"
#include "core/util/text/text_helpers.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/captain/captain_view.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(CaptainLines, BreakBeforeTheWordThatReachesTheLimit) {
  // "Stop that car and" has 17 letters; with the next word it would reach 23, past the 20, so the
  // break falls before that word. Each word keeps a space after it, hence the one at the end.
  EXPECT_EQ(BreakCaptainLines("Stop that car and check the driver", 20),
            "Stop that car and <br>check the driver ");
  // A word longer than the limit stays whole, with no break before it.
  EXPECT_EQ(BreakCaptainLines("Donaudampfschiff", 5), "Donaudampfschiff ");
  // The first two words are 8 letters but 15 bytes, so a count of bytes would break one word too
  // early.
  EXPECT_EQ(BreakCaptainLines("стой где стоишь", 10), "стой где <br>стоишь ") << "letters count, not bytes";
}

class CaptainTest : public PlatformFixture {
 protected:
  CaptainTest() {
    Localizator::InitializeLocalizator();
    Scenes::Open("Main", [this](Scene& scene) { captain = BuildCaptain(scene); });
    RunFrames();
  }

  Label& Box() const { return *captain->captainReferences.messageBox; }
  std::string_view State() const { return captain->captainReferences.animator->CurrentState(); }
  bool ShowsPose(CaptainPose pose) const {
    return captain->captainReferences.captainSprite->sprite == captain->captainPoses[static_cast<int>(pose)];
  }
  void TapHim() { Tap(captain->controlPanel->ScreenRect().Center()); }
  // Long enough for the typing of a message to end.
  void HearHimOut() { RunSeconds(4.5f); }

  Handle<CaptainController> captain;
};

TEST_F(CaptainTest, TypesAnIntroOfTwoMessagesOnceInASave) {
  captain->LoadCaptainCaptainFromLevel(7);
  EXPECT_TRUE(CaptainController::IsSpeaking());
  EXPECT_EQ(Box().format.align, TextAlign::Left);
  // Set as soon as he starts; the skip flag follows once the second message is dismissed.
  EXPECT_TRUE(DataModel::FtueStreetCopCaptainStart);
  RunSeconds(1);
  EXPECT_GT(Box().visibleCharacters, 5);
  EXPECT_LT(Box().visibleCharacters, Box().CharacterCount());
  EXPECT_TRUE(ShowsPose(CaptainPose::AngyrWithHand));
  HearHimOut();
  EXPECT_EQ(Box().visibleCharacters, Box().CharacterCount());

  TapHim();
  EXPECT_EQ(State(), "Transition");
  HearHimOut();
  EXPECT_TRUE(ShowsPose(CaptainPose::CircleOk));
  EXPECT_THAT(Box().Text(), HasSubstr("plates"));
  EXPECT_FALSE(DataModel::FtueStreetCopCaptainSkip);

  Tap({540, 1700});  // Anywhere on the dimmed screen will do.
  EXPECT_TRUE(captain->captainInUse) << "until he has left";
  RunSeconds(0.5f);
  EXPECT_FALSE(captain->captainInUse);
  EXPECT_FALSE(Box().GetNode().IsActive());
  EXPECT_TRUE(DataModel::FtueStreetCopCaptainSkip);

  // Level 7 has had its intro in this save, and the other levels start none.
  for (const int silent : {7, 3, 8, 14}) captain->LoadCaptainCaptainFromLevel(silent);
  EXPECT_FALSE(captain->captainInUse);
}

// Broken as it is read, from the right, at the text's own line feeds only, and each line then turned by
// itself: the lines on the screen are the written lines, in their order.
TEST_F(CaptainTest, ARightToLeftMessageKeepsItsOwnLinesInReadingOrder) {
  DataModel::Language = static_cast<int>(QuorLanguages::Hebrew);
  Localizator::InitializeLocalizator();
  captain->LoadCaptainCaptainFromLevel(0);
  std::vector<std::string> shown;
  for (const auto line : std::views::split(std::string_view(Box().Text()), std::string_view(" <br> "))) {
    // The box holds each line already turned for drawing; turning it again gives back the reading
    // order to compare.
    shown.push_back(
        ToVisualOrder(Helper::Trim(std::string_view(line.begin(), line.end())), QuorLanguages::Hebrew));
  }
  std::vector<std::string> written;
  for (const auto line : std::views::split(Localizator::InReadingOrder(888), '\n')) {
    written.emplace_back(line.begin(), line.end());
  }
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(shown, written);
  EXPECT_EQ(Box().format.align, TextAlign::Right) << "set from the right, where its lines start";
}

// A line too long for his box is broken by its letters' count; the break must fall in reading order too, so
// that the first line shown is the start of the sentence, not its end.
TEST_F(CaptainTest, ARightToLeftLineBrokenByItsLengthStartsWithItsFirstWords) {
  constexpr int kLongLine = 10225;  // 46 letters in Hebrew, and no line feed of its own.
  DataModel::Language = static_cast<int>(QuorLanguages::Hebrew);
  Localizator::InitializeLocalizator();
  const std::string written = Localizator::InReadingOrder(kLongLine);
  ASSERT_EQ(written.find('\n'), std::string::npos);
  captain->SendCaptainMessage({.localID = kLongLine});
  std::vector<std::string> shown;
  for (const auto line : std::views::split(std::string_view(Box().Text()), std::string_view(" <br> "))) {
    shown.push_back(
        ToVisualOrder(Helper::Trim(std::string_view(line.begin(), line.end())), QuorLanguages::Hebrew));
  }
  ASSERT_GE(shown.size(), 2u);
  std::string read;
  for (const std::string& line : shown) {
    // Counts the bytes that begin a UTF-8 character, since a Hebrew letter takes two bytes.
    const auto letters = std::ranges::count_if(line, [](char byte) { return (byte & 0xc0) != 0x80; });
    // The limit is exclusive, because the word that would reach it goes to the next line.
    EXPECT_LT(letters, captain->charLimit) << line;
    read += (read.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(read, written) << "the lines, read from the first down, are the sentence";
}

TEST_F(CaptainTest, ATapWhileHeTypesDismissesTheMessageAndTheNextAppearsAfresh) {
  captain->LoadCaptainCaptainFromLevel(7);
  RunSeconds(0.7f);
  TapHim();
  RunFrames(2);
  // The tap skips the rest of the first message; within two frames he shows the second in its own
  // pose.
  EXPECT_EQ(State(), "Show");
  EXPECT_TRUE(ShowsPose(CaptainPose::CircleOk));
  RunSeconds(0.7f);
  TapHim();
  // Free at once, whereas after a finished message he stays in use until he has left.
  EXPECT_FALSE(captain->captainInUse);
  RunSeconds(0.2f);
  EXPECT_FALSE(Box().GetNode().IsActive());
}

TEST_F(CaptainTest, NoMessageIsLostOrRevivedAtTheEdgesOfAnAppearance) {
  captain->SendCaptainMessage({.localID = 888, .delay = 1});
  // Closing him must also drop the message still waiting, or it would appear when its delay of one
  // second ends.
  captain->SkipCaptainWhenTutorial();
  RunSeconds(2);
  EXPECT_FALSE(Box().GetNode().IsActive()) << "closed during its delay";

  captain->SendCaptainMessage({.localID = 888});
  HearHimOut();
  TapHim();
  // Sent before his departure is over, and the end of that departure must not close the new
  // message.
  captain->SendCaptainMessage({.localID = 917});
  HearHimOut();
  EXPECT_TRUE(captain->captainInUse) << "sent while he was leaving";
  EXPECT_THAT(Box().Text(), HasSubstr("Finish 15 levels"));
}

TEST_F(CaptainTest, EveryLineFitsHisBoxAndEveryPoseHasAPicture) {
  EXPECT_EQ(captain->captainPoses.size(), kCaptainPoseCount);
  for (const int id : {882, 888, 891, 892, 893, 894, 895, 896, 897, 898, 899, 900, 917}) {
    captain->SendCaptainMessage({.localID = id});
    EXPECT_GE(Box().Layout().fontSize, 44) << id;
    captain->SkipCaptainWhenTutorial();
  }
  EXPECT_THAT(Localizator::MissingIds(), IsEmpty());
}

}  // namespace
}  // namespace kestrow
