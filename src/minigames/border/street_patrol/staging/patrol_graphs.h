#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "minigames/common/take_downs.h"

/// The states, triggers and parameters by which the rules move each kind of figure.
namespace kestrow::CopPatrol {

AnimationGraph OfficerGraph();
AnimationGraph SuspectGraph(const std::string& idleClip);
/// For the partner and the porter, who know the patrol's clips by their own names.
AnimationGraph CrewGraph();

/// Where the partner stands for each of the street's take-downs.
std::map<TakeDownMove, TakeDownStance> TakeDownStances();

}  // namespace kestrow::CopPatrol
