#include "minigames/border/border_check/staging/border_closeups.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/effects/effects.h"
#include "art/items/items.h"
#include "art/model/model_cache.h"
#include "art/ui/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/blend_shape.h"
#include "engine/spline/spline_path.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/canavar_manager.h"
#include "minigames/border/border_check/kanirtma_manager.h"
#include "minigames/border/border_check/koltuk_kesme.h"
#include "minigames/border/border_check/mal_manager.h"
#include "minigames/border/border_check/staging/border_closeup_models.h"
#include "minigames/border/border_check/staging/border_stowaway.h"
#include "minigames/border/border_check/staging/border_verdict_flight.h"
#include "minigames/border/border_check/vites_acma.h"
#include "minigames/common/level_hud.h"

namespace kestrow::BorderCheck {
namespace {

using namespace palette;

constexpr int kTextCut = 24506, kTextPullOpen = 24507, kTextUnscrew = 24508, kTextCrowbar = 24509,
              kTextGrinder = 24510;
/// The collection's camera stands this much nearer than the close-up's.
constexpr float kCollectionNearer = 0.9f;
/// A close-up that looks in over the bonnet is come to along its own line of sight, from this far back on it.
constexpr float kLookingInFrom = 1;
/// Turns a place's frame, whose +z is out of the surface, back to the car's axes, for a place on a floor.
const Vec3 kUpright{90, 0, 0};
constexpr Color kCavity = Rgb(0x20160f);
/// The seat's gloves, in the frame of the hands that the rules move: their size, and how far each stands
/// outside its hand's point, its fingers short of the seam.
constexpr float kGloveScale = 24, kGloveOutside = 3.6f;
/// The goods in a cut seat: the size of each piece of a row across the cut, and of a piece alone.
constexpr float kSeatGoodsInARow = 0.11f, kSeatGoodsAlone = 0.17f;
/// From the middle of an exhaust's mouth down to the road, less half a gem.
constexpr float kExhaustToRoad = -0.33f;

const char* SpotOf(HidePoint place) {
  switch (place) {
    case HidePoint::Koltuk: return vehicle_spot::kPassengerSeat;
    case HidePoint::Vites: return vehicle_spot::kGearLever;
    case HidePoint::Gogus: return vehicle_spot::kGlovebox;
    case HidePoint::Direksiyon: return vehicle_spot::kSteeringWheel;
    case HidePoint::ArkaHavalandirma: return vehicle_spot::kRearVent;
    case HidePoint::AynaKapagi: return vehicle_spot::kRightMirror;
    case HidePoint::Egzos: return vehicle_spot::kExhaust;
    case HidePoint::Lastik: return vehicle_spot::kRearRightWheel;
    case HidePoint::KapiSaci:
    case HidePoint::Kaput:
    case HidePoint::Camurluk: return vehicle_spot::kRightFlank;
  }
  return vehicle_spot::kRightFlank;
}

/// A part of a close-up, its mesh kept under the level's own name for it: the cache knows a mesh by its
/// name alone, so two hiding places with a "Cover" each would otherwise both show the first one made.
Node& AddPart(Node& parent, std::string name, std::string_view key, const ModelFunction& make,
              const Pose& pose = {}) {
  Node& node = parent.AddChild(std::move(name), pose);
  node.Add<MeshRenderer>(CachedMesh(fmt::format("border/{}", key), make));
  return node;
}

/// The camera's pose in the world, from where the records stand it in the place's frame, looking at the
/// place.
Pose ViewOf(const Node& place, Vec3 from, Vec3 extraTurn) {
  const Vec3 eye = place.ToWorld(from), target = place.Position();
  return {.position = eye, .euler = ToEuler(LookRotation(target - eye)) + extraTurn};
}

/// What every kind of close-up shares: the camera, its views of the place, the way in and the collector.
/// The close-up's own view goes to the day's item, as the rules want it.
BorderStageSettings SharedSettings(const CloseUpSite& site, Node& place, FoundItem& item) {
  const CheckStageRecord& day = site.day;
  const Pose view = ViewOf(place, day.item.camPosition, day.item.camAngle);
  item.camPosition = view.position;
  item.camAngle = view.euler;
  const Pose near = ViewOf(place, day.item.camPosition * kCollectionNearer, day.item.camAngle);
  BorderStageSettings shared{.malManager = site.collector,
                             .cam = site.camera,
                             ._camToplamaPosition = near.position,
                             ._camToplamaRotation = near.euler};
  // A close-up in the cabin is come to by the front window on the side that the camera comes from; one that
  // looks in over the bonnet, by its own line of sight, clear of the roof and the pillars beside it.
  if (InsideTheCar(site.car, item.camPosition)) {
    shared.wayIn = [car = Handle(site.car)](Vec3 from) {
      return ThroughFrontWindow(*car, car->GetNode().ToLocal(from).x > 0 ? 1 : -1);
    };
  } else if (OverTheCar(site.car, item.camPosition)) {
    const Vec3 back = view.position + Normalized(view.position - place.Position()) * kLookingInFrom;
    shared.wayIn = [back](Vec3) { return std::vector{back}; };
  }
  return shared;
}

/// The goods, each with the collider that a tap finds; hidden until their place opens.
std::vector<Handle<MalEvent>> AddGoods(Node& parent, const CheckStageRecord& day, float size,
                                       const std::vector<Pose>& poses) {
  const items::Item& goods = items::ItemNamed(day.goods);
  std::vector<Handle<MalEvent>> pieces;
  for (int i = 0; i < day.goodsCount; ++i) {
    Node& piece = items::AddItem(parent, goods, size, poses.at(i % poses.size()));
    auto& mal = piece.Add<MalEvent>();
    mal.boxCollider = piece.Add<BoxCollider>(Vec3(1.0f));
    piece.SetActive(false);
    pieces.push_back(mal);
  }
  return pieces;
}

/// Up to four in a row across the place, a quarter of its width apart about its middle, turned a little
/// each, their best side out.
std::vector<Pose> Row(float width, Vec3 at, Vec3 facing, int count) {
  const int shown = std::clamp(count, 1, 4);
  std::vector<Pose> poses;
  for (int i = 0; i < shown; ++i)
    poses.push_back({.position = at + Vec3((i - (shown - 1) / 2.0f) * width / 4, 0, 0),
                     .euler = facing + Vec3(0, i * 9.0f - 12, 0)});
  return poses;
}

Node& AddHintOnHud(Node& hud, std::string name, int text, kit::HandMove move, Vec2 reach) {
  Node& hint = AddRect(hud, std::move(name), {anchor::kBottom, {0, kButtonRow + 60}, {1000, 120}});
  kit::AddHint(hint, "Hint", text, anchor::kCenter, {0, 0});
  kit::AddHand(hint, {.at = {200, 420}}, move, reach);
  return hint.SetActive(false);
}

// ---- The seat

BorderStage& BuildSeat(const CloseUpSite& site, Node& place, BorderStageSettings shared) {
  // It lies on the car's own cushion, higher by more than its hollow is deep, so that the car's cushion does
  // not show through the felt at the bottom.
  Node& seat = place.AddChild("Seat", {.position = {0, 0, kHollowFloor + 0.02f}, .euler = kUpright});
  auto& stage = place.Add<KoltukKesme>();
  KoltukKesme::Settings parts{.stage = std::move(shared)};
  AddPart(seat, "Cushion", "cushion", CushionBox);
  AddPart(seat, "Back", "seat-back", SeatBack);
  Node& cushion = seat.AddChild("CutCushion");
  const auto flaps = [](float open) {
    return CachedMesh(fmt::format("border/cushion/{}", open), [open](Model& m) { CushionFlaps(m, open); });
  };
  parts.koltukMesh = cushion.Add<BlendShape>(flaps(0), flaps(1));
  parts.stage.kisimim = cushion;
  Node& lining = AddPart(seat, "Lining", "lining",
                         [](Model& m) {
                           m.Box({2 * kHollowHalfWidth, 0.004f, 2 * kHollowHalfLength}, kSnow).Round(0);
                         },
                         {.position = {0, -0.006f, 0}});
  parts.koltukAstar = lining.Require<MeshRenderer>();
  parts.koltukAstar->castsShadow = false;
  // A row of pieces shares the cut, each leaning back so that its front faces the camera above (tipped
  // towards it, a jar showed only its lid, a tan square); one piece alone, a toy, lies on its back in the
  // middle, larger, its face up to the camera.
  const bool alone = site.day.goodsCount == 1;
  parts.stage.mallar = AddGoods(
      seat, site.day, alone ? kSeatGoodsAlone : kSeatGoodsInARow,
      Row(0.34f, {0, -0.07f, 0.02f}, alone ? Vec3(85, 180, 0) : Vec3(40, 180, 0), site.day.goodsCount));
  Node& seamNode = seat.AddChild("Seam");
  parts.seam =
      seamNode.Add<SplinePath>(std::vector<Vec3>{{0, 0.03f, -0.2f}, {0, 0.03f, 0}, {0, 0.03f, 0.2f}});
  // The camera looks back at the seat from the dashboard, so the left hand on the screen is on +x.
  // A little towards the seat's back, above the row of goods on the screen.
  Node& hands = seat.AddChild("Hands", {.position = {0, 0.05f, -0.03f}, .scale = Vec3(0.12f)});
  Node& solEl = hands.AddChild("LeftHand", {.position = {1.055f, 0, 0}});
  Node& sagEl = hands.AddChild("RightHand", {.position = {-1.055f, 0, 0}});
  // Each glove stands outside its hand's point, its sleeve reaching in from the screen's edge, so that the
  // two read as the officer's hands on the seam and, once the flaps are folded out, hold them above the goods
  // rather than lying over them.
  AddPart(solEl, "Glove", "glove", Glove,
          {.position = {kGloveOutside, 0, 0}, .euler = {0, 180, 0}, .scale = Vec3(kGloveScale)});
  AddPart(sagEl, "Glove", "glove", Glove, {.position = {-kGloveOutside, 0, 0}, .scale = Vec3(kGloveScale)});
  parts.el3DParent = hands;
  parts.solEl = solEl;
  parts.sagEl = sagEl;
  const Clip ready{
      .loop = true,
      .tracks = {Track::Scale("Hands", {{0, Vec3(0.12f)}, {0.5f, Vec3(0.13f)}, {1, Vec3(0.12f)}})}};
  parts.koltukMeshAnimator = seat.Add<Animator>(AnimationGraph({{.name = "Ready", .clip = ready}}));
  parts.tutorial = AddHintOnHud(site.hud, "CutHint", kTextCut, kit::HandMove::Swipe, {0, -260});
  parts.tutorialHand = parts.tutorial->Named("Hand");
  parts.acmaTutorial = AddHintOnHud(site.hud, "OpenHint", kTextPullOpen, kit::HandMove::Swipe, {-260, 0});
  hands.SetActive(false);
  stage.Configure(std::move(parts));
  return stage;
}

// ---- The gear lever

BorderStage& BuildGear(const CloseUpSite& site, Node& place, BorderStageSettings shared) {
  Node& gear = place.AddChild("Gear", {.euler = kUpright});
  auto& stage = place.Add<VitesAcma>();
  VitesAcma::Settings parts{.stage = std::move(shared)};
  // The knob's rules go by heights of 3.5 to 4.5, so it lies in a frame of that scale.
  Node& knobFrame = gear.AddChild("KnobFrame", {.scale = Vec3(0.06f)});
  parts.vitesStart = {{0, 3.5f, 0}, {0, 180, 0}};
  parts.vitesTopuzu = AddPart(knobFrame, "Knob", "gear/knob",
                              [](Model& m) {
                                m.Ball(1.1f, kRed).Sides(16);
                                m.Dome({0.75f, 0.3f, 0.75f}, kSnow).At(0, 0.95f, 0);
                                m.Cylinder(0.6f, 0.5f, kSilver).At(0, -1.1f, 0).Round(0.1f);
                              },
                              {parts.vitesStart.position, parts.vitesStart.euler});
  parts.korukStart = {};
  parts.koruk = AddPart(knobFrame, "Boot", "gear/boot", GearBoot);
  parts.stage.ayrilanKisimlar = {parts.vitesTopuzu, parts.koruk};
  AddPart(gear, "Well", "gear/well", GearWell);
  parts.stage.mallar = AddGoods(gear, site.day, 0.08f,
                                {{{-0.045f, 0.03f, 0.02f}, {0, 160, 20}},
                                 {{0.05f, 0.03f, -0.01f}, {0, 200, -15}},
                                 {{0, 0.05f, -0.05f}, {20, 180, 0}}});
  parts.cubukStart = {{0.16f, 0.02f, -0.02f}, {270, 0, 0}};
  Node& crowbarFrame = gear.AddChild("CrowbarFrame");
  parts.kanirtmaCubugu = crowbarFrame.AddChild("Crowbar");
  AddPart(*parts.kanirtmaCubugu, "Bar", "gear/crowbar",
          [](Model& m) {
            m.Rod({0, 0, 0.04f}, {0, 0, 0.42f}, 0.022f, kRed).Sides(6);
            m.Tube({{0, 0, 0.05f}, {0, 0, 0}, {-0.03f, 0, -0.02f}, {-0.06f, 0, -0.02f}}, 0.018f, kSilver);
            m.Box({0.05f, 0.012f, 0.02f}, kSteel).Round(0.004f).At(-0.07f, 0, -0.02f);
          },
          {.scale = Vec3(0.55f)});
  parts.kanirtmaCubugu->SetActive(false);
  parts.vitesTutorial = AddHintOnHud(site.hud, "KnobHint", kTextUnscrew, kit::HandMove::Swipe, {-260, 0});
  parts.kanirtmaTutorial = AddHintOnHud(site.hud, "CrowbarHint", kTextCrowbar, kit::HandMove::Hold, {});
  stage.Configure(std::move(parts));
  return stage;
}

// ---- The grinder's covers

struct Cover {
  std::string key;
  ModelFunction make;
  std::vector<Vec3> cut;  ///< The grinder's way round it, at least 2.85 long.
  float goodsSize;
  std::vector<Pose> goods;
  /// Where it falls once cut free: aside and down, clear of the camera's line to the goods.
  Vec3 offTo;
  bool hollowBehind;  ///< A dark hollow stays where it was.
};

/// Round the cover's rim, `turns` times, creeping out along +z.
std::vector<Vec3> Circle(float radius, float turns, float z0, float z1) {
  std::vector<Vec3> points;
  const int steps = static_cast<int>(turns * 12);
  for (int i = 0; i <= steps; ++i) {
    const float angle = 2 * kPi * i / 12.0f;
    points.push_back({radius * std::cos(angle), radius * std::sin(angle), Lerp(z0, z1, float(i) / steps)});
  }
  return points;
}

Cover GrinderCover(HidePoint place) {
  if (place == HidePoint::Lastik)
    return {.key = "tyre/hubcap",
            .make =
                [](Model& m) {
                  m.Cylinder(0.21f, 0.05f, kSilver).Turn(90, 0, 0).At(0, 0, 0.03f).Round(0.02f).Sides(18);
                  m.Cylinder(0.07f, 0.03f, kMist).Turn(90, 0, 0).At(0, 0, 0.06f).Round(0.01f);
                },
            .cut = Circle(0.22f, 2.2f, 0.07f, 0.09f),
            .goodsSize = 0.2f,
            .goods = {{{-0.04f, 0, 0.05f}, {0, 180, 80}}, {{0.05f, 0.02f, 0.05f}, {0, 200, 100}}},
            .offTo = {0.62f, -0.18f, 0.3f},
            .hollowBehind = true};
  // A long tail pipe welded on over the car's own, its dark mouth towards the camera; the grinder cuts it
  // through at the weld, and as it drops away the goods packed in it spill onto the road under the car's
  // own pipe, whose middle stands a little under 0.4 over it.
  return {.key = "exhaust/tail-pipe",
          .make =
              [](Model& m) {
                m.Cylinder(0.1f, 0.36f, kSilver).Turn(90, 0, 0).At(0, 0, 0.2f).Round(0.03f).Sides(18);
                m.Cylinder(0.075f, 0.004f, kInk).Turn(90, 0, 0).At(0, 0, 0.381f).Round(0).Sides(18);
                m.Cylinder(0.108f, 0.03f, kSteel).Turn(90, 0, 0).At(0, 0, 0.05f).Round(0.01f).Sides(18);
              },
          .cut = Circle(0.12f, 3.8f, 0.03f, 0.07f),
          .goodsSize = 0.08f,
          .goods = {{{-0.07f, kExhaustToRoad, 0.12f}, {0, 20, 0}},
                    {{0.03f, kExhaustToRoad, 0.2f}, {0, 60, 0}},
                    {{-0.02f, kExhaustToRoad, 0.3f}, {0, 100, 0}},
                    {{0.09f, kExhaustToRoad, 0.36f}, {0, 140, 0}}},
          .offTo = {0.5f, -0.3f, 0.55f},
          .hollowBehind = false};
}

BorderStage& BuildGrinderCover(const CloseUpSite& site, Node& place, BorderStageSettings shared) {
  auto& stage = place.Add<CanavarManager>();
  const Cover cover = GrinderCover(site.day.hidePoint);
  if (cover.hollowBehind)
    AddPart(place, "Cavity", "hub-hollow",
            [](Model& m) { m.Cylinder(0.16f, 0.004f, kCavity).Turn(90, 0, 0).Round(0); });
  CanavarManager::Settings parts{.stage = std::move(shared),
                                 .kapak = AddPart(place, "Cover", cover.key, cover.make),
                                 .kapakPos = {},
                                 .kapakPosToGo = cover.offTo};
  parts.stage.ayrilanKisimlar = {parts.kapak};
  parts.cuttingPath = place.AddChild("Cut").Add<SplinePath>(cover.cut);
  parts.stage.mallar = AddGoods(place, site.day, cover.goodsSize, cover.goods);
  parts.tutorial = AddHintOnHud(site.hud, "GrinderHint", kTextGrinder, kit::HandMove::Hold, {});
  stage.Configure(std::move(parts));
  return stage;
}

// ---- The crowbar's covers

struct Panel {
  Vec3 size;
  Color color;
  std::string key;
};

Panel PanelOf(HidePoint place, Color paint) {
  const auto panel = [place](Vec3 size, Color color) {
    return Panel{size, color,
                 fmt::format("panel/{}/{:.3f}/{:.3f}/{:.3f}", SpotOf(place), color.r, color.g, color.b)};
  };
  switch (place) {
    case HidePoint::AynaKapagi: return panel({0.24f, 0.14f, 0.06f}, paint);
    case HidePoint::Gogus: return panel({0.4f, 0.15f, 0.03f}, Lighter(kCharcoal, 0.4f));
    // A van's, tall enough for the person who may crouch behind it.
    case HidePoint::KapiSaci: return panel({1.3f, 1.1f, 0.05f}, Darker(paint, 0.12f));
    default: return panel({1.0f, 0.62f, 0.05f}, Darker(paint, 0.12f));
  }
}

BorderStage& BuildCrowbarCover(const CloseUpSite& site, Node& place, BorderStageSettings shared,
                               Color paint) {
  auto& stage = place.Add<KanirtmaManager>();
  KanirtmaManager::Settings parts{.stage = std::move(shared), .crowbar = site.day.crowbar};
  const Panel panel = PanelOf(site.day.hidePoint, paint);
  // The cover turns about its lower edge, which is its frame's x axis.
  parts.kapakStart = {{0, -panel.size.y / 2, 0.004f}, {}};
  Node& hinge = place.AddChild("Hinge", {parts.kapakStart.position});
  AddPart(hinge, "Panel", panel.key, [panel](Model& m) {
    m.Box(panel.size, panel.color)
        .Round(std::min(panel.size.z * 0.45f, 0.03f))
        .At(0, panel.size.y / 2, panel.size.z / 2);
    m.Box({panel.size.x * 0.8f, 0.012f, 0.01f}, Darker(panel.color, 0.2f))
        .Round(0)
        .At(0, panel.size.y * 0.8f, panel.size.z);
    // A screw in each corner says that the panel is fitted over something, whatever the car's paint.
    const float screw = std::min(panel.size.y * 0.06f, 0.016f);
    m.Cylinder(screw, 0.008f, kSteel)
        .Turn(90, 0, 0)
        .At(-panel.size.x / 2 + 2.5f * screw, 2.5f * screw, panel.size.z)
        .Repeat(2, {panel.size.x - 5 * screw, 0, 0})
        .Repeat(2, {0, panel.size.y - 5 * screw, 0});
  });
  parts.kapak = hinge;
  parts.stage.ayrilanKisimlar = {hinge};
  // Prised off, it is set aside beyond the place's edge, out of the camera's way to the goods.
  parts.kapakPosToGo = parts.kapakStart.position + Vec3(panel.size.x + 0.3f, -0.1f, 0.15f);
  // The hollow reaches out beyond the panel, so that a dark seam rings it.
  AddPart(place, "Cavity", panel.key + "/hollow",
          [panel](Model& m) {
            m.Box({panel.size.x + 0.03f, panel.size.y + 0.03f, 0.004f}, kCavity).Round(0);
          },
          {.position = {0, 0, 0.002f}});
  const float size = std::min(panel.size.y * 0.8f, 0.45f);
  parts.stage.mallar =
      site.day.goods == kStowaway
          ? AddStowaway(place, -panel.size.y / 2, site.collector)
          : AddGoods(place, site.day, size,
                     Row(panel.size.x * 0.8f, {0, 0, 0.02f + size * 0.2f}, {0, 180, 0}, site.day.goodsCount));
  // The bar prises the cover at its lower edge; under a glovebox the dashboard bulges out below it, and a
  // bar there would be hidden in it, so it prises the lid at its upper edge.
  const float edge =
      site.day.hidePoint == HidePoint::Gogus ? panel.size.y / 2 + 0.02f : -panel.size.y / 2 - 0.02f;
  parts.cubukStart = {{panel.size.x * 0.3f, edge, 0.06f}, {270, 0, 0}};
  parts.tutorial = AddHintOnHud(site.hud, "CrowbarHint", kTextCrowbar, kit::HandMove::Hold, {});
  stage.Configure(std::move(parts));
  return stage;
}

}  // namespace

Node& HidingPlace(Vehicle& car, HidePoint place, Vec3 shift, bool leftSide) {
  const char* spot = SpotOf(place);
  Pose pose = car.Spot(spot);
  if (leftSide) {
    pose.position.x = -pose.position.x;
    pose.euler.y = -pose.euler.y;
  }
  pose.position += FromEuler(pose.euler) * shift;
  return car.Body().AddChild(std::string("Place") + spot, pose);
}

BorderStage& BuildCloseUp(const CloseUpSite& site, FoundItem& item) {
  Node& place = HidingPlace(site.car, site.day.hidePoint, site.day.shift, site.day.leftSide);
  BorderStageSettings shared = SharedSettings(site, place, item);
  switch (site.day.kind) {
    case StageKind::KoltukKesme: return BuildSeat(site, place, std::move(shared));
    case StageKind::VitesAcma: return BuildGear(site, place, std::move(shared));
    case StageKind::CanavarManager: return BuildGrinderCover(site, place, std::move(shared));
    case StageKind::KanirtmaManager:
      return BuildCrowbarCover(site, place, std::move(shared), site.car.Renderer().Slot(0).color);
  }
  throw std::invalid_argument("no close-up of that kind");
}

void FitCrowbar(Node& crowbar, HidePoint place) {
  const float size = place == HidePoint::AynaKapagi ? 0.4f
                     : place == HidePoint::Gogus    ? 0.65f
                     : place == HidePoint::KapiSaci ? 1.5f
                                                    : 1;
  Node& bar = crowbar.Named("Bar");
  bar.SetLocalScale(Vec3(size));
  // At a glovebox it prises the lid's upper edge, its shaft up and out towards the camera.
  if (place == HidePoint::Gogus) bar.SetLocalEuler({45, 0, 0});
}

OpeningTools BuildOpeningTools(Node& root, Node& crowbarFrame, Node& camera, MalManager& collector) {
  Node& tools = root.AddChild("OpeningTools");
  Node& blade = AddPart(tools, "Blade", "blade", BoxCutter);
  Node& grinderNode = tools.AddChild("Grinder");
  auto& grinder = grinderNode.Add<CanavarTool>();
  Node& grinderModel = grinderNode.AddChild("Model");
  AddPart(grinderModel, "Body", "grinder/body", [](Model& m) {
    m.Cylinder(0.045f, 0.22f, kOrange).Turn(0, 0, 90).At(0.15f, 0.06f, 0).Round(0.02f);
    m.Cylinder(0.03f, 0.12f, kCharcoal).Turn(0, 0, 90).At(0.32f, 0.06f, 0).Round(0.015f);
    m.Cylinder(0.085f, 0.02f, kSteel).At(0, 0.02f, 0).Round(0);
  });
  AddPart(grinderModel, "Disc", "grinder/disc", [](Model& m) {
    m.Cylinder(0.075f, 0.012f, kSilver).Round(0).Sides(16);
    m.Box({0.14f, 0.013f, 0.01f}, kCharcoal).Round(0);
  });
  const Clip spinning{
      .loop = true,
      .tracks = {Track::Turn("Disc", {{0, {}, Ease::Linear}, {0.15f, {0, 360, 0}, Ease::Linear}})}};
  auto& spin = grinderModel.Add<Animator>(AnimationGraph({{.name = "Spin", .clip = spinning}}));
  Node& sparks = grinderModel.AddChild("Sparks");
  AddEffect(sparks, Effect::Twinkle, {.scale = Vec3(0.3f)}, EffectStart::OnEnable);
  Node& crowbarNode = crowbarFrame.AddChild("Crowbar");
  auto& crowbar = crowbarNode.Add<KanirtmaTool>();
  Node& crowbarModel = crowbarNode.AddChild("Model");
  // Held at the rules' angle of about 270 degrees, the bar would stand straight up across the cover; tipped
  // so, its claw is under the cover's edge and its shaft comes down and out towards the camera, as one holds
  // a crowbar to prise.
  AddPart(crowbarModel, "Bar", "crowbar",
          [](Model& m) {
            m.Rod({0, 0, 0}, {0, 0, 0.75f}, 0.018f, kRed);
            m.Rod({0, 0, 0}, {0, -0.05f, -0.04f}, 0.016f, kSilver);
            m.Rod({0, 0, 0.75f}, {0, 0.06f, 0.8f}, 0.016f, kSilver);
          },
          {.euler = {135, 0, 0}});
  crowbarModel.SetActive(false);
  grinderModel.SetActive(false);
  grinder.Configure({.kanirtmaCubugu = grinderModel,
                     .cam = camera,
                     .canavarSpinAnimator = spin,
                     .canavarSpinObjs = {sparks},
                     .malManager = collector});
  crowbar.Configure({.kanirtmaCubugu = crowbarModel, .malManager = collector});
  return {blade, grinderNode, crowbarNode};
}

}  // namespace kestrow::BorderCheck
