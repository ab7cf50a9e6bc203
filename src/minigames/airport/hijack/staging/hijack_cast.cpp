#include "minigames/airport/hijack/staging/hijack_cast.h"

#include "art/clips/clip_book.h"
#include "art/people/cast.h"
#include "art/props/hand_props.h"
#include "minigames/airport/hijack/hijack_faces.h"
#include "minigames/common/arrest/suspect_stage.h"
#include "minigames/common/chosen.h"
#include "minigames/common/level_stage.h"

namespace kestrow::Hijack {
namespace {

/// Held to the ear by the right hand, turned so that its back shows past the cheek.
const Pose kPhoneInHand{{0.0f, 0.06f, 0.05f}, {10, -40, 0}, Vec3(1.4f)};

const ClipBook& Book() { return Clips("hijack"); }

/// On the phone: calm at "Relax" 0, waving his free arm at 1, which a harsh answer sets.
AnimationGraph CallerGraph() {
  const AnimationGraph graph = Book().Graph({{"Idle", "PhoneCall"}, {"Walk", "Walk"}});
  return graph.With(
      {{.name = "Idle", .blend = {"Relax", {{0, Book().Get("PhoneCall")}, {1, Book().Get("PhoneShout")}}}}});
}

/// The caller's three faces by the names that the call plays: tough as he starts, angry at a harsh answer,
/// smiling at a calm one.
AnimationGraph CallerFaces() {
  return FaceGraph(
      {{"DrunkBlink", Expression::Smug}, {"NAngry", Expression::Angry}, {"Smile", Expression::Smile}});
}

/// The officer's face follows "Status": at ease after a calm answer, stern after a harsh one.
AnimationGraph OfficerFaces() {
  std::vector<AnimationState> states{
      {.name = "Mimic",
       .blend = {"Status", {{0, FaceClip(Expression::Smile)}, {1, FaceClip(Expression::Angry)}}}}};
  const AnimationGraph every = FaceGraph();
  for (const AnimationState& state : every.States()) states.push_back(state);
  return AnimationGraph(std::move(states));
}

Node& GivePhone(Figure& figure) {
  return AddModel(figure.Point(Attachment::RightHand), "MobilePhone", MobilePhone, kPhoneInHand);
}

}  // namespace

Callers BuildCallers(Node& cabin, const std::vector<ScenarioSO>& scenarios) {
  Node& holder = cabin.AddChild("Callers");
  const AnimationGraph body = CallerGraph();
  const AnimationGraph faces = CallerFaces();
  Callers callers;
  for (const ScenarioSO& scenario : scenarios) {
    Figure& caller = AddPerson(holder, scenario.caller);
    caller.BodyAnimator().SetGraph(body);
    caller.FaceAnimator().SetGraph(faces);
    auto& face = caller.GetNode().Add<HijackFaceAnimator>();
    face.faceAnimator = caller.FaceAnimator();
    face.animator = caller.BodyAnimator();
    callers.phones.push_back(GivePhone(caller).SetActive(false));
    callers.bodies.push_back(caller.BodyAnimator());
    callers.figures.push_back(caller);
    caller.GetNode().SetActive(false);
  }
  return callers;
}

std::vector<Handle<Animator>> BuildHijackers(Node& arrestScene, const std::vector<ScenarioSO>& scenarios,
                                             const Pose& spot, ResisterHitManager& resister) {
  Node& holder = arrestScene.AddChild("Hijackers");
  const AnimationGraph graph = ResistingClips().Graph(ResistingStates(), ResistingTransitions());
  std::vector<Handle<Animator>> men;
  // Each man stands in a holder of his own at the spot, whose node carries its turn: a subdued suspect faces
  // ahead by having his own turn put back to nothing, which must leave him facing the officer.
  auto& adder = holder.AddChild("HijackerSpot", spot).Add<MenAdder>();
  adder.Configure({.hitManager = resister, .KelepceRef = HandcuffsBehindTheBack()});
  for (const ScenarioSO& scenario : scenarios) {
    const Suspect suspect = AddSuspect(adder, scenario.caller, graph);
    Figure& man = suspect.figure;
    man.GetFace().SetDefault(Expression::Angry);
    // Cornered at the stairs' foot, he has his knife out from the start.
    suspect.knife.SetActive(true);
    men.push_back(man.BodyAnimator());
    man.GetNode().SetActive(false);
  }
  return men;
}

std::vector<Handle<Animator>> BuildOfficer(Node& room, const Pose& spot) {
  Figure& officer = AddPlayerOfficer(room, spot);
  // He takes the call standing behind the desk, whose top and front hide him from the hips down in every
  // shot.
  officer.SitBehind(SeatBack::Hatch);
  officer.BodyAnimator().SetGraph(Book().Graph({{"Idle", "PhoneCall"}}));
  officer.FaceAnimator().SetGraph(OfficerFaces());
  officer.GetNode().Add<HijackPoliceFaceAnim>().faceAnimator = officer.FaceAnimator();
  GivePhone(officer);
  std::vector<Handle<Animator>> officers(kOfficerCount);
  officers[ChosenOfficer(kOfficerCount)] = officer.BodyAnimator();
  officer.GetNode().SetActive(false);
  return officers;
}

}  // namespace kestrow::Hijack
