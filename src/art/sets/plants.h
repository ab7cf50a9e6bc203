/*
 * Declares greenery to place under a parent node at a pose, where the Add functions return the new
 * node, and a tree function that draws straight into a model that a caller already has.
 */
#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

enum class TreeKind { Round, Tall, Pine, Blossom };
/// About 4.2 tall.
Node& AddTree(Node& parent, const Pose& pose = {}, TreeKind kind = TreeKind::Round);
/// Knee high and in flower.
Node& AddBush(Node& parent, const Pose& pose = {}, Color flowers = palette::kPink);

enum class PlantKind { Leafy, Ball };
struct PottedPlantOptions {
  PlantKind kind = PlantKind::Leafy;
  Color pot = palette::kPaper;
};
/// About 1.5 tall.
Node& AddPottedPlant(Node& parent, const Pose& pose = {}, const PottedPlantOptions& options = {});

void Tree(Model& m, TreeKind kind);

}  // namespace kestrow::sets
