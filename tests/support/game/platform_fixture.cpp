/*
 * Rebuilds the platform on the same folder, carrying the old clock's time and zone offset into the
 * new one.
 */
#include "support/game/platform_fixture.h"

namespace kestrow {

void PlatformFixture::Reopen() {
  // A copy, because Open replaces the platform that holds the clock.
  const VirtualClock before = DeviceClock();
  Open(before.UtcNow());
  DeviceClock().zoneOffset = before.zoneOffset;
}

void PlatformFixture::Open(DateTime utc) {
  platform.emplace(
      PlatformOptions{.dataFolder = folder.Path(), .clock = std::make_unique<VirtualClock>(utc)});
}

}  // namespace kestrow
