#pragma once

#include <optional>
#include <string>

#include "platform/local/settings.h"
#include "platform/time/date_time.h"
#include "platform/web/web.h"

namespace kestrow {

/// One endpoint's address, and what it answers while it has no host.
class CannedEndpoint final : public Configurable {
 public:
  explicit CannedEndpoint(WebEndpoint which) : which_(which) {}

  /// Its name in the settings and in the log.
  std::string Name() const;
  std::string Url() const;
  bool HasHost() const { return !host_.empty(); }

  bool TimesOut() const { return timesOut_; }
  HttpResponse Reply(DateTime utcNow) const;

  void Configure(const Record& settings) override;

 private:
  std::string UsualBody(DateTime utcNow) const;

  WebEndpoint which_;
  std::string host_;
  std::optional<std::string> body_;
  int status_ = 200;
  bool timesOut_ = false;
  int offsetSeconds_ = 0;
};

}  // namespace kestrow
