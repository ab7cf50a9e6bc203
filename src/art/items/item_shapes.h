#pragma once

#include "art/model/model.h"

// What the items' models share. The X-ray scanner lights up edges, so a flat thing needs well rounded ones.
namespace kestrow::items {

/// Upright. Cut to an arc, it keeps its top.
inline Model& Ring(Model& m, float radius, float thickness, Color color) {
  return m.Torus(radius, thickness, color).Turn(-90, 0, 0);
}

inline Model& Slab(Model& m, const Outline& outline, float corner, Color color) {
  return m.Extrude(RoundCorners(outline, corner), 0.14f, color).Round(0.035f);
}

/// For a model drawn a quarter of the catalogue's size and facing +z.
template <void (*make)(Model&)>
void FromPocketSize(Model& m) {
  m.Group().Scale(4).Turn(0, 180, 0).Add(make);
}

// The models, by the file that holds them.

void Shirt(Model& m);
void Headphones(Model& m);
void Snapper(Model& m);
void Sunglasses(Model& m);
void Laptop(Model& m);
void Duck(Model& m);
void Trainer(Model& m);
void Socks(Model& m);
void Toothbrush(Model& m);
void Banana(Model& m);
void HairDryer(Model& m);
void Teddy(Model& m);

void Pistol(Model& m);
void Bomb(Model& m);
void Sword(Model& m);
void Dynamite(Model& m);
void Grenade(Model& m);
void Pills(Model& m);
void Stowaway(Model& m);
void Snake(Model& m);
void Crown(Model& m);
void Axe(Model& m);

// Found on the street, and drawn at pocket size.
void Diamond(Model& m);
void Cash(Model& m);
void SprayCan(Model& m);
void Fish(Model& m);
void Gnome(Model& m);
void Keys(Model& m);
void Sandwich(Model& m);
void Trophy(Model& m);
void FingerRing(Model& m);
void Snack(Model& m);

// Found by the body scanner.
void Pacifier(Model& m);
void Calculator(Model& m);
void Burger(Model& m);
void Lipstick(Model& m);
void PizzaSlice(Model& m);
void Tomato(Model& m);
void Mug(Model& m);
void ToyTrain(Model& m);
void Knife(Model& m);
void Rifle(Model& m);
void Saw(Model& m);

// Found in the border's cars.
void Bullets(Model& m);
void SugarCubes(Model& m);
void WaterBottle(Model& m);
void Stone(Model& m);

}  // namespace kestrow::items
