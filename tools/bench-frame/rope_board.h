#pragma once

#include "engine/scene/node.h"

namespace kestrow {

/// A board of ropes heavier than any that a level lays out, under `root`: seven ropes of twenty links lying
/// on a board, each crossing two or more others, each link heard by a contact listener, and one rope's end
/// dragged to and fro in every frame at a plug's fastest, so that none of them sleeps.
void BuildRopeBoard(Node& root);

}  // namespace kestrow
