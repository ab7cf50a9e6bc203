#include "minigames/airport/breath_test/staging/breath_cast.h"

#include "art/clips/clip_book.h"
#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "minigames/common/take_down_stage.h"

namespace kestrow::BreathTest {
namespace {

/// The queue hurries up a slot in half a second.
constexpr float kHurry = 2;
constexpr float kLookLimit = 25;

const ClipBook& Book() { return Clips("breath_test"); }

/// The take-downs' states, and an idle and a walk that sway as far as "Drunkness" says.
void GiveBody(Figure& figure) {
  const auto swaying = [](std::string_view sober, std::string_view drunk) {
    return ClipBlend{"Drunkness", {{0, Book().Get(sober)}, {1, Book().Get(drunk)}}};
  };
  PrepareForTakeDowns(figure, {},
                      {{.name = "Idle", .blend = swaying("Idle", "Dizzy")},
                       {.name = "Walk", .blend = swaying("Walk", "Stagger"), .speed = kHurry}});
}

/// A blow and a start each last a moment and then give way to the face's own sway, by "Drunkess".
void GiveFace(Figure& figure) {
  const AnimationGraph faces = FaceGraph(
      {{"Idle", Expression::Natural}, {"Shock", Expression::Shock}, {"Exale", Expression::Blowing}});
  figure.FaceAnimator().SetGraph(faces.With(
      {{.name = "Idle",
        .blend = {"Drunkess", {{0, FaceClip(Expression::Natural)}, {1, FaceClip(Expression::Drunk)}}}}},
      {{.from = "Shock", .to = "Idle", .exitTime = 1, .fade = 0.2f},
       {.from = "Exale", .to = "Idle", .exitTime = 1, .fade = 0.2f}}));
}

Handle<AirPortCharacter> AddPassenger(Node& parent, const PassengerData& data, Node& camera) {
  Figure& figure = AddPerson(parent, data.person);
  GiveBody(figure);
  GiveFace(figure);
  AddLookAt(figure, camera).limit = kLookLimit;
  figure.GetNode().SetActive(false);
  auto& passenger = figure.GetNode().Add<AirPortCharacter>(AirPortCharacter::Settings::Of(data));
  passenger.SetAtt();
  return passenger;
}

}  // namespace

std::vector<Handle<AirPortCharacter>> BuildPassengers(Node& parent, const QueueCharsByDay& day,
                                                      Node& camera) {
  Node& queue = parent.AddChild("Passengers");
  std::vector<Handle<AirPortCharacter>> passengers;
  for (const PassengerData& data : day.chars) passengers.push_back(AddPassenger(queue, data, camera));
  return passengers;
}

}  // namespace kestrow::BreathTest
