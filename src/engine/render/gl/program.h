#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gl/object.h"

namespace kestrow::gl {

/// A pair of GLSL ES 3.00 shaders, given without their version and precision lines and compiled at first use.
class Program {
 public:
  Program(std::string vertexSource, std::string fragmentSource)
      : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

  /// A shader that does not compile is a FatalError.
  void Use();

  // Uniforms, for the program in use. One that the shaders lack is passed over.
  void Set(std::string_view name, int value);
  void Set(std::string_view name, float value);
  void Set(std::string_view name, glm::ivec2 value);
  void Set(std::string_view name, Vec2 value);
  void Set(std::string_view name, Vec3 value);
  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, const glm::mat3& value);
  void Set(std::string_view name, const Mat4& value);

 private:
  void Link();
  int Location(std::string_view name);

  std::string vertexSource_;
  std::string fragmentSource_;
  Object program_{Kind::Program};
  std::vector<std::pair<std::string, int>> locations_;
};

}  // namespace kestrow::gl
