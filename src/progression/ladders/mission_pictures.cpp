/*
 * Builds small 3D scenes and photographs them as card pictures for the mission ladders.
 * MissionPictures walks through the takes, which vary colours and people, and hands each to
 * Photograph, which gets the stage function for the game and set from StageOf. That function fills
 * the scene with a backdrop and posed actors when the picture is drawn. The stages share one
 * camera setup, so they stand the people near y 0 in the left half and the scenery at greater z.
 */
#include "progression/ladders/mission_pictures.h"

#include <fmt/core.h>

#include "art/clips/acting.h"
#include "art/clips/clip_book.h"
#include "art/guns/guns.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/props/bomb_vest.h"
#include "art/sets/sets.h"
#include "art/vehicles/airliner.h"

namespace kestrow {
namespace {

using namespace palette;
using sets::Block;

/// What tells one picture of a game from the next.
struct Take {
  Color color, contrast;
  // The stages add 0 to 4 to this for CivilianOutfit. With takes 5 apart, the second uses numbers
  // 5 to 9 and shares none with the first.
  int firstPerson;
  int mission = 0;  ///< Of the cards, which show the pictures in turn.
};
// StageRaid divides firstPerson by 5 to index its three gunmen, so 0, 5 and 10 give 0, 1 and 2. A
// take starting at 15 would make its at() throw.
constexpr std::array<Take, 3> kTakes = {{{kBlue, kOrange, 0}, {kRed, kYellow, 5}, {kTeal, kMagenta, 10}}};

// The half turn faces the actor toward negative z, where the camera is. Use AddPosed where the
// figure is needed afterwards, to hold a gun or wear a prop.
void AddActor(Node& root, Vec3 at, const Outfit& outfit, std::string_view clip, Expression expression) {
  AddPosedFigure(root.AddChild("Actor", {at, {0, 180, 0}}), outfit, expression, Clips().Get(clip), 0.3f);
}

/// Facing the camera but for `yaw`, posed as the clip stands a moment in.
Figure& AddPosed(Node& root, Vec3 at, float yaw, const Outfit& outfit, SharedClip clip,
                 Expression expression) {
  Figure& figure = AddFigure(root.AddChild("Actor", {at, {0, 180 + yaw, 0}}), outfit);
  figure.GetFace().SetDefault(expression);
  figure.BodyAnimator().SetGraph(AnimationGraph({{.name = "Pose", .clip = std::move(clip)}}));
  // Brings the bones into the pose at once, since StageBomb reads the place of the chest right
  // after this returns.
  figure.BodyAnimator().Advance(0.3f);
  return figure;
}

// The back lies toward positive z, so the seat faces the missions' camera. The mirrored armrests
// reach 0.42 + 0.05 = 0.47 to each side, and the full width of 0.94 just fits the 0.95 between
// seats in Cabin.
void CabinSeat(Model& m, Color color) {
  m.Box({0.76f, kSeatHeight, 0.6f}, color).At(0, kSeatHeight / 2, 0);
  m.Box({0.76f, 1.2f, 0.24f}, color).Round(0.11f).At(0, 0.7f, 0.42f);
  m.Box({0.46f, 0.26f, 0.28f}, kSnow).At(0, 1.19f, 0.42f);
  m.Box({0.1f, 0.1f, 0.6f}, kSilver).At(0.42f, 0.55f, 0.1f).Mirror();
}

void Cabin(Model& m, const Take& take) {
  Block(m, {14, 4, 0.1f}, kSand).At(0, 1.5f, 1.2f);
  Block(m, {14, 0.1f, 6}, kDenim).At(0, -0.05f, 0);
  Model& window = m.Box({0.6f, 0.8f, 0.1f}, kSnow).Round(0.05f).At(-4.5f, 1.45f, 1.12f).Repeat(10, kRight);
  window.Ellipsoid({0.22f, 0.32f, 0.08f}, kSky);
  // Seats fall at x -1.9, -0.95, 0 and so on. StageCabin puts its two sitting actors at the first
  // two, so move both together.
  m.Add(CabinSeat, take.color).At(-1.9f, 0, 0).Repeat(6, {0.95f, 0, 0});
}

void StageCabin(Node& root, const Take& take) {
  AddUniqueModel(root, "Cabin", [&](Model& m) { Cabin(m, take); });
  AddActor(root, {-1.9f, 0, 0}, CivilianOutfit(take.firstPerson), "SitCheer", Expression::Laugh);
  AddActor(root, {-0.95f, 0, 0}, CivilianOutfit(take.firstPerson + 1), "Sit", Expression::Smile);
  // Stands before the third seat, whose cushion ends at z -0.3.
  AddActor(root, {-0.05f, 0, -0.7f}, CivilianOutfit(take.firstPerson + 2), "Think", Expression::Nervous);
}

void StageApron(Node& root, const Take& take) {
  AddUniqueModel(root, "Apron", [](Model& m) {
    Block(m, {40, 0.1f, 8}, kSlate).At(0, -0.05f, 0);
    Block(m, {40, 0.1f, 2}, kGrass).At(0, -0.05f, 5);
    Block(m, {0.8f, 0.02f, 0.12f}, kYellow).At(-8, 0, -0.8f).Repeat(12, {1.4f, 0, 0});
  });
  const Pose parked{{-0.9f, 0, 1.6f}, {0, 235, 0}, Vec3(0.58f)};
  AddToyAirliner(root, {.color = take.color}, parked);
  // Takes the first airliner's heading, but stands farther back and smaller, which adds depth.
  AddToyAirliner(root, {.color = take.contrast}, {{3.2f, 0, 3.4f}, parked.euler, Vec3(0.45f)});
  // The scale shrinks the gaps along with the people: 0.9 apart in the queue is 0.648 in the
  // scene.
  Node& queue = root.AddChild("Queue", {.position = {0, 0, -1}, .scale = Vec3(0.72f)});
  for (int i = 0; i < 2; ++i) {
    AddActor(queue, {-0.7f + 0.9f * i, 0, 0}, CivilianOutfit(take.firstPerson + 3 + i).WithTop(take.color),
             i == 0 ? "Wave" : "HappyIdle", Expression::Smile);
  }
}

void StageStand(Node& root, const Take& take) {
  const Vec3 step(0.4f, 0.62f, 0.9f);
  AddUniqueModel(root, "Stand", [&](Model& m) {
    // Starts one step down and forward, so the second tier lands on the origin. The fans sit
    // there, with a row of empty seats before them.
    Model& tier = m.Group().At(-step).Repeat(5, step);
    Block(tier, {16, 1, step.z}, kDeepSlate).At(0, -0.5f, 0);
    // Seats stand at -5.1 + 0.8k, so k = 4, 5 and 6 give -1.9, -1.1 and -0.3, the places of the
    // three fans.
    Model& seat = tier.Group().At(-5.1f, 0, 0).Repeat(12, {0.8f, 0, 0}).Detail(0.4f);
    seat.Box({0.58f, 0.42f, 0.14f}, kSilver).Round(0.07f).At(0, 0.5f, 0.3f);
    seat.Box({0.58f, 0.1f, 0.5f}, take.color).At(0, kSeatHeight - 0.05f, 0.05f);
  });
  const auto fan = [&](int number, Color jersey) {
    return CivilianOutfit(take.firstPerson + number).WithTop(jersey);
  };
  AddActor(root, {-1.9f, 0, 0}, fan(0, take.color), "SitCheer", Expression::Laugh);
  AddActor(root, {-1.1f, 0, 0}, fan(1, take.contrast), "Sit", Expression::Nervous);
  AddActor(root, {-0.3f, 0, 0}, fan(2, take.color), "SitCheer", Expression::Laugh);
}

void Warehouse(Model& m, const Take& take) {
  Block(m, {14, 4, 0.1f}, kSlate).At(0, 1.5f, 1.6f);
  Block(m, {14, 0.1f, 6}, kDeepSlate).At(0, -0.05f, 0);
  m.Box({0.9f, 0.9f, 0.9f}, take.contrast).Round(0.04f).At(-3.1f, 0.45f, 0.9f);
  m.Box({0.7f, 0.7f, 0.7f}, kSand).Round(0.04f).At(-3.0f, 1.25f, 0.95f);
  m.Box({1.2f, 0.8f, 0.8f}, kSand).Round(0.04f).At(0.9f, 0.4f, 0.8f);
  Model& lamp = m.Group().At(-4.5f, 3.1f, 1.4f).Repeat(4, {3, 0, 0});
  lamp.Box({1.2f, 0.08f, 0.3f}, kSnow);
}

/// Two gunmen with their guns on the camera, which stands where the player's officer does, and a hostage
/// on a chair between them.
void StageRaid(Node& root, const Take& take) {
  constexpr std::array<std::string_view, 3> kGunmen = {"burglar", "bandit", "enforcer"};
  constexpr int kPistol = 1, kMachineGun = 4;
  const SharedClip aim = Clips("rescue").Get("GunAim");
  AddUniqueModel(root, "Warehouse", [&](Model& m) { Warehouse(m, take); });
  const int first = take.firstPerson / 5;
  HoldGun(AddPosed(root, {-2.2f, 0, 0.2f}, 12, OutfitNamed(kGunmen.at(first)), aim, Expression::Angry),
          kMachineGun);
  AddPosed(root, {-1.1f, 0, 0.5f}, 0, CivilianOutfit(take.firstPerson + 2).WithTop(take.color),
           Clips().Get("Sit"), Expression::Nervous);
  // The next gunman in the table, wrapping round: the third take pairs the enforcer with the
  // burglar, so no picture shows the same one twice.
  HoldGun(
      AddPosed(root, {0.1f, 0, 0.1f}, -16, OutfitNamed(kGunmen.at((first + 1) % 3)), aim, Expression::Angry),
      kPistol);
}

/// Somebody with the vest strapped on and the hands up, and an officer who crouches to the wires.
void StageBomb(Node& root, const Take& take) {
  AddUniqueModel(root, "Lobby", [&](Model& m) {
    Block(m, {14, 4, 0.1f}, kSand).At(0, 1.5f, 1.4f);
    Block(m, {14, 0.1f, 6}, take.color).At(0, -0.05f, 0);
    m.Box({0.12f, 3, 0.12f}, kSnow).At(-3.4f, 1.5f, 1.3f).Repeat(4, {2.4f, 0, 0});
  });
  Figure& wearer =
      AddPosed(root, {-1.6f, 0, 0.2f}, 0, OutfitNamed(kBombWearers.at(take.mission % kBombWearers.size())),
               Clips().Get("HandsUp"), Expression::Shock);
  if (wearer.GetOutfit().Wears("camera")) wearer.Wear(wearer.GetOutfit().Without("camera"));
  // Converted to the figure's own space, because the vest becomes a child of its node and would
  // otherwise be moved and turned twice. Positive z is forward there, out from the chest.
  const Vec3 chest = wearer.GetNode().ToLocal(wearer.BoneNode(Bone::Spine2).Position());
  // Upright on the chest, its board clear of the shirt, and a little smaller than the bomb's own close-up.
  AddModel(wearer.GetNode(), "BombVest", BombVest,
           {.position = chest + Vec3(0, 0.0f, 0.2f), .euler = {90, 0, 0}, .scale = Vec3(0.85f)});
  AddPosed(root, {-0.4f, 0, -0.6f}, -60, OfficerOutfit(take.firstPerson % kOfficerCount),
           Clips().Get("Think"), Expression::Nervous);
}

/// The first set's stage of each ladder, then the second's.
using Stage = void (*)(Node&, const Take&);
// The tribune has one stage for both sets. The final return covers a value that no case names.
Stage StageOf(SideGame game, SceneSet set) {
  switch (game) {
    case SideGame::SeatPuzzle: return set == SceneSet::First ? StageCabin : StageRaid;
    case SideGame::BoardingPuzzle: return set == SceneSet::First ? StageApron : StageBomb;
    case SideGame::Tribune: return StageStand;
  }
  return StageStand;
}

Sprite Photograph(SideGame game, SceneSet set, const Take& take) {
  // Turns 770 by 274 screen units into 616 by 219 pixels.
  constexpr float kPixelsPerUnit = 0.8f;
  const Stage stage = StageOf(game, set);
  // Game, set and number together keep the names apart. The take is captured by value because
  // drawing waits until the picture is first shown, when the caller's copy is gone.
  return PictureOf(fmt::format("missions/{}/{}/{}", SceneNameOf(game), static_cast<int>(set), take.mission),
                   [stage, take](Node& root) { stage(root, take); },
                   {.width = RoundToInt(kMissionPictureSize.x * kPixelsPerUnit),
                    .height = RoundToInt(kMissionPictureSize.y * kPixelsPerUnit),
                    .yaw = 180,
                    .pitch = 9,
                    .focus = PictureFocus{{0.15f, 0.85f, 0}, 2.0f},
                    .background = kGlass,
                    .lighting = PortraitLighting()});
}

}  // namespace

// The seat from Cabin alone, turned 30 degrees from the missions' head-on view.
Sprite CabinSeatPicture() {
  return PictureOf("cabin seat",
                   [](Node& root) { AddUniqueModel(root, "Seat", [](Model& m) { CabinSeat(m, kGold); }); },
                   {.yaw = 150, .lighting = PortraitLighting()});
}

std::vector<Sprite> MissionPictures(SideGame game, SceneSet set) {
  // The bomb squad's show each wearer in turn, as its missions bring them.
  const std::size_t count = StageOf(game, set) == StageBomb ? kBombWearers.size() : kTakes.size();
  std::vector<Sprite> pictures;
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, since its number changes below. Beyond the third picture the colours and people come
    // round again: picture 3 looks like take 0.
    Take take = kTakes.at(i % kTakes.size());
    // Left at 0, every picture would have the same name and the same bomb wearer.
    take.mission = static_cast<int>(i);
    pictures.push_back(Photograph(game, set, take));
  }
  return pictures;
}

}  // namespace kestrow
