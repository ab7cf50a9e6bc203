/*
 * A row of stub cars is played through the patrol rules in their car-ticket mode, with no staging
 * or screen. The fixture parks the cars and begins the rules, then turns each word of a script
 * into the call that the staging would make. What comes out is read from the fake door, which
 * records the radio and the score, from a listener that counts camera moves, and from the rules'
 * own slot and step. Cars must be parked before a script is played.
 */
#include <sstream>

#include "core/persistence/data_model.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::CopPatrol {
namespace {

using testing::ElementsAreArray;
using Step = PatrolRules::Step;

// A car with fixed answers. Its tow flag is what the rules ask for as guilt, so a ticket or a tow
// is right when it is true and a let-go is right when it is false.
class ParkedCar final : public NpcControllerBase {
 public:
  ParkedCar(bool tow, bool video) : tow_(tow), check_{.isVIDEO = video} {}
  bool IsCriminal() const override { return tow_; }
  const Check& check() const override { return check_; }
  bool isCar() const override { return true; }
  void OnLevelInit() override {}

 private:
  bool tow_;
  Check check_;
};

/// Counts what the camera is told: it sets off towards a car, and it turns back from one.
class CameraWatch final : public Component, public IPatrolListener {
 public:
  // Never reset, so the counts run on when a test parks a second row.
  int approaches = 0, returns = 0;

 private:
  void OnApproaching(NpcControllerBase& /*car*/) override { ++approaches; }
  void OnLettingGo(bool /*pressed*/) override { ++returns; }
};

/// A row of cars, each to tow or not, and a script of what the staging reports, one word each: find, arrive,
/// watch, decline (the video), letgo, ticket (the button), print, handover, bribe (taken), tow (the button),
/// unpaid (the ad for the tow), truck (on its way), towed, back.
struct RowOfCars {
  const char* name;
  std::vector<bool> tow;
  const char* script;
  std::vector<std::string> shell;
  int slot;
  Step step;
};

// GoogleTest prints a failing row by this name instead of dumping its bytes.
void PrintTo(const RowOfCars& street, std::ostream* out) { *out << street.name; }

class CarTicketRulesTest : public PlatformFixture, public testing::WithParamInterface<RowOfCars> {
 protected:
  CarTicketRulesTest() {
    ILevelDoor::current = door;
    rules.Listen(camera);
  }

  // Starts a new row, which must hold at least one car, since the last is marked as such. With
  // video set only the first car has one: the list is empty just while that car's arguments are
  // worked out.
  void Park(const std::vector<bool>& tow, bool video = false) {
    cars.clear();
    for (const bool guilty : tow)
      cars.emplace_back(root.AddChild("Car").Add<ParkedCar>(guilty, video && cars.empty()));
    cars.back()->MarkLast();
    rules.Begin(std::ssize(cars));
  }

  // Words are split at any white space, so double spaces merely set the cars apart. A word that
  // matches nothing is skipped silently. The count of cars met starts again at each call, so a
  // find in a second call meets the first car again; one find too many throws from at().
  void Play(const std::string& script) {
    std::istringstream words(script);
    std::size_t met = 0;
    for (std::string word; words >> word;) {
      if (word == "find") rules.OnFillBarFilled(*cars.at(met++));
      if (word == "arrive") rules.Arrived();
      if (word == "watch") rules.VideoWatched();
      if (word == "decline") rules.VideoDeclined();
      if (word == "letgo") rules.OnLetGoPressed();
      if (word == "ticket") rules.TicketPressed();
      if (word == "print") rules.OnTicketPrinting();
      if (word == "handover") rules.OnGiveTicketPressed();
      if (word == "bribe") rules.OnAcceptMoneyPressed();
      if (word == "tow") rules.TowPressed();
      if (word == "unpaid") rules.TowRefused();
      if (word == "truck") rules.OnCanTruckTow();
      if (word == "towed") rules.OnCarTowed();
      if (word == "back") rules.Returned();
    }
  }

  FakeDoor& door = root.Add<FakeDoor>();
  PatrolRules& rules = root.Add<PatrolRules>(/*isCarTicket=*/true);
  CameraWatch& camera = root.Add<CameraWatch>();
  std::vector<Handle<ParkedCar>> cars;
};

const std::string kTicketRight = "radio 0", kTicketWrong = "radio 1";

// The door's calls must match in full and in order, so a radio answer too many fails as much as a
// missing one.
TEST_P(CarTicketRulesTest, EachWayToDealWithACarIsRecordedAndScored) {
  const RowOfCars& street = GetParam();
  Park(street.tow);
  Play(street.script);
  EXPECT_THAT(door.calls, ElementsAreArray(street.shell));
  EXPECT_EQ(rules.ConversCount(), street.slot);
  EXPECT_EQ(rules.CurrentStep(), street.step);
}

INSTANTIATE_TEST_SUITE_P(
    CarTicket, CarTicketRulesTest,
    testing::Values(
        RowOfCars{"ATicketOrATowIsRightForACarToTow",
                  {true, true, false},
                  "find arrive ticket print handover back  find arrive tow truck towed back  "
                  "find arrive letgo back",
                  {kTicketRight, kTicketRight, kTicketRight, "success 1 after 0.25"},
                  2,
                  Step::Ended},
        // A bribe taken lets the car go: wrong for one to tow, right for one in order. 1/2 + 0.05 - 0.135.
        RowOfCars{"ABribeTakenIsALetGo",
                  {true, false},
                  "find arrive ticket bribe back  find arrive ticket bribe back",
                  {kTicketWrong, kTicketRight, "success 0.415 after 0.25"},
                  1,
                  Step::Ended},
        RowOfCars{"ATowOrATicketOfACarInOrderIsWrong",
                  {false, false},
                  "find arrive tow truck towed back  find arrive ticket print handover back",
                  {kTicketWrong, kTicketWrong, "success 0 after 0.25"},
                  1,
                  Step::Ended},
        RowOfCars{"ATowNotPaidForLeavesTheCheckAndItsSlotAsTheyWere",
                  {true, false},
                  "find arrive tow unpaid tow truck towed back",
                  {kTicketRight},
                  0,
                  Step::Patrolling},
        RowOfCars{"NothingIsDecidedOutOfTurn",
                  {true, false},
                  "ticket tow handover  find handover bribe towed  arrive tow ticket handover towed back",
                  {kTicketRight},
                  0,
                  Step::Patrolling}));

TEST_F(CarTicketRulesTest, ACarsVideoComesBeforeTheCameraSetsOffAndDecliningItLetsTheCarGoFromAfar) {
  Park({true, false}, /*video=*/true);
  Play("find");
  EXPECT_EQ(camera.approaches, 0);
  Play("watch arrive");
  EXPECT_EQ(camera.approaches, 1);
  EXPECT_EQ(rules.CurrentStep(), Step::Deciding) << "the video is not offered again";
  Play("ticket print handover back");

  // Begins afresh while the first row still has a car unmet. The door and the camera's counts keep
  // what they heard, which is why the first row's radio answer leads both lists below, but the
  // final score of 0 owes nothing to that right answer.
  Park({true}, /*video=*/true);
  Play("find decline");
  // Still the first row's approach: a declined video adds none.
  EXPECT_EQ(camera.approaches, 1);
  EXPECT_EQ(camera.returns, 2);
  EXPECT_THAT(door.calls, ElementsAreArray({kTicketRight})) << "the radio answers once the camera is back";
  Play("back");
  EXPECT_THAT(door.calls,
              ElementsAreArray<std::string>({kTicketRight, kTicketWrong, "success 0 after 0.25"}));
}

// The two counters start at different values, so that reading or moving the wrong one would show:
// only the car tickets' goes from 4 to 5.
TEST_F(CarTicketRulesTest, ItsCounterIsItsOwn) {
  DataModel::CarTicketLevelData = 4;
  DataModel::StreetCopLevelData = 9;
  Park({false});
  Play("find arrive letgo back");
  rules.Close();
  EXPECT_EQ(DataModel::CarTicketLevelData, 5);
  EXPECT_EQ(DataModel::StreetCopLevelData, 9);
  EXPECT_EQ(rules.Counter(), 5);
}

}  // namespace
}  // namespace kestrow::CopPatrol
