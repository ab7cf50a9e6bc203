#include "core/persistence/data_model.h"
#include "minigames/airport/breath_test/air_port_manager.h"
#include "minigames/airport/breath_test/air_port_ui_manager.h"
#include "minigames/airport/breath_test/dizzy_meter_manager.h"
#include "minigames/airport/breath_test/staging/breath_scene.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::BreathTest {
namespace {

using testing::ElementsAreArray;

/// A day played by a script of decisions, A to arrest and L to let go, and what the shell heard of it.
struct Play {
  const char* name;
  int day;
  const char* decisions;
  std::vector<std::string> shell;
  float endsAfter;  ///< Seconds from the last decision to the end.
};

void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

// Radio 0 is right and 1 wrong. Day 0 is drunk, sober, drunk; day 1 sober, drunk and wanted, sober; day 2
// drunk, drunk, sober.
const Play kPlays[] = {
    {"one wrong arrest still wins, once the take-down is over",
     0,
     "AAA",
     {"radio 0", "radio 1", "radio 0", "success 1 after 1"},
     4},
    {"a let-go ends at once", 0, "ALL", {"radio 0", "radio 0", "radio 1", "success 1 after 1"}, 0},
    {"the wanted drunk is reported as he is arrested",
     1,
     "LAL",
     {"radio 0", "radio 0", "wanted", "radio 0", "success 1 after 1"},
     0},
    {"letting the wanted drunk go reports nobody, and a drunk let go loses as the wrong person freed",
     1,
     "AL",
     {"radio 1", "radio 1", "headline 6", "fail after 4, main"},
     0},
    {"a sober passenger arrested loses as a breath test gone wrong",
     2,
     "LAA",
     {"radio 1", "radio 0", "radio 1", "headline 1", "fail after 4, main"},
     0},
};

class BreathTestRules : public PlatformFixture, public testing::WithParamInterface<Play> {
 protected:
  BreathTestRules() { ILevelDoor::current = door; }

  void Open(int day) {
    DataModel::AirportDizzyMeter = day;
    BuildBreathTestScene(root.GetScene());
    level = root.GetScene().Top().Find<AirPortManager>(Among::All);
    ui = level->settings.uiManager.Get();
    level->OnLevelInit();
    level->PressedToStartQueue();
  }
  void Decide(char decision) {
    for (int frames = 0; frames < 600 && !ui->ButtonsShown(); ++frames) RunSeconds(1 / 60.0f);
    ASSERT_TRUE(ui->ButtonsShown());
    decision == 'A' ? ui->OnArrestPressed() : ui->OnLetGOPressed();
  }
  bool HasEnded() const {
    return std::ranges::any_of(door.calls, [](const std::string& call) {
      return call.starts_with("success") || call.starts_with("fail");
    });
  }

  FakeDoor& door = root.Add<FakeDoor>();
  AirPortManager* level = nullptr;
  AirPortUIManager* ui = nullptr;
};

TEST_P(BreathTestRules, EachDecisionIsToldAndTheLevelEndsByTheSecondWrongOrTheThird) {
  const Play& play = GetParam();
  Open(play.day);
  for (const char decision : std::string_view(play.decisions)) Decide(decision);
  if (play.endsAfter > 0) {
    RunSeconds(play.endsAfter - 0.2f);
    EXPECT_FALSE(HasEnded());
    RunSeconds(0.4f);
  }
  EXPECT_THAT(door.calls, ElementsAreArray(play.shell));
  EXPECT_EQ(DataModel::AirportDizzyMeter, play.day + 1);
  EXPECT_EQ(ui->failRate() + ui->succcessRate(), std::ssize(std::string_view(play.decisions)));
}

INSTANTIATE_TEST_SUITE_P(Plays, BreathTestRules, testing::ValuesIn(kPlays));

// The queue takes a second to move up and the face its start for 0.3 s; the analyser then needs 3.5 s.
TEST_F(BreathTestRules,
       TheAnalyserPopsInForTheFirstPassengerAloneAndEachIsJudged3Point8SecondsAfterArriving) {
  Open(0);
  const Node& drone = *level->settings.dizzyMeter->meter.parts.dizzyMeterTransform;
  for (int passenger = 0; passenger < 2; ++passenger) {
    SCOPED_TRACE(passenger);
    RunSeconds(1.35f);
    EXPECT_EQ(drone.LocalScale().x < 1, passenger == 0) << "only the first sees it bounce in";
    RunSeconds(3.75f - 0.35f - 0.1f);
    EXPECT_FALSE(ui->ButtonsShown());
    RunSeconds(0.2f);
    EXPECT_TRUE(ui->ButtonsShown());
    ui->OnLetGOPressed();
  }
}

}  // namespace
}  // namespace kestrow::BreathTest
