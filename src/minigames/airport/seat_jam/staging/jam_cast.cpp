/*
 * Assembles a passenger under a given node: a leaning holder with the figure in it, a collider for
 * taps, CharMovements for the rules and PassengerActing for the show. The helpers each add one
 * part, and AddTicket also fills in the settings that CharMovements is then configured with.
 * Outfit and grievance follow from the node's place among its siblings.
 */
#include "minigames/airport/seat_jam/staging/jam_cast.h"

#include "art/clips/clip_book.h"
#include "art/people/cast.h"
#include "art/sets/piece.h"
#include "art/ui/kit.h"
#include "minigames/airport/seat_jam/staging/jam_acting.h"
#include "minigames/airport/seat_jam/staging/jam_lean.h"
#include "minigames/airport/seat_jam/staging/jam_props.h"

namespace kestrow::AirportJam {
namespace {

using namespace palette;

/// Happy, then unhappy.
constexpr std::array<std::string_view, 6> kFeelings = {"😍", "👍", "😎", "😠", "😤", "❓"};
constexpr std::array kGrievances = {Expression::Angry, Expression::Nervous, Expression::Sad};

const AnimationGraph& PassengerGraph() {
  // Built at the first call and then shared by every passenger. The state names must be those that
  // PassengerActing compares with the animator's current state, or the flag and the seated pose
  // would not follow the clips.
  static const AnimationGraph kGraph = Clips("seat_jam")
                                           .Graph({
                                               {.name = state::kIdle, .clip = "NervousIdle"},
                                               {.name = state::kRun, .clip = "Sprint", .speed = 1.2f},
                                               {.name = state::kFlag, .clip = "SitFlag"},
                                               {.name = kSulkState, .clip = "SitSulk"},
                                           });
  return kGraph;
}

/// In a hanging hand, so it points down until the arm is raised.
void Pennant(Model& m) {
  m.Rod({0, 0.08f, 0}, {0, -0.55f, 0}, 0.02f, kSilver).Sides(4);
  // The cloth's edge covers the last 0.3 of the pole, from -0.55 to -0.25, so it flies at the top
  // once the arm is up.
  m.Extrude({{0, -0.55f}, {-0.42f, -0.4f}, {0, -0.25f}}, 0.02f, kSnow).Round(0).Turn(0, 90, 0);
}

Node& AddPennant(Figure& figure) {
  Node& flag = AddModel(figure.Point(Attachment::RightHand), "SeatJamPennant", Pennant);
  auto& colour = flag.Add<AirportJamFlagColore>();
  colour.renderer = flag.Require<MeshRenderer>();
  colour.colors = {{{.color = kRed, .shading = Shading::Unlit}, {.color = kGold, .shading = Shading::Unlit}}};
  // Hidden until PassengerActing sees the flag state in the animator.
  return flag.SetActive(false);
}

void Ticket(Model& m) {
  m.Add(Lozenge, Vec2(1.12f, 0.62f), 0.2f, kInk);
  // The white plate is 0.11 smaller each way, which leaves a dark rim of 0.055 all round. The lift
  // of 0.01 keeps the two faces from flickering through each other.
  m.Add(Lozenge, Vec2(1.01f, 0.51f), 0.15f, kSnow).At(0, 0.01f, 0);
}

/// Over their feet, and above everything in the cabin. Its colour says how they stand.
Node& AddTicket(Node& node, CharMovementsSettings& passenger) {
  Node& ticket = AddModel(node, "SeatJamTicket", Ticket, {{0, 6, -0.68f}});
  passenger.renderer = ticket.Require<MeshRenderer>();
  passenger.unselected = {.color = kSnow, .shading = Shading::Unlit};
  passenger.selected = {.color = kGold, .shading = Shading::Unlit};
  passenger.correct = {.color = kGreen, .shading = Shading::Unlit};
  // At a scale of 0.01 the label's 100 by 70 box measures 1 by 0.7 in the ticket's space, about
  // the width of the white plate. The text stays empty until the mission writes the booking's
  // ticket into it.
  passenger.textMesh =
      AddWorldLabel(ticket, "Seat", {{0, 0.1f, 0}, {90, 0, 0}, Vec3(0.01f)}, {100, 70}, "", kit::Plain(52));
  return ticket;
}

/// Lights the cell of whoever is selected.
Node& AddSpotlight(Node& node) {
  const auto square = [](Model& m) {
    m.Add(Lozenge, Vec2(2.04f), 0.34f, kSnow);
    // Gold of 1.86 on white of 2.04 leaves a rim of 0.09 on each side.
    m.Add(Lozenge, Vec2(1.86f), 0.26f, kGold).At(0, 0.01f, 0);
  };
  // Starts hidden; ShowSelection switches it on and off.
  Node& spotlight = AddModel(node, "SeatJamSpotlight", square, {kUp * 0.3f}).SetActive(false);
  spotlight.Require<MeshRenderer>().Slot(0).shading = Shading::Unlit;
  spotlight.Add<kit::PlayWhenShown>(kit::Pulse);
  return spotlight;
}

ParticleEmitter& AddFeeling(Node& node, std::string_view emoji) {
  Node& feeling = node.AddChild("Feeling", {{0.6f, 8, 0.9f}}).SetActive(false);
  // Emits a single emoji, and not merely because its node is enabled: playOnEnable is off, so it
  // has to be played.
  return feeling.Add<ParticleEmitter>(ParticleOptions{.burst = 1,
                                                      .playOnEnable = false,
                                                      .speed = 0.5f,
                                                      .direction = kForward,
                                                      .spread = 0,
                                                      .local = true,
                                                      .size = 0.95f,
                                                      .grow = 0.15f,
                                                      .fade = 0.2f,
                                                      .sprite = EmojiSprite(emoji)});
}

CharReactions& AddReactions(Node& node, Figure& figure) {
  auto& reactions = node.Add<CharReactions>();
  reactions.animator = figure.BodyAnimator();
  reactions.animator->SetGraph(PassengerGraph());
  // An effect's index is its emoji's place in kFeelings, so reordering that list changes which
  // feeling each index plays.
  for (size_t i = 0; i < kFeelings.size(); ++i) reactions.effects[i] = AddFeeling(node, kFeelings[i]);
  return reactions;
}

}  // namespace

void BuildPassenger(Node& node) {
  // The index is read once, here, so the node must already be in its final place among its
  // siblings.
  const int number = node.SiblingIndex();
  // The holder has a scale of 1 and the figure inside it carries Leaning's 1.27, so the acting can
  // scale the holder without knowing the figure's size.
  Node& lean = node.AddChild("Lean", Leaning(0, kFootZ, 1));
  Figure& figure =
      AddFigure(lean, CivilianOutfit(number).SeenSmall(), {{}, {0, 180, 0}, Leaning(0, 0).scale});
  AddShade(node, {0, 0, kFootZ});
  // The whole cell takes the tap, and stands taller than a chair's trigger.
  node.Add<BoxCollider>(Vec3(1.98f, 2, 1.98f)).isTrigger = true;

  auto& passenger = node.Add<CharMovements>();
  CharMovementsSettings looks{.model = figure.GetNode(), .reactions = AddReactions(node, figure)};

  auto& acting = node.Add<PassengerActing>();
  acting.passenger = passenger;
  acting.figure = figure;
  acting.lean = lean;
  // This has to come before Configure, which moves looks away: the ticket's renderer, its three
  // colours and its label are written into looks here.
  acting.ticket = AddTicket(node, looks);
  passenger.Configure(std::move(looks));
  acting.spotlight = AddSpotlight(node);
  acting.flag = AddPennant(figure);
  // Places 0, 1 and 2 give Angry, Nervous and Sad, and place 3 is Angry again.
  acting.grievance = kGrievances[number % kGrievances.size()];
  passenger.arrived.Add(acting, &PassengerActing::OnArrived);
  passenger.refused.Add(acting, &PassengerActing::OnRefused);
}

}  // namespace kestrow::AirportJam
