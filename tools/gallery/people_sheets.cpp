/*
 * Draws officers, civilians, crowds and faces, still and moving. Stand poses one outfit and
 * photographs it, LineUp and TurnRound call it for a list of outfits, and Police builds the list
 * that the two officer sheets use. The other sheets fill a stage or take portraits directly,
 * because they vary the skin, the crowd or the expression instead of the outfit.
 */
#include <fmt/core.h>

#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

const Bounds kWholeFigure{{-0.35f, 0.1f, -0.1f}, {0.35f, 1.85f, 0.1f}};

void Stand(Studio& studio, const Outfit& outfit, float yaw, Stance stance, Expression expression) {
  const auto build = [=](Node& stage) { AddPosedFigure(stage, outfit, expression, StanceClip(stance)); };
  studio.Photo(outfit.id, build, {.width = 206, .height = 340, .yaw = yaw, .frame = kWholeFigure});
}

std::vector<Outfit> Police() {
  std::vector<Outfit> police;
  for (int index = 0; index < kOfficerCount; ++index) police.push_back(OfficerOutfit(index));
  // The two ends of the range come from separate calls, so Extras() has to give the same container
  // each time.
  police.insert(police.end(), Extras().begin(), Extras().end());
  return police;
}

void LineUp(Studio& studio, const std::vector<Outfit>& outfits) {
  for (size_t i = 0; i < outfits.size(); ++i) {
    // Stances cycle with the index, starting at 2, then 0 and 1, while expressions alternate; the
    // same pairing returns after six figures.
    Stand(studio, outfits[i], 20, static_cast<Stance>((i + 2) % 3),
          i % 2 ? Expression::Natural : Expression::Smile);
  }
}

void TurnRound(Studio& studio, const std::vector<Outfit>& outfits) {
  for (const Outfit& outfit : outfits) {
    // Both angles of an outfit are taken before the next outfit, so they end up next to each
    // other.
    for (float yaw : {85, 200}) Stand(studio, outfit, yaw, Stance::Relaxed, Expression::Natural);
  }
}

const Sheet kOfficers("officers", [](Studio& studio) { LineUp(studio, Police()); });
const Sheet kOfficersTurned("officers-turned", [](Studio& studio) { TurnRound(studio, Police()); });
const Sheet kCivilians("civilians", [](Studio& studio) { LineUp(studio, Civilians()); });
const Sheet kCiviliansTurned("civilians-turned", [](Studio& studio) { TurnRound(studio, Civilians()); });

const Sheet kStarters("starters", [](Studio& studio) {
  for (int index : {0, 7}) {
    for (int skin = 0; skin < 3; ++skin) {
      const auto build = [=](Node& stage) {
        // The skin index also picks the expression (0, 1, 0) and the stance (0, 1, 2), and below
        // it the angle (25, 0, -25), so one loop shows several differences at once.
        AddPosedFigure(stage, OfficerOutfit(index, skin), static_cast<Expression>(skin % 2),
                       StanceClip(static_cast<Stance>(skin)));
      };
      studio.Photo(fmt::format("{} in skin {}", index, skin), build,
                   {.width = 540, .height = 700, .yaw = 25.0f - 25 * skin, .frame = kWholeFigure});
    }
  }
});

const Sheet kCrowd("crowd", [](Studio& studio) {
  const auto build = [](Node& stage) {
    // Sixteen figures to a row and nine rows, each 0.5 higher and 1 further back than the one
    // before. The integer division i / 16 must come before the multiplication to give whole rows:
    // figure 17 stands at x 0.9, y 0.5, z -1. Outfit numbers run up to 715 here.
    for (int i = 0; i < 144; ++i)
      AddCrowdFigure(stage, CivilianOutfit(i * 5),
                     {.position = {i % 16 * 0.9f, i / 16 * 0.5f, i / 16 * -1.0f}});
  };
  studio.Photo("144 spectators", build, {.width = 1000, .height = 640, .yaw = 0, .floor = false});
  for (float yaw : {20, 110, 180}) {
    studio.Photo("close up", [](Node& stage) { AddCrowdFigure(stage, CivilianOutfit(1)); },
                 {.width = 206, .yaw = yaw});
  }
});

const Sheet kFaces("faces", [](Studio& studio) {
  for (const Outfit& outfit : {OutfitNamed("skater"), OutfitNamed("executive")}) {
    for (int i = 0; i < kExpressionCount; ++i) {
      const auto expression = static_cast<Expression>(i);
      // The background is the colour ContactSheet::Save paints its pages with, so a portrait has
      // no visible edge on the sheet.
      const Sprite portrait =
          PortraitOf(outfit, {.expression = expression, .size = 276, .background = Rgb(0xdde6f8)});
      studio.Add(std::string(ExpressionName(expression)), portrait.texture->Pixels());
    }
  }
});

const Sheet kFacesMoving("faces-moving", [](Studio& studio) {
  const Shot closeUp{
      .width = 162, .height = 162, .yaw = 10, .frame = Bounds{{-0.2f, 1.15f, 0}, {0.2f, 1.65f, 0.1f}}};
  for (Expression expression :
       {Expression::Talking, Expression::Nervous, Expression::Drunk, Expression::Sad}) {
    const auto build = [=](Node& stage) { AddPerson(stage, "lumberjack").GetFace().SetDefault(expression); };
    // The film takes its duration from the expression's own clip, so clips of different lengths
    // are each covered once.
    studio.Film(std::string(ExpressionName(expression)), build, FaceClip(expression)->length, 10, closeUp);
  }
});

}  // namespace
}  // namespace kestrow::gallery
