#pragma once

#include <string>

#include "platform/calls/param.h"

namespace kestrow {

/// One thing that the game asked of the world outside. Keys and passwords are never put in one.
struct OutgoingCall {
  std::string service;  ///< "analytics", "ads", "device"...
  std::string call;     ///< "event", "show", "haptic"...
  std::string name;     ///< The event, property, ad format or effect; empty when the call has none.
  Params params;

  /// One line of JSON: service, call, name, `params` as an ordered object, and their `types` in that order.
  std::string ToJson() const;
};

}  // namespace kestrow
