#pragma once

#include "platform/remote_config/config_value.h"

namespace kestrow {

class RoadmapPresenter;

/// Starts analytics, and copies each remote value to the saved value or the manager that it tunes. A key that
/// is absent or malformed leaves its target as it is. docs/shell.md lists the keys.
void ApplyRemoteSettings(const ConfigValues& values, RoadmapPresenter& roadmap);

}  // namespace kestrow
