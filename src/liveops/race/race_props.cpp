/*
 * Draws the race's pictures: scenery, medals, the podium, cars at speed and the track. Backgrounds
 * are added before what stands on them. AddTrack returns one Racer per lane, whose bar and level
 * label RaceEventManager then moves and writes. Rivals get their looks from RaceRecords when
 * built, while PlayersLook fills in the player's own on being enabled.
 */
#include "liveops/race/race_props.h"

#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/props/prizes.h"
#include "art/vehicles/vehicles.h"
#include "core/persistence/data_model.h"

namespace kestrow::RaceEvent {
namespace {

constexpr int kTextYou = 14004;

constexpr float kDriverRoom = 124;  ///< At a lane's left end.
constexpr float kFinishRoom = 110;  ///< At its right end, from the line on.
constexpr float kCheck = 22;
const Vec2 kCarSize{176, 110};

// The picture is twice kCarSize, so even the largest use, 1.9 times in AddCarsAtSpeed (334 by
// 209), stays within its 352 by 220.
Sprite SideViewOf(int car) {
  return PictureOf(fmt::format("race/car {}", car), [car](Node& root) { AddPoliceCar(root, car); },
                   {.width = 352, .height = 220, .yaw = 72, .pitch = 12, .margin = 0.02f});
}

Sprite FaceOf(int officer, int skin = 0) {
  return PortraitOf(OfficerOutfit(officer, skin), {.expression = Expression::Smile});
}

/// Pictures the player's own officer and car, which may have changed since the last showing.
class PlayersLook final : public Component {
 public:
  Handle<Image> car;
  Handle<Image> playerCurrentPanelImage;  ///< Optional.

 private:
  // `car` is used unchecked, so it must be set before the node is first enabled.
  void OnEnable() override {
    car->sprite = SideViewOf(DataModel::SelectedCar);
    if (!playerCurrentPanelImage) return;
    playerCurrentPanelImage->sprite = FaceOf(DataModel::SelectedCharacter, DataModel::SelectedCharacterColor);
  }
};

kit::Move ToAndFro(Axis axis, float reach, float seconds) {
  return [=](Node& node) {
    // Starting from the origin keeps replays from drifting. The node then swings between 0 and
    // `reach`, not to both sides.
    return tween::MoveLocal(node.SetLocalPosition({}), axis, reach, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
  };
}

/// `beat` keeps neighbours from bouncing in step.
Image& AddRunningCar(Node& parent, const Placement& placement, Sprite picture, int beat) {
  Node& node = AddRect(parent, "Car", placement);
  const Vec2 size = placement.size;
  AddShape(node, "Shadow", {.at = {0, -0.33f * size.y}, .size = size * Vec2(0.95f, 0.24f)},
           {.fill = palette::kInk.WithAlpha(0.4f), .radius = kFullyRound, .blur = 8});
  Image& car = kit::AddIcon(node, "Body", Stretched(), std::move(picture));
  // The body alone bounces; the shadow hangs on the outer node and stays on the road. For a car
  // 110 high the bounce is 3.3, in 0.16 s at beat 0 and 0.18 s at beat 1.
  car.GetNode().Add<kit::PlayWhenShown>(ToAndFro(Axis::Y, size.y * 0.03f, 0.16f + beat * 0.02f));
  return car;
}

Node& AddDashes(Node& parent, const Placement& placement, float pitch, int count) {
  Node& line = AddRect(parent, "Dashes", placement);
  for (int i = 0; i < count; ++i) {
    AddShape(line, "Dash", {anchor::kLeftEdge, {(i + 0.5f) * pitch, 0}, {pitch * 0.55f, 0}},
             {.fill = kWhite.WithAlpha(0.45f), .radius = kFullyRound});
  }
  return line;
}

void AddFinishLine(Node& track) {
  const Placement place{anchor::kRightEdge, {-kFinishRoom, 0}, {2 * kCheck, 0}, {0, 0.5f}};
  Node& line = AddShape(track, "FinishLine", place, {.fill = kWhite}).GetNode();
  // Squares of 22 alternate between two columns from the bottom up. A track 500 high gets 23 rows,
  // the last reaching 506, which the track's clip cuts off. The height is read here, so the track
  // needs its size by now.
  for (int row = 0; row * kCheck < RectOf(line).Size().y; ++row) {
    AddShape(line, "Check", {anchor::kBottomLeft, Vec2(row % 2, row) * kCheck, Vec2(kCheck), {0, 0}},
             {.fill = palette::kInk});
  }
}

Image& AddDriver(Node& lane, Color color, Sprite face) {
  const BoxStyle frame{.fill = color, .radius = 28, .outline = 5, .outlineColor = palette::kInk};
  Node& tile =
      AddShape(lane, "Driver", {anchor::kLeft, {kDriverRoom / 2 + 4, 0}, {108, 108}}, frame).GetNode();
  // Inset by the outline's 5, with a radius of 28 - 5 = 23, so the clipped face follows the
  // frame's inner edge.
  Node& window = AddElement<RectClip>(tile, "Window", Stretched(5), 23.0f).GetNode();
  return kit::AddIcon(window, "Face", Stretched({-6, -10, -6, -2}), std::move(face));
}

Label& AddLevelTag(Node& knob, Color color) {
  // The tag hangs on the knob and so travels with the car. At 70 wide around 88 + 36 = 124, it
  // begins 1 past the car's nose.
  Node& tag =
      AddShape(knob, "Tag", {.at = {kCarSize.x / 2 + 36, -14}, .size = {70, 58}}, kit::Capsule(color, 5))
          .GetNode();
  return kit::AddText(tag, "Levels", Stretched({6, 0, 6, -2}), "", kit::Plain(36));
}

/// Over the car, which stands on it at the start, so outlined to stay readable on any paint.
void AddRoadName(Node& lane, int name) {
  kit::AddText(lane, "Name", Stretched({kDriverRoom + 8, 54, kFinishRoom + 24, 14}), name,
               kit::Outlined(32, kWhite, TextAlign::Left));
}

struct LaneParts {
  RaceEventManager::Racer racer;
  Image& car;
  Image& face;
};

/// A full bar puts the car's nose over the finish line.
LaneParts AddLane(Node& track, int index, int count, const Rival& driver) {
  // Lane 0 is the lowest: of five, it takes 0 to 0.2 of the height.
  const Anchors band{{0, static_cast<float>(index) / count}, {1, (index + 1.0f) / count}};
  Node& lane = AddRect(track, fmt::format("Lane{}", index + 1), {band});
  if (index > 0) AddDashes(lane, {anchor::kBottomEdge, {}, {0, 6}}, 77, 10);
  // Measured to the car's centre. On the left, 124 + 88 + 4 = 216 puts its rear at 128, clear of
  // the driver's tile, which ends at 120. On the right, 110 + 88 - 34 = 164 puts its nose 34 past
  // the start of the line, within the 44 of checks.
  const Margins ends{kDriverRoom + kCarSize.x / 2 + 4, 0, kFinishRoom + kCarSize.x / 2 - 34, 0};
  auto& slider = AddElement<Slider>(lane, "Run", Stretched(ends));
  slider.SetEnabled(false);
  Node& trailRoom = AddRect(slider.GetNode(), "TrailRoom", {anchor::kAcross, {0, -26}, {0, 30}});
  // The trail starts a car's length before the bar, where the driver's tile goes, so it already
  // reaches back from the car at level 0.
  slider.fill =
      AddShape(trailRoom, "Trail", Stretched({.left = -kCarSize.x}), {.fill = driver.color}).GetRect();
  Node& knob = AddRect(slider.GetNode(), "Knob", {anchor::kUpright});
  slider.knob = RectOf(knob);
  LaneParts parts{.racer = {.slider = slider, .levelTxt = AddLevelTag(knob, driver.color)},
                  .car = AddRunningCar(knob, {.size = kCarSize}, SideViewOf(driver.car), index),
                  .face = AddDriver(lane, driver.color, FaceOf(driver.officer))};
  if (index > 0) AddRoadName(lane, driver.name);
  return parts;
}

void AddStep(Node& parent, int place, float x, float height) {
  const kit::PlateStyle style{.tone = place == 0 ? kit::kPurple : kit::kBlue, .radius = 22, .gloss = false};
  Node& step =
      kit::AddPlate(parent, "Step", {anchor::kBottom, {x, 10}, {256, height}, {0.5f, 0}}, style).GetNode();
  const float side = place == 0 ? 196 : 166;
  // The centre is side / 2 - 26 above the step's top, so a chest of either size sinks 26 into it.
  const Placement onTop{anchor::kTop, {0, side / 2 - 26}, Vec2(side)};
  kit::AddIcon(step, "Chest", onTop, ChestPicture(place));
  AddMedal(step, {anchor::kTopLeft, {30, 34}, {104, 104}}, place).SetText(std::to_string(place + 1));
  kit::AddIcon(step, "Coin", {.at = {-76, 2}, .size = {56, 56}}, kit::Icon::Gold);
  // Read from the table that GiveReward pays from, so the podium and the payout agree.
  kit::AddText(step, "Gold", {.at = {32, 2}, .size = {156, 60}}, std::to_string(kGoldRewardAmounts.at(place)),
               kit::Outlined(48));
}

}  // namespace

Node& AddScenery(Node& page, const Placement& placement) {
  Node& scenery = AddElement<RectClip>(page, "Scenery", placement, 32.0f).GetNode();
  AddShape(scenery, "Sky", Stretched(), {.fill = palette::kSky, .fillBottom = Rgb(0xdff3ff)});
  for (const Vec2 at : {Vec2(-370, -96), Vec2(350, -130)}) {
    const BoxStyle cloud{.fill = kWhite, .radius = kFullyRound};
    AddShape(scenery, "Cloud", {anchor::kTop, at, {190, 54}}, cloud);
    AddShape(scenery, "Puff", {anchor::kTop, at + Vec2(-10, 24), {96, 76}}, cloud);
  }
  AddShape(scenery, "Grass", {anchor::kBottomEdge, {}, {0, 110}}, {.fill = palette::kGrass});
  return scenery;
}

Label& AddMedal(Node& parent, const Placement& placement, int place) {
  Node& medal = kit::AddIcon(parent, "Medal", placement, MedalPicture(place)).GetNode();
  // The number scales with the medal's height: at 104 its box is 52 and its font about 35. The
  // label is returned empty for the caller to fill.
  const float side = placement.size.y;
  return kit::AddText(medal, "Place", {.at = {0, -0.16f * side}, .size = Vec2(side / 2)}, "",
                      kit::Outlined(side * 0.34f));
}

void AddPodium(Node& parent) {
  kit::AddSunburst(parent, {anchor::kBottom, {0, 230}, {640, 640}});
  // Steps 256 wide stand 268 apart, which leaves 12 between them: first place in the middle,
  // second on the left, third on the right.
  AddStep(parent, 0, 0, 146);
  AddStep(parent, 1, -268, 116);
  AddStep(parent, 2, 268, 96);
}

void AddCarsAtSpeed(Node& parent, const RaceRecords& records) {
  constexpr float kDashPitch = 150;
  Node& road =
      AddShape(parent, "Road", {anchor::kBottomEdge, {0, 125}, {0, 250}}, {.fill = palette::kAsphalt})
          .GetNode();
  // A loop shifts the line by exactly one pitch, so each restart lands dash on dash and the road
  // seems endless.
  AddDashes(road, {anchor::kAcross, {}, {0, 12}}, kDashPitch, 8).Add<kit::PlayWhenShown>([](Node& line) {
    return tween::MoveLocal(line.SetLocalPosition({}), Axis::X, -kDashPitch, 0.22f)
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
  });
  const auto add = [&road](int car, Vec2 at, float scale, int beat) -> Image& {
    // ToAndFro resets its node to the origin, so it acts on this wrapper while the car inside
    // keeps its `at`.
    Node& jostle = AddRect(road, "Jostle");
    jostle.Add<kit::PlayWhenShown>(ToAndFro(Axis::X, 46, 1.1f + beat * 0.35f));
    return AddRunningCar(jostle, {.at = at, .size = kCarSize * scale}, SideViewOf(car), beat);
  };
  // Needs three rivals, or at() throws. The higher, smaller cars come first and the player's last
  // and largest; that one starts as car 0, until PlayersLook puts in the selected car.
  add(records.rivals.at(0).car, {-310, 88}, 1.35f, 0);
  add(records.rivals.at(1).car, {20, 88}, 1.35f, 1);
  add(records.rivals.at(2).car, {-200, -34}, 1.6f, 2);
  road.Add<PlayersLook>().car = add(0, {200, -20}, 1.9f, 3);
}

std::vector<RaceEventManager::Racer> AddTrack(Node& page, const Placement& placement,
                                              const RaceRecords& records) {
  const int count = static_cast<int>(records.rivals.size()) + 1;
  Node& track = AddElement<RectClip>(page, "Track", placement, 32.0f).GetNode();
  AddShape(track, "Asphalt", Stretched(), {.fill = palette::kAsphalt});
  AddShape(track, "YourLane", {{{0, 0}, {1, 1.0f / count}}}, {.fill = palette::kDeepBlue});
  // Added before the lanes, so that the cars pass over it.
  AddFinishLine(track);

  // The colour is enough here: PlayersLook sets the car and the face.
  const LaneParts yours = AddLane(track, 0, count, {.color = palette::kGold});
  kit::AddText(track, "You", {anchor::kBottomLeft, {kDriverRoom / 2 + 4, 22}, {kDriverRoom - 8, 44}},
               kTextYou, kit::Outlined(36, palette::kGold));
  auto& look = track.Add<PlayersLook>();
  look.car = yours.car;
  look.playerCurrentPanelImage = yours.face;
  // The player's lane must stay first, since RaceEventManager finds lanes by index; lane 1 then
  // belongs to rival 0.
  std::vector racers{yours.racer};
  for (int lane = 1; lane < count; ++lane) {
    racers.push_back(AddLane(track, lane, count, records.rivals[lane - 1]).racer);
  }
  return racers;
}

}  // namespace kestrow::RaceEvent
