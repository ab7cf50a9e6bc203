#pragma once

#include "engine/base/event.h"

namespace kestrow::Hijack {

/// The answer event of the phone call, which the faces and the answer buttons hear. They join it while they
/// are enabled.
struct HijackEvents {
  /// True for the calm answer.
  static inline Event<bool> ChooseConfirmed;

  static void InvokeChooseConfirmed(bool isCalm) { ChooseConfirmed.Fire(isCalm); }
};

}  // namespace kestrow::Hijack
