#pragma once

#include "art/vehicles/coachwork.h"

/// What is bolted on to a hull. Heights are from the ground, and `x` is how far out each of a pair stands.
namespace kestrow::fittings {

inline constexpr Color kLamplight = Rgb(0xfff6c4);

void RoundHeadlamps(Coachwork& c, float x, float height, float radius = 0.16f, Color bezel = palette::kMist);
/// `slant` degrees of frown.
void SlitHeadlamps(Coachwork& c, float x, float height, float slant = 0, Color light = kLamplight);
void TailLamps(Coachwork& c, float height, Vec2 size = {0.3f, 0.16f});
void Grille(Coachwork& c, float height, Vec2 size, Color bars = palette::kMist);
/// Front and back, with number plates.
void Bumpers(Coachwork& c, Color color = palette::kSilver);
/// Number plates on a body that has no bumpers to carry them, at those heights over the nose and the tail,
/// with the plate and boot spots that Bumpers marks.
void PlatesAt(Coachwork& c, float frontHeight, float rearHeight);
/// A pair at the foot of the windscreen.
void Mirrors(Coachwork& c, float z, Color color);
void DoorHandles(Coachwork& c, float z, Color color = palette::kMist);
/// A (z, height) outline painted on both flanks. A higher `coat` lies over a lower one.
Model& Livery(Coachwork& c, Outline outline, Color color, int coat = 1);
void FlankStripe(Coachwork& c, Vec2 lengthwise, Vec2 heights, Color color);
void Chequers(Coachwork& c, Vec2 lengthwise, float height, int columns, Color dark, Color light);
void Spoiler(Coachwork& c, float height, Color blade, Color ends);
void Exhausts(Coachwork& c, float x);
/// An open load bed on the hull's top.
void LoadBed(Coachwork& c, Vec2 lengthwise);
void SpareWheel(Coachwork& c, float height, Color cover);

// For the police.

/// A star on a shield, facing +z.
void Crest(Model& m, float height, Color shield, Color star);
/// On both doors, at (z, height).
void DoorCrests(Coachwork& c, Vec2 at, float size, Color shield = palette::kGold,
                Color star = palette::kNavy);
void BonnetStar(Coachwork& c, float z, float radius, Color color = palette::kGold);
/// Standing at (z, height).
void LightBar(Coachwork& c, Vec2 at, float width = 1.16f, float thickness = 0.19f);
void DomeBeacons(Coachwork& c, Vec3 at, Color base = palette::kMist);
void PushBar(Coachwork& c, float top, Color color = palette::kCharcoal);
/// A row of spotlights standing at (z, height).
void Spotlights(Coachwork& c, Vec2 at, int count);
/// A jet engine along z with a glowing exhaust.
void Turbine(Model& m, float radius, float length, Color casing, Color trim, Color flame);

}  // namespace kestrow::fittings
