#include "minigames/border/bus_puzzle/staging/bus_scene.h"

#include "art/clips/clip_book.h"
#include "art/people/cast.h"
#include "art/sets/plants.h"
#include "art/sets/street_furniture.h"
#include "art/ui/kit.h"
#include "engine/frame/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/static_merge.h"
#include "engine/text/emoji.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "minigames/border/bus_puzzle/bus_records.h"
#include "minigames/border/bus_puzzle/jam_manager.h"
#include "minigames/border/bus_puzzle/puzzle_fix_camera.h"
#include "minigames/border/bus_puzzle/puzzle_guide_to_point.h"
#include "minigames/border/bus_puzzle/puzzle_level.h"
#include "minigames/border/bus_puzzle/puzzle_man.h"
#include "minigames/border/bus_puzzle/puzzle_transfer_manager.h"
#include "minigames/border/bus_puzzle/staging/bus_acting.h"
#include "minigames/border/bus_puzzle/staging/bus_props.h"
#include "minigames/common/level_hud.h"
#include "minigames/common/level_stage.h"

namespace kestrow::BusPuzzle {
namespace {

constexpr int kTextHint = 25500, kTextWaiting = 25501, kTextAllAboard = 25502;

constexpr int kSeats = 4;
/// Half a bus's length: a trigger lies this far ahead of where the bus's middle should be when it fires.
constexpr float kHalfBus = 1.5f;
const Vec3 kBusSize{1.4f, 1.5f, 3.0f};
/// The road along the car park's top, the road up its left, and the road along the bays' feet, which the
/// buses drive to the right; the bays above it face +z, and the queue waits above them.
constexpr float kRoadZ = 0.4f, kUpRoadX = -4.5f, kUpperRoadZ = 6.5f;
/// Out of the picture, as far right of the car park's middle as the road up its left is left of it.
constexpr float kRightRoadX = 11.1f;
constexpr std::array kBayX{-2.0f, 1.4f, 4.8f};
constexpr float kBayZ = 8.9f;
/// High above the middle bay, so that a runner to either of the others passes well clear of the bus in it:
/// people board whichever bus they touch first. The queue runs back to the left along the top of the screen,
/// the first dozen in view, large enough to tell their colours and faces apart (at 0.42 the whole queue was
/// a strip of specks); its places are one step apart, so that its head stays put as it steps up.
const Pose kQueue{{1.4f, 0, 12.3f}, {}, Vec3(0.62f)};
constexpr float kQueueSpacing = 1.0f;
/// People stand a little under life size beside the toy buses (0.42 x 1.9), each on a spot of the colour.
constexpr float kPersonScale = 1.9f;
/// 8 units a second at the 50 Hz physics step, well within the sensor's reach of a bus ahead.
constexpr float kBusStep = 0.16f;

/// Looking down at 62 degrees over the middle of the car park and the bays, from far enough for no shape to
/// reach through the near plane.
constexpr float kCameraPitch = 62;
const Vec3 kLooksAt{0.8f, 0, 3.2f};
constexpr float kCameraDistance = 34;
constexpr float kHalfHeight = 12.2f;

Node& AddTrigger(Node& parent, std::string_view tag, Vec3 localAt, Vec3 size) {
  Node& area = parent.AddChild(std::string(tag), {.position = localAt});
  area.tag = tag;
  area.Add<BoxCollider>(size).isTrigger = true;
  return area;
}

/// A bend: a bus whose front meets its area takes the heading `yaw` and drives on, and the bend opens and
/// closes the areas that `ways` names. Returns its area.
Node& AddGuide(Node& parent, std::string name, Vec3 areaAt, Vec3 areaSize, float yaw,
               PuzzleGuideToPoint::Settings ways = {}) {
  Node& node = parent.AddChild(std::move(name));
  ways.guidedPoint1 = node.AddChild("Heading", {.euler = {0, yaw, 0}});
  node.Add<PuzzleGuideToPoint>(std::move(ways));
  return AddTrigger(node, kTurnTag, areaAt, areaSize);
}

/// The bends from the car park to the bays. The road along the car park's top leads both ways out of the
/// picture: left, up the side road to the bays' road, and right, round the car park's other side to the far
/// end of the bays' road. The bend at the car park's mouth sends every bus left, so as a bus turns there it
/// keeps the left way's two bends open and closes the right way's. No bus takes the right way, and the bus
/// that leaves along the bays' road passes clear of its corner, so the switch changes nothing that a player
/// sees; it is the bend's own.
void AddBends(Node& boarding) {
  PuzzleGuideToPoint::Settings leftWay{.LoRF = true};
  leftWay.L = AddGuide(boarding, "UpTheSide", {kUpRoadX - kHalfBus - 0.1f, 0.5f, kRoadZ}, {0.2f, 1, 1.6f}, 0);
  leftWay.LL = AddGuide(boarding, "AlongTheBays", {kUpRoadX, 0.5f, kUpperRoadZ + kHalfBus + 0.1f},
                        {1.6f, 1, 0.2f}, 90);
  leftWay.R =
      AddGuide(boarding, "UpTheRight", {kRightRoadX + kHalfBus + 0.1f, 0.5f, kRoadZ}, {0.2f, 1, 1.6f}, 0);
  leftWay.RR = AddGuide(boarding, "BackAlongTheBays", {kRightRoadX, 0.5f, kUpperRoadZ + kHalfBus + 0.1f},
                        {1.6f, 1, 0.2f}, -90);
  AddGuide(boarding, "OntoTheRoad", {3.35f, 0.5f, kRoadZ + kHalfBus + 0.1f}, {7.3f, 1, 0.2f}, -90,
           std::move(leftWay));
}

/// Its entry on the road along its foot, its stop at its top and its exit below the road, each placed for the
/// bus's middle to stand where it should as its front or its back meets them.
PuzzleParkArea& AddBay(Node& parent, int index) {
  Node& node = parent.AddChild(fmt::format("Bay{}", index), {.position = {kBayX[index], 0, kBayZ}});
  auto& bay = node.Add<PuzzleParkArea>();
  bay.ParkablePoint = node.AddChild("ParkPoint");
  AddTrigger(node, kBayEntryTag, {kHalfBus + 0.1f, 0.5f, kUpperRoadZ - kBayZ}, {0.2f, 1, 1.6f});
  AddTrigger(node, kParkStopTag, {0, 0.5f, kHalfBus + 0.1f}, {1.2f, 1, 0.2f});
  AddTrigger(node, kBayExitTag, {0, 0.5f, kUpperRoadZ - kBayZ - kHalfBus - 0.15f}, {1.2f, 1, 0.2f});
  return bay;
}

PuzzleCar& AddBus(Node& parent, int index, const ParkedBus& parked, PuzzleParkManager& park) {
  Node& node = parent.AddChild(fmt::format("Bus{}", index),
                               {.position = {parked.at.x, 0, parked.at.y}, .euler = {0, parked.yaw, 0}});
  node.tag = kCarTag;
  node.Add<RigidBody>().isKinematic = true;
  node.Add<BoxCollider>(kBusSize).center = {0, kBusSize.y / 2, 0};
  const Color paint = ColorOf(parked.color);
  const std::string key = fmt::format("{}", static_cast<int>(parked.color));
  AddModel(node, "PuzzleBus" + key, [paint](Model& m) { BusBody(m, paint); });
  Node& roof = AddModel(node, "PuzzleBusRoof" + key, [paint](Model& m) { BusRoof(m, paint); });
  std::vector<Handle<Node>> seats;
  for (int seat = 0; seat < kSeats; ++seat)
    seats.emplace_back(node.AddChild(fmt::format("Seat{}", seat),
                                     {.position = {seat % 2 ? 0.3f : -0.3f, 1.0f, seat < 2 ? 0.5f : -0.5f}}));
  // The seats left, on a disc that faces the camera above.
  Node& canvas = AddWorldCanvas(node, "SeatsLeft", {160, 160},
                                {.position = {0, 1.7f, 0}, .euler = {90, 0, 0}, .scale = Vec3(1 / 140.0f)});
  AddShape(canvas, "Disc", Stretched(), kit::Capsule(kSnow, 8));
  Label& count = kit::AddText(canvas, "Count", Stretched(10), "", kit::Plain(96, palette::kInk));
  canvas.SetActive(false);
  auto& bus = node.Add<PuzzleCar>();
  bus.Configure({.totalStorage = kSeats,
                 .fSpeed = kBusStep,
                 .puzzleColor = parked.color,
                 .carRoof = roof,
                 .passenger =
                     [paint, key](Node& seat) {
                       AddModel(seat, "PuzzleRider" + key, [paint](Model& m) { SeatedRider(m, paint); });
                     },
                 .passengerSeats = std::move(seats),
                 .countText = count,
                 .canvas = canvas,
                 .sensorPosition = {0, 0, kHalfBus + 0.05f},
                 .puzzleParkManager = park});
  return bus;
}

/// Hair, and no hat, print or trinket that could be read as one of the six colours.
bool IsHair(const Garment& garment) {
  static const std::set<std::string, std::less<>> kHair{
      "afro", "bob", "braids", "bun", "cropped", "longHair", "ponytail", "puffs", "sideParting"};
  return kHair.contains(garment.name);
}

/// A passer-by in a shirt of the colour, with plain hair and dark trousers: only the shirt says which bus.
Outfit PassengerOutfit(int color) {
  static constexpr std::array kLooks{2, 5, 13, 7, 4, 9};  // People with bare heads, one for each colour.
  static const std::array kTrousers{kInk, kCharcoal, kCocoa};
  Outfit outfit = CivilianOutfit(kLooks[color]).WithTop(ColorOf(static_cast<PuzzleColor>(color)));
  std::erase_if(outfit.wear, [](const Garment& garment) { return !IsHair(garment); });
  for (Garment& hair : outfit.wear) hair.colors.resize(1);
  outfit.bottom = kTrousers[color % kTrousers.size()];
  outfit.id += fmt::format("Passenger{}", color);
  return outfit.SeenSmall();
}

/// People of the six colours, each on a spot of the colour, with a trigger that a bus meets.
std::vector<std::function<PuzzleMan&(Node&)>> PersonMakers() {
  std::vector<std::function<PuzzleMan&(Node&)>> makers;
  for (int color = 0; color < kPuzzleColors; ++color) {
    makers.emplace_back([color, outfit = PassengerOutfit(color)](Node& holder) -> PuzzleMan& {
      Figure& figure = AddCrowdFigure(holder, outfit, {.scale = Vec3(kPersonScale)});
      Node& node = figure.GetNode();
      const Color paint = ColorOf(static_cast<PuzzleColor>(color));
      AddModel(node, fmt::format("PuzzleSpot{}", color),
               [paint](Model& m) { m.Cylinder(0.3f, 0.04f, paint).Round(0.02f).At(0, 0.02f, 0); });
      node.tag = kPeopleTag;
      auto& touch = node.Add<SphereCollider>(0.3f);
      touch.center = {0, 0.9f, 0};
      touch.isTrigger = true;
      Animator& body = figure.BodyAnimator();
      body.SetGraph(Clips().Graph({{"Idle", "Idle"}, {"Run", "Run"}}));
      return node.Add<PuzzleMan>(
          PuzzleMan::Settings{.puzzleColor = static_cast<PuzzleColor>(color), .animator = body});
    });
  }
  return makers;
}

/// A bus station's edges: bushes on the lawn between the roads, trees on the lawn beside the car park, the
/// stop beside the head of the queue, a bench at its tail and cones at the car park's mouth. None stands
/// where a bus drives or a runner runs, nor, seen from the camera, in front of either.
void AddSurroundings(Node& set) {
  sets::AddTree(set, {.position = {-5.0f, 0, -3.8f}}, sets::TreeKind::Tall);
  sets::AddTree(set, {.position = {-5.6f, 0, -8.0f}});
  for (const Vec2 at : {Vec2{0.8f, 2.4f}, {3.8f, 4.2f}, {-2.2f, 3.4f}, {6.4f, 2.6f}, {-2.6f, -5.2f}})
    sets::AddBush(set, {.position = {at.x, 0, at.y}});
  sets::AddBusStop(set, {.position = {3.5f, 0, 13.5f}, .euler = {0, 180, 0}});
  sets::AddBench(set, {.position = {-5.4f, 0, 13.9f}, .euler = {0, 180, 0}});
  for (const float x : {-0.9f, 7.5f}) sets::AddTrafficCone(set, {.position = {x, 0, -1.3f}});
}

struct Hud {
  Handle<Label> count;
  Handle<Node> hint, hand, banner;
};

Hud BuildHud(Node& root) {
  Node& hud = AddLevelHud(root);
  Node& waiting =
      kit::AddPlate(hud, "Waiting", {anchor::kTopRight, {-190, -150}, {300, 120}}, {.tone = kit::kNavy})
          .GetNode();
  kit::AddIcon(waiting, "People", {anchor::kLeft, {60, 0}, {80, 80}}, EmojiSprite("🧍"));
  Label& count = kit::AddText(waiting, "Count", {anchor::kLeft, {190, 6}, {150, 80}}, "", kit::Outlined(64));
  kit::AddText(waiting, "Caption", {anchor::kBottom, {0, -26}, {300, 48}}, kTextWaiting, kit::Outlined(36));
  // On the lawn between the roads, where it covers neither the buses nor the bays.
  const kit::SpeechParts hint = kit::AddHint(hud, "Hint", kTextHint, anchor::kCenter, {0, 10});
  Node& hand = AddRect(hud, "TapHere", {.size = {10, 10}});
  kit::AddHand(hand);
  Node& banner = AddRect(hud, "AllAboard", {.at = {0, -420}, .size = {760, 160}});
  kit::AddRibbon(banner, "Ribbon", {.size = {760, 150}}, kTextAllAboard, kit::kGreen);
  banner.Add<kit::PlayWhenShown>(kit::PopIn);
  banner.SetActive(false);
  return {.count = count, .hint = hint.node, .hand = hand, .banner = banner};
}

}  // namespace

void BuildBusPuzzleScene(Scene& scene) {
  const std::vector<BusLayout> layouts = LoadBusLayouts(kSeats);
  Node& root = scene.AddRoot("BusPuzzle");
  auto& jam = root.Add<JamManager>();
  const Vec3 eye = kLooksAt - FromEuler({kCameraPitch, 0, 0}) * kForward * kCameraDistance;
  Camera& camera = AddLevelCamera(root, {.pose = {eye, {kCameraPitch, 0, 0}}, .shadowReach = 30});
  camera.orthographic = true;
  camera.orthographicSize = kHalfHeight;
  // The framing above, on the screen it was laid out for.
  camera.GetNode().Add<Puzzle_Fix_Camera>(
      Puzzle_Fix_Camera::Settings{.ppu = Screen::kBaseHeight / 2 / kHalfHeight, .cam = camera});

  Node& set = root.AddChild("CarPark");
  sets::AddPiece(set, {.name = "BusPuzzleGround", .castsShadow = false}, {}, GroundAndPaint);
  AddSurroundings(set);
  MergeStatic(set);

  Node& boarding = root.AddChild("Boarding");
  auto& park = boarding.Add<PuzzleParkManager>();
  auto& transfer = boarding.Add<PuzzleTransferManager>();
  auto& line = boarding.Add<LineManager>();
  transfer.lineManager = line;
  transfer.puzzleParkManager = park;
  park.puzzleTransferManager = transfer;
  for (int bay = 0; bay < std::ssize(kBayX); ++bay) park.parkAreas.emplace_back(AddBay(boarding, bay));
  AddBends(boarding);

  auto& levels = root.Add<PuzzleLevelManager>();
  std::vector<Handle<PuzzleCar>> buses;
  for (int i = 0; i < std::ssize(layouts); ++i) {
    Node& node = root.AddChild(fmt::format("Layout{}", i));
    auto& layout = node.Add<PuzzleLevel>();
    layout.levelPeopleColors = layouts[i].queue;
    for (int b = 0; b < std::ssize(layouts[i].buses); ++b) {
      PuzzleCar& bus = AddBus(node, b, layouts[i].buses[b], park);
      layout.buses.emplace_back(bus.GetNode());
      buses.emplace_back(bus);
    }
    levels.levels.emplace_back(layout);
  }

  const Hud hud = BuildHud(root);
  line.Configure({.spaceBetween = kQueueSpacing,
                  .puzzlePeoples = PersonMakers(),
                  .lineHolder = root.AddChild("Queue", kQueue),
                  .countText = hud.count,
                  .puzzleTransferManager = transfer});
  jam.Configure({.levelCamera = camera, .puzzleLevelManager = levels, .lineManager = line});
  auto& acting = root.Add<BusActing>();
  acting.buses = std::move(buses);
  acting.line = line;
  acting.hint = hud.hint;
  acting.hand = hud.hand;
  acting.camera = camera;
  acting.banner = hud.banner;
}

}  // namespace kestrow::BusPuzzle
