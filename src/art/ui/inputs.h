#pragma once

#include "art/ui/text.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace kestrow::kit {

/// A switch; 170 by 88 units is usual. Its knob follows the value however that is set.
Toggle& AddToggle(Node& parent, std::string name, const Placement& placement, bool on = false);

/// The rect is the touch area, and its height the knob's size; 88 is usual.
Slider& AddSlider(Node& parent, std::string name, const Placement& placement, float value = 0);

/// 100 units high is usual.
InputField& AddInputBox(Node& parent, std::string name, const Placement& placement,
                        const Text& placeholder = {});

/// The placement is the area that takes the press; the stick rests low in its middle.
Joystick& AddJoystick(Node& parent, std::string name, const Placement& placement = Stretched());

}  // namespace kestrow::kit
