#pragma once

#include "art/people/figure.h"
#include "engine/animation/constraints.h"

namespace kestrow {

/// The figure's one Rig, on a child that is added when first asked for. All the constraints below live under
/// it.
Rig& RigOf(Figure& figure);
/// The rig among the node's children, if it has one.
Rig* FindRig(Node& node);

/// Each gets a node of its own whose children are its target and its hint; the target starts where the hand
/// or foot is at rest. Targets set the position only, until `targetRotationWeight` is raised.
TwoBoneIk& AddArmIk(Figure& figure, BodySide side);
TwoBoneIk& AddLegIk(Figure& figure, BodySide side);

/// Turns the head towards `target`, as far as a neck allows.
AimConstraint& AddLookAt(Figure& figure, Node& target);

/// Gives the main bones colliders, joints and kinematic bodies. Call it before the figure has been posed,
/// since the joints take their limits from the pose that they first see.
void AddRagdoll(Figure& figure);
/// Hands a figure that has a ragdoll over to physics, or back to its animator.
void SetLimp(Figure& figure, bool limp);

}  // namespace kestrow
