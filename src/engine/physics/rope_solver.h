#pragma once

#include <vector>

#include "engine/physics/rope.h"

namespace kestrow {

/// Moves all running ropes through one physics step together, since each holds the others off.
class RopeSolver {
 public:
  static void Step(const std::vector<Rope*>& ropes, float seconds);

 private:
  struct Crossing;
  struct Support;

  static int SubstepsFor(const std::vector<Rope*>& ropes);
  static std::vector<Crossing> NearSegments(const std::vector<Rope*>& ropes);
  static std::vector<Support> NearSupports(const std::vector<Rope*>& ropes);
  static void Substep(const std::vector<Rope*>& ropes, float reach, float seconds);
  static void HoldLengths(Rope& rope);
  static void Straighten(Rope& rope);
  static void Separate(const Crossing& crossing);
  static void Lift(const Support& support);
  static void Settle(const std::vector<Rope*>& ropes, const std::vector<std::vector<Vec3>>& before,
                     float seconds);
};

}  // namespace kestrow
