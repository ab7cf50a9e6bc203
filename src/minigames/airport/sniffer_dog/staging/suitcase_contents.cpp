/*
 * Models what lies in the opened suitcase, one heap for each kind of contents. A table indexed by
 * the kind picks the function that shapes the heap, and AddContents then hangs on it what a model
 * cannot hold, such as guns, stench or glitter. The heaps are laid out by arithmetic on the loop
 * index instead of by chance, so they look the same each time. Much of it relies on whole-number
 * division and remainder, worked from left to right before the factor with a fraction applies.
 */
#include "minigames/airport/sniffer_dog/staging/suitcase_contents.h"

#include "art/effects/effects.h"
#include "art/guns/guns.h"
#include "art/items/items.h"
#include "art/sets/piece.h"

namespace kestrow::SnifferDog {
namespace {

using namespace palette;
using sets::Block;

void Wool(Model& m, Color color) {
  m.Ball(0.11f, color);
  m.Torus(0.105f, 0.012f, Lighter(color, 0.4f)).Turn(60, 0, 20).Around(3);
}

void Dynamite(Model& m) {
  m.Add(items::ItemNamed("dynamite").make).Scale(0.62f).Turn(62, -8, 0).At(-0.1f, 0.16f, -0.02f);
  m.Add(Wool, kPink).At(0.41f, 0.08f, -0.2f);
  m.Add(Wool, kMint).At(0.42f, 0.08f, 0.2f);
}

void Sausages(Model& m) {
  // Bends an upright shape into a shallow arc: the middle stays, while the ends at y = 0.22 and
  // -0.22 shift by about 0.11 along x. It is applied before the turn that lays the shape down.
  const auto bend = [](Vec3 p) { return p + kRight * (p.y * p.y * 2.2f); };
  for (int i = 0; i < 9; ++i) {
    // Three by three links, with x from -0.4 to 0 and z from -0.2 to 0.2, which leaves the right
    // side for the cheese. Every other link lies 0.03 higher, so that the heap looks uneven.
    const Vec3 at(i % 3 * 0.2f - 0.4f, 0.06f + i % 2 * 0.03f, i / 3 * 0.2f - 0.2f);
    Model& link = m.Group().At(at).Turn(90, 35 + i % 3 * 14, 0);
    link.Tube({{0.04f, -0.11f, 0}, {}, {0.04f, 0.11f, 0}}, 0.052f, i % 2 ? kBrick : Rgb(0xc4553e));
    link.Ball(0.02f, kCream).At(0.065f, -0.165f, 0).Repeat(2, kUp * 0.33f);
  }
  Model& cheese = m.Extrude({{-0.14f, -0.12f}, {0.16f, -0.12f}, {0.1f, 0.16f}}, 0.18f, kYellow);
  cheese.Round(0.015f).Turn(90, 0, 0).At(0.35f, 0.09f, -0.15f);
  for (const Vec3 hole : {Vec3(0.05f, -0.04f, -0.07f), Vec3(-0.03f, -0.1f, 0), Vec3(0.09f, -0.1f, 0.03f)})
    cheese.Ball(0.032f, kDeepGold).At(hole);
  m.Ellipsoid({0.08f, 0.22f, 0.08f}, kKhaki).Warp(bend).Turn(0, 0, 80).At(0.3f, 0.12f, 0.2f);
}

void Bullion(Model& m) {
  // Narrows a bar towards its top: at y = 0.045 its width shrinks to about 0.89, and at the bottom
  // it grows to about 1.11. Length changes less.
  const auto bevel = [](Vec3 p) { return p * Vec3(1 - 2.4f * p.y, 1, 1 - 0.9f * p.y); };
  // Rows of 3, 2 and 1 bars. Each row starts 0.09 further right, about half the spacing of 0.19,
  // so its bars rest over the gaps below.
  for (int layer = 0; layer < 3; ++layer) {
    m.Box({0.16f, 0.09f, 0.44f}, layer % 2 ? kYellow : kGold)
        .Warp(bevel)
        .At(0.09f * layer - 0.42f, 0.045f + 0.09f * layer, 0)
        .Repeat(3 - layer, kRight * 0.19f);
  }
  for (int i = 0; i < 5; ++i) {
    // Wads 0 to 2 lie at z = -0.2, 0 and 0.2. For 3 and 4, i / 3 is 1, which lifts them by 0.08
    // and shifts them to -0.1 and 0.1, across the gaps.
    Model& wad = m.Box({0.33f, 0.07f, 0.17f}, kGreen)
                     .At(0.31f, 0.04f + i / 3 * 0.08f, i % 3 * 0.2f + i / 3 * 0.1f - 0.2f);
    // Gives small, fixed twists of -10, 7, 4, 1 and -2 degrees.
    Block(wad.Turn(0, i * 37 % 20 - 10, 0), {0.08f, 0.078f, 0.178f}, kSnow);
    wad.Cylinder(0.035f, 0.074f, kDeepGreen).Round(0).At(0.1f, 0, 0).Mirror();
  }
}

// The catalogue's crown, laid back on the velvet so that it shows its face to the camera above, among the
// catalogue's gems.
void CrownJewels(Model& m) {
  m.Add(items::ItemNamed("crown").make).Scale(0.46f).Turn(50, 0, 0).At(0, 0.17f, 0.04f);
  constexpr Color kGems[] = {kCyan, kRed, kGreen, kPurple, kSnow, kBlue};
  // Even gems go left and odd ones right, in pairs at z = -0.21, -0.01 and 0.19. The middle pair
  // sits 0.08 further out, at 0.42, to clear the crown.
  for (int i = 0; i < 6; ++i)
    m.Add(items::Gem, kGems[i], Lighter(kGems[i], 0.45f))
        .Scale(0.7f)
        .At((i % 2 ? 1 : -1) * (0.34f + i / 2 % 2 * 0.08f), 0.08f, i / 2 * 0.2f - 0.21f)
        .Turn(-25, 0, i * 23 - 55);
}

void RubberDucks(Model& m) {
  // Four ducks in front and three behind, the rear ones 0.05 higher so that they show over the
  // others. Number 5, the pink one, lands at x = 0, in the middle of the back row.
  for (int i = 0; i < 7; ++i) {
    const bool front = i < 4;
    m.Add(items::RubberDuck, i == 5 ? kPink : kYellow)
        .Scale(0.3f)
        .At(front ? i * 0.26f - 0.39f : (i - 5) * 0.3f, front ? 0.135f : 0.185f, front ? -0.16f : 0.15f)
        .Turn(0, i * 47 % 70 - 35, 0);
  }
}

/// A row of the catalogue's rounds, upright before the pistols.
void Ammunition(Model& m) {
  // Eleven rounds at steps of 0.084 span 0.84, so the row runs from -0.42 to 0.42 and is centred.
  m.Add(items::Cartridge).Scale(0.4f).At(-0.42f, 0.105f, 0.26f).Repeat(11, kRight * 0.084f);
}

void Socks(Model& m) {
  constexpr Color kColors[] = {kRed, kBlue, kGold, kGreen, kPink, kOrange, kPurple};
  // Four socks lie flat from x = -0.43 to 0.32, and three more rest on them, tilted by 75 degrees
  // instead of 90 and roughly over the gaps.
  for (int i = 0; i < 7; ++i) {
    const bool top = i >= 4;
    m.Add(items::Sock, kColors[i])
        .Scale(0.36f)
        .At(top ? (i - 5) * 0.28f - 0.04f : i * 0.25f - 0.43f, top ? 0.14f : 0.05f, top ? 0.06f : -0.06f)
        .Turn(top ? 75 : 90, i * 53 % 60 - 30, 0);
  }
}

// Gun 0 goes to the left and gun 1 to the right. They are nodes of their own, added once the heap
// exists, and not part of its model.
void AddPistols(Node& heap) {
  for (const int gun : {0, 1})
    AddDisplayedGun(heap, gun, {{gun ? 0.26f : -0.26f, 0.12f, -0.06f}, {55, 0, 10}, Vec3(1.1f)});
}

void AddStink(Node& heap) {
  heap.AddChild("Stink", {.position = kUp * 0.15f})
      .Add<ParticleEmitter>(ParticleOptions{.rate = 5,
                                            .loop = true,
                                            .lifetime = 1.3f,
                                            .speed = 0.3f,
                                            .spread = 25,
                                            .area = {0.9f, 0, 0.4f},
                                            .size = {0.12f, 0.2f},
                                            .grow = 0.3f,
                                            .colors = {kLime.WithAlpha(0.55f)}});
}

/// In the order of Contents.
constexpr void (*kModels[])(Model&) = {Dynamite,    Sausages,   Bullion, CrownJewels,
                                       RubberDucks, Ammunition, Socks};

}  // namespace

// Each value of Contents needs its entry in kModels at the same index, for the lookup is not
// checked. Pistols, for example, gets the row of rounds as its model and the two guns as children.
// Whatever is added hangs from the returned heap, so it moves and scales with it.
Node& AddContents(Node& parent, Contents contents, const Pose& pose) {
  const auto make = [=](Model& m) { kModels[static_cast<int>(contents)](m.Detail(1.6f)); };
  Node& heap = AddUniqueModel(parent, "Contents", make, pose);
  if (contents == Contents::Pistols) AddPistols(heap);
  if (contents == Contents::Socks) AddStink(heap);
  if (contents == Contents::Bullion || contents == Contents::CrownJewels)
    AddEffect(heap, Effect::Twinkle, {.position = kUp * 0.2f, .scale = Vec3(0.5f)}, EffectStart::OnEnable);
  return heap;
}

}  // namespace kestrow::SnifferDog
