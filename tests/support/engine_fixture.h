#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/frame/time.h"
#include "engine/scene/scenes.h"

namespace kestrow {

/// A running engine with one open scene. The test fails if the frame loop catches an exception that it
/// did not expect.
class EngineFixture : public testing::Test {
 protected:
  ~EngineFixture() override;

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);

  /// Each of these runs the frame that sees it.
  void Press(Vec2 at);
  void MoveTo(Vec2 at);
  void Release();
  void Tap(Vec2 at);

  int expectedExceptions = 0;
  std::vector<std::string> logged;

 private:
  int exceptionsBefore_ = ReportedExceptionCount();
  LogListener logListener_{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};

 protected:
  Engine engine;
  /// Active, so a component added under it runs its first hooks at once.
  Node& root = Scenes::Open("Test").AddRoot("Root");
};

/// Matches a vector to within a thousandth, or `tolerance`.
MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }
inline auto IsNear(Vec3 expected, float tolerance = 1e-3f) { return IsWithin(tolerance, expected); }

}  // namespace kestrow

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i ? ", " : "(") << v[i];
  *out << ")";
}

}  // namespace glm
