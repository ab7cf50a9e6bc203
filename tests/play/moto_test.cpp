#include "art/people/cast.h"
#include "art/people/figure.h"
#include "core/persistence/data_model.h"
#include "engine/scene/scenes.h"
#include "minigames/action/moto/moto_chase_parts.h"
#include "minigames/action/moto/moto_win_controller.h"
#include "minigames/action/moto/player_moto_controller.h"
#include "play/moto_bot.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace MotoLevel;

class MotoTest : public PlayFixture {
 protected:
  void SetUp() override { motoLoss = MotoLoss::Traffic; }

  /// Straight into the chase, as the chase offer would open it, with a pick of its own that it must keep.
  void StartChase() {
    Launch("Chase_Moto").Set("ChaseLevelIndex", "0");
    game->Service("ads", R"({"auto": "finish"})");
    AwaitChase();
  }
  void AwaitChase() {
    ASSERT_TRUE(game->WaitFor([] { return Scenes::Find<MotoWinController>() != nullptr; }, 30));
    calls.Forget();
  }
  static MotoLevelManager& Level() { return *Scenes::Find<MotoLevelManager>(); }

  void ExpectWonAndPaid(int level) {
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
    EXPECT_EQ(Heard("Tekme"), 1) << "the kick";
    game->Home();
    EXPECT_EQ(Saved("CurrentLevel").Int(), level);
    EXPECT_EQ(Saved("ChaseLevelIndex").Int(), 0) << "the chase leaves the offer's pick alone";
  }
};

TEST_F(MotoTest, ACarThrowsTheRiderOffAndAReplayCatchesTheSuspect) {
  StartChase();
  game->Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_EQ(Heard("CarCrash"), 1);
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Motor));
  EXPECT_EQ(Saved("CurrentLevel").Int(), 0);
  EXPECT_EQ(Saved("XP").Int(), 0);

  game->Tap("ReplayButton");
  AwaitChase();
  game->Play(Goal::Win);
  ExpectWonAndPaid(1);
  EXPECT_EQ(Saved("XP").Int(), Saved("SuccessXPReward").Int());
}

// The radio speaks as the bike passes each 500 units of road, once, and not as it pulls away from the start.
TEST_F(MotoTest, TheRadioSpeaksOnceForEachStretchOfRoadPassed) {
  StartChase();
  game->StartBot(Goal::Win);
  game->Wait(1);
  EXPECT_EQ(Heard("Telsiz"), 0) << "pulling away";
  PlayerMotoController& bike = *Scenes::Find<PlayerMotoController>();
  bike.GetNode().SetLocalPosition(bike.GetNode().LocalPosition() * Vec3(1, 1, 0) + Vec3(0, 0, 499.9f));
  game->Wait(0.5f);
  EXPECT_EQ(Heard("Telsiz"), 1) << "past 500";
}

TEST_F(MotoTest, TheSuspectWhoReachesTheExitGetsAwayAndTheNextChaseIsWon) {
  motoLoss = MotoLoss::Finish;
  StartChase();
  game->Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_EQ(Heard("CarCrash"), 0) << "it kept clear of the traffic";
  EXPECT_EQ(Heard("Tekme"), 0) << "and of the suspect";
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Motor));

  game->Tap("ReplayButton");
  AwaitChase();
  game->Play(Goal::Win);
  ExpectWonAndPaid(1);
}

TEST_F(MotoTest, AWinStandsWhenTheSuspectsBikeCrossesTheFinish) {
  StartChase();
  game->StartBot(Goal::Win);
  ASSERT_TRUE(game->WaitFor([] { return Level().IsThatState(MotoState::Win); }, 60));
  Level().GameFailed();  // As the finish would, when the finale has thrown the suspect's bike over it.
  EXPECT_TRUE(Level().IsThatState(MotoState::Win));
  // Through the zoom and the kick the officer leans over and still faces down the road.
  const Node& riders = *Scenes::FindNamed("Riders", Among::All);
  for (int i = 0; i < 16; ++i) {
    game->Wait(0.15f);
    EXPECT_GT(riders.Forward().z, 0.9f) << "at " << 0.15f * (i + 1) << " s";
  }
  game->Until("NextButton");
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
}

TEST_F(MotoTest, AFinishAfterACrashLosesOnlyOnce) {
  StartChase();
  game->StartBot(Goal::Lose);
  ASSERT_TRUE(game->WaitFor([] { return Level().IsThatState(MotoState::Fail); }, 60));
  Level().GameFailed();  // The suspect rides on after a crash, and over the finish.
  Level().GameFinished();
  EXPECT_TRUE(Level().IsThatState(MotoState::Fail));
  game->Until("ReplayButton");
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
}

TEST_F(MotoTest, TheBarFillsOnlyWithTheSuspectInReachAndKeepsWhatItHas) {
  StartChase();
  const MotoChaser& chaser = *Scenes::Find<MotoChaser>();
  EXPECT_EQ(chaser.settings.fillValue->Text(), "0/100");
  EXPECT_FALSE(chaser.settings.catchUI->IsActiveSelf());
  game->Wait(2);
  EXPECT_TRUE(Level().IsThatState(MotoState::Wait)) << "until a tap";
  EXPECT_EQ(Heard("Siren"), 0);

  game->PlayFor(Goal::Win, 6);
  game->StopBot();
  ASSERT_GT(chaser.Progress(), 0);
  // In whole hundredths, never ahead of the bar: 100/100 is only for a full one, which catches him.
  const std::string shown = chaser.settings.fillValue->Text();
  ASSERT_THAT(shown, testing::EndsWith("/100"));
  const int hundredths = std::stoi(shown);
  EXPECT_LE(hundredths, 100 * chaser.Progress());
  EXPECT_GT(hundredths, 100 * chaser.Progress() - 1);
  EXPECT_LT(hundredths, 100);
  EXPECT_EQ(Heard("Siren"), 1);
  EXPECT_FALSE(chaser.settings.suspectUI->IsActiveSelf());
  // Let go: the police bike falls back out of reach, and the bar keeps what it had.
  ASSERT_TRUE(game->WaitFor([&] { return !chaser.settings.catchUI->IsActiveSelf(); }, 10));
  const float caught = chaser.Progress();
  game->Wait(1);
  EXPECT_EQ(chaser.Progress(), caught);
  EXPECT_FALSE(chaser.settings.suspectUI->IsActiveSelf()) << "the marker stays hidden";
}

TEST_F(MotoTest, AnOfficerIsBuiltOnlyOnceChosenAndTheOneWhoRidesFallsWithLimbsMadeSolid) {
  const auto built = [](const RiderSeats& seats) {
    return std::ranges::count_if(
        seats.Seats(), [](const Handle<Node>& seat) { return seat->Find<Figure>(Among::All) != nullptr; });
  };
  StartChase();
  EXPECT_EQ(built(*Scenes::Find<PlayerMotoController>()->settings.riders), 1);
  game->Play(Goal::Lose);
  DataModel::SelectedCharacter = 5;
  game->Tap("ReplayButton");
  AwaitChase();
  const PlayerMotoController& bike = *Scenes::Find<PlayerMotoController>();
  RiderSeats& seats = *bike.settings.riders;
  ASSERT_EQ(seats.Count(), kOfficerCount);
  Node& seat = seats.Seat(5);
  EXPECT_EQ(built(seats), 1);
  ASSERT_NE(seat.Find<Figure>(Among::All), nullptr);
  EXPECT_EQ(&bike.ActiveModel(), &seat);
  seats.RiderIn(9);
  EXPECT_EQ(built(seats), 2) << "another asked for while the chase stands";
  const Rider& rider = seats.RiderIn(5);
  ASSERT_FALSE(rider.limbs.empty());
  const auto solid = [&] { return std::ranges::all_of(rider.limbs, &Collider::IsEnabled); };
  EXPECT_TRUE(std::ranges::none_of(rider.limbs, &Collider::IsEnabled)) << "sitting";

  for (MotoCrash* crash : Scenes::FindAll<MotoCrash>()) {
    if (crash->settings.isPolice) crash->Crash(1);
  }
  EXPECT_EQ(seat.Parent(), nullptr) << "thrown off";
  EXPECT_TRUE(solid());
}

TEST_F(MotoTest, AChoiceOfOfficerThatNamesNoneRidesTheFirst) {
  StartChase();
  game->Play(Goal::Lose);
  // Past the officers, as a save of another version might hold, while the chase builds and resets: the
  // home page and the panels read the choice on their own.
  DataModel::SelectedCharacter = 40;
  game->Tap("ReplayButton");
  AwaitChase();
  DataModel::SelectedCharacter = 3;
  const PlayerMotoController& bike = *Scenes::Find<PlayerMotoController>();
  const RiderSeats& seats = *bike.settings.riders;
  EXPECT_EQ(&bike.ActiveModel(), &seats.Seat(0));
  EXPECT_TRUE(bike.ActiveModel().IsActiveSelf());
  EXPECT_FALSE(seats.Seat(3).IsActiveSelf());
}

}  // namespace
}  // namespace kestrow::playtest
