#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/ui/label.h"

/// Small tools for whatever lies on a grid and is looked down on.
namespace kestrow::Vorn_Helpers {

inline const Vec3 Vector3zero{0, 0, 0}, Vector3one{1, 1, 1}, Vector3yDown{0, -1, 0};
inline constexpr int sortingOrderDefault = 5000;

struct WorldTextOptions {
  Vec3 localPosition;
  float fontSize = 1;  ///< A world length.
  Color color;
  TextAlign textAlignment = TextAlign::Center;
  int sortingOrder = sortingOrderDefault;
};
/// Lies face up.
Label& CreateWorldText(Node& parent, std::string_view text, const WorldTextOptions& options = {});

// ---- The pointer, as a point in the camera's own plane. Without a camera they take the main one, and throw
// if none runs.

Vec3 GetMouseWorldPositionWithZ(Vec2 screenPosition, const Camera& worldCamera);
Vec3 GetMouseWorldPositionWithZ(Handle<Camera> worldCamera = {});
/// With y = 0: the floor under the pointer, for an orthographic camera that looks straight down.
Vec3 GetMouseWorldPosition(Handle<Camera> camera = {});
/// With z = 0.
Vec3 GetMouseWorldPositionRay();
Vec3 GetDirToMouse(Vec3 fromPosition);

// ---- Quads

/// About the vertical, by the nearest whole degree.
Quat GetQuaternionEuler(float rotFloat);

/// The corners of a quad about its middle, `half` its half size turned `rot` degrees about the vertical: when
/// `square`, `half` itself and its turns by 90, 180 and 270 degrees; otherwise upright in the x-y plane, x
/// wide and z high, before the turn.
std::array<Vec3, 4> QuadCorners(Vec3 half, float rot, bool square);

void AddToMesh(Mesh& mesh, Vec3 pos, float rot, Vec3 baseSize, Vec2 uv00, Vec2 uv11);
Mesh CreateMesh(Vec3 pos, float rot, Vec3 baseSize, Vec2 uv00, Vec2 uv11);

// ---- Colours as upper-case hexadecimal. The readers throw std::invalid_argument for anything else.

std::string Dec_to_Hex(int value);
int Hex_to_Dec(std::string_view hex);
std::string Dec01_to_Hex(float value);
float Hex_to_Dec01(std::string_view hex);

/// "FF8000".
std::string GetStringFromColor(Color color);
std::string GetStringFromColorWithAlpha(Color color);
/// Six digits, or eight with the alpha.
Color GetColorFromString(std::string_view color);

}  // namespace kestrow::Vorn_Helpers
