#include <set>

#include "art/people/figure.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/airport/body_scanner/cabin_records.h"
#include "minigames/airport/body_scanner/xray_kabin_controller.h"
#include "minigames/airport/body_scanner/xray_kabin_hand_search.h"
#include "minigames/airport/body_scanner/xray_kabin_men_manager.h"
#include "minigames/airport/body_scanner/xray_kabin_ui.h"
#include "minigames/common/arrest/baton_manager.h"
#include "minigames/common/arrest/fight_tally.h"
#include "minigames/common/arrest/pepper_gas_manager.h"
#include "minigames/common/arrest/resister_hit_manager.h"
#include "minigames/common/arrest/tazer_manager.h"
#include "play/play_fixture.h"
#include "play/quest_tally.h"
#include "shell/captain/captain_controller.h"
#include "shell/flow/game_manager.h"
#include "shell/in_level/police_radio_feedback.h"
#include "support/engine_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace XrayKabin;

constexpr int kStages = 10;
/// By the records: a harmful passenger who resists comes second in stage 0, first and last in stage 3.
constexpr int kOneFight = 0, kTwoFights = 3, kNoFight = 1;

class BodyScannerTest : public PlayFixture {
 protected:
  BodyScannerTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  void Open(int counter) { driver.Set("XrayKabinNumber", std::to_string(counter)); }
  static XrayKabinUI& Ui() { return *Scenes::Find<XrayKabinUI>(); }
  static XrayKabinMenManager& Men() { return *Scenes::Find<XrayKabinMenManager>(); }
  int Counter() const { return Saved("XrayKabinNumber").Int(); }
  int Haptics(std::string_view kind) {
    const std::vector<std::string> lines = calls.Lines("device");
    return static_cast<int>(std::ranges::count_if(lines, [&](const std::string& line) {
      return line.find("haptic") != std::string::npos && line.find(kind) != std::string::npos;
    }));
  }

  void AwaitFirstDecision() {
    driver.Until("FirstDecision/ArrestButton");
    driver.Wait(0.3f);
  }
  /// Arrests the passenger in the cabin, who pulls a knife, and waits for the tools.
  void StartFight(std::string_view tool) {
    AwaitFirstDecision();
    driver.Tap("FirstDecision/ArrestButton");
    driver.Until(tool);
    driver.Wait(0.5f);  // the buttons pop in
    driver.Tap(tool);
    driver.Wait(0.2f);
  }

  Driver& driver = Launch("Level_XrayBody");
};

TEST(BodyScannerRecords, TenStagesOfThreeWithEveryKindAndSomeoneEmptyHandedAndAPoolOfSix) {
  const CabinRecords records = LoadCabinRecords();
  ASSERT_EQ(std::ssize(records.stages), kStages);
  EXPECT_EQ(std::ssize(records.pool), 6);
  EXPECT_EQ(std::ssize(records.itemSet), 18);
  std::set<FindItem> carried;
  int emptyHanded = 0;
  for (const Stage& stage : records.stages) {
    SCOPED_TRACE(stage.name);
    ASSERT_EQ(std::ssize(stage.passengers), kPassengersPerLevel);
    bool anyHarm = false;
    for (const ItemGroup& group : stage.passengers) {
      EXPECT_LE(std::ssize(group.itemTypes), kMostItems);
      EXPECT_EQ(group.position3D.size(), group.itemTypes.size());
      EXPECT_EQ(group.position2D.size(), group.itemTypes.size());
      emptyHanded += group.itemTypes.empty();
      for (const FindItem kind : group.itemTypes) {
        carried.insert(kind);
        const auto item = std::ranges::find(records.itemSet, kind, &Item::itemType);
        anyHarm = anyHarm || item->isHarmful;
      }
    }
    EXPECT_TRUE(anyHarm) << "every level has someone to arrest";
  }
  EXPECT_EQ(std::ssize(carried), 18) << "every kind turns up somewhere";
  EXPECT_GT(emptyHanded, 0);
  EXPECT_EQ(records.resisterPatterns,
            (std::array{true, false, false, true, false, false, false, true, true, false}));
}

TEST_F(BodyScannerTest, TheBotWinsEveryStageInTurnTwiceOver) {
  ExpectWinsInTurn(2 * kStages, "XrayKabinNumber");
}

// Each found panel names what the search found, with its own picture, on a red ground where it harms and a
// green one where it does not, and no slot more; two levels' panels are read as the bot plays them.
// The bot searches everyone who carries something, so the level's k-th found panel shows, slot by slot, what
// the stage's k-th carrier has on him by the records.
TEST_F(BodyScannerTest, EachFoundPanelShowsWhatWasFoundOnTheColourOfItsHarm) {
  const CabinRecords records = LoadCabinRecords();
  const auto nameOf = [&](FindItem kind) {
    return Localizator::Localize(std::ranges::find(records.itemSet, kind, &Item::itemType)->localID);
  };
  int panels = 0;
  for (int won = 0; won < 2; ++won) {
    if (won > 0) driver.Tap("PlayButton");
    AwaitLevelUp([] { return Scenes::Find<XrayKabinUI>() != nullptr; });
    EXPECT_NE(Ui().settings.screen.harmfulBack, Ui().settings.screen.harmlessBack);
    std::vector<std::vector<std::string>> carried;
    for (const ItemGroup& passenger : records.stages.at(Counter() % kStages).passengers) {
      if (passenger.itemTypes.empty()) continue;
      carried.emplace_back();
      for (const FindItem kind : passenger.itemTypes) carried.back().push_back(nameOf(kind));
    }
    int panelOfLevel = 0;
    bool shown = false;
    for (int step = 0; step < 3000 && !CanTouch("NextButton"); ++step) {
      driver.PlayFor(Goal::Win, 0.05f);
      const XrayKabinUI* ui = Scenes::Find<XrayKabinUI>();
      if (!ui) break;  // The level is over.
      const CabinScreenParts& screen = ui->settings.screen;
      if (!screen.endGamePanel->IsActive()) {
        shown = false;
        continue;
      }
      if (std::exchange(shown, true)) continue;
      ++panels;
      std::vector<std::string> slots;
      for (int i = 0; i < std::ssize(screen.foundItemTxts); ++i) {
        if (!screen.foundItemImgs[i]->GetNode().Parent()->IsActive()) continue;
        const std::string name = screen.foundItemTxts[i]->Text();
        slots.push_back(name);
        const auto item = std::ranges::find_if(
            records.itemSet, [&](const Item& each) { return Localizator::Localize(each.localID) == name; });
        ASSERT_NE(item, records.itemSet.end()) << name;
        EXPECT_EQ(screen.foundItemBackImgs[i]->color,
                  item->isHarmful ? screen.harmfulBack : screen.harmlessBack)
            << name;
        EXPECT_EQ(screen.foundItemImgs[i]->sprite,
                  ui->settings.kabinController->GetItemPicture(item->itemType))
            << name;
      }
      ASSERT_LT(panelOfLevel, std::ssize(carried));
      EXPECT_EQ(slots, carried.at(panelOfLevel++));
    }
    EXPECT_EQ(panelOfLevel, std::ssize(carried)) << "a panel for each carrier";
    driver.Home();
  }
  EXPECT_GE(panels, 3);
}

TEST_F(BodyScannerTest, ThreeWrongDecisionsStillPayATenth) {
  Open(kNoFight);
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  driver.Home();
  EXPECT_EQ(Counter(), kNoFight + 1);
  EXPECT_EQ(Saved("XP").Int(), RoundToInt(Saved("SuccessXPReward").Int() * 0.1f));
}

// Each wrong decision costs 0.3 of the share, so two leave 0.4 (three only reach the floor, which a wrong
// cost could reach too). Deciding without a search: a harmful passenger where nobody resists is cuffed at
// once.
TEST_F(BodyScannerTest, TwoWrongDecisionsPayFourTenthsAndAnArrestNeedsNoSearch) {
  Open(kNoFight);
  for (int decision = 0; decision < 3; ++decision) {
    AwaitFirstDecision();
    const bool harmful = Scenes::Find<XrayKabinController>()->hasHarmful();
    const bool right = decision == 2;
    driver.Tap(harmful == right ? "FirstDecision/ArrestButton" : "FirstDecision/LetGoButton");
    ASSERT_TRUE(driver.WaitFor([] { return !CanTouch("FirstDecision/ArrestButton"); }, 5));
  }
  driver.Until("NextButton", 20);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  driver.Home();
  EXPECT_EQ(Counter(), kNoFight + 1);
  EXPECT_EQ(Saved("XP").Int(), RoundToInt(Saved("SuccessXPReward").Int() * 0.4f));
}

// The found panel of a passenger who carries harm counts towards its quest, once; a harmless one's does not.
TEST_F(BodyScannerTest, EachPanelOfHarmCountsOnceTowardsItsQuest) {
  Open(kNoFight);  // Harm on the first and the last, and all three carry something.
  AwaitFirstDecision();
  auto& quests = GameManager::instance->GetNode().Add<QuestTally>();
  const Handle<IQuests> real = std::exchange(IQuests::current, quests);
  driver.Play(Goal::Win);
  IQuests::current = real;
  EXPECT_THAT(quests.logged, Contains(QuestEnum::QuestID_20).Times(2));
}

TEST_F(BodyScannerTest, ALostFightFailsAsAnInjuryAndOnlyContinueMovesTheCounterOn) {
  Open(kOneFight);
  ExpectALostFightReplaysThenContinues("XrayKabinNumber", FailNewsTitle::Injury,
                                       "FirstDecision/ArrestButton");
}

TEST_F(BodyScannerTest, BothFightsOfALevelWorkAndTheScanWaitsForTheCaptain) {
  driver.Set("IsCaptainShowedLevels",
             "[true,true,true,true,true,false,true,true,true,true,true,true,true,true]");
  Open(kTwoFights);
  ASSERT_TRUE(driver.WaitFor(
      [] { return Scenes::Find<XrayKabinUI>() && Ui().settings.screen.ilkKararBtns->IsActive(); }, 10));
  ASSERT_TRUE(CaptainController::IsSpeaking());
  EXPECT_THAT(CaptainController::Instance()->captainReferences.messageBox->Text(), HasSubstr("scanner"));
  calls.Forget();
  driver.Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Heard("JopAttack"), 20) << "ten blows in each of two fights";
  EXPECT_EQ(Counter(), kTwoFights + 1);
}

// As each passenger steps into the cabin, those behind him walk where they stand: the queue keeps its gaps.
TEST_F(BodyScannerTest, WaitingPassengersWalkOnTheSpotAsTheNextStepsIn) {
  Open(kNoFight);
  AwaitFirstDecision();
  ASSERT_EQ(Men().MenSira(), 0);
  const auto body = [](int place) -> const Node& {
    const int pool = std::ssize(Men().settings.menAnimators);
    return *Men()
                .settings.menAnimators.at((Men().WhichMen() - Men().MenSira() + place) % pool)
                ->GetNode()
                .Parent();
  };
  const float second = body(1).LocalPosition().z, third = body(2).LocalPosition().z;
  EXPECT_GT(second - third, 0.5f) << "a place apart";
  driver.Tap("FirstDecision/LetGoButton");
  ASSERT_TRUE(driver.WaitFor([] { return Men().MenSira() == 1; }, 20));
  AwaitFirstDecision();
  EXPECT_NEAR(body(2).LocalPosition().z, third, 0.01f);
  EXPECT_GT(body(1).LocalPosition().z - body(2).LocalPosition().z, second - third - 0.01f)
      << "the one in the cabin has left his place, not the one behind him";
}

TEST_F(BodyScannerTest, SearchingSomeoneWhoCarriesNothingOnlySaysSo) {
  Open(4);
  AwaitFirstDecision();
  ASSERT_EQ(Men().TotalFoundItemCount(), 0);
  const CabinScreenParts& screen = Ui().settings.screen;
  EXPECT_NE(screen.passiveColor, screen.activeColor);
  for (const Graphic* part : {static_cast<Graphic*>(screen.searchTxt.Get()), screen.searchIconImg.Get(),
                              screen.searchBackImg.Get()})
    EXPECT_EQ(part->color, screen.passiveColor) << "greyed";
  calls.Forget();
  driver.Tap("SearchButton");
  driver.Wait(0.5f);
  EXPECT_THAT(Scenes::FindNamed("Toast")->Find<Label>()->Text(), HasSubstr("nothing to search"));
  EXPECT_TRUE(Ui().settings.screen.ilkKararBtns->IsActive());
  EXPECT_FALSE(Men().settings.eller->IsActive());
}

TEST_F(BodyScannerTest, TheSecondCountedDecisionWaitsForAnAdButAFightIsNotCounted) {
  driver.Set("CurrentLevel", "20");
  driver.Service("ads", R"({"auto": "off"})");
  Open(kOneFight);
  AwaitFirstDecision();
  driver.Set("InLevelAds", "1");
  driver.AdvanceClock(600);
  calls.Forget();
  driver.Tap("FirstDecision/LetGoButton");
  EXPECT_THAT(calls.Lines("ads"), Not(Contains("show interstitial")));
  driver.Until("FirstDecision/ArrestButton");
  driver.Wait(0.3f);
  driver.Tap("FirstDecision/ArrestButton");
  EXPECT_THAT(calls.Lines("ads"), Not(Contains("show interstitial")));
  EXPECT_EQ(Ui().InLevelAdCounter(), 1);
  driver.Until("BatonButton");
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor([] { return !Ui().IsFighting(); }, 20));
  driver.StopBot();
  AwaitFirstDecision();
  driver.Tap("FirstDecision/LetGoButton");
  EXPECT_THAT(calls.Lines("ads"), Contains("show interstitial")) << "the second counted decision";
  EXPECT_EQ(Ui().InLevelAdCounter(), 2);
}

// Stage 3's two fights: today's free taser is spent without an ad; then an unwatched ad for the spray shows
// its toast and leaves the tools' buttons up, and a watched one starts the spray.
TEST_F(BodyScannerTest, AFreeToolIsSpentWithoutAnAdAndAnUnwatchedAdKeepsTheButtons) {
  Open(kTwoFights);
  AwaitFirstDecision();
  GameManager::SetButtonState(DailyReward::RewardType::Tazer, true);
  calls.Forget();
  StartFight("TaserButton");
  EXPECT_TRUE(Ui().settings.tazerManager->IsInitialized());
  EXPECT_THAT(calls.Lines("ads"), Not(Contains("show rewarded")));
  EXPECT_FALSE(GameManager::GetButtonState(DailyReward::RewardType::Tazer));
  driver.Tap(Vec2(540, 900));
  ASSERT_TRUE(driver.WaitFor([] { return !Ui().IsFighting(); }, 20));

  AwaitFirstDecision();
  ASSERT_EQ(Men().MenSira(), 1);
  driver.Tap("FirstDecision/LetGoButton");
  driver.Service("ads", R"({"auto": "skip"})");
  StartFight("PepperButton");
  driver.Wait(0.5f);
  EXPECT_FALSE(Ui().settings.pepperGasManager->IsInitialized());
  EXPECT_TRUE(Ui().settings.screen.suspectBtns->IsActive());
  EXPECT_EQ(Scenes::FindNamed("Message")->Require<Label>().Text(), Localizator::Localize(746));
  driver.Service("ads", R"({"auto": "finish"})");
  driver.Tap("PepperButton");
  ASSERT_TRUE(driver.WaitFor([] { return Ui().settings.pepperGasManager->IsInitialized(); }, 10));
}

int Greyed(const FightTally& tally) {
  return static_cast<int>(std::ranges::count_if(
      tally.settings.hearts, [](const Handle<Image>& heart) { return heart->greyscale > 0; }));
}

/// Each tool, by pointer, to a win and to a loss, in the fight of the first stage.
struct ToolPlay {
  const char* button;
  bool wins;
};

class ArrestToolTest : public BodyScannerTest, public testing::WithParamInterface<ToolPlay> {
 protected:
  void Fight(std::string_view button, bool wins) {
    // At its worst the finger lets go before each swing can land.
    if (button == "BatonButton" && !wins) {
      for (int tap = 0; tap < 30 && Ui().IsFighting(); ++tap) {
        driver.Tap(Vec2{540, 900});
        driver.Wait(1);
      }
      EXPECT_EQ(Ui().settings.batonManager->HitCount(), 0);
      return;
    }
    FightByPointer(button, wins, [] { return Ui().IsFighting(); });
  }
};

// The fight's tally reads the tool's own numbers: a heart greyed for each hit taken, the baton's blows out of
// ten and the spray's share, and none for the taser; it stays a moment after the fight, then goes.
TEST_P(ArrestToolTest, SubduesOrLosesByPointer) {
  const auto [button, wins] = GetParam();
  Open(kOneFight);
  AwaitFirstDecision();
  driver.Tap("FirstDecision/ArrestButton");  // the first is harmless: a wrong arrest
  StartFight(button);
  EXPECT_TRUE(Ui().IsFighting());
  driver.Wait(0.1f);
  const FightTally& tally = *Scenes::Find<FightTally>();
  ASSERT_TRUE(tally.settings.plate->IsActive());
  EXPECT_EQ(Greyed(tally), 0);
  EXPECT_EQ(tally.settings.progress->IsActive(), button != std::string_view("TaserButton"));
  if (button == std::string_view("BatonButton")) {
    EXPECT_EQ(tally.settings.count->Text(), "0/10");
  }
  Fight(button, wins);
  const ResisterHitManager& knife = *Scenes::Find<ResisterHitManager>();
  if (wins || button != std::string_view("BatonButton")) {
    EXPECT_TRUE(tally.settings.plate->IsActive()) << "the last blow or hit stays in sight";
    EXPECT_EQ(Greyed(tally), std::min(knife.HitCount(), 5));
    if (wins && button == std::string_view("BatonButton")) {
      EXPECT_EQ(tally.settings.count->Text(), "10/10");
    }
    if (wins && button == std::string_view("PepperButton")) {
      EXPECT_EQ(tally.settings.count->Text(), "100%");
    }
  }
  driver.Wait(wins ? 5 : 20);
  if (wins) {
    EXPECT_FALSE(tally.settings.plate->IsActive());
    EXPECT_FALSE(Ui().IsFighting());
    EXPECT_EQ(Men().MenSira(), 2);
    EXPECT_LT(Scenes::Find<ResisterHitManager>()->HitCount(), 5);
  } else {
    driver.Until("ContinueButton");
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  }
}

INSTANTIATE_TEST_SUITE_P(Each, ArrestToolTest,
                         testing::Values(ToolPlay{"BatonButton", true}, ToolPlay{"BatonButton", false},
                                         ToolPlay{"PepperButton", true}, ToolPlay{"PepperButton", false},
                                         ToolPlay{"TaserButton", true}, ToolPlay{"TaserButton", false}),
                         [](const testing::TestParamInfo<ToolPlay>& play) {
                           const std::string_view button = play.param.button;
                           return std::string(button.substr(0, button.find("Button"))) +
                                  (play.param.wins ? "Wins" : "Loses");
                         });

// As the ray scans each passenger, the tablet shows, slot by slot, the picture of what he carries by the
// records, where the records put it, and nothing more; each of the eighteen kinds has a picture of its own.
TEST_F(BodyScannerTest, TheTabletShowsWhatEachPassengerCarriesWhereTheRecordsPutIt) {
  const CabinRecords records = LoadCabinRecords();
  Open(kNoFight);
  AwaitLevelUp([] { return Scenes::Find<XrayKabinUI>() != nullptr; });
  const XrayKabinController& controller = *Scenes::Find<XrayKabinController>();
  for (std::size_t a = 0; a < records.itemSet.size(); ++a) {
    for (std::size_t b = a + 1; b < records.itemSet.size(); ++b)
      EXPECT_FALSE(controller.GetTabletPicture(records.itemSet[a].itemType) ==
                   controller.GetTabletPicture(records.itemSet[b].itemType))
          << a << " and " << b;
  }
  for (int passenger = 0; passenger < 3; ++passenger) {
    ASSERT_TRUE(driver.WaitFor([] { return Men().settings.ray->IsActive(); }, 20));
    ASSERT_EQ(Men().MenSira(), passenger);
    const ItemGroup& carried = records.stages.at(kNoFight).passengers.at(passenger);
    const std::vector<Handle<Image>>& slots = Men().settings.tabletItemImgs;
    ASSERT_TRUE(Men().settings.rayTablet->IsActive());
    for (int i = 0; i < std::ssize(slots); ++i) {
      SCOPED_TRACE(testing::Message() << "passenger " << passenger << ", slot " << i);
      ASSERT_EQ(slots[i]->GetNode().IsActive(), i < std::ssize(carried.itemTypes));
      if (i >= std::ssize(carried.itemTypes)) continue;
      EXPECT_TRUE(slots[i]->sprite == controller.GetTabletPicture(carried.itemTypes[i]));
      EXPECT_THAT(slots[i]->GetNode().LocalPosition(), IsNear(carried.position2D[i], 0.01f));
    }
    AwaitFirstDecision();
    driver.Tap("FirstDecision/LetGoButton");
  }
}

// The search by hand: a place, once found, is gone, so that it cannot be found twice, and the last find ends
// the search at once: the hands go, and the panel of what was found comes.
TEST_F(BodyScannerTest, AHandSearchFindsEachPlaceOnceAndItsLastFindEndsIt) {
  Open(6);  // The first carries two things.
  AwaitFirstDecision();
  const int carried = Men().TotalFoundItemCount();
  ASSERT_GE(carried, 2) << "a search with more than one find";
  driver.Tap("SearchButton");
  ASSERT_TRUE(driver.WaitFor([] { return Men().settings.ellerSearch->IsActive(); }, 5));
  std::set<const XrayKabinCollider*> hidden, found;
  for (const Handle<XrayKabinCollider>& place : Men().settings.itemColliders)
    if (place->GetNode().IsActive()) hidden.insert(place.Get());
  ASSERT_EQ(std::ssize(hidden), carried);
  driver.StartBot(Goal::Win);
  for (int frame = 0; frame < 3000 && Men().FoundItemCount() < carried; ++frame) {
    const int before = Men().FoundItemCount();
    driver.Wait(1 / 60.0f);
    if (Men().FoundItemCount() == before) continue;
    EXPECT_EQ(Men().FoundItemCount(), before + 1) << "one find at a time";
    for (const XrayKabinCollider* place : hidden)
      if (!place->GetNode().IsActive()) found.insert(place);
    EXPECT_EQ(std::ssize(found), Men().FoundItemCount()) << "each find takes its own place away";
  }
  driver.StopBot();
  ASSERT_EQ(Men().FoundItemCount(), carried);
  EXPECT_FALSE(Men().settings.eller->IsActive()) << "the hands go with the last find";
  EXPECT_TRUE(driver.WaitFor([] { return Ui().settings.screen.endGamePanel->IsActive(); }, 3));
}

// The men are the play's own: a win moves the saved counter on while the last of them is led off, and he is
// still the one whom the knife, the cuffs and the fight's face name, not the next play's.
TEST_F(BodyScannerTest, AWinMovesTheCounterOnWhileTheLastPassengerIsStillThePlays) {
  Open(kNoFight);
  AwaitFirstDecision();
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor([] { return Men().MenSira() == kPassengersPerLevel - 1; }, 30));
  const int last = Men().WhichMen();
  ASSERT_TRUE(driver.WaitFor([] { return DataModel::XrayKabinNumber == kNoFight + 1; }, 30));
  driver.StopBot();
  EXPECT_EQ(Men().WhichMen(), last);
  const XrayKabinController& level = *Scenes::Find<XrayKabinController>();
  EXPECT_EQ(&level.SelectedStage(), &level.settings.stages.at(kNoFight));
}

// An arrest puts the passenger's own handcuffs on him as he is led off, and a release none; a won fight
// hangs "SUBDUED!" over the cabin for a moment, with the knife he dropped lying at his feet meanwhile.
TEST_F(BodyScannerTest, AnArrestCuffsHimAndAWonFightSaysSubduedOverTheDroppedKnife) {
  Open(kOneFight);
  AwaitFirstDecision();
  // The decision moves the queue on at once, so each is read by his place in the pool.
  const auto cuffs = [](int man) -> const Node& { return *Ui().settings.kelepces.at(man); };
  const auto state = [](int man) { return Men().settings.menAnimators.at(man)->CurrentState(); };
  const int released = Men().WhichMen();
  driver.Tap("FirstDecision/LetGoButton");
  driver.Wait(0.5f);
  EXPECT_FALSE(cuffs(released).IsActive());
  EXPECT_EQ(state(released), "walk");

  AwaitFirstDecision();
  const int fighter = Men().WhichMen();
  const Node& knife = *Men().settings.knives.at(fighter);
  StartFight("PepperButton");
  ASSERT_TRUE(Ui().IsFighting());
  EXPECT_FALSE(Ui().settings.screen.surrenderObj->IsActive());
  EXPECT_FALSE(cuffs(fighter).IsActive());
  driver.Down({540, 900});
  ASSERT_TRUE(driver.WaitFor([] { return !Ui().IsFighting(); }, 8));
  driver.Up();
  EXPECT_TRUE(Ui().settings.screen.surrenderObj->IsActive());
  const RectTransform& call = *GameManager::instance->policeRadio->call;
  ASSERT_TRUE(driver.WaitFor([&] { return call.GetNode().IsActive(); }, 0.3f)) << "the arrest is judged";
  EXPECT_LT(RectOf(*Ui().settings.screen.surrenderObj).ScreenRect().max.y, call.ScreenRect().min.y)
      << "the ribbon stands below the radio's call";
  EXPECT_TRUE(cuffs(fighter).IsActive());
  EXPECT_EQ(state(fighter), "kelepce");
  driver.Wait(0.5f);
  EXPECT_TRUE(knife.IsActive()) << "dropped, it lies where he stood";
  EXPECT_EQ(knife.FindUpwards<Figure>(), nullptr);
  driver.Wait(0.7f);
  EXPECT_FALSE(Ui().settings.screen.surrenderObj->IsActive());
  EXPECT_FALSE(knife.IsActive());
  EXPECT_TRUE(cuffs(fighter).IsActive()) << "he keeps them on his way out";
}

TEST_F(BodyScannerTest, TheLastFindLeavesTheVibrationSeriesWorkingForTheFight) {
  Open(kOneFight);
  AwaitFirstDecision();
  driver.Tap("SearchButton");
  driver.Wait(1);
  EXPECT_TRUE(Scenes::FindNamed("GloveHint")) << "the search says what to do";
  driver.StartBot(Goal::Win);
  driver.Wait(0.5f);
  EXPECT_FALSE(Scenes::FindNamed("GloveHint")) << "until the finger drags the gloves";
  ASSERT_TRUE(driver.WaitFor([] { return Ui().settings.screen.endGamePanel->IsActive(); }, 30));
  driver.StopBot();
  EXPECT_GT(Haptics("medium"), 2) << "the bar pulsed while it filled";
  driver.Tap("FoundPanel/LetGoButton");
  StartFight("BatonButton");
  calls.Forget();
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor([] { return !Ui().IsFighting(); }, 20));
  EXPECT_GE(Haptics("medium"), 3) << "the baton's blows pulse in a series of their own";
}

}  // namespace
}  // namespace kestrow::playtest
