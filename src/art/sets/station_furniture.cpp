/*
 * Builds the furniture of a police station, and a podium. One function draws each piece around its
 * own origin, and an add function places the result under a parent. Most pieces stand on y = 0
 * with their front towards -z, while the notice board is centred on its pose. The desk is put
 * together from smaller models: a chair, its clutter and a star.
 */
#include "art/sets/station_furniture.h"

#include <fmt/core.h>

#include "art/clips/acting.h"
#include "art/sets/airport_furniture.h"
#include "art/sets/signs.h"

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr float kDeskTop = 0.66f;

void Lockers(Model& m, const LockersOptions& o) {
  constexpr float kPitch = 0.6f;
  m.Box({o.count * kPitch + 0.08f, 2, 0.5f}, Darker(o.color, 0.18f)).At(0, 1, 0).Round(0.05f).Brighten(0.4f);
  Model& door = m.Box({0.53f, 1.76f, 0.06f}, o.color).Round(0.025f).Brighten(0.4f);
  // Centres the row: four doors stand at -0.9, -0.3, 0.3 and 0.9. The slots, label and handle
  // below are placed relative to the door, so one set of them serves the whole row.
  door.At(-(o.count - 1) * kPitch / 2, 1.04f, -0.25f).Repeat(o.count, kRight * kPitch);
  Panel(door, {0.3f, 0.035f}, Darker(o.color, 0.4f)).At(0, 0.52f, -0.035f).Repeat(3, kUp * 0.08f);
  Panel(door, {0.2f, 0.1f}, kSnow).At(0, 0.32f, -0.035f);
  Block(door, {0.05f, 0.2f, 0.05f}, kGold).At(0.17f, -0.05f, -0.045f);
}

void Chair(Model& m) {
  // The top of the seat is exactly at kSeatHeight; the back and the stem are measured from it too,
  // so the chair follows if that changes.
  m.Box({0.52f, 0.1f, 0.48f}, kDenim).Round(0.05f).At(0, kSeatHeight - 0.05f, 0);
  m.Box({0.5f, 0.62f, 0.12f}, kDenim).Round(0.06f).At(0, kSeatHeight + 0.32f, 0.26f).Turn(8, 0, 0);
  m.Lathe({{0.26f, 0}, {0.26f, 0.03f}, {0.04f, 0.07f}, {0.04f, kSeatHeight - 0.08f}}, kSlate).Sides(10);
}

// Here y = 0 is the desk's surface. Each thing is raised by half its height, and the gold block
// lies on the white one: 0.07 + 0.015 = 0.085.
void DeskClutter(Model& m) {
  m.Add(Monitor).At(0.5f, 0, 0).Turn(0, 200, 0);
  Block(m, {0.3f, 0.07f, 0.38f}, kSnow).At(-0.6f, 0.035f, 0).Turn(0, 8, 0);
  Block(m, {0.32f, 0.03f, 0.4f}, kGold).At(-0.6f, 0.085f, 0).Turn(0, -10, 0);
  Model& mug = m.Cylinder(0.06f, 0.13f, kRed).Round(0).At(0.1f, 0.065f, -0.22f);
  mug.Torus(0.04f, 0.013f, kRed).Sides(6).Aim(kForward).At(0.07f, 0, 0);
  m.Torus(0.065f, 0.04f, kPink).At(-0.2f, 0.04f, -0.2f);
}

void OfficeDesk(Model& m) {
  m.Box({1.8f, 0.09f, 0.85f}, Lighter(kWood, 0.2f)).At(0, kDeskTop - 0.045f, 0).Round(0.04f);
  // The pedestals reach 0.58, just into the underside of the top at 0.57, so no gap shows.
  m.Box({0.42f, kDeskTop - 0.08f, 0.72f}, kPaper)
      .At(0.62f, kDeskTop / 2 - 0.04f, 0)
      .Round(0.04f)
      .Mirror()
      .Brighten(0.4f);
  Block(m, {0.9f, 0.42f, 0.04f}, kUniform).At(0, 0.36f, -0.3f);
  m.Add(PictogramModel, Pictogram::Star, kGold).At(0, 0.36f, -0.33f).Scale(0.28f);
  // The top slab is placed by its upper face, so the clutter rests on it at kDeskTop.
  m.Add(DeskClutter).At(0, kDeskTop, 0);
  m.Add(Chair).At(0, 0, 0.75f);
}

void FilingCabinet(Model& m) {
  m.Box({0.62f, 1.25f, 0.56f}, kSilver).At(0, 0.625f, 0).Round(0.04f).Brighten(0.3f);
  // Drawers 0.34 high at a pitch of 0.385 leave 0.045 between them, and the top one ends at 1.19,
  // below the cabinet's 1.25.
  Model& drawer =
      m.Box({0.52f, 0.34f, 0.05f}, kMist).At(0, 0.25f, -0.28f).Repeat(3, kUp * 0.385f).Brighten(0.3f);
  Block(drawer, {0.2f, 0.04f, 0.05f}, kDeepSlate).At(0, -0.03f, -0.04f);
  Panel(drawer, {0.14f, 0.06f}, kYellow).At(0, 0.08f, -0.03f);
}

void WaterCooler(Model& m) {
  m.Box({0.44f, 0.9f, 0.42f}, kPaper).At(0, 0.45f, 0).Round(0.06f).Brighten(0.3f);
  Panel(m, {0.28f, 0.26f}, kSlate).At(0, 0.62f, -0.215f);
  Block(m, Vec3(0.06f), kRed).At(-0.07f, 0.69f, -0.23f);
  Block(m, Vec3(0.06f), kBlue).At(0.07f, 0.69f, -0.23f);
  // The bottle's profile starts at 0.9, the top of the cabinet, and ends at radius 0, which closes
  // it.
  m.Lathe({{0.07f, 0.9f}, {0.2f, 1}, {0.2f, 1.36f}, {0.14f, 1.43f}, {0, 1.44f}}, kSky).Brighten(0.6f);
}

void NoticeBoard(Model& m) {
  m.Box({2, 1.3f, 0.08f}, kWood).Brighten(0.4f);
  Panel(m, {1.84f, 1.14f}, kSand).At(0, 0, -0.045f).Brighten(0.4f);
  const Vec3 pins[] = {
      {-0.62f, 0.45f, -0.08f}, {-0.2f, 0, -0.08f}, {0.2f, 0.48f, -0.08f}, {0.64f, 0.1f, -0.08f}};
  float tilt = 7;
  // Must go by reference: the thread below finds the previous pin through the address of this one,
  // which a copy would not have.
  for (const Vec3& pin : pins) {
    Model& photo = Panel(m, {0.36f, 0.46f}, kSnow)
                       .At(pin + Vec3(0, -0.2f, 0.025f))
                       .Turn(0, 0, tilt = -tilt)
                       .Brighten(0.5f);
    photo.Add(PictogramModel, Pictogram::Person, kSlate).At(0, -0.03f, -0.004f).Scale(0.34f);
    m.Ball(0.035f, kRed).At(pin).Sides(6);
    // The first pin has none before it, so four pins are joined by three threads.
    if (&pin != pins) m.Rod(*(&pin - 1), pin, 0.01f, kRed);
  }
}

void Lectern(Model& m) {
  m.Box({0.75f, 0.08f, 0.55f}, kBrown).At(0, 0.04f, 0);
  m.Box({0.56f, 0.8f, 0.38f}, kWood).At(0, 0.46f, 0).Round(0.04f).Brighten(0.3f);
  m.Box({0.78f, 0.09f, 0.52f}, kBrown).At(0, 0.88f, 0).Turn(14, 0, 0);
  m.Add(Crest).At(0, 0.5f, -0.2f).Scale(0.42f);
  // The microphone's stem ends at the centre of the ball below; move both together.
  m.Tube({{0.2f, 0.92f, -0.18f}, {0.18f, 1.1f, -0.14f}, {0.12f, 1.16f, 0}}, 0.012f, kCharcoal);
  m.Ball(0.045f, kCharcoal).At(0.12f, 1.16f, 0);
}

// Heights must exceed 0.1. The gold rim starts 0.07 below the top and has to stay above the base,
// which ends at 0.3 of the height: 0.23 against 0.09 at the default 0.3.
void Podium(Model& m, const PodiumOptions& o) {
  m.Sides(32);
  m.Lathe({{o.radius + 0.14f, 0}, {o.radius + 0.14f, o.height * 0.25f}, {o.radius, o.height * 0.3f}},
          Darker(o.color, 0.3f));
  m.Lathe({{o.radius, 0}, {o.radius, o.height - 0.06f}}, o.color).Brighten(0.3f);
  // Starts 0.01 below the top of the drum, so that the two overlap, and runs 0.1 in over the edge
  // to where the paper-coloured top begins.
  m.Lathe({{o.radius, o.height - 0.07f},
           {o.radius + 0.04f, o.height - 0.04f},
           {o.radius, o.height},
           {o.radius - 0.1f, o.height}},
          kGold)
      .Brighten(0.5f);
  m.Lathe({{o.radius - 0.1f, o.height}, {0, o.height}}, kPaper);
  // Twelve stars, 30 degrees apart, sized and raised in proportion to the height.
  m.Extrude(StarOutline(o.height * 0.22f), 0.03f, kSnow).At(0, o.height * 0.53f, -o.radius).Around(12);
}

}  // namespace

Node& AddLockers(Node& parent, const Pose& pose, const LockersOptions& o) {
  const auto variant = fmt::format("{} {}", o.count, Hex(o.color));
  return AddPiece(parent, {"Lockers", variant}, pose, [&](Model& m) { Lockers(m, o); });
}

Node& AddOfficeDesk(Node& parent, const Pose& pose) {
  return AddPiece(parent, {"OfficeDesk"}, pose, OfficeDesk);
}
Node& AddFilingCabinet(Node& parent, const Pose& pose) {
  return AddPiece(parent, {"FilingCabinet"}, pose, FilingCabinet);
}
Node& AddWaterCooler(Node& parent, const Pose& pose) {
  return AddPiece(parent, {"WaterCooler"}, pose, WaterCooler);
}
Node& AddLectern(Node& parent, const Pose& pose) { return AddPiece(parent, {"Lectern"}, pose, Lectern); }

Node& AddNoticeBoard(Node& parent, const Pose& pose) {
  // Fields are named here because the variant between them is left out.
  return AddPiece(parent, {.name = "NoticeBoard", .castsShadow = false}, pose, NoticeBoard);
}

Node& AddPodium(Node& parent, const Pose& pose, const PodiumOptions& o) {
  const auto variant = fmt::format("{} {} {}", o.radius, o.height, Hex(o.color));
  return AddPiece(parent, {"Podium", variant}, pose, [&](Model& m) { Podium(m, o); });
}

}  // namespace kestrow::sets
