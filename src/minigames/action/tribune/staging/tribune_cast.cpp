/*
 * Builds the seated fans and the jersey pictures. A fan gets a repeatable random look, a figure
 * with a collider, a TribuneFan and the FanActing that animates it; a new jersey later changes the
 * outfit but not the person. The outfit's id and the picture's name share one colour key.
 */
#include "minigames/action/tribune/staging/tribune_cast.h"

#include <fmt/core.h>

#include "art/clips/clip_book.h"
#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "engine/physics/collider.h"
#include "engine/render/model_picture.h"
#include "minigames/action/tribune/staging/tribune_crowd.h"
#include "minigames/action/tribune/staging/tribune_set.h"
#include "minigames/action/tribune/tribune_input_handler.h"

namespace kestrow::tribune {
namespace {

using namespace palette;

struct Looks {
  Color skin, hair;
};
constexpr std::array<Looks, 9> kLooks = {{{kSkinPale, kHairAuburn},
                                          {kSkinPale, kHairBrown},
                                          {kSkinLight, kHairBlond},
                                          {kSkinLight, kHairGrey},
                                          {kSkinGolden, kHairBlack},
                                          {kSkinTan, kHairAuburn},
                                          {kSkinTan, kHairBrown},
                                          {kSkinBrown, kHairBlack},
                                          {kSkinDark, kHairBlack}}};
// Each name must be a state of FanGraph. Clap is listed twice to double its share of the picks.
constexpr std::array<std::string_view, 6> kHabits = {"Clap", "Clap", "Pump", "Wave", "Sway", "Watch"};

std::string KeyOf(const Jersey& jersey) { return Hex(jersey.shirt) + Hex(jersey.band); }

/// Nothing but the jersey has any colour to speak of, so that nothing else catches the eye.
Outfit FanOutfit(const Looks& looks, const Jersey& jersey) {
  // The id spells out each colour that differs between fans; the rest of the outfit is fixed, so
  // equal ids mean equal outfits.
  return {.id = fmt::format("fan {}{} {}", Hex(looks.skin), Hex(looks.hair), KeyOf(jersey)),
          .physique = {.hips = 0.23f, .chest = 0.23f},
          .features = {.skin = looks.skin},
          .top = jersey.shirt,
          .sleeveColor = jersey.shirt,
          .bottom = kDeepSlate,
          .shoes = kCharcoal,
          .wear = {{"cropped", {looks.hair}}, {"chestBand", {jersey.band}}}};
}

/// The rules play a seated fan at about half speed, which these make up for.
const AnimationGraph& FanGraph() {
  // Static, so the graph is built on the first call and then shared. FanActing asks for Rise, Jump
  // and Sulk by name, so renaming a state here means changing it there too.
  static const AnimationGraph kGraph = Clips("tribune").Graph({
      {.name = "Watch", .clip = "FanWatch", .speed = 2},
      {.name = "Clap", .clip = "FanClap", .speed = 2},
      {.name = "Pump", .clip = "FanPump", .speed = 2},
      {.name = "Wave", .clip = "FanWave", .speed = 2},
      {.name = "Sway", .clip = "SitCheer", .speed = 1.5f},
      {.name = "Rise", .clip = "FanRise", .speed = 2},
      {.name = "Sulk", .clip = "FanSulk", .speed = 2},
      {.name = "Jump", .clip = "Cheer", .speed = 3},
      {.name = "Run", .clip = "PanicRun", .speed = 1.8f, .trigger = "Run"},
  });
  return kGraph;
}

void BuildFan(Node& node, const SeatingPlan& plan, float runSpeed) {
  // Seeded by the place among the siblings, so the same place gives the same fan. The order of the
  // draws matters: one added in between changes those after it.
  RandomSource random(node.SiblingIndex());
  const Looks looks = random.Pick(kLooks);
  node.layer = kFanLayer;
  node.SetLocalEuler({0, 180, 0});
  Figure& figure = AddCrowdFigure(node, FanOutfit(looks, {kSnow, kSilver}), {.scale = Vec3(kFanScale)});
  figure.GetNode().Add<BoxCollider>(Vec3(0.74f, 1.45f, 0.4f)).center = {0, 0.78f, 0};

  auto& fan =
      node.Add<TribuneFan>(TribuneFanSettings{.animator = figure.BodyAnimator(), .runSpeed = runSpeed});
  // The look is captured by value, as it must outlast this call. FanActing moves a caught runner's
  // figure off its node, and the zero position puts it back.
  fan.dressed.Add(figure, [&figure, looks](const Jersey& jersey) {
    figure.Wear(FanOutfit(looks, jersey));
    figure.GetNode().SetLocalPosition({});
  });

  auto& acting = node.Add<FanActing>();
  acting.fan = fan;
  acting.figure = figure;
  acting.usualState = random.Pick(kHabits);
  // The function holds its own copy of the plan, as it is called after this builder has returned.
  acting.floorAt = [plan](float z) { return AisleHeight(plan, z); };
  fan.settings.animator->SetGraph(FanGraph());
  fan.settings.animator->SetDefaultState(acting.usualState, random.Value());
}

void Shirt(Model& m, const Jersey& jersey) {
  const Outline cut = {{-0.3f, -0.45f}, {0.3f, -0.45f}, {0.3f, 0.08f}, {0.46f, 0},      {0.58f, 0.26f},
                       {0.28f, 0.45f},  {0.14f, 0.45f}, {0, 0.32f},    {-0.14f, 0.45f}, {-0.28f, 0.45f},
                       {-0.58f, 0.26f}, {-0.46f, 0},    {-0.3f, 0.08f}};
  m.Extrude(cut, 0.12f, jersey.shirt).Round(0.04f);
  // A thin copy, 1.14 times the size, whose edge shows round the shirt as an ink outline.
  m.Extrude(cut, 0.02f, kInk).Round(0).Scale(1.14f).At(0, 0.005f, -0.06f);
  // Deeper than the shirt's 0.12, so that the band stands out from the cloth and is not buried in
  // it.
  m.Box({0.58f, 0.24f, 0.14f}, jersey.band).At(0, -0.04f, 0);
}

}  // namespace

NodeTemplate FanTemplate(const SeatingPlan& plan, float runSpeed) {
  return [plan, runSpeed](Node& node) { BuildFan(node, plan, runSpeed); };
}

Sprite JerseyPicture(const Jersey& jersey) {
  const auto build = [jersey](Node& root) {
    AddUniqueModel(root, "Shirt", [&](Model& m) { Shirt(m, jersey); });
  };
  return PictureOf("jersey " + KeyOf(jersey), build,
                   {.width = 160, .height = 160, .yaw = 0, .pitch = 0, .roll = 8});
}

}  // namespace kestrow::tribune
