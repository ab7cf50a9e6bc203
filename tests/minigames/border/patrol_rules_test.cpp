#include "minigames/border/street_patrol/patrol_rules.h"

#include <functional>
#include <sstream>

#include "core/persistence/data_model.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/border/street_patrol/suspects/id_cart_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::CopPatrol {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Step = PatrolRules::Step;
using enum DialogSelectionType;

/// Who stands in the street, in the order in which the officer meets them.
struct Who {
  bool guilty = false;
  bool runs = false;
  bool video = false;     ///< The check costs a video.
  bool inTheAct = false;  ///< The dialogue opens at once.
  bool wanted = false;
};

class Suspect final : public NpcControllerBase {
 public:
  explicit Suspect(const Who& who)
      : guilty_(who.guilty),
        check_{.isVIDEO = who.video,
               .isRemaining = who.inTheAct,
               .isrunner = who.runs,
               .wantedID = who.wanted ? std::optional(WantedPersonEnum{}) : std::nullopt} {}
  bool IsCriminal() const override { return guilty_; }
  const Check& check() const override { return check_; }
  void OnLevelInit() override {}

 private:
  bool guilty_;
  Check check_;
};

/// Hears what the screen should offer, and says when it hears the end.
class Screen final : public Component, public IPatrolListener {
 public:
  std::vector<Offer> offers;
  std::function<void(const char*)> heard = [](const char*) {};

 private:
  void OnOffered(Offer offer) override { offers.push_back(offer); }
  void OnLeapt(bool /*catches*/) override { heard("leapt"); }
  void OnEnded() override { heard("ended"); }
};

/// A patrol played by a script of what the staging reports, one word each: find (the next suspect), arrive,
/// watch, decline, letgo, arrest, back, past, chase, miss, leap.
struct Patrol {
  const char* name;
  std::vector<Who> cast;
  const char* script;
  std::vector<std::string> shell;  ///< What the shell heard, in order.
  int slot;                        ///< The decision slot at the end.
  Step step;                       ///< Where the rules stand at the end.
};

void PrintTo(const Patrol& patrol, std::ostream* out) { *out << patrol.name; }

class PatrolRulesTest : public PlatformFixture, public testing::WithParamInterface<Patrol> {
 protected:
  PatrolRulesTest() {
    ILevelDoor::current = door;
    DataModel::StreetCopLevelData = 1;  // Not the first patrol, which reports each score.
    rules.Listen(screen);
  }

  void Cast(const std::vector<Who>& cast) {
    for (const Who& who : cast) {
      suspects.emplace_back(root.AddChild("Suspect").Add<Suspect>(who));
    }
    suspects.back()->MarkLast();
    rules.Begin(std::ssize(suspects));
  }

  void Play(const std::string& script) {
    std::istringstream words(script);
    std::size_t met = 0;
    for (std::string word; words >> word;) {
      if (word == "find") rules.OnFillBarFilled(*suspects.at(met++));
      if (word == "arrive") rules.Arrived();
      if (word == "watch") rules.VideoWatched();
      if (word == "decline") rules.VideoDeclined();
      if (word == "letgo") rules.OnLetGoPressed();
      if (word == "arrest") rules.Button_OnArrestPressed();
      if (word == "back") rules.Returned();
      if (word == "past") rules.WalkedPast();
      if (word == "chase") rules.ContinueChase();
      if (word == "miss") rules.FailDodge();
      if (word == "leap") rules.Leap();
    }
  }

  FakeDoor& door = root.Add<FakeDoor>();
  PatrolRules& rules = root.Add<PatrolRules>();
  Screen& screen = root.Add<Screen>();
  std::vector<Handle<Suspect>> suspects;
  std::vector<std::string> seen;
};

TEST_P(PatrolRulesTest, DecisionsMakeTheTallyTheScoreAndTheEnd) {
  const Patrol& patrol = GetParam();
  Cast(patrol.cast);
  Play(patrol.script);
  EXPECT_THAT(door.calls, ElementsAreArray(patrol.shell));
  EXPECT_EQ(rules.ConversCount(), patrol.slot);
  EXPECT_EQ(rules.CurrentStep(), patrol.step);
}

constexpr Who kInnocent{}, kGuilty{.guilty = true};
// The police radio's answer to a decision.
const std::string kRight = "radio 0", kWrong = "radio 1";
constexpr Who kWantedRunner{.guilty = true, .runs = true, .wanted = true};

INSTANTIATE_TEST_SUITE_P(
    StreetPatrol, PatrolRulesTest,
    testing::Values(
        Patrol{"AllRightPaysInFullOnceTheCameraIsBack",
               {kInnocent, {.guilty = true, .wanted = true}, kInnocent},
               "find arrive letgo back  find arrive arrest back  find arrive letgo back",
               {kRight, kRight, "wanted", kRight, "success 1 after 0.25"},
               2,
               Step::Ended},
        // Two right and one wrong: 2 * (1/3 + 0.05) - 0.135.
        Patrol{"AWrongArrestCostsALittle",
               {kInnocent, kInnocent, kGuilty},
               "find arrive letgo back  find arrive arrest back  find arrive arrest back",
               {kRight, kWrong, kRight, "success 0.632 after 0.25"},
               2,
               Step::Ended},
        // Four suspects, two right and two walked past: 2 * (1/4 + 0.05) - 2 * 0.135.
        Patrol{"WhoeverIsWalkedPastCountsAsWrong",
               {kGuilty, kInnocent, kGuilty, kGuilty},
               "find arrive arrest back  find arrive letgo back  past",
               {kRight, kRight, "success 0.33 after 1"},
               1,
               Step::Ended},
        Patrol{"AWalkWithoutAnyCheckPaysNothing",
               {kGuilty, kInnocent},
               "past",
               {"success 0 after 1"},
               -1,
               Step::Ended},
        // The declined video is a let-go of its own slot: wrong for a guilty suspect, -0.135 + (1/2 + 0.05).
        Patrol{"ADeclinedVideoLetsTheSuspectGoInASlotOfItsOwn",
               {{.guilty = true, .video = true}, kInnocent},
               "find arrive decline back  find arrive letgo back",
               {kWrong, kRight, "success 0.415 after 0.25"},
               1,
               Step::Ended},
        Patrol{"AWatchedVideoOpensTheVerdicts",
               {{.guilty = true, .video = true}},
               "find arrive watch arrest back",
               {kRight, "success 1 after 0.25"},
               0,
               Step::Ended},
        Patrol{"SomeoneCaughtInTheActTakesASlotAsTheDialogueOpens",
               {{.guilty = true, .inTheAct = true}, kInnocent},
               "find arrive arrest back",
               {kRight},
               0,
               Step::Patrolling},
        // A runner is reported when he is caught, and the chase pays by its failed dodges alone.
        Patrol{"ACaughtRunnerPaysByTheDodgesHeMissed",
               {kInnocent, kWantedRunner},
               "find arrive letgo back  find arrive arrest back  chase miss leap",
               {kRight, kRight, "chase offer, running", "wanted", "success 0.667 after 1.5"},
               1,
               Step::Ended},
        Patrol{"ThreeMissesLetTheRunnerEscapeWithNothing",
               {kWantedRunner},
               "find arrive arrest back  chase miss miss miss leap",
               {kRight, "chase offer, running", "success 0 after 2"},
               0,
               Step::Escaped},
        Patrol{"NothingIsDecidedOutOfTurn",
               {kGuilty, kInnocent},
               "arrest  find letgo arrest  arrive arrest arrest letgo back back  leap",
               {kRight},
               0,
               Step::Patrolling},
        Patrol{"AnOfferNotTakenIsNoChase",
               {kWantedRunner},
               "find arrive arrest miss leap",
               {kRight},
               0,
               Step::RunnerArrested}));

TEST_F(PatrolRulesTest, TheScreenIsOfferedWhatSuitsTheSuspect) {
  Cast({{.video = true}, {.inTheAct = true}, kGuilty});
  Play("find arrive watch letgo back  find arrive letgo back  find arrive");
  EXPECT_THAT(screen.offers, ElementsAreArray({Offer::Video, Offer::Verdict, Offer::Talk, Offer::Verdict}));
}

// The escaped runner's laugh must follow the shell's end, which the events record in that order.
TEST_F(PatrolRulesTest, TheStagingHearsOfTheLeapBeforeTheShellAndOfTheEndAfterIt) {
  Cast({kWantedRunner});
  Play("find arrive arrest back  chase miss miss miss");
  screen.heard = [this](const char* what) {
    seen.push_back(fmt::format("{} at {}", what, door.calls.size()));
  };
  Play("leap");
  EXPECT_THAT(seen, ElementsAreArray({"leapt at 2", "ended at 3"}));
}

/// The screen's card and dialogue, bare, as the patrol's screen gives them to each suspect.
class PatrolDialogueTest : public PatrolRulesTest {
 protected:
  PatrolDialogueTest() {
    Node& card = root.AddChild("Card");
    idCard.Configure({.idCardHolder = card,
                      .npcProfileImage = card.AddChild("Photo").Add<Image>(),
                      .crimeText_1 = card.AddChild("Name").Add<Label>(),
                      .crimeText_2 = card.AddChild("Record1").Add<Label>(),
                      .crimeText_3 = card.AddChild("Record2").Add<Label>(),
                      .idCardOverlay = card.AddChild("Overlay").Add<Image>()});
    Node& bubble = root.AddChild("Bubble");
    dialog.Configure({.rules = rules,
                      .holderSuspectText = bubble,
                      .conversText = bubble.AddChild("Line").Add<Label>(),
                      .selectionsHolder = replies,
                      .replies = {Reply(0), Reply(1)},
                      .selectionSprites = {{None, Sprite()}, {LETGO, Sprite()}, {ARREST, Sprite()}}});
  }

  NpcDialogController::Reply Reply(int k) {
    Node& node = replies.AddChild(fmt::format("Reply{}", k));
    return {.policeText = node.Add<Label>(), .policeImg = node.AddChild("Icon").Add<Image>()};
  }
  /// Someone caught in the act, whose dialogue opens as the camera comes to rest on them.
  NpcController& CaughtInTheAct(NPCDialogs lines) {
    auto& npc = root.AddChild("Suspect").Add<NpcController>();
    npc.Configure({.check = {.isRemaining = true},
                   .myID = {"Poppy Bloom", 14631, 14632, /*isCriminal=*/false},
                   .myDialog = std::move(lines),
                   .idCard = idCard,
                   .dialog = dialog});
    npc.MarkLast();
    rules.Begin(1);
    rules.OnFillBarFilled(npc);
    rules.Arrived();
    npc.OnCamFocused();
    return npc;
  }

  IDCartController& idCard = root.Add<IDCartController>();
  NpcDialogController& dialog = root.Add<NpcDialogController>();
  Node& replies = root.AddChild("Replies");
};

// The records let no dialogue end on a reply that leads on, but one that did would stay at its last step.
TEST_F(PatrolDialogueTest, ADialogueNeverGoesPastItsLastStep) {
  CaughtInTheAct({{.answerID = 14635, .selectableDialog = {{{14633, None}, {14636, LETGO}}}}});
  for (int press = 0; press < 2; ++press) {
    dialog.Button_OnPoliceSelectionPressed(0);
    EXPECT_EQ(dialog.CurrentStep().answerID, 14635);
  }
  dialog.Button_OnPoliceSelectionPressed(1);
  EXPECT_THAT(door.calls, ElementsAre("click", "click", kRight, "click")) << "an innocent let go";
  EXPECT_EQ(rules.ConversCount(), 0);
}

}  // namespace
}  // namespace kestrow::CopPatrol
