/*
 * Models twelve guns from shared parts and lists them in one table, with the points where shots
 * leave and where the other hand holds. Each function draws into the Model it is given, in gun
 * units, with z towards the muzzle and the bore at kBoreHeight. GunDesignOf hands out a row of the
 * table. Only matching numbers tie a drawing to its row, so a barrel that changes length needs a
 * new `reach` too.
 */
#include "art/guns/gun_designs.h"

#include <array>

#include "art/guns/gun_parts.h"

namespace kestrow {
namespace {

using namespace palette;
using namespace gun_parts;

// Vents and Star take the width of the part they lie on, here 7.6 for the upper block and 6.4 for
// the grip. A smaller width would bury them.
void ServicePistol(Model& m) {
  Grip(m, kNavy, kNavy);
  Block(m, {-6, 21}, {6, 11}, 6.6f, kNavy);
  Block(m, {-8, 24}, {9, 17}, 7.6f, kBlue);
  Vents(m, {-3.5f, 13}, 3, 7.6f, kDeepBlue);
  Star(m, {-1.4f, -1}, 2.4f, 6.4f, kGold);
  for (float z : {-5.0f, 20.0f}) Sight(m, {z, 16.5f}, kNavy);
  Tip(m, 27, 3);
}

void Revolver(Model& m) {
  Grip(m, kBrown, kSteel);
  Slab(m, {{-6, 6}, {16, 5}, {17, 18}, {-1, 18}}, 5.6f, kSilver);
  // The box is placed in the pipe's own frame, where y runs along the barrel: 8.5 forwards and 5.3
  // out from the axis. Being 1.2 thick, it reaches 5.9, just proud of the pipe's 5.8.
  Pipe(m, {2, 13.5f}, 5.8f, kGold, 11.5f)
      .Box({1.6f, 7, 1.2f}, kDeepGold)
      .Round(0)
      .At(0, 8.5f, 5.3f)
      .Around(6);
  Pipe(m, {14, 32}, 3.2f, kMist);
  Pipe(m, {14, 26}, 1.6f, kSteel, 7.6f);
  Slab(m, {{-3, 13}, {0, 16}, {-5, 21}, {-8, 20}}, 2.4f, kGold, 0.8f);
  Star(m, {-1.4f, -1}, 2.6f, 6.4f, kGold);
  Sight(m, {27, 15}, kGold);
  Tip(m, 34, 3.9f);
}

void GoldenCannon(Model& m) {
  Grip(m, kWine, kDeepGold);
  Block(m, {-8.5f, 3.5f}, {-11, -8}, 7.6f, kGold);
  Block(m, {-6, 30}, {5.5f, 11}, 7.4f, kDeepGold);
  Slab(m, {{-10, 9}, {33, 8}, {33, 18}, {-7, 18}}, 8.6f, kGold);
  Vents(m, {20, 13.5f}, 4, 8.6f, kWine);
  Star(m, {4, 13.2f}, 3.4f, 8.6f, kSnow);
  Star(m, {-1.4f, -1}, 2.6f, 6.4f, kGold);
  Scope(m, {0, 17}, 22, 3.4f, kWine, kGold);
  Tip(m, 36.5f, 3.9f, kRed);
}

void Buzzer(Model& m) {
  Grip(m, kCharcoal, kCharcoal);
  // Starts 3 units inside the grip, whose bottom is at -9, so that no gap shows. With no sweep it
  // hangs straight down.
  Magazine(m, {-2.4f, -6}, 11, 0, kSteel, kTeal);
  Block(m, {-13, 24}, {6, 19}, 8.6f, kTeal);
  Block(m, {-9, 18}, {18, 20.5f}, 4, kCharcoal);
  Block(m, {15, 23}, {2, 8}, 7, kCharcoal);
  Vents(m, {10, 13}, 4, 8.6f, kMint);
  Star(m, {-5, 12.5f}, 3.2f, 8.6f, kGold);
  Pipe(m, {23, 34}, 2.4f, kSteel);
  Sight(m, {20, 19}, kOrange);
  Tip(m, 36, 3.4f);
}

void Drummer(Model& m) {
  Grip(m, kCharcoal, kCharcoal);
  Stock(m, {-26, -8}, kLilac, kGold);
  Block(m, {-9, 27}, {7, 17.5f}, 8, kDeepPurple);
  Model& drum = m.Cylinder(9.5f, 9, kPurple).Round(1.5f).Sides(20).Aim(kRight).At(0, 0, 21);
  drum.Cylinder(6, 9.5f, kDeepPurple).Round(0);
  Star(m, {21, 0}, 4.4f, 9.5f, kGold);
  Pipe(m, {26, 50}, 2.6f, kCharcoal);
  Coils(m, 28, 4, 4.2f, kSilver);
  Slab(m, {{34, 9}, {40, 9}, {38.5f, -4}, {33, -4}}, 5, kCharcoal);
  Vents(m, {-3, 12.5f}, 3, 8, kLilac);
  for (Vec2 foot : {Vec2(-4, 17), Vec2(46, 14.5f)}) Sight(m, foot, kGold);
  Tip(m, 53, 3.8f);
}

void Whirlwind(Model& m) {
  Grip(m, kCharcoal, kCharcoal);
  Block(m, {-14, 24}, {4.5f, 21}, 13, kRed);
  Pipe(m, {-19, -12}, 6, kGold);
  Star(m, {-3, 13}, 4.6f, 13, kGold);
  Vents(m, {9, 13}, 4, 13, kDeepRed);
  m.Tube({{0, 20, -8}, {0, 27, -4}, {0, 27, 12}, {0, 20, 17}}, 1.8f, kCharcoal).Sides(12);
  Block(m, {14, 28}, {-9, 6}, 11, kGold);
  Vents(m, {18, -2}, 3, 11, kDeepGold);
  // The group's origin lies on the bore, so the height of 4.6 below is the radius of the ring of
  // barrels. Six centres on it are also 4.6 apart, and barrels 4.2 thick do not quite touch.
  Model& barrels = m.Group().At(0, kBoreHeight, 0);
  Pipe(barrels, {22, 58}, 2.1f, kSilver, 4.6f)
      .Sides(8)
      .Around(6, kForward)
      .Lathe({{1.2f, 58.1f}, {0, 58.1f}}, kInk);
  Pipe(m, {23, 29}, 8, kCharcoal);
  Pipe(m, {38, 41}, 7.6f, kGold);
  Pipe(m, {50, 55}, 7.8f, kOrange);
}

void Scout(Model& m) {
  Grip(m, kCocoa, kCocoa);
  Stock(m, {-28, -8}, kKhaki, kCocoa);
  Block(m, {-9, 26}, {6.5f, 17.5f}, 8, kOrange);
  Magazine(m, {18, 8}, 16, 4, kCocoa, kKhaki);
  Block(m, {25, 45}, {7, 17}, 8.6f, kKhaki);
  Vents(m, {30, 12}, 4, 8.6f, kCocoa);
  Star(m, {3, 12}, 3.2f, 8, kSnow);
  m.Tube({{0, 17, -4}, {0, 22, -1}, {0, 22, 14}, {0, 17, 19}}, 1.6f, kCocoa).Sides(10);
  Pipe(m, {44, 58}, 2.6f, kSilver);
  Sight(m, {41, 17}, kCocoa);
  Tip(m, 60, 3.6f);
}

void Marksman(Model& m) {
  Grip(m, kForest, kForest);
  Stock(m, {-29, -8}, kDeepGreen, kCharcoal);
  Slab(m, {{-10, 6.5f}, {46, 7}, {49, 17}, {-10, 17.5f}}, 8, kGreen);
  Magazine(m, {18, 8}, 14, 2, kCharcoal, kYellow);
  Block(m, {26, 44}, {5, 10}, 9, kForest);
  Vents(m, {29, 13.4f}, 5, 8, kForest);
  Star(m, {3, 12.2f}, 3.2f, 8, kYellow);
  Scope(m, {-3, 25}, 23.5f, 4.8f, kCharcoal, kYellow);
  Pipe(m, {46, 58}, 2.2f, kCharcoal);
  Pipe(m, {54, 66}, 3.6f, kForest);
  Tip(m, 68, 3.9f);
}

void Comet(Model& m) {
  Grip(m, kDeepBlue, kGold);
  Slab(m, {{-30, -2}, {-23, -2}, {-14, 7}, {26, 5}, {34, 9}, {34, 17}, {8, 21}, {-12, 17}, {-30, 18}}, 9,
       kSnow, 4);
  Block(m, {-32.5f, -28}, {-3, 19}, 10, kGold);
  Block(m, {-22, 2}, {11, 13.6f}, 9.8f, kBlue);
  Star(m, {12, 13}, 4.6f, 9, kGold);
  Vents(m, {22, 12.6f}, 3, 9, kBlue);
  m.Capsule({0, 6, 19}, {0, -6, 22}, 3.6f, kCyan).Sides(10).Brighten(1);
  Pipe(m, {33, 62}, 2.8f, kDeepBlue);
  Coils(m, 36, 5, 4.8f, kCyan);
  Slab(m, {{30, 5.5f}, {64, 4.5f}, {58, 1.5f}, {33, 1.5f}}, 5, kGold, 1);
  Slab(m, {{30, 17}, {34, 22}, {58, 22}, {64, 19}, {36, 18.5f}}, 5, kGold, 1);
  Scope(m, {-4, 16}, 25, 3.8f, kDeepBlue, kGold);
  Tip(m, 66, 4.2f);
}

void Pumper(Model& m) {
  Grip(m, kCharcoal, kCharcoal);
  Stock(m, {-27, -8}, kDeepBlue, kCharcoal);
  Block(m, {-9, 19}, {5.5f, 17}, 8.4f, kBlue);
  Pipe(m, {18, 54}, 3.4f, kSilver);
  Pipe(m, {18, 49}, 2.4f, kDeepSlate, 6.4f);
  // A height of 6 puts the sleeve round the lower tube, at 6.4, and not round the barrel at 12.
  Pump(m, {24, 41}, 6, kYellow);
  Star(m, {0, 11.4f}, 3.2f, 8.4f, kGold);
  Block(m, {7, 15}, {10.5f, 14}, 9, kNavy);
  Sight(m, {49, 15}, kYellow);
  Tip(m, 57, 4.3f);
}

void Twins(Model& m) {
  Grip(m, kBrown, kGold);
  Stock(m, {-27, -8}, kBrown, kGold);
  Slab(m, {{-9, 6}, {16, 4}, {16, 20}, {2, 20}, {-9, 15}}, 9.4f, kGold, 3);
  Star(m, {6, 12}, 4.2f, 9.4f, kNavy);
  // Parts drawn at the usual bore height of 12 land at 8.4 and 15.6, so a muzzle point at 12 falls
  // midway between the barrels.
  Model& barrel = m.Group().At(0, -3.6f, 0).Repeat(2, {0, 7.2f, 0});
  Pipe(barrel, {15, 54}, 3.8f, kSteel);
  Tip(barrel, 57, 4.4f);
  Block(m, {17, 39}, {1.5f, 10}, 9.6f, kBrown);
  Block(m, {42, 45.5f}, {3.6f, 20.4f}, 9, kGold);
  Slab(m, {{-4, 15}, {0, 18}, {-5, 24}, {-8, 23}}, 2.6f, kSteel, 0.8f);
  // Centred at 3.6, just outside the stock's side at 3.2, so each cylinder is partly sunk in. The
  // gold cap is its child, and so is repeated and mirrored with it.
  m.Cylinder(1.5f, 7, kRed)
      .Round(0)
      .Sides(8)
      .At(3.6f, 9, -23)
      .Repeat(3, {0, 0.6f, 3.6f})
      .Mirror()
      .Cylinder(1.7f, 2, kGold)
      .Round(0)
      .At(0, 3, 0);
}

void Thunder(Model& m) {
  Grip(m, kInk, kGold);
  Stock(m, {-27, -8}, kDeepPurple, kGold);
  Slab(m, {{-11, 5}, {15, 4}, {15, 20}, {-7, 20}}, 10, kMagenta, 3);
  // The tiny corner keeps the zigzag's points sharp, and the extra width lifts it 0.7 off each
  // side of the body.
  Slab(m, {{3, 18.5f}, {-3, 11}, {1, 11}, {-1, 5.5f}, {7, 13.5f}, {3, 13.5f}, {6.5f, 18.5f}}, 11.4f, kYellow,
       0.3f);
  Pipe(m, {14, 29}, 9.4f, kDeepPurple, 9.5f).Box({3, 11, 2}, kCyan).Round(0).At(0, 21.5f, 8.7f).Around(8);
  Pipe(m, {28, 48}, 4.4f, kGold);
  Pump(m, {31, 44}, 5.5f, kMagenta);
  Model& bell = m.Group().Aim(kForward).At(0, kBoreHeight, 0).Sides(20);
  bell.Lathe({{4.4f, 46}, {5.6f, 52}, {9, 57}}, kGold);
  bell.Lathe({{9, 56.6f}, {10.2f, 57.6f}, {10, 59.4f}, {8.4f, 60}, {7.4f, 59}}, kOrange);
  // Runs back from the lip at 59 to a point at 54, which closes the bell with a dark hollow.
  bell.Lathe({{7.4f, 59}, {0, 54}}, kInk);
  for (float z : {-3.0f, 3.0f, 9.0f}) Sight(m, {z, 20}, kGold);
}

}  // namespace

// Rows are in the order of the gun's index, three to a family as FamilyOfGun counts them. `reach`
// is where the Tip ends, or for Whirlwind the barrels and for Thunder the lip of the bell. Pistols
// have the second hand on the grip itself, at y = -6. An index outside 0 to 11 throws, a negative
// one too, since it converts to a huge unsigned number.
const GunDesign& GunDesignOf(int index) {
  static const std::array<GunDesign, 12> kDesigns{{
      {ServicePistol, 27, {0, -6}},
      {Revolver, 34, {0, -6}},
      {GoldenCannon, 36.5f, {0, -6}},
      {Buzzer, 36, {19, 1}},
      {Drummer, 53, {36, 1}},
      {Whirlwind, 58, {21, -6}},
      {Scout, 60, {30, 6}},
      {Marksman, 68, {30, 4}},
      {Comet, 66, {32, 2}},
      {Pumper, 57, {30, 3}},
      {Twins, 57, {28, 2}},
      {Thunder, 60, {34, 2}},
  }};
  return kDesigns.at(index);
}

}  // namespace kestrow
