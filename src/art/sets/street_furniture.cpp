/*
 * Models street furniture from simple solids and adds each kind to the scene through AddPiece. The
 * builders in the unnamed namespace shape a Model standing on y = 0, and the public functions pair
 * them with a name, a pose and, where colour or length can vary, a variant string. For distance,
 * some pieces have a simpler builder of their own, while others set `thinnedFar`. Lathe profiles
 * are pairs of radius and height, listed from the ground up.
 */
#include "art/sets/street_furniture.h"

#include <fmt/core.h>

#include "art/clips/acting.h"
#include "art/sets/signs.h"

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr Color kIron = Rgb(0x5d74ad);

// The foot keeps its size whatever the height; only the last section stretches, so height must
// stay above 0.6.
void Post(Model& m, float height) {
  m.Lathe({{0.17f, 0}, {0.14f, 0.45f}, {0.07f, 0.6f}, {0.055f, height}}, kIron).Sides(8).Brighten(0.3f);
}

void StreetLamp(Model& m) {
  Post(m, 3.3f);
  m.Tube({{0, 3.3f, 0}, {0, 3.72f, -0.3f}, {0, 3.62f, -0.8f}}, 0.055f, kIron).Sides(5).Brighten(0.3f);
  // The shade spans 3.4 to 3.66, so the arm's end at 3.62 is hidden inside it, and the bulb hangs
  // out below.
  m.Lathe({{0, 0}, {0.3f, 0}, {0.22f, 0.17f}, {0, 0.26f}}, kIron).Sides(8).At(0, 3.4f, -0.82f);
  m.Ball(0.18f, Rgb(0xfff3b0)).Sides(8).At(0, 3.37f, -0.82f).Brighten(3);
}

void TrafficLight(Model& m) {
  Post(m, 2.3f);
  // The housing reaches down to 2.225, overlapping the top of the 2.3 post so that no gap shows.
  m.Box({0.46f, 1.15f, 0.34f}, kGold).At(0, 2.8f, 0).Round(0.1f);
  Panel(m, {0.32f, 0.98f}, kCharcoal).At(0, 2.8f, -0.175f);
  // The lenses sit at 3.12, 2.8 and 2.48, centred on the housing, each a little in front of the
  // dark panel.
  float y = 3.12f;
  for (const Color color : {kRed, kGold, kGreen}) {
    m.Dome({0.125f, 0.06f, 0.125f}, color).Sides(8).Aim(-kForward).At(0, y, -0.18f).Brighten(3);
    y -= 0.32f;
  }
}

void Bench(Model& m, Color color) {
  m.Sides(4);
  // The slat's centre lies half its thickness below kSeatHeight, so its top is exactly at that
  // height. Mirrored, the two slats leave a gap of 0.02 between them.
  m.Box({1.7f, 0.07f, 0.21f}, color).Round(0.025f).At(0, kSeatHeight - 0.035f, 0.115f).MirrorZ();
  m.Box({1.7f, 0.18f, 0.06f}, color)
      .Round(0.025f)
      .Turn(10, 0, 0)
      .At(0, 0.48f, 0.25f)
      .Repeat(2, {0, 0.22f, 0.04f})
      .Brighten(0.4f);
  // The legs stop at the underside of the seat; centring them at half their own height puts their
  // feet on the ground.
  Block(m, {0.09f, kSeatHeight - 0.07f, 0.42f}, kIron).At(0.66f, kSeatHeight / 2 - 0.035f, 0).Mirror();
  Block(m, {0.09f, 0.75f, 0.06f}, kIron).Turn(10, 0, 0).At(0.66f, 0.38f, 0.29f).Mirror();
}

void Hydrant(Model& m) {
  m.Sides(10);
  m.Lathe({{0.21f, 0},
           {0.21f, 0.07f},
           {0.14f, 0.08f},
           {0.14f, 0.5f},
           {0.19f, 0.5f},
           {0.19f, 0.56f},
           {0.15f, 0.57f},
           {0.11f, 0.68f},
           {0, 0.73f}},
          kRed);
  m.Cylinder(0.07f, 0.46f, kPaper).Round(0).Sides(6).At(0, 0.36f, 0).Aim(kRight);
  m.Cylinder(0.085f, 0.1f, kPaper).Round(0).Sides(6).At(0, 0.32f, -0.15f).Aim(kForward);
  Block(m, Vec3(0.07f), kPaper).At(0, 0.74f, 0);
}

/// The body, its white band and the cap of a hydrant as a few prisms.
void FarHydrant(Model& m) {
  m.Sides(6);
  // Keeps the near model's foot, body radius and height of 0.73, so that the outline holds when
  // the models change over.
  m.Lathe({{0.21f, 0}, {0.14f, 0.08f}, {0.14f, 0.56f}, {0.11f, 0.68f}, {0, 0.73f}}, kRed);
  Block(m, {0.46f, 0.12f, 0.12f}, kPaper).At(0, 0.36f, 0);
}

void Bin(Model& m, Color color) {
  m.Sides(10);
  m.Lathe({{0.23f, 0}, {0.29f, 0.66f}}, color).Brighten(0.3f);
  m.Lathe({{0.28f, 0.64f}, {0.33f, 0.64f}, {0.33f, 0.72f}, {0.22f, 0.88f}, {0, 0.94f}},
          Lighter(color, 0.35f));
  // Lies about 0.01 outside the slope of the lid, so the dark patch reads as an opening without
  // cutting a hole.
  m.Lathe({{0.325f, 0.74f}, {0.245f, 0.86f}}, kInk).Arc(70).Turn(0, 180, 0);
  // At these heights the body's radius is about 0.256 and 0.266, so the band stands roughly 0.006
  // proud of it and is not buried.
  m.Lathe({{0.262f, 0.28f}, {0.272f, 0.4f}}, kSnow);
}

void FarBin(Model& m, Color color) {
  m.Sides(6);
  m.Lathe({{0.23f, 0}, {0.272f, 0.4f}, {0.29f, 0.66f}}, color).Brighten(0.3f);
  m.Lathe({{0.262f, 0.28f}, {0.272f, 0.4f}}, kSnow);
  m.Lathe({{0.33f, 0.64f}, {0.33f, 0.72f}, {0, 0.94f}}, Lighter(color, 0.35f));
}

/// Its slats as one seat and one back, on two legs.
void FarBench(Model& m, Color color) {
  Block(m, {1.7f, 0.07f, 0.42f}, color).At(0, kSeatHeight - 0.035f, 0);
  // Covers heights of about 0.39 to 0.79, the same span as the two back slats of the near model.
  Block(m, {1.7f, 0.4f, 0.06f}, color).Turn(10, 0, 0).At(0, 0.59f, 0.27f).Brighten(0.4f);
  Block(m, {0.09f, kSeatHeight - 0.07f, 0.42f}, kIron).At(0.66f, kSeatHeight / 2 - 0.035f, 0).Mirror();
}

void BusStop(Model& m) {
  m.Box({3.2f, 0.2f, 1.4f}, kCoral).At(0, 2.35f, 0).Turn(5, 0, 0).Round(0.1f).Brighten(0.5f);
  // The first post is at x = -1.4 and the repeats fall at 0 and 1.4, all along the back, leaving
  // the -z side open.
  Block(m, {0.1f, 2.3f, 0.1f}, kIron).At(-1.4f, 1.15f, 0.5f).Repeat(3, kRight * 1.4f);
  Block(m, {2.8f, 1.6f, 0.03f}, Lighter(kGlass, 0.3f)).At(0, 1.25f, 0.5f).Brighten(1);
  m.Add(Bench, kGold).At(0, 0, 0.08f);
  m.Rod({2, 0, -0.4f}, {2, 2.2f, -0.4f}, 0.04f, kIron);
  m.Cylinder(0.38f, 0.08f, kBlue).Round(0).Sides(14).At(2, 2.45f, -0.4f).Aim(kForward);
  // The disc is 0.08 thick, so its face is 0.04 from the centre; the pictogram at 0.05 clears it,
  // and the mirrored one does the same behind.
  m.Group()
      .At(2, 2.45f, -0.4f)
      .Add(PictogramModel, Pictogram::Bus, kSnow)
      .At(0, 0, -0.05f)
      .Scale(0.5f)
      .MirrorZ();
}

void TrafficCone(Model& m) {
  m.Box({0.46f, 0.06f, 0.46f}, kOrange).At(0, 0.03f, 0).Round(0.025f);
  m.Lathe({{0.18f, 0.05f}, {0.045f, 0.62f}, {0, 0.64f}}, kOrange).Sides(12).Brighten(0.3f);
  // The cone's radius here runs from about 0.128 to 0.092, so the band lies 0.005 outside it. Both
  // use 12 sides, which keeps their facets in line.
  m.Lathe({{0.133f, 0.27f}, {0.097f, 0.42f}}, kSnow).Sides(12).Brighten(0.3f);
}

void RoadBarrier(Model& m, const RoadBarrierOptions& o) {
  // A length of 2 gives 4 stripes, centred at -0.69, -0.23, 0.23 and 0.69. Allowing 0.48 for each
  // while spacing them by 0.46 leaves room at the ends for their slant; the minimum of one covers
  // very short boards.
  const int stripes = std::max(1, FloorToInt(o.length / 0.48f));
  Model& board = m.Box({o.length, 0.28f, 0.08f}, kSnow).At(0, 0.38f, 0).Repeat(2, kUp * 0.4f).Brighten(0.5f);
  // Slightly taller and deeper than the board, so that the colour shows on both faces without
  // flickering against the white.
  Block(board, {0.22f, 0.285f, 0.09f}, o.color)
      .At(-(stripes - 1) * 0.23f, 0, 0)
      .Repeat(stripes, kRight * 0.46f)
      .Warp([](Vec3 p) { return p + kRight * (p.y * 0.6f); });
  Model& leg = m.Group().At(o.length / 2 - 0.2f, 0, 0.08f).Mirror();
  Block(leg, {0.09f, 0.95f, 0.08f}, kSlate).At(0, 0.48f, 0);
  leg.Box({0.18f, 0.1f, 0.6f}, kCharcoal).At(0, 0.05f, 0);
  leg.Ball(0.1f, kGold).Sides(8).At(0, 1.02f, 0).Brighten(2);
}

}  // namespace

Node& AddStreetLamp(Node& parent, const Pose& pose) {
  return AddPiece(parent, {.name = "StreetLamp", .thinnedFar = 0.5f}, pose, StreetLamp);
}
Node& AddTrafficLight(Node& parent, const Pose& pose) {
  return AddPiece(parent, {.name = "TrafficLight", .thinnedFar = 0.5f}, pose, TrafficLight);
}
Node& AddHydrant(Node& parent, const Pose& pose) {
  return AddPiece(parent, {"Hydrant"}, pose, Hydrant, FarHydrant);
}
Node& AddBusStop(Node& parent, const Pose& pose) {
  return AddPiece(parent, {.name = "BusStop", .thinnedFar = 0.5f}, pose, BusStop);
}
Node& AddTrafficCone(Node& parent, const Pose& pose) {
  return AddPiece(parent, {"TrafficCone"}, pose, TrafficCone);
}

Node& AddBench(Node& parent, const Pose& pose, Color color) {
  return AddPiece(
      parent, {"Bench", Hex(color)}, pose, [=](Model& m) { Bench(m, color); },
      [=](Model& m) { FarBench(m, color); });
}

Node& AddBin(Node& parent, const Pose& pose, Color color) {
  return AddPiece(
      parent, {"Bin", Hex(color)}, pose, [=](Model& m) { Bin(m, color); },
      [=](Model& m) { FarBin(m, color); });
}

Node& AddRoadBarrier(Node& parent, const Pose& pose, const RoadBarrierOptions& o) {
  // Both options that shape the model are in the variant; a new one that alters it belongs here
  // too.
  const auto variant = fmt::format("{} {}", o.length, Hex(o.color));
  return AddPiece(parent, {"RoadBarrier", variant}, pose, [&](Model& m) { RoadBarrier(m, o); });
}

}  // namespace kestrow::sets
