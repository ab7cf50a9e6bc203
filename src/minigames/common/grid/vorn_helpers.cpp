/*
 * Turns pointer positions into world points, builds textured quads and converts colours to and
 * from hexadecimal. The quads take their turns from a table of whole degrees, and the colour
 * functions all rest on one pair of integer conversions, so the checks on malformed digits sit in
 * one place.
 */
#include "minigames/common/grid/vorn_helpers.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace kestrow::Vorn_Helpers {
namespace {

std::array<Quat, 360> CacheQuaternionEuler() {
  std::array<Quat, 360> turns;
  for (int degrees = 0; Quat & turn : turns) turn = AngleAxis(degrees++, kUp);
  return turns;
}

}  // namespace

std::array<Vec3, 4> QuadCorners(Vec3 half, float rot, bool square) {
  const Quat turn = GetQuaternionEuler(rot);
  if (square) {
    // The quarter turns may make the angle negative, which the table's lookup wraps. Both branches
    // end with `turn * half`, and `AddToMesh` pairs the corners with its texture coordinates by
    // this order.
    return {GetQuaternionEuler(rot - 270) * half, GetQuaternionEuler(rot - 180) * half,
            GetQuaternionEuler(rot - 90) * half, turn * half};
  }
  return {turn * Vec3(-half.x, half.z, 0), turn * Vec3(-half.x, -half.z, 0), turn * Vec3(half.x, -half.z, 0),
          turn * half};
}

Label& CreateWorldText(Node& parent, std::string_view text, const WorldTextOptions& options) {
  const TextStyle style{.format = {.size = options.fontSize, .align = options.textAlignment},
                        .color = options.color};
  // Allows one font size of width per byte of text, and at least one, so that an empty text still
  // has a room.
  const Vec2 room = Vec2(std::max<float>(text.size(), 1), 1.5f) * options.fontSize;
  Label& label = AddWorldLabel(parent, "World_Text", {options.localPosition}, room, text, style);
  label.format.wrap = false;
  label.GetNode().SetEuler({90, 0, 0}).Require<Canvas>().sortingOrder = options.sortingOrder;
  return label;
}

Vec3 GetMouseWorldPositionWithZ(Vec2 screenPosition, const Camera& worldCamera) {
  return worldCamera.ScreenToWorld(screenPosition, 0);
}

Vec3 GetMouseWorldPositionWithZ(Handle<Camera> worldCamera) {
  if (!worldCamera) worldCamera = Camera::Main();
  return GetMouseWorldPositionWithZ(Pointer::Position(), *worldCamera);
}

Vec3 GetMouseWorldPosition(Handle<Camera> camera) {
  return GetMouseWorldPositionWithZ(camera) * Vec3(1, 0, 1);
}

Vec3 GetMouseWorldPositionRay() { return GetMouseWorldPositionWithZ() * Vec3(1, 1, 0); }

Vec3 GetDirToMouse(Vec3 fromPosition) { return Normalized(GetMouseWorldPosition() - fromPosition); }

Quat GetQuaternionEuler(float rotFloat) {
  static const std::array<Quat, 360> cachedQuaternionEulerArr = CacheQuaternionEuler();
  // The first remainder keeps the sign of the angle, so a full turn is added before the second:
  // -90 gives -90 + 360 = 270, and 450 gives 90 + 360 = 450, then 90.
  return cachedQuaternionEulerArr[(RoundToInt(rotFloat) % 360 + 360) % 360];
}

void AddToMesh(Mesh& mesh, Vec3 pos, float rot, Vec3 baseSize, Vec2 uv00, Vec2 uv11) {
  // Indices count from the vertices already there, so that quads can share a mesh: the second quad
  // starts at 4, and its triangles are 4, 7, 5 and 5, 7, 6.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const Vec3 half = baseSize / 2.0f;
  const std::array<Vec3, 4> corners = QuadCorners(half, rot, half.x == half.y);
  const Vec2 uvs[] = {{uv00.x, uv11.y}, uv00, {uv11.x, uv00.y}, uv11};
  for (int i = 0; i < 4; ++i) mesh.vertices.push_back({.position = pos + corners[i], .uv = uvs[i]});
  mesh.triangles.push_back({first, first + 3, first + 1});
  mesh.triangles.push_back({first + 1, first + 3, first + 2});
}

Mesh CreateMesh(Vec3 pos, float rot, Vec3 baseSize, Vec2 uv00, Vec2 uv11) {
  Mesh mesh;
  AddToMesh(mesh, pos, rot, baseSize, uv00, uv11);
  return mesh;
}

// Two digits at least, not at most: 5 gives "05", but 306 gives "132". A negative number shows its
// 32-bit pattern, so -1 gives "FFFFFFFF".
std::string Dec_to_Hex(int value) { return fmt::format("{:02X}", static_cast<std::uint32_t>(value)); }

int Hex_to_Dec(std::string_view hex) {
  std::uint32_t value = 0;
  const auto [stop, error] = std::from_chars(hex.begin(), hex.end(), value, 16);
  // Parsing stops quietly at the first character that is no digit, so the end must be checked too:
  // "1G" would otherwise read as 1. Empty text and more than 32 bits come back as errors.
  if (error != std::errc() || stop != hex.end())
    throw std::invalid_argument(fmt::format("\"{}\" is not hexadecimal", hex));
  return static_cast<int>(value);
}

// Expects 0 to 1. A greater value can take a third digit and shift the channels after it in a
// colour's string.
std::string Dec01_to_Hex(float value) { return Dec_to_Hex(RoundToInt(value * 255)); }

float Hex_to_Dec01(std::string_view hex) { return Hex_to_Dec(hex) / 255.0f; }

std::string GetStringFromColor(Color color) {
  return Dec01_to_Hex(color.r) + Dec01_to_Hex(color.g) + Dec01_to_Hex(color.b);
}

std::string GetStringFromColorWithAlpha(Color color) {
  return GetStringFromColor(color) + Dec01_to_Hex(color.a);
}

Color GetColorFromString(std::string_view color) {
  if (color.size() < 6) throw std::invalid_argument(fmt::format("\"{}\" is too short for a colour", color));
  const auto channel = [color](int index) { return Hex_to_Dec01(color.substr(2 * index, 2)); };
  // "FF8000" gives 255, 128 and 0 over 255, about 1, 0.5 and 0. Alpha needs both its digits;
  // without them the colour is opaque.
  return {channel(0), channel(1), channel(2), color.size() >= 8 ? channel(3) : 1};
}

}  // namespace kestrow::Vorn_Helpers
