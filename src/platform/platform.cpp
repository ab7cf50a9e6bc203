/*
 * Builds the platform from its options and binds each port to a member of LocalServices. The
 * services borrow the files, store, clock and network, so those must be built first.
 */
#include "platform/platform.h"

#include "platform/http/curl_http.h"
#include "platform/local/local_services.h"

namespace kestrow {
namespace {

int runNumber = 0;

}  // namespace

Platform::Platform(PlatformOptions options)
    : files(options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder),
      store(files.PathOf("save.db")),
      clock(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      http(std::make_unique<CurlHttp>()),
      local(std::make_unique<LocalServices>(files, store, *clock, *http, std::move(options.desktop))),
      crashes(local->crashes),
      device(local->device),
      web(local->web),
      remoteConfig(local->remoteConfig),
      analytics(local->analytics),
      appAnalytics(local->appAnalytics),
      attribution(local->attribution),
      social(local->social),
      ads(local->ads),
      billboards(local->billboards),
      notifications(local->notifications),
      ratePrompt(local->ratePrompt) {
  // Reached only after every member is built, so a constructor that throws does not begin a new
  // run.
  ++runNumber;
}

// Defined here because unique_ptr needs the whole LocalServices type to delete it.
Platform::~Platform() = default;

int Platform::RunNumber() { return runNumber; }

}  // namespace kestrow
