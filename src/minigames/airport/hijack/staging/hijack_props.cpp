/*
 * Builds the cabin shell, a pair of seats, the boarding stairs and the call desk out of coloured
 * primitives written into the `Model` that the caller passes in. The shell and the seat pair are
 * put together from local part functions, placed or mirrored through `Add`. Shared sizes such as
 * `kCabinLength` and `kSeatTop` come from the header, which the code that places seats and
 * passengers uses too.
 */
#include "minigames/airport/hijack/staging/hijack_props.h"

#include "art/sets/piece.h"

namespace kestrow::Hijack {
namespace {

using namespace palette;

constexpr Color kCarpet = Rgb(0x4a5a8c);
constexpr Color kRunner = Rgb(0xc8455a);
constexpr Color kPanel = Rgb(0xeef2fa);
constexpr Color kBin = Rgb(0xdfe6f3);
constexpr Color kSeat = Rgb(0x2f6fd6);
constexpr Color kSeatBack = Rgb(0x2760bd);
constexpr Color kWindowSky = Rgb(0x9fd4ff);

/// One side's wall, at +x: upright to the windows' sill, then leaning in to the bins.
void SideWall(Model& m) {
  // Half the panel's 0.1 thickness, so that the wall's inner face lands exactly on the floor's
  // edge at 1.7.
  const float x = kCabinHalfWidth + 0.05f;
  sets::Block(m, {0.1f, 1.5f, kCabinLength}, kPanel).At(x, 0.75f, kCabinLength / 2);
  // Tilted, its foot drops to about y = 1.46, under the upright panel's top at 1.5, which leaves
  // no gap between them.
  sets::Block(m, {0.1f, 0.8f, kCabinLength}, kPanel).At(x - 0.12f, 1.85f, kCabinLength / 2).Turn(0, 0, 14);
  // Each window is a pale sky in a white rim, one to a row.
  Model& window = m.Group().At(x - 0.06f, 1.28f, 0.7f).Repeat(11, {0, 0, kRowPitch});
  window.Ellipsoid({0.02f, 0.2f, 0.14f}, kSnow).Brighten(0.4f);
  // Thicker than the rim and shifted towards the aisle, or the white would cover it.
  window.Ellipsoid({0.03f, 0.16f, 0.1f}, kWindowSky).At(-0.01f, 0, 0).Brighten(1);
  // The bins, a lip of lights under them.
  sets::Block(m, {0.6f, 0.45f, kCabinLength}, kBin).At(x - 0.42f, 2.1f, kCabinLength / 2).Round(0.05f);
  sets::Block(m, {0.04f, 0.03f, kCabinLength}, kYellow).At(x - 0.73f, 1.88f, kCabinLength / 2).Brighten(1);
  sets::Block(m, {0.02f, 0.08f, kCabinLength}, kSilver).At(x - 0.73f, 2.1f, kCabinLength / 2);
}

void Floor(Model& m) {
  sets::Block(m, {kCabinHalfWidth * 2 + 0.2f, 0.1f, kCabinLength}, kCarpet).At(0, -0.05f, kCabinLength / 2);
  // The floor's top is y = 0; the runner and the gold lines lie at 0.005 and 0.008 so that the
  // layers don't flicker.
  sets::Patch(m, {0.55f, kCabinLength}, kRunner).At(0, 0.005f, kCabinLength / 2);
  sets::Patch(m, {0.04f, kCabinLength}, kGold).At(0.3f, 0.008f, kCabinLength / 2).Mirror();
}

void Ceiling(Model& m) {
  sets::Block(m, {1.4f, 0.12f, kCabinLength}, kPanel).At(0, 2.42f, kCabinLength / 2);
  sets::Block(m, {0.5f, 0.03f, 0.2f}, kSnow).At(0, 2.35f, 1).Repeat(5, {0, 0, 2}).Brighten(1);
}

/// The galley's curtain at the back, half drawn.
void BackWall(Model& m) {
  sets::Block(m, {kCabinHalfWidth * 2 + 0.2f, 2.5f, 0.1f}, kPanel).At(0, 1.25f, kCabinLength);
  m.Box({0.7f, 1.9f, 0.06f}, kRunner).At(-0.5f, 0.98f, kCabinLength - 0.1f).Round(0.03f);
  sets::Block(m, {0.6f, 0.3f, 0.04f}, kInk).At(0, 2.05f, kCabinLength - 0.08f);
  // Each layer of the sign stands a little nearer the front than the one behind it.
  sets::Block(m, {0.5f, 0.16f, 0.02f}, kGreen).At(0, 2.05f, kCabinLength - 0.11f).Brighten(1);
}

void Seat(Model& m) {
  m.Box({0.5f, 0.14f, 0.5f}, kSeat).At(0, kSeatTop - 0.07f, 0).Round(0.06f);
  m.Box({0.5f, 0.8f, 0.14f}, kSeatBack).At(0, kSeatTop + 0.36f, 0.25f).Turn(-8, 0, 0).Round(0.06f);
  m.Box({0.4f, 0.2f, 0.04f}, kSnow).At(0, kSeatTop + 0.68f, 0.17f).Turn(-8, 0, 0).Round(0.02f);
  sets::Block(m, {0.06f, 0.06f, 0.42f}, kSteel).At(0.27f, kSeatTop + 0.14f, 0.04f);
  // From the floor to the cushion's underside: 0.44 - 0.14 gives a post 0.3 high, centred at 0.15.
  m.Cylinder(0.03f, kSeatTop - 0.14f, kSteel).At(0, (kSeatTop - 0.14f) / 2, 0.05f);
}

}  // namespace

void CabinShell(Model& m) {
  m.Add(Floor);
  m.Add(SideWall).Mirror();
  m.Add(Ceiling);
  m.Add(BackWall);
}

void SeatPair(Model& m) {
  // `SeatAt` in the sets repeats this 0.27 to seat the passengers, so change both together.
  m.Add(Seat).At(-0.27f, 0, 0);
  m.Add(Seat).At(0.27f, 0, 0);
}

void BoardingStairs(Model& m) {
  sets::Block(m, {1.6f, 0.7f, 3.2f}, kSnow).At(0, 0.6f, 1.9f).Round(0.1f);
  m.Cylinder(0.3f, 0.25f, kRubber).At(0.8f, 0.3f, 0.8f).Aim(kRight).Mirror().MirrorZ();
  for (int step = 0; step < 10; ++step) {
    // Ten steps make nine gaps: t runs from 0 to 1, and the last tread ends at y = 3.2, level with
    // the platform.
    const float t = step / 9.0f;
    sets::Block(m, {1.1f, 0.08f, 0.34f}, kSilver).At(0, 1.05f + t * 2.15f, 3.1f - t * 3);
  }
  m.Rod({0.58f, 1.9f, 3.3f}, {0.58f, 4.1f, 0.1f}, 0.04f, kYellow).Mirror();
  sets::Block(m, {1.3f, 0.1f, 0.8f}, kSilver).At(0, 3.2f, -0.2f);
}

void CallDesk(Model& m) {
  m.Box({2.8f, 0.08f, 0.8f}, kWood).At(0, 0.78f, 0).Round(0.03f);
  sets::Block(m, {2.7f, 0.7f, 0.05f}, kCharcoal).At(0, 0.4f, 0.3f);
  for (const float x : {-0.95f, 0.95f}) {
    m.Box({0.8f, 0.5f, 0.05f}, kInk).At(x, 1.15f, 0.25f).Turn(-8, x > 0 ? -12.0f : 12.0f, 0).Round(0.03f);
    // Takes the casing's turn, so that the track lies flat on the tilted screen.
    Model& screen = m.Group().At(x, 1.15f, 0.22f).Turn(-8, x > 0 ? -12.0f : 12.0f, 0);
    screen.Box({0.72f, 0.42f, 0.01f}, Rgb(0x12305a)).Brighten(1);
    // The plane's track: a dotted line to a blip.
    screen.Box({0.02f, 0.02f, 0.012f}, kMint).At(-0.3f, -0.15f, -0.004f).Repeat(8, {0.07f, 0.035f, 0});
    // Where a ninth dot would fall: -0.3 + 8 * 0.07 = 0.26 across and -0.15 + 8 * 0.035 = 0.13 up.
    screen.Ball(0.035f, kRed).At(0.26f, 0.13f, -0.006f).Brighten(1);
    m.Cylinder(0.05f, 0.3f, kSteel).At(x, 0.95f, 0.3f);
  }
  sets::Block(m, {0.6f, 0.03f, 0.2f}, kSlate).At(0, 0.83f, -0.15f);
  m.Cylinder(0.1f, 0.03f, kSteel).At(-0.5f, 0.83f, -0.1f);
  m.Capsule({-0.5f, 0.84f, -0.1f}, {-0.42f, 1.1f, -0.05f}, 0.02f, kSteel);
  m.Cone(0.1f, 0.12f, kRed).At(-0.38f, 1.08f, -0.05f).Turn(0, 0, -130);
}

}  // namespace kestrow::Hijack
