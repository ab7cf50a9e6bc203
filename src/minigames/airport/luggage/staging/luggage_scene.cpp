#include "minigames/airport/luggage/staging/luggage_scene.h"

#include "art/clips/acting.h"
#include "art/people/cast.h"
#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "engine/render/static_merge.h"
#include "engine/scene/scene.h"
#include "minigames/airport/luggage/luggage_level_manager.h"
#include "minigames/airport/luggage/luggage_line_controller.h"
#include "minigames/airport/luggage/staging/luggage_hud.h"
#include "minigames/airport/luggage/staging/luggage_owners.h"
#include "minigames/airport/luggage/staging/luggage_props.h"
#include "minigames/common/level_stage.h"

namespace kestrow::LuggageAiport {
namespace {

constexpr int kTextLimit = 11550;

// The first bag in line waits at the origin.
const Vec3 kScaleAt{0, 0, -1.25f};
const Vec3 kHoodAt{0, 0, 5.6f};
const Vec3 kDeck{0, kDeckHeight, 0};
constexpr float kExitOffset = 1.3f;
/// The queue bends out of the picture, so that nobody stands behind the one who speaks.
const Vec3 kQueuePlaces[kBagsPerLevel] = {
    {1.2f, 0, 0.2f}, {2.05f, 0, 1.2f}, {3.1f, 0, 1.9f}, {4.3f, 0, 2}, {5.5f, 0, 2}};

const sets::ConveyorBeltOptions kBelt{.length = 6.6f, .width = 1.15f, .height = kDeckHeight, .speed = 0};

void BuildHall(Node& root) {
  Node& hall = root.AddChild("Hall");
  sets::AddAirportHall(hall, {}, {.ahead = 8, .behind = 9, .halfWidth = 8});
  sets::AddBeltHood(hall, {.position = kHoodAt}, kBelt);
  sets::AddCheckInDesk(hall, {.position = {-1.9f, 0, 2.9f}, .euler = {0, -90, 0}});
  sets::AddTrolley(hall, {.position = {-2.1f, 0, 5.4f}, .euler = {0, 30, 0}});
  sets::AddQueueBarrier(hall, {{1.3f, 0, 2.6f}, {2.6f, 0, 3}, {5.6f, 0, 3}});
  AddModel(hall, "LuggageScale", Scale, {.position = kScaleAt});
  MergeStatic(hall);
}

/// A belt that carries bags off past the camera. Returns the spot where they land on it.
Node& BuildExit(Node& root, float side, Color color) {
  const Vec3 landing = kScaleAt + kRight * side * kExitOffset;
  const sets::ConveyorBeltOptions options{
      .length = 6, .width = 0.9f, .height = 0.3f, .speed = 0.8f, .tread = color};
  sets::AddConveyorBelt(root, {landing - kForward * 2.5f, {0, 180, 0}}, options);
  return root.AddChild("Exit", {.position = landing + kUp * options.height});
}

Node& BuildScreen(Node& root) {
  // Against the scale's front and up at its deck, so that on the screen it stands just under the bag.
  const Pose tilted{.position = kScaleAt + Vec3(0, 0.47f, -0.82f), .euler = {52, 0, 0}};
  Node& housing = AddModel(root, "LuggageScreenHousing", ScreenHousing, tilted);
  Node& glass = AddModel(housing, "LuggageScreenGlass", ScreenGlass);
  glass.Require<MeshRenderer>().Slot(0).shading = Shading::Unlit;
  return glass;
}

LuggageLineController& BuildLine(Node& root, Node& screen) {
  auto& line = root.AddChild("Line", {.position = kDeck}).Add<LuggageLineController>();
  std::vector<NodeTemplate> bags = BagTemplates(kHoodAt);
  MeshRenderer& belt = *sets::AddConveyorBelt(root, {{0, 0, 2.65f}, {0, 180, 0}}, kBelt).surface;
  Node& plate = root.AddChild("Plate", {.position = kScaleAt + kDeck});
  Node& rejected = BuildExit(root, -1, palette::kCoral);
  Node& approved = BuildExit(root, 1, palette::Lighter(palette::kGreen));
  const std::array<Color, 3> tints{palette::kBlue, palette::kGreen, palette::kRed};
  auto& glass = screen.Require<MeshRenderer>();
  glass.color = tints[0];
  line.Configure({.luggages = std::move(bags),
                  .lineMeshRenderer = belt,
                  .weighterTransform = plate,
                  .approvedTransform = approved,
                  .rejectedTransform = rejected,
                  .tvRenderer = glass,
                  .tvColors = tints});
  return line;
}

/// Writes the limit on the screen, and returns the label above it for the weight.
Label& BuildReadout(Node& screen, int limit) {
  Node& face = AddWorldCanvas(screen, "Readout", kScreenSize * 400.0f,
                              {.position = {0, 0, -0.02f}, .scale = Vec3(1 / 400.0f)});
  kit::AddText(face, "Limit", {anchor::kBottom, {0, 48}, {490, 66}}, {kTextLimit, {FormatWeight(limit)}},
               kit::Outlined(58, palette::kYellow));
  return kit::AddText(face, "Weight", {anchor::kTop, {0, -84}, {480, 140}}, "", kit::Outlined(112));
}

void BuildPeople(Node& root, Node& hud, const LuggageLevelDataSO& level) {
  Node& people = root.AddChild("People");
  auto& owners = people.Add<LuggageOwners>();
  owners.officer = AddPlayerOfficer(people, {{-1.3f, 0, 0.25f}, {0, 150, 0}});
  for (int i = 0; i < kBagsPerLevel; ++i) {
    const LuggageData& bag = level.luggages[i];
    owners.queue.push_back({AddPerson(people, bag.owner, {kQueuePlaces[i], {0, 205, 0}}), bag.line});
  }
  owners.wayOut = {4.5f, 0, 0};
  owners.bubble = kit::AddSpeechBubble(hud, "Plea", {.at = {150, 390}, .size = {700, 150}},
                                       {.text = "", .tailAt = 0.82f});
  owners.bubble.node->SetActive(false);
}

}  // namespace

void BuildLuggageScene(Scene& scene) {
  const LuggageRecords records = LoadLuggageRecords();
  Node& root = scene.AddRoot("Luggage");
  // Close over the scale, so that the bag on it and its owner fill the middle of the screen: as near as the
  // weight's screen in front of the scale allows, which must stay clear above the verdict's buttons.
  AddLevelCamera(root, {.pose = {{0, 3.15f, -5.75f}, {26, 0, 0}}, .fieldOfView = 45, .shadowReach = 15});
  BuildHall(root);
  Node& screen = BuildScreen(root);

  auto& level = root.Add<LuggageLevelManager>();
  level.Configure({.lineController = BuildLine(root, screen),
                   .levelData = records.levels,
                   .maxLuggageWeight = records.maxLuggageWeight});

  Node& hud = BuildHud(root, BuildReadout(screen, records.maxLuggageWeight), level.Decisions()).GetNode();
  BuildPeople(root, hud, level.CurrentLevel());
}

}  // namespace kestrow::LuggageAiport
