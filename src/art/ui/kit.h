#pragma once

// All that staging needs to build a screen. Rules include only the engine headers of the parts they hold.

#include "art/ui/attention.h"
#include "art/ui/buttons.h"
#include "art/ui/card.h"
#include "art/ui/counters.h"
#include "art/ui/inputs.h"
#include "art/ui/lists.h"
#include "art/ui/motion.h"
#include "art/ui/popup.h"
#include "art/ui/press_feedback.h"
#include "art/ui/progress.h"
#include "art/ui/speech.h"
#include "art/ui/tab_bar.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/shape.h"
#include "engine/ui/ui_tweens.h"
