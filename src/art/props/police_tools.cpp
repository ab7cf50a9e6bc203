/*
 * Models police equipment from primitives and turns five of the tools into sprites. The model
 * functions only add parts to the Model they get, so they serve both a scene and a picture. The
 * picture functions hand such a function to `ModelSprite` with a key and a view chosen for that
 * tool's shape.
 */
#include "art/props/police_tools.h"

#include "art/model/model_sprite.h"

namespace kestrow::tools {

using namespace palette;

void Taser(Model& m) {
  const Outline bolt{{0.012f, 0.04f},   {-0.03f, -0.008f}, {-0.004f, -0.008f},
                     {-0.012f, -0.04f}, {0.03f, 0.01f},    {0.004f, 0.01f}};
  m.Box({0.06f, 0.18f, 0.08f}, kCharcoal).Turn(14, 0, 0).Round(0.022f);
  m.Box({0.075f, 0.11f, 0.25f}, kYellow).At(0, 0.11f, 0.07f).Round(0.025f);
  m.Box({0.085f, 0.12f, 0.06f}, kCharcoal).At(0, 0.11f, 0.2f);
  m.Torus(0.035f, 0.008f, kCharcoal).At(0, 0.045f, 0.07f).Aim(kRight);
  // The turn lays the outline along the body's side and its depth across x. At 0.082 deep against
  // a body 0.075 wide, the bolt stands out 0.0035 on both sides.
  m.Extrude(bolt, 0.082f, kInk).At(0, 0.11f, 0.07f).Turn(0, 90, 0);
  m.Capsule({0, 0.08f, 0.22f}, {0, 0.08f, 0.26f}, 0.012f, kCyan).Repeat(2, {0, 0.06f, 0});
}

void Baton(Model& m) {
  m.Capsule({0, 0, -0.07f}, {0, 0, 0.55f}, 0.028f, kCharcoal);
  m.Capsule({0, 0, -0.06f}, {0, 0, 0.1f}, 0.033f, kInk);
  // Rings at z = -0.04, 0.005, 0.05 and 0.095 stay within the grip, which ends at 0.1.
  m.Torus(0.034f, 0.007f, kDeepSlate).At(0, 0, -0.04f).Aim(kForward).Repeat(4, kForward * 0.045f);
  m.Capsule({0, 0, 0.14f}, {0, 0.13f, 0.14f}, 0.024f, kInk);
  m.Cylinder(0.034f, 0.02f, kGold).At(0, 0, 0.5f).Aim(kForward);
}

void Handcuffs(Model& m) {
  m.Torus(0.075f, 0.024f, kSilver).At(0.12f, 0, 0).Aim(kForward).Mirror();
  // The nearest point of a cuff's centre line is 0.12 - 0.075 = 0.045, so a link reaching 0.06
  // leaves no gap.
  m.Capsule({-0.06f, 0, 0}, {0.06f, 0, 0}, 0.018f, kSteel);
}

void TicketPrinter(Model& m) {
  Model& body = m.Box({0.17f, 0.3f, 0.06f}, kCharcoal).Round(0.025f);
  body.Box({0.175f, 0.08f, 0.065f}, kYellow).At(0, 0.1f, 0).Round(0.02f);
  // The screen, a row of keys, and the green key that prints.
  body.Box({0.13f, 0.075f, 0.01f}, Rgb(0x9fd8c0)).At(0, 0.025f, -0.03f).Round(0.006f);
  // The keys are centred on the body's -z face, at half its depth of 0.06, so half of their
  // thickness shows.
  body.Box({0.032f, 0.018f, 0.012f}, kSilver)
      .At(-0.042f, -0.05f, -0.03f)
      .Round(0.005f)
      .Repeat(3, {0.042f, 0, 0});
  body.Box({0.032f, 0.018f, 0.012f}, kSilver)
      .At(-0.042f, -0.08f, -0.03f)
      .Round(0.005f)
      .Repeat(3, {0.042f, 0, 0});
  body.Box({0.11f, 0.02f, 0.012f}, kGreen).At(0, -0.112f, -0.03f).Round(0.008f);
  // Placed from the shared constant, so that a ticket put at `kTicketSlot` comes out of the
  // modelled slot.
  body.Box({0.14f, 0.012f, 0.03f}, kInk).At(kTicketSlot.x, kTicketSlot.y, kTicketSlot.z);
}

void Ticket(Model& m) {
  // Shifted down by half its length to bring the top edge to the origin. The print below is
  // measured from the paper's middle instead: the red bar at 0.07 ends up at y = -0.03.
  Model& paper = m.Box({0.12f, 0.2f, 0.003f}, kPaper).At(0, -0.1f, 0).Brighten(0.3f);
  paper.Box({0.1f, 0.025f, 0.004f}, kRed).At(0, 0.07f, 0);
  paper.Box({0.09f, 0.006f, 0.004f}, kSlate).At(0, 0.03f, 0).Repeat(5, {0, -0.022f, 0});
  paper.Box({0.03f, 0.012f, 0.004f}, kInk).At(0.03f, -0.085f, 0);
}

void PepperSpray(Model& m) {
  m.Cylinder(0.06f, 0.2f, kRed);
  m.Cylinder(0.062f, 0.09f, kSnow);
  m.Tube({{0.012f, 0.022f, 0.06f}, {0.008f, -0.008f, 0.062f}, {-0.022f, -0.028f, 0.058f}}, 0.016f, kRed)
      .Taper(0.004f);
  m.Ball(0.011f, kLeaf).At(0.012f, 0.038f, 0.062f);
  m.Dome({0.058f, 0.035f, 0.058f}, kSilver).At(0, 0.1f, 0);
  m.Cylinder(0.028f, 0.05f, kCharcoal).At(0, 0.15f, 0);
  m.Rod({0, 0.155f, 0}, {0, 0.155f, 0.048f}, 0.012f, kOrange);
}

void MetalDetector(Model& m) {
  m.Capsule({0, 0, -0.07f}, {0, 0, 0.08f}, 0.032f, kCharcoal);
  m.Box({0.1f, 0.05f, 0.13f}, kYellow).At(0, 0, 0.13f).Round(0.02f);
  m.Ball(0.017f, kGreen).At(0, 0.025f, 0.105f);
  m.Ball(0.017f, kRed).At(0, 0.025f, 0.15f);
  m.Torus(0.085f, 0.026f, kCharcoal).At(0, 0, 0.29f).Scale(1, 1, 1.2f);
}

void SpikeStrip(Model& m) {
  for (int i = 0; i < 4; ++i) {
    Model& cross = m.Group().At(-0.42f + i * 0.28f, 0.03f, 0);
    // The mirrored copy of the turned bar makes the second arm of the X; unturned, the two would
    // coincide.
    cross.Box({0.46f, 0.05f, 0.09f}, i % 2 ? kCharcoal : kGold).Turn(0, 50, 0).Mirror();
    cross.Cone(0.06f, 0.26f, kSteel).At(0, 0.15f, 0);
    cross.Cone(0.05f, 0.2f, kSteel).At(0.14f, 0.12f, 0.17f).MirrorZ();
  }
}

Sprite TaserPicture() { return ModelSprite("tools/taser", Taser, {.yaw = 70, .pitch = 10, .roll = 12}); }

Sprite BatonPicture() { return ModelSprite("tools/baton", Baton, {.yaw = 60, .pitch = 14, .roll = 40}); }

Sprite PepperSprayPicture() {
  return ModelSprite("tools/pepper spray", PepperSpray, {.yaw = 15, .pitch = 12, .roll = 14});
}

Sprite MetalDetectorPicture() {
  // The ring lies flat, so a level view would show it edge-on; the steep pitch opens it up.
  return ModelSprite("tools/detector", MetalDetector, {.yaw = 140, .pitch = 65});
}

Sprite SpikeStripPicture() { return ModelSprite("tools/spike strip", SpikeStrip, {.yaw = 40, .pitch = 28}); }

}  // namespace kestrow::tools
