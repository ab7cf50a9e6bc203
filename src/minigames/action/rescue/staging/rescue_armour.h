#pragma once

#include "minigames/action/rescue/rescue_records.h"

namespace kestrow {
class Node;
}  // namespace kestrow

namespace kestrow::Rescue {

/// The helmet and the vest that the heavy gunmen wear, round the middle of the head or the chest: olive
/// shells with dark straps, which show a shot strikes steel and not the man, and which fall off as they
/// break.
void ArmourModel(Node& model, ArmorType type);

}  // namespace kestrow::Rescue
