#include "art/vehicles/number_plates.h"

#include "art/ui/text.h"
#include "art/ui/theme.h"
#include "engine/ui/canvas.h"

namespace kestrow {
namespace {

/// The plate's face is 0.42 by 0.14; the writing keeps a margin inside it.
const Vec2 kPlateUnits{400, 120};
constexpr float kUnit = 1 / 1000.0f;
/// Clear of the plate's face, so that it never flickers into it.
constexpr float kStandOff = 0.004f;

Handle<Label> Write(Node& body, const Pose& spot, std::string_view name, const std::string& registration) {
  Node& plate = body.AddChild(std::string(name), spot);
  // A world canvas is read looking along its forward axis, and the spot faces out of the plate.
  Node& canvas = AddWorldCanvas(plate, "Writing", kPlateUnits,
                                {.position = {0, 0, kStandOff}, .euler = {0, 180, 0}, .scale = Vec3(kUnit)});
  return kit::AddText(canvas, "Registration", Stretched(), registration, kit::Plain(96, palette::kInk));
}

}  // namespace

std::array<Handle<Label>, 2> AddNumberPlates(Vehicle& vehicle, const std::string& registration) {
  return {Write(vehicle.Body(), vehicle.Spot(vehicle_spot::kFrontPlate), "FrontPlate", registration),
          Write(vehicle.Body(), vehicle.Spot(vehicle_spot::kRearPlate), "RearPlate", registration)};
}

}  // namespace kestrow
