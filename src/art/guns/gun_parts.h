#pragma once

#include "art/guns/gun_designs.h"

/// What guns are made of. Each lies in the middle plane: a point is (z, y), and a span is (back, front) along
/// z.
namespace kestrow::gun_parts {

/// A plate with soft corners and edges.
Model& Slab(Model& m, const Outline& outline, float width, Color color, float corner = 2);
/// A rounded box between two heights.
Model& Block(Model& m, Vec2 span, Vec2 heights, float width, Color color);
Model& Pipe(Model& m, Vec2 span, float radius, Color color, float height = kBoreHeight);
/// The bright cap that says "toy", ending at `reach`.
Model& Tip(Model& m, float reach, float radius, Color color = palette::kOrange);
/// With its trigger and guard.
void Grip(Model& m, Color color, Color guard);
/// A shoulder stock from `span.y` back to `span.x`.
void Stock(Model& m, Vec2 span, Color color, Color pad);
/// Hangs from `top`, curving forwards by `sweep`.
void Magazine(Model& m, Vec2 top, float length, float sweep, Color color, Color foot);
void Scope(Model& m, Vec2 span, float height, float radius, Color color, Color trim);
/// A ribbed sleeve for the other hand.
void Pump(Model& m, Vec2 span, float height, Color color);
/// A row of slanted marks on both sides of something `width` thick.
void Vents(Model& m, Vec2 first, int count, float width, Color color);
void Star(Model& m, Vec2 at, float radius, float width, Color color);
void Sight(Model& m, Vec2 foot, Color color);
/// Rings round the barrel.
void Coils(Model& m, float first, int count, float radius, Color color);

}  // namespace kestrow::gun_parts
