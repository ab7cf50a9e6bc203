#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

enum class LuggageKind {
  Suitcase,
  Roller,
  Duffel,
  Backpack,
  Briefcase,
  Trunk,
  GuitarCase,
  HatBox,
  Parcel,
  PetCarrier
};
inline constexpr int kLuggageKindCount = 10;

/// "suitcase", "guitarCase": as records name them. An unknown name throws.
std::string_view NameOf(LuggageKind kind);
LuggageKind LuggageKindNamed(std::string_view name);

struct LuggageOptions {
  LuggageKind kind = LuggageKind::Suitcase;
  Color color = palette::kOrange;
};
/// Upright, in one draw call, and within 0.95 along x, 0.9 up and 0.6 along z: it fits a belt and its hood.
Node& AddLuggage(Node& parent, const Pose& pose = {}, const LuggageOptions& options = {});
/// The same in fewer triangles, for scenery.
Node& AddRoughLuggage(Node& parent, const Pose& pose, const LuggageOptions& options);

void LuggageModel(Model& m, LuggageKind kind, Color color);

}  // namespace kestrow::sets
