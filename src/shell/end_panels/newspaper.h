#pragma once

#include "shell/end_panels/fail_panel_manager.h"

namespace kestrow {

/// The front page, 940 by 860 units, which spins in whenever it is shown. Wires the panel's two headlines.
void AddNewspaper(Node& parent, FailPanelManager& panel);

}  // namespace kestrow
