#pragma once

#include "art/vehicles/coachwork.h"

/// How each vehicle is put together. Scenes use vehicles.h instead.
namespace kestrow::designs {

// Patrol cars.
void Cruiser(Coachwork& c);
void Ranger(Coachwork& c);
void Wagon(Coachwork& c);
void Muscle(Coachwork& c);
void Stately(Coachwork& c);
void Monster(Coachwork& c);
void Armoured(Coachwork& c);

// Dream cars.
void NightJet(Coachwork& c);
void Racer(Coachwork& c);
void Neon(Coachwork& c);
void HotRod(Coachwork& c);
void Skyliner(Coachwork& c);

// Traffic.
void Saloon(Coachwork& c, Color color);
void Hatchback(Coachwork& c, Color color);
void Estate(Coachwork& c, Color color);
void Coupe(Coachwork& c, Color color);
void Taxi(Coachwork& c, Color color);
void Pickup(Coachwork& c, Color color);
void Camper(Coachwork& c, Color color);
void IceCreamVan(Coachwork& c, Color color);
void Lorry(Coachwork& c, Color color);
void Bus(Coachwork& c, Color color);

// Bodies that only the border's queue has.
void Crossover(Coachwork& c, Color color);
void Van(Coachwork& c, Color color);
void Limousine(Coachwork& c, Color color);
void Minivan(Coachwork& c, Color color);

}  // namespace kestrow::designs
