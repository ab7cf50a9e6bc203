/*
 * Builds the people of an arrest: the capture officer, the take-downs that pair him with a driver,
 * and the drivers' bodies. One list of moves gives the officer's clips, the victims' clips and the
 * stances, so a move added to it reaches all three. The officer has to exist before the
 * take-downs, which hold his animator as the partner; the drivers' bodies depend on neither and
 * may be built earlier.
 */
#include "minigames/border/read_plate/staging/plate_cast.h"

#include "art/clips/clip_book.h"
#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "art/props/police_tools.h"
#include "minigames/border/read_plate/selectable_car.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/take_down_stage.h"

namespace kestrow::CarPlateCheck {
namespace {

const ClipBook& Book() { return Clips("take_downs"); }

const std::vector<TakeDownMove>& CaptureMoves() { return take_down_rotations::kReadPlate.moves; }

}  // namespace

Figure& AddCapturePolice(Node& parent) {
  Figure& officer = AddPlayerOfficer(parent);
  // He walks out of his car and jogs to the driver's door before his move.
  std::vector<StateClip> states{{"Idle", "Idle"}, {"Walk", "Walk"}, {"Run", "Run"}};
  // The move's name serves as both state and clip here. The driver's graph uses the same state,
  // with the clip of that name plus "Victim", so one state name fits both halves of a move.
  for (const TakeDownMove move : CaptureMoves())
    states.push_back({std::string(StateOf(move)), std::string(StateOf(move))});
  officer.BodyAnimator().SetGraph(Book().Graph(states));
  return officer;
}

ArrestAnimationController& AddCaptureTakeDowns(Node& parent, Figure& officer) {
  std::map<TakeDownMove, TakeDownStance> stances;
  for (const TakeDownMove move : CaptureMoves()) {
    TakeDownStance stance = BesideSuspect(Book(), move);
    stance.pose.position.y = 0;  // On the road, whatever the height at which the clip was written.
    stances[move] = stance;
  }
  return AddTakeDowns(parent, {.rotation = take_down_rotations::kReadPlate,
                               .partner = officer.BodyAnimator(),
                               .stances = std::move(stances)});
}

CarPlateSelectableNpc& AddDriverBody(Node& parent, const PlateDriver& driver, Node& lookAt,
                                     CarPlateSearchManager& searchManager) {
  Figure& figure = AddPerson(parent, driver.person);
  // The seat pose fills the base layer, and layer 1 has a state without a clip beside the talking
  // one, so that the talk can start and stop over the sitting body without disturbing it.
  std::vector<StateClip> states{{"Idle", "SitDrive"},
                                {.name = CarPlateSelectableNpc::kQuietLayer, .layer = 1},
                                {.name = CarPlateSelectableNpc::kTalkState, .clip = "Talk", .layer = 1}};
  for (const TakeDownMove move : CaptureMoves())
    states.push_back({std::string(StateOf(move)), std::string(StateOf(move)) + "Victim"});
  PrepareForTakeDowns(figure, states);
  AddLookAt(figure, lookAt);
  Node& cuffs = AddModel(figure.Point(Attachment::LeftHand), "Handcuffs", tools::Handcuffs,
                         {.position = {0.1f, -0.03f, 0}, .euler = {0, 0, 90}, .scale = Vec3(0.8f)});
  cuffs.SetActive(false);
  // The victim's half of each move says where its blow lands.
  auto& blows = figure.GetNode().Add<FightCharAnimEvent>();
  figure.BodyAnimator().On("Hit", blows, [&blows] { blows.OnStepAnimationEvent(); });
  // The arrest shares the x of the car's talk spot, 6.25, through the one constant, so a changed
  // roadside moves both.
  auto& npc = figure.GetNode().Add<CarPlateSelectableNpc>(
      CarPlateSelectableNpc::Settings{.arrestPos = SelectableCar::kRoadsideX,
                                      .handCuffs = cuffs,
                                      .mAnimator = figure.BodyAnimator(),
                                      .mRig = RigOf(figure),
                                      .searchManager = searchManager,
                                      .wantedPersonID = driver.wanted});
  return npc;
}

}  // namespace kestrow::CarPlateCheck
