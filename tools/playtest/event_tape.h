#pragma once

#include "engine/base/object.h"
#include "platform/calls/call_log.h"

namespace kestrow::playtest {

/// Records the running game's outgoing calls and, in order among them, its sounds: service "sound", call
/// "play".
class EventTape final : public Object {
 public:
  EventTape();

  std::vector<OutgoingCall> Take();

 private:
  void CatchUp();

  CallRecorder recorder_;
  std::vector<OutgoingCall> events_;
};

}  // namespace kestrow::playtest
