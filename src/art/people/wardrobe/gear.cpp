/*
 * Adds belts, badges, bags and armour over the clothes, one pattern per garment name. Straps and
 * plates are patches on the trunk, and solid items stand in groups whose +z points out of the
 * body, so the same offsets work in front and behind. Items on the limbs are placed once at a
 * right-hand joint and mirrored. Lifts are mostly larger than those of clothes, which keeps gear
 * outside them.
 */
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

using namespace palette;

/// Leather, buckle.
void Belt(Tailor& t, const Garment& c) {
  // Centred on the waist height of 0.68. The padding bends both edges in to the body, so the
  // raised band shows no gap.
  t.AddPatch({.heights = {0.652f, 0.708f}, .lift = 0.019f, .padded = true}, c[0]);
  t.OnTrunk(0, 0.68f, 0.018f).Box({0.085f, 0.07f, 0.024f}, c[1]).Round(0.011f);
}

/// Leather, buckle.
void DutyBelt(Tailor& t, const Garment& c) {
  // The belt comes from the same garment, so its first two colours must be leather and buckle here
  // too.
  Belt(t, c);
  t.OnTrunk(46, 0.665f, 0.028f).Mirror().Box({0.06f, 0.085f, 0.045f}, Lighter(c[0], 0.1f)).Round(0.015f);
}

void Badge(Tailor& t, const Garment& c) {
  // Negative angles put it on the wearer's left.
  t.OnTrunk(-36, 0.955f, 0.018f).Extrude(ShieldOutline(0.07f, 0.082f), 0.018f, c[0]).Round(0.007f);
}

void StarBadge(Tailor& t, const Garment& c) {
  t.OnTrunk(-40, 0.94f, 0.022f).Extrude(StarOutline(0.058f), 0.018f, c[0]).Round(0.006f);
}

void Radio(Tailor& t, const Garment& c) {
  Model& radio = t.OnTrunk(40, 0.965f, 0.02f).Box({0.048f, 0.07f, 0.035f}, c[0]).Round(0.01f);
  // Added to the box, so its place is relative to the box's middle and it moves with it.
  radio.Cylinder(0.007f, 0.05f, c[0]).At(0.012f, 0.055f, 0).Sides(4);
}

/// Three ribbons; the medals are gold.
void Medals(Tailor& t, const Garment& c) {
  // Takes three colours from the garment, one per ribbon. The medals sit at -30, -43 and -56
  // degrees.
  for (int i = 0; i < 3; ++i) {
    Model& medal = t.OnTrunk(-30 - 13.0f * i, 0.93f, 0.02f);
    medal.Box({0.03f, 0.04f, 0.008f}, c[i]).Round(0);
    medal.Cone(0.019f, 0.01f, kGold).Aim(kForward).At(0, -0.034f, 0.004f);
  }
}

/// Cord, card.
void Lanyard(Tailor& t, const Garment& c) {
  // The two cords meet in front at 0.9, and the card hangs just below at 0.86.
  t.AddPatch({.heights = {0.9f, 1.09f}, .span = {0, 5}, .topSpan = Vec2(32, 42), .lift = 0.01f}, c[0])
      .Mirror();
  t.OnTrunk(0, 0.86f, 0.014f).Extrude(ShieldOutline(0.08f, 0.095f), 0.016f, c[1]).Round(0.006f);
}

void Necklace(Tailor& t, const Garment& c) {
  // Seven beads, 14 degrees apart, on a curve that rises with the square of the step: 1.0 in the
  // middle, 1.028 at the second bead and 1.063 at the third.
  for (int i = -3; i <= 3; ++i)
    t.Trunk().Ball(0.02f, c[0]).Sides(6).At(t.TrunkPoint(i * 14.0f, 1 + 0.007f * i * i, 0.014f));
}

void Sash(Tailor& t, const Garment& c) {
  // The front piece climbs from the left hip to the right shoulder, and the second pass joins the
  // same hip and shoulder across the back.
  for (float back : {0, 1}) {
    const Vec2 hip = back ? Vec2(-165, -110) : Vec2(-70, -15), shoulder = back ? Vec2(95, 140) : Vec2(40, 85);
    // A full turn is added to the back hip, making it 195 to 250 degrees. The blend to 95 to 140
    // then passes through 180, the back; from -165 it would sweep across the chest.
    t.AddPatch(
        {.heights = {0.7f, 1.09f}, .span = back ? hip + 360.0f : hip, .topSpan = shoulder, .lift = 0.016f},
        c[0]);
  }
}

/// Strap, bag.
void Satchel(Tailor& t, const Garment& c) {
  // The strap slants over the front alone, from the left hip, where the bag hangs, to the right
  // shoulder.
  t.AddPatch({.heights = {0.68f, 1.09f}, .span = {-56, -40}, .topSpan = Vec2(52, 74), .lift = 0.02f}, c[0]);
  Model& bag = t.OnTrunk(-42, 0.63f, 0.05f).Box({0.17f, 0.14f, 0.07f}, c[1]).Round(0.03f);
  bag.Box({0.04f, 0.04f, 0.02f}, kGold).Round(0).At(0, 0.01f, 0.032f);
}

/// Body, lens.
void PhotoCamera(Tailor& t, const Garment& c) {
  t.AddPatch({.heights = {0.86f, 1.09f}, .span = {14, 19}, .topSpan = Vec2(40, 50), .lift = 0.012f}, c[0])
      .Mirror();
  Model& body = t.OnTrunk(0, 0.84f, 0.035f).Box({0.15f, 0.095f, 0.06f}, c[0]);
  // Part of the body's model, so it follows if the camera is moved.
  body.Cylinder(0.036f, 0.05f, c[1]).Aim(kForward).At(0, 0, 0.04f).Sides(10);
}

/// Bag, pocket and straps.
void Backpack(Tailor& t, const Garment& c) {
  Model& pack = t.OnTrunk(180, 0.87f, 0.07f).Box({0.31f, 0.36f, 0.18f}, c[0]).Round(0.07f);
  // Behind the body +z points backwards, so z = 0.09, half the pack's depth, puts the pocket on
  // its outer face.
  pack.Box({0.2f, 0.13f, 0.06f}, c[1]).Round(0.028f).At(0, -0.07f, 0.09f);
  // The straps run up the front, which is why they are patches on the trunk and not parts of the
  // pack.
  t.AddPatch({.heights = {0.78f, 1.1f}, .span = {48, 64}, .topSpan = Vec2(48, 80), .lift = 0.022f}, c[1])
      .Mirror();
}

/// Vest, pouches.
void ArmourVest(Tailor& t, const Garment& c) {
  t.AddPatch({.heights = {0.74f, 1.08f}, .lift = 0.028f, .padded = true}, c[0]);
  // The vest has lift 0.028, so the pouches at 0.04 and the shield at 0.03 are placed further out.
  for (float around : {-28, 0, 28})
    t.OnTrunk(around, 0.81f, 0.04f).Box({0.078f, 0.1f, 0.045f}, c[1]).Round(0.012f);
  t.OnTrunk(0, 0.96f, 0.03f).Extrude(ShieldOutline(0.09f, 0.1f), 0.02f, kGold);
}

/// Plate, emblem.
void Breastplate(Tailor& t, const Garment& c) {
  t.AddPatch({.heights = {0.8f, 1.08f}, .lift = 0.024f, .padded = true}, c[0]);
  // The belly plate overlaps the chest plate between 0.8 and 0.81 and lies 0.002 lower, so the
  // seam is tucked under the chest plate.
  t.AddPatch({.heights = {0.72f, 0.81f}, .span = {-14, 14}, .topSpan = Vec2(-45, 45), .lift = 0.022f}, c[0]);
  t.OnTrunk(0, 0.92f, 0.028f).Extrude(StarOutline(0.095f), 0.03f, c[1]).Round(0.01f);
}

void Pauldrons(Tailor& t, const Garment& c) {
  // Grows with the arm, so a thick arm does not poke through.
  const float radius = t.physique.arm + 0.04f;
  t.Pair(Bone::RightArm)
      .Dome({radius, radius * 0.9f, radius}, c[0])
      .Sides(12)
      .At(0.005f, -0.005f, 0)
      .Turn(0, 0, -25);
}

void Epaulettes(Tailor& t, const Garment& c) {
  // Bound to the shoulder rather than the arm, so it stays in place when the upper arm turns. Its
  // height rises with the arm's thickness: an arm of 0.06 puts it 0.083 above the joint.
  t.Pair(Bone::RightShoulder)
      .Box({0.12f, 0.02f, 0.07f}, c[0])
      .At(0.105f, 0.056f + t.physique.arm * 0.45f, 0)
      .Turn(0, 0, -8)
      .Round(0.009f);
}

void KneePads(Tailor& t, const Garment& c) {
  t.Pair(Bone::RightLeg)
      .Dome({0.062f, 0.045f, 0.072f}, c[0])
      .Aim(kForward)
      .At(0, -0.01f, t.Knee() - 0.022f)
      .Sides(8);
}

/// Tanks, nozzles.
void Jetpack(Tailor& t, const Garment& c) {
  // The tank's middle is 0.088 from the spine and its radius 0.08, which leaves 0.016 between the
  // pair. The nozzle is added to the mirrored tank and so appears under both.
  Model& tank = t.OnTrunk(180, 0.9f, 0.07f).Capsule(0.08f, 0.36f, c[0]).At(0.088f, 0, 0).Mirror().Sides(8);
  tank.Cone(0.055f, 0.12f, c[1]).Round(0).At(0, -0.22f, 0).Aim(-kUp);
}

}  // namespace

// The key "camera" stands for PhotoCamera; the other keys match their functions' names.
GarmentPatterns GearPatterns() {
  return {{"belt", Belt},
          {"dutyBelt", DutyBelt},
          {"badge", Badge},
          {"starBadge", StarBadge},
          {"radio", Radio},
          {"medals", Medals},
          {"lanyard", Lanyard},
          {"necklace", Necklace},
          {"sash", Sash},
          {"satchel", Satchel},
          {"camera", PhotoCamera},
          {"backpack", Backpack},
          {"armourVest", ArmourVest},
          {"breastplate", Breastplate},
          {"pauldrons", Pauldrons},
          {"epaulettes", Epaulettes},
          {"kneePads", KneePads},
          {"jetpack", Jetpack}};
}

}  // namespace kestrow
