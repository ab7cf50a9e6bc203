/*
 * Photographs the basic shapes that Model can build, one picture each, all in the same clay
 * colour. A table pairs each name with a function that fills a Model, and the sheet turns each
 * entry into a mesh through CachedMesh.
 */
#include "art/model/model_cache.h"
#include "engine/render/mesh_renderer.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

constexpr Color kClay = Rgb(0x2f8cff);

const std::pair<const char*, void (*)(Model&)> kShapes[] = {
    {"Box",
     [](Model& m) {
       m.Box({1, 0.8f, 0.6f}, kClay);
     }},
    {"Ellipsoid",
     [](Model& m) {
       m.Ellipsoid({0.5f, 0.35f, 0.4f}, kClay);
     }},
    {"Dome",
     [](Model& m) {
       m.Dome({0.5f, 0.5f, 0.5f}, kClay);
     }},
    {"Capsule", [](Model& m) { m.Capsule(0.25f, 1, kClay); }},
    {"Cylinder", [](Model& m) { m.Cylinder(0.4f, 0.8f, kClay); }},
    {"Cone", [](Model& m) { m.Cone(0.4f, 0.9f, kClay); }},
    {"Torus", [](Model& m) { m.Torus(0.4f, 0.15f, kClay).Turn(50, 0, 0); }},
    {"Lathe",
     [](Model& m) {
       m.Lathe({{0, 0}, {0.3f, 0}, {0.4f, 0.4f}, {0.15f, 0.8f}, {0.2f, 1}, {0, 1}}, kClay);
     }},
    {"Extrude",
     [](Model& m) {
       // The second point lies inside the triangle of the other three, so the outline is concave.
       m.Extrude({{-0.5f, 0}, {0, 0.3f}, {0.5f, 0}, {0, 1}}, 0.2f, kClay);
     }},
    {"Tube",
     [](Model& m) {
       m.Tube({{-0.5f, 0, 0}, {-0.2f, 0.8f, 0}, {0.2f, 0.2f, 0}, {0.5f, 1, 0}}, 0.1f, kClay);
     }},
};

// The name is both the caption and the key for CachedMesh, so a new entry in the table needs a
// name of its own.
const Sheet kSheet("shapes", [](Studio& studio) {
  for (const auto& shape : kShapes) {
    studio.Photo(shape.first,
                 [&](Node& node) { node.Add<MeshRenderer>(CachedMesh(shape.first, shape.second)); });
  }
});

}  // namespace
}  // namespace kestrow::gallery
