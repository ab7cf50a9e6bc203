#pragma once

#include <optional>

#include "platform/platform.h"
#include "platform/time/virtual_clock.h"
#include "support/engine_fixture.h"

namespace kestrow {

/// For tests of core and above: a running engine, and a platform with an empty temporary data folder and a
/// virtual clock.
class PlatformFixture : public EngineFixture {
 protected:
  PlatformFixture() { Open(VirtualClock::DefaultStart()); }
  /// The scenes' last hooks may still save.
  ~PlatformFixture() override { engine.CloseScenes(); }

  /// Closes the platform and opens it again at the same time on the same folder. The saved fields, the bus
  /// and the server time then begin afresh, as after a real restart; the scenes stay.
  void Reopen();

  KeyValueStore& Store() { return platform->store; }
  VirtualClock& DeviceClock() { return static_cast<VirtualClock&>(*platform->clock); }

  TemporaryFolder folder;
  std::optional<Platform> platform;

 private:
  void Open(DateTime utc);
};

}  // namespace kestrow
