/*
 * Plays the street patrol partly by bot and partly by hand, and checks its scoring, its views and
 * its tutorials. A test usually opens a variant, lets the bot play up to a chosen moment, stops
 * it, and makes the decisive touch itself. Paid then lets the level end and turns the gained XP
 * into a share of the full reward. Open comes first because the captain's speech has to be
 * dismissed before the street can be played.
 */
#include "art/people/body.h"
#include "art/people/figure.h"
#include "art/sets/piece.h"
#include "art/ui/inputs.h"
#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/border/street_patrol/suspects/contraband_item_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller.h"
#include "play/play_fixture.h"
#include "play/quest_tally.h"
#include "shell/captain/captain_controller.h"
#include "shell/flow/game_manager.h"

namespace kestrow::playtest {
namespace {

using namespace CopPatrol;

// Values of the saved StreetCopLevelData, named for what the tests need from that variant.
constexpr int kWithRunner = 0, kWithoutRunner = 1, kWithVideo = 2;
const Vec2 kAimingThumb{540, 700};

class StreetPatrolTest : public PlayFixture {
 protected:
  StreetPatrolTest() {
    driver.Service("ads", R"({"auto": "finish"})");
    // A round 1000 makes a share readable to a thousandth: 632 XP is 0.632.
    driver.Set("SuccessXPReward", "1000");
  }

  /// Runs until the captain has had his say.
  void Open(int variant) {
    // Saved before the captain speaks, as the level is set up from it. A failed ASSERT leaves this
    // helper only, not the test that called it.
    driver.Set("StreetCopLevelData", std::to_string(variant));
    ASSERT_TRUE(driver.WaitFor(CaptainController::IsSpeaking, 5));
    while (CaptainController::IsSpeaking())
      CanTouch("CaptainButton") ? driver.Tap("CaptainButton") : driver.Wait(0.2f);
  }

  void PlayUntil(Goal goal, const std::function<bool()>& condition) {
    driver.StartBot(goal);
    ASSERT_TRUE(driver.WaitFor(condition, 60));
    // Stopping the bot gives the finger back to the test. A later call can start it again, since
    // it goes by what is on the screen.
    driver.StopBot();
  }

  void PlayUntil(Goal goal, const std::string& button) {
    PlayUntil(goal, [&] { return CanTouch(button); });
  }

  void StartChase() {
    // Stops as the run begins, before the bot presses the button, so that the test keeps the
    // dodging to itself.
    PlayUntil(Goal::Win, [] { return Cop().IsOnRun(); });
    driver.Until("ChaseButton");
    driver.Tap("ChaseButton");
  }

  void Swipe(Vec2 stroke) {
    driver.Down(kAimingThumb);
    driver.Move(kAimingThumb + stroke, 0.05f);
    driver.Up();
  }

  /// The share of the rewards that the level pays, once it has ended by itself.
  float Paid() {
    // Compares the XP from before the end with that after going home, so call it before the reward
    // is credited. The 1.0f keeps the division from dropping the fraction.
    const int before = Saved("XP").Int();
    driver.Until("NextButton", 40);
    driver.Home();
    return 1.0f * (Saved("XP").Int() - before) / Saved("SuccessXPReward").Int();
  }

  // These go through the scene and the current variant on each call, so they still lead to the
  // right objects after a restart.
  static StreetCop_GameManager& Patrol() { return *Scenes::Find<StreetCop_GameManager>(); }
  static StreetCop_UIManager& Hud() { return *Patrol().CurrentVariant().streetCop_UIManager; }
  static PatrolRules& Rules() { return *Patrol().settings.rules; }
  static CharController& Cop() { return *Patrol().CurrentVariant().charControllerRef; }

  Driver& driver = Launch("Level_StreetPeople");
};

class EveryPatrol : public StreetPatrolTest, public testing::WithParamInterface<int> {};

TEST_P(EveryPatrol, PaysInFullAtBestAndNothingAtWorstButNeverFails) {
  for (const Goal goal : {Goal::Win, Goal::Lose}) {
    driver.Set("StreetCopLevelData", std::to_string(GetParam()));
    // The first round ended at home, so the second has to be started from there. Forgetting the
    // calls leaves a single LevelEnd to find in each round.
    if (goal == Goal::Lose) driver.Tap("PlayButton");
    calls.Forget();
    driver.Play(goal);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
    EXPECT_EQ(Paid(), goal == Goal::Win ? 1 : 0);
    EXPECT_EQ(Saved("StreetCopLevelData").Int(), GetParam() + 1);
  }
  // Both rounds move the level number on, the worst one too, since a patrol always ends as a win.
  EXPECT_EQ(Saved("CurrentLevel").Int(), 2);
}

// The end of the range is left out, so the variants are 0 to 5.
INSTANTIATE_TEST_SUITE_P(StreetPatrol, EveryPatrol, testing::Range(0, 6));

TEST_F(StreetPatrolTest, TheFirstPatrolReportsItsStepsAndItsQuests) {
  Open(kWithRunner);
  auto& quests = GameManager::instance->GetNode().Add<QuestTally>();
  // Swapped in after Open, so the list starts with the walk. The real quests are put back as soon
  // as the play ends, before anything else could log to the tally.
  const Handle<IQuests> real = std::exchange(IQuests::current, quests);
  driver.Play(Goal::Win);
  IQuests::current = real;

  using enum QuestEnum;
  EXPECT_THAT(quests.logged,
              ElementsAre(QuestID_29, QuestID_2, QuestID_29, QuestID_29, QuestID_2, QuestID_13));
  for (const char* step : {"streetcop_end_game_select", "tutorial_swipe_to_play_streetcop"}) {
    EXPECT_THAT(Reported("FTUE"), Contains(HasSubstr(step)).Times(1));
  }
  EXPECT_TRUE(Saved("FtueStreetCopStart").Bool());
  EXPECT_TRUE(Saved("StreetCopTutorialData").Bool());
}

TEST_F(StreetPatrolTest, TheWalkWaitsForAPressAndEndsPastTheLastSuspect) {
  Open(kWithRunner);
  driver.Wait(1);
  EXPECT_FALSE(Cop().IsActive()) << "the presses that dismissed the captain must not count";
  // This single tap sets him walking. Nobody is checked on the way, so the level ends by itself
  // and pays nothing.
  driver.Tap(kAimingThumb);
  EXPECT_EQ(Paid(), 0);
  EXPECT_THAT(Reported("LevelSpecial"), ElementsAre(HasSubstr("street_cop='false'")));
}

TEST_F(StreetPatrolTest, AnObstacleFarOffIsDrawnInFewerTrianglesWithItsSignWhole) {
  Open(kWithRunner);
  const auto onSign = [](const Mesh& mesh) {
    // The slot tells the sign's triangles from the rest of the mesh.
    return std::ranges::count(mesh.triangles, std::uint32_t{sets::kShining}, &Triangle::slot);
  };
  std::vector<const MeshRenderer*> obstacles;
  for (const MeshRenderer* renderer : Scenes::FindAll<MeshRenderer>(Among::All))
    if (renderer->GetNode().name == "ChaseObstacle") obstacles.push_back(renderer);
  // Without obstacles the loop below would check nothing and still pass.
  ASSERT_FALSE(obstacles.empty());
  std::size_t whole = 0, far = 0;
  for (const MeshRenderer* obstacle : obstacles) {
    ASSERT_TRUE(obstacle->FarCopy());
    EXPECT_LT(obstacle->FarCopy()->triangles.size(), obstacle->mesh->triangles.size());
    // The sign's round face and arrow say the way past: the copy must not cut them.
    EXPECT_GT(onSign(*obstacle->mesh), 0);
    EXPECT_EQ(onSign(*obstacle->FarCopy()), onSign(*obstacle->mesh));
    whole += obstacle->mesh->triangles.size();
    far += obstacle->FarCopy()->triangles.size();
  }
  // Each copy has to be smaller than its mesh, and together they must stay under three quarters:
  // of 1000 triangles, fewer than 750.
  EXPECT_LT(far, whole * 3 / 4);
}

// The officer is only ever seen from the camera some 8 m behind him; a suspect is spoken to face to face and
// otherwise seen down the street.
TEST_F(StreetPatrolTest, TheOfficerWearsAMidwayBodyAndASuspectTakesOneOnlyOnceFurtherOff) {
  Open(kWithRunner);
  // Puts an eye that far behind the figure, looking the way it faces, and counts what the body
  // would add to the picture. An item cut from a whole piece counts with that piece's surface, and
  // three indices make a triangle.
  const auto trianglesDrawn = [](Figure& figure, float distance) {
    const Vec3 at = figure.GetNode().Position() + kUp;
    const View view{.eye = at - figure.GetNode().Forward() * distance,
                    .rotation = LookRotation(figure.GetNode().Forward()),
                    .halfSize = {0.23f, 0.41f}};
    WorldList list;
    figure.Body().AddTo(list, view);
    std::size_t count = 0;
    for (const WorldItem& item : list.items)
      count +=
          (item.piece && item.piece->whole ? item.piece->whole->surface : *item.surface).indices.size() / 3;
    return count;
  };
  Figure& officer = *Cop().GetNode().FindAll<Figure>().front();
  EXPECT_EQ(officer.GetOutfit().fineness, Outfit().SeenMidway().fineness);
  // Even at 3 m he is drawn with his full mesh, because that mesh is itself the midway one.
  EXPECT_EQ(trianglesDrawn(officer, 3), officer.Body().mesh->triangles.size());

  const auto suspects = Scenes::FindAll<NpcController>();
  ASSERT_FALSE(suspects.empty());
  for (NpcController* suspect : suspects) {
    Figure& figure = *suspect->settings.figure;
    // Three distances for three steps: the full mesh at 3, under four fifths of it at 20, and
    // fewer again at 80.
    const std::size_t near = trianglesDrawn(figure, 3), midway = trianglesDrawn(figure, 20);
    EXPECT_EQ(near, figure.Body().mesh->triangles.size()) << figure.GetOutfit().id;
    EXPECT_LT(midway, near * 4 / 5) << figure.GetOutfit().id;
    EXPECT_GT(midway, trianglesDrawn(figure, 80)) << figure.GetOutfit().id;
  }
}

TEST_F(StreetPatrolTest, LookingAwayEmptiesTheBarAndWhoeverIsPassedCountsAsWrong) {
  Open(kWithoutRunner);
  PlayUntil(Goal::Win, [] {
    // Waits until the camera has let go of the first suspect as well, so that the bar watched next
    // belongs to another one.
    return Rules().ConversCount() == 1 && !Patrol().CurrentVariant().camController->GetCurrentNpc();
  });
  PlayUntil(Goal::Win, [] { return Hud().settings.hitFillBarImage->fillAmount > 0.3f; });
  driver.Down(kAimingThumb);
  // A drag this far to the side takes the aim off the suspect. The bar must be empty 0.4 s later,
  // not merely stop filling.
  driver.Move(kAimingThumb + Vec2(400, 0), 0.1f);
  driver.Wait(0.4f);
  driver.Up();
  EXPECT_EQ(Hud().settings.hitFillBarImage->fillAmount, 0);
  EXPECT_NEAR(Paid(), 0.632f, 0.05f);
}

// The drag moves the magnifier over the suspect while the view stands still, and what it finds is under it.
TEST_F(StreetPatrolTest, ASearchDragMovesTheMagnifierAndNotTheView) {
  Open(kWithRunner);
  PlayUntil(Goal::Win, [] { return Patrol().CurrentVariant().camController->IsSearching(); });
  const CamController& camera = *Patrol().CurrentVariant().camController;
  const Node& view = camera.GetNode();
  const Vec3 viewAt = view.Position();
  const Vec3 viewAhead = view.Forward();
  const auto onScreen = [&camera](Vec3 point) { return Vec2(camera.settings.mCamera->WorldToScreen(point)); };
  // Shown while searching. `lens` below looks among all nodes, so it can still be read if the find
  // puts the magnifier away.
  ASSERT_TRUE(Scenes::FindNamed("SearchLens"));
  const auto lens = [] { return RectOf(*Scenes::FindNamed("SearchLens", Among::All)).ScreenRect().Center(); };
  const Vec2 start = lens();
  EXPECT_LT(Distance(start, onScreen(camera.SearchedPoint())), 1);

  driver.Down(kAimingThumb);
  driver.Move(kAimingThumb + Vec2(150, -150), 0.2f);
  driver.Wait(0.6f);
  EXPECT_GT(lens().x, start.x + 40) << "right with the finger";
  EXPECT_LT(lens().y, start.y - 40) << "and down";

  const Node& item =
      dynamic_cast<NpcController&>(*Rules().Suspect()).settings.myContraBands.front()->GetNode();
  Vec2 finger = kAimingThumb + Vec2(150, -150);
  for (int step = 0; step < 300 && !Hud().settings.holderContraband->IsActiveSelf(); ++step) {
    // Moves the finger by 5% of the gap on each frame of 1/60 s: a gap of 200 gives 10. The 300
    // steps make 5 s, after which the check below reports a search that found nothing.
    driver.Move(finger += (onScreen(item.Position()) - lens()) * 0.05f, 1.0f / 60);
  }
  EXPECT_TRUE(Hud().settings.holderContraband->IsActiveSelf());
  EXPECT_LT(Distance(lens(), onScreen(item.Position())), 120) << "found where the lens touches it";
  EXPECT_LT(Distance(view.Position(), viewAt), 0.001f);
  // 0.9999 leaves room for a turn of about 0.8 degrees.
  EXPECT_GT(Dot(view.Forward(), viewAhead), 0.9999f);
  driver.Up();
}

TEST_F(StreetPatrolTest, ADeclinedVideoHasASlotOfItsOwnAndAFailedOneLeavesTheOfferOpen) {
  Open(kWithVideo);
  PlayUntil(Goal::Win, "WatchVideoButton");
  // Changed only once the offer stands, so the part played by the bot still had ads that finish.
  driver.Service("ads", R"({"auto": "skip"})");
  driver.Tap("WatchVideoButton");
  driver.Wait(1);
  EXPECT_FALSE(CanTouch("TalkButton"));
  driver.Tap("NoVideoButton");

  driver.Wait(1.2f);
  PlayUntil(Goal::Win, [] { return Rules().ConversCount() == 3; });
  // The first and the third were right.
  EXPECT_NEAR(Rules().GetSuccessAmount(), 0.33f, 1e-4f);
}

TEST_F(StreetPatrolTest, TheVideoOfferCountsUnlimitedTicketsWithAPlus) {
  // Set before the level opens, so the offer finds it when it is built.
  driver.Set("IsPurchasedUnlimitedSkipIt", "true");
  Open(kWithVideo);
  PlayUntil(Goal::Win, "WatchVideoButton");
  EXPECT_EQ(Scenes::FindNamed("WatchVideoButton")->Named("TicketCount").Require<Label>().Text(), "+∞");
}

TEST_F(StreetPatrolTest, TheFirstChaseWaitsForEachSwipeAndItsMissesAreFree) {
  Open(kWithRunner);
  StartChase();
  for (std::size_t i = 0; i < Patrol().CurrentVariant().randomizedRunRoadManager->PlacedItems().size(); ++i) {
    // The slowed clock is the sign that the tutorial is waiting for a swipe.
    ASSERT_TRUE(driver.WaitFor([] { return Time::Scale() < 1; }, 5));
    driver.Tap(kAimingThumb);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.015f) << "a tap is no swipe";
    // The same swipe each time, though neighbouring obstacles ask for different ones. Some must
    // therefore miss, and the full pay at the end shows that they cost nothing.
    Swipe({0, -200});
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_EQ(Paid(), 1);
}

struct ChaseCase {
  const char* name;
  Vec2 lastSwipe;
  // A count, not an index: 3 means up to PlacedItems().at(2). It must be at least 1, since 0 - 1
  // wraps round and `at` throws.
  std::size_t dodgedByBot;
  // One miss leaves 2/3 and two leave 1/3, while an escape pays nothing.
  float paid;
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of raw
// bytes.
void PrintTo(const ChaseCase& chase, std::ostream* out) { *out << chase.name; }

class LaterChase : public StreetPatrolTest, public testing::WithParamInterface<ChaseCase> {};

TEST_P(LaterChase, PaysByItsFailedDodgesAlone) {
  // Marks the tutorial as done before the level opens. Otherwise the misses would be free, as in
  // the test above.
  driver.Set("StreetCopTutorialData", "true");
  Open(kWithRunner);
  StartChase();

  const float past = Patrol()
                         .CurrentVariant()
                         .randomizedRunRoadManager->PlacedItems()
                         .at(GetParam().dodgedByBot - 1)
                         ->GetNode()
                         .Position()
                         .z +
                     5;
  // Goes 5 beyond the last obstacle the bot is to dodge, then stops it. The one swipe that follows
  // has to do for those still to come.
  PlayUntil(Goal::Win, [past] { return Cop().GetNode().Position().z > past; });
  Swipe(GetParam().lastSwipe);
  EXPECT_NEAR(Paid(), GetParam().paid, 0.05f);
}

// Any three obstacles in a row ask for three different swipes, and one swipe serves however early it came.
INSTANTIATE_TEST_SUITE_P(StreetPatrol, LaterChase,
                         testing::Values(ChaseCase{"OneMiss", {0, -200}, 5, 2 / 3.0f},
                                         ChaseCase{"TwoMisses", {200, 0}, 3, 1 / 3.0f},
                                         ChaseCase{"Escape", {0, -200}, 3, 0}));

TEST_F(StreetPatrolTest, TheDevelopersKeysRestartItUnlessSomethingIsBeingTyped) {
  Open(kWithRunner);
  StartChase();
  // Waits for the slowed clock, so that the checks for a scale of 1 show that a restart also sets
  // the time right.
  ASSERT_TRUE(driver.WaitFor([] { return Time::Scale() < 1; }, 5));
  for (const auto& [key, counter] : {std::pair{'U', 1}, {'I', 1}, {'Y', 0}, {'Y', 0}}) {
    const Handle<CharController> before = Cop();
    driver.Press(Key{key});
    // The handle still points to the officer from before the key, so its being empty shows that he
    // was destroyed and the level built anew.
    EXPECT_FALSE(before);
    EXPECT_EQ(Saved("StreetCopLevelData").Int(), counter);
    EXPECT_EQ(Time::Scale(), 1);
  }
  kit::AddInputBox(Hud().GetNode(), "Prompt", {.size = {400, 100}}).Focus();
  // With the box focused, U counts as typing. A restart would have moved the counter to 1.
  driver.Press(Key{'U'});
  EXPECT_EQ(Saved("StreetCopLevelData").Int(), 0);
}

}  // namespace
}  // namespace kestrow::playtest
