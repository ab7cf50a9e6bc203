#pragma once

#include "art/sets/piece.h"

/// Signs have pictures for words, so they need no translation. Their pose is the middle of the board.
namespace kestrow::sets {

enum class Pictogram { Plane, Luggage, Person, Cup, Bus, Star, Left, Right, Up };

enum class Mount {
  Wall,
  Hung,   ///< From rods that go up out of sight.
  Posts,  ///< Down to the floor, which is y = 0 of its parent.
};

struct SignOptions {
  std::vector<Pictogram> pictograms{Pictogram::Plane, Pictogram::Right};  ///< Each takes 0.6 of its width.
  Color color = palette::kGold;
  Color ink = palette::kNavy;
  Mount mount = Mount::Wall;
};
Node& AddSign(Node& parent, const Pose& pose = {}, const SignOptions& options = {});

/// 2.4 by 1.5.
Node& AddDepartureBoard(Node& parent, const Pose& pose = {}, Mount mount = Mount::Wall);

/// Flat, and within a unit square.
void PictogramModel(Model& m, Pictogram pictogram, Color color);

}  // namespace kestrow::sets
