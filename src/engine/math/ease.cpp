/*
 * Maps a fraction of time to progress by looking up an ease-in curve and mirroring it for the
 * other forms. Eased and EaseNamed both compute with the numeric values of Ease, so the order of
 * kFamilies and kForms must match the enumeration, with Linear first and Spring last.
 */
#include "engine/math/ease.h"

#include <array>
#include <string>

#include "engine/math/scalar.h"

namespace kestrow {
namespace {

float Bounce(float t) {
  const auto arc = [u = 1 - t](float middle, float floor) {
    const float offset = u - middle / 2.75f;
    return 1 - (7.5625f * offset * offset + floor);
  };
  const float beat = (1 - t) * 2.75f;
  if (beat < 1) return arc(0, 0);
  if (beat < 2) return arc(1.5f, 0.75f);
  if (beat < 2.5f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

/// Reaches the target half-way through, then swings about it ever faster and smaller.
float Spring(float t) { return 1 - (1 - t) * (1 - t) * std::cos(kPi * t * (0.25f + 3 * t * t)); }

/// Each family is given by its ease-in curve; the out and in-out forms are mirror images of it.
struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr std::array<Family, 10> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Bounce", Bounce},
}};

constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};

}  // namespace

float Eased(Ease ease, float fraction) {
  const float t = Clamp01(fraction);
  // The ends are returned as they are because not every curve meets them: Expo gives 2^-10 at 0,
  // not 0.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  if (ease == Ease::Spring) return Spring(t);
  // InOutQuad is 6, so index 5: 5 / 3 picks family 1, Quad, and 5 % 3 picks form 2, InOut.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / kForms.size()].in;
  switch (index % kForms.size()) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // Two half-size copies meet at 0.5: for Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> EaseNamed(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  if (name == "Spring") return Ease::Spring;
  // Counts in step with the enumeration, from InSine = 1, through three forms for each family.
  int value = 1;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      if (name == std::string(form).append(family.name)) return static_cast<Ease>(value);
      ++value;
    }
  }
  return std::nullopt;
}

}  // namespace kestrow
