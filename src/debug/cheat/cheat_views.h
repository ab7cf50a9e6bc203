#pragma once

#include "engine/scene/node.h"

namespace kestrow::cheat {

class CheatManager;
class CheatPanel;

// Each builds its panel, hidden, and wires it.
void BuildManagerView(Node& canvas, CheatManager& manager);
void BuildPanelView(Node& canvas, CheatPanel& older);

/// Returns the node that shows the console; it starts hidden.
Node& BuildLogConsole(Node& canvas);

}  // namespace kestrow::cheat
