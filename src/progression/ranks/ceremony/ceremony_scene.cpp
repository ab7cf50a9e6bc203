/*
 * Builds the ceremony's 3D set, fills in the manager's handles and links the manager to the home
 * screen. BuildCeremony creates the manager first, because the builders after it write into its
 * fields and subscribe to its events. A performance then runs on those events: `started` dresses
 * the officer and begins the camera move, `landed` brings the shake and the laugh, and
 * `celebrated` turns the officer, pulls the camera back and sets off the well-wishers. The station
 * starts inactive, and the manager shows it.
 */
#include "progression/ranks/ceremony/ceremony_scene.h"

#include "art/clips/acting.h"
#include "art/effects/camera_shake.h"
#include "art/effects/effects.h"
#include "art/insignia/insignia.h"
#include "art/people/cast.h"
#include "art/sets/sets.h"
#include "core/persistence/data_model.h"
#include "engine/render/camera.h"
#include "engine/render/static_merge.h"
#include "engine/tween/tweens.h"
#include "progression/ranks/ceremony/ceremony_hud.h"
#include "progression/ranks/ceremony/rank_up_manager.h"
#include "progression/ranks/insignia/insignia_tools.h"
#include "progression/ranks/insignia/rank_3d_helper.h"
#include "progression/ranks/rank_manager.h"
#include "shell/home/home_slots.h"
#include "shell/home/set/model_on_demand.h"

namespace kestrow {
namespace {

constexpr float kPodiumHeight = 0.3f;
constexpr float kPitch = 7;
// Places for the dolly in the station's space, where the officer stands at x = 0, z = 0. The
// flight start below comes to (-0.1, 1.76, -2.48), which is 0.62 units further in than the close
// shot.
const Vec3 kCloseShot{-0.1f, 1.86f, -3.1f}, kWideShot{0, 1.8f, -6.7f};
/// So near to the close shot's lens that the insignia starts out huge.
const Vec3 kFlightStart = kCloseShot + Vec3(0, -0.1f, 0.62f);
/// Right arm to the camera, and then face to it.
const Vec3 kSideOn{0, 138, 0}, kFaceOn{0, 168, 0};

void AddWellWisher(Figure& figure, RankUpManager& ceremony, const char* applause) {
  SetDefaultClip(figure, "Attention");
  // The lambda keeps the bare pointer `applause`, so callers have to pass text that outlives the
  // subscription, such as a literal.
  ceremony.celebrated.Add(figure, [&figure, applause] { Perform(figure, applause); });
}

void BuildHall(Node& hall, RankUpManager& ceremony) {
  Node& room = sets::AddStationRoom(hall);
  sets::AddPodium(room, {}, {.radius = 0.8f, .height = kPodiumHeight});
  // The people hang from the hall and not from the room, so merging the room leaves them free to
  // move.
  MergeStatic(room);
  AddWellWisher(AddCaptain(hall, {.position = {1.15f, 0, 1.5f}, .euler = {0, 205, 0}}), ceremony, "Clap");
  AddWellWisher(AddPerson(hall, "grandpa", {.position = {-1.2f, 0, 1.9f}, .euler = {0, 155, 0}}), ceremony,
                "Cheer");
}

AnimationGraph OfficerGraph() {
  // The "Rand" states have no trigger: the manager crossfades to them by name, with a number drawn
  // below its kCelebrations. A state added here is picked only if that constant grows too, and a
  // gap in the numbering would break the lookup.
  return Clips().Graph({{.name = "RankUp", .clip = "Attention", .trigger = "RankUp"},
                        {.name = "RankUpEnd", .clip = "ProudIdle", .trigger = "RankUpEnd"},
                        {.name = "Rand0", .clip = "Win", .then = "FistPump"},
                        {"Rand1", "FistPump"},
                        {"Rand2", "Flex"},
                        {"Rand3", "Dance"},
                        {"Rand4", "Twist"}});
}

/// One figure, dressed as the chosen officer at each ceremony.
void AddHonouree(Node& station, RankUpManager& ceremony) {
  Figure& officer = AddOfficer(station, 0, 0, {.position = {0, kPodiumHeight, 0}});
  officer.BodyAnimator().SetGraph(OfficerGraph());
  ceremony.police = officer.BodyAnimator();
  ceremony.rankTarget = FitInsignia(officer);
  ceremony.started.Add(officer, [&officer] {
    officer.Wear(OfficerOutfit(DataModel::SelectedCharacter, DataModel::SelectedCharacterColor));
    // Undoes the turn to the camera that the last celebration made.
    officer.GetNode().SetLocalEuler(kSideOn);
    officer.GetFace().Show(Expression::Smile);
  });
  ceremony.landed.Add(officer, [&officer] { officer.GetFace().Show(Expression::Laugh); });
  ceremony.celebrated.Add(officer, [&officer] { tween::RotateLocal(officer.GetNode(), kFaceOn, 0.35f); });
}

void AddFlyingInsignia(Node& station, RankUpManager& ceremony) {
  Node& rest = station.AddChild("FlyingInsignia", {.position = kFlightStart, .euler = {0, 180, 0}});
  // Models are pushed in rank order, since the manager uses the rank as the index into
  // `rankModels`.
  for (int rank = 0; rank < kInsigniaCount; ++rank) {
    RankModel model{.rankObject = AddInsignia(rest, rank).SetActive(false), .parent = rest};
    for (const Node* star : model.rankObject->Children()) {
      // Spreads the parts out for the flight: a star resting at (0.1, 0.2, 0) waits at (0.5, 1, 0)
      // and draws in only when the body has arrived.
      model.partPlaces.push_back(star->LocalPosition() * Vec3(5, 5, 2));
    }
    ceremony.rankModels.push_back(model);
  }
}

void AddCamera(Node& station, RankUpManager& ceremony) {
  // The dolly carries the moves and the camera below it takes the shake, so the two do not
  // overwrite each other.
  Node& dolly = station.AddChild("Dolly");
  auto& camera = dolly.AddChild("CeremonyCamera", {.euler = {kPitch, 0, 0}}).Add<Camera>();
  camera.fieldOfView = 40;
  ceremony.started.Add(dolly, [&dolly, &ceremony] {
    // A move left over from a ceremony that was cut short would pull against the new one.
    tween::Kill(dolly);
    // Starts 60 percent of the way out, at z = -3.1 + 0.6 * -3.6 = -5.26, and reaches the close
    // shot after `waitStartRot`, just when the insignia sets off from in front of the lens.
    dolly.SetLocalPosition(Lerp(kCloseShot, kWideShot, 0.6f));
    tween::MoveLocal(dolly, kCloseShot, ceremony.waitStartRot).SetEase(Ease::OutCubic);
  });
  // An insignia with parts fires `landed` for each of them, so the shake comes once per part.
  ceremony.landed.Add(camera, [&camera] { ShakeCamera(camera, 0.3f); });
  ceremony.celebrated.Add(dolly,
                          [&dolly] { tween::MoveLocal(dolly, kWideShot, 0.6f).SetEase(Ease::OutCubic); });
}

void BuildStation(Node& root, RankUpManager& ceremony) {
  Node& station = root.AddChild("CeremonySet").SetActive(false);
  // Only the builder is handed over here, so the well-wishers subscribe to `celebrated` when it
  // runs and not before.
  station.Add<ModelOnDemand>([&ceremony](Node& hall) { BuildHall(hall, ceremony); });
  AddHonouree(station, ceremony);
  AddFlyingInsignia(station, ceremony);
  AddCamera(station, ceremony);
  ceremony.policeStation = station;
  ceremony.armParticle = AddEffect(station, Effect::Sparkle, {.scale = Vec3(0.4f)});
  for (const float side : {-1, 1}) {
    ceremony.confetties.emplace_back(
        AddEffect(station, Effect::Confetti, {.position = {side, 0.2f, 0.4f}, .euler = {0, 0, side * 14}}));
  }
}

}  // namespace

void BuildCeremony(HomeSlots& home, RankManager& ranks) {
  Node& root = home.root->AddChild("Ceremony");
  auto& ceremony = root.Add<RankUpManager>();
  ceremony.rankManager = ranks;
  ceremony.homepage = home.layout->GetNode();
  ceremony.closeObjects = {ceremony.homepage, home.popupLayer};
  ceremony.stationCloseObjects = {home.showcase.stage->Parent()};
  // The platforms sink whenever they are shown.
  ceremony.closed.Add(*home.mainPage, &MainPageManager::LevitatePlatforms);
  BuildStation(root, ceremony);
  BuildCeremonyHud(root, ceremony, *home.flyerLayer);
  // Comes last, so that whoever reaches the manager through IRankUp finds its handles filled in.
  IRankUp::current = ceremony;
}

}  // namespace kestrow
