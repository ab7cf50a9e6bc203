/*
 * Records social calls in the shared log and sends callbacks through the answer queue, so they run
 * in a later frame and not inside the call that caused them. Configure sets the flags that Init
 * depends on.
 */
#include "platform/analytics/local_social.h"

#include <stdexcept>

namespace kestrow {

void LocalSocial::Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHideGame) {
  // Comes before the log entry and the queued answer, so a start that throws leaves no trace and
  // never runs onComplete.
  if (initThrows_) throw std::runtime_error("the social service could not start");
  context_.calls.Add({"social", "init"});
  onHideGame_ = std::move(onHideGame);
  context_.answers.Next([this, onComplete] {
    // The flag is read when the answer is delivered, so a setting changed after Init but before
    // that frame still counts.
    initialized_ = !initFails_;
    onComplete();
  });
}

void LocalSocial::ActivateApp() { context_.calls.Add({"social", "activate"}); }

void LocalSocial::SetAdvertiserTrackingEnabled(bool enabled) {
  context_.calls.Add({"social", "advertiser_tracking", "", {{"enabled", enabled}}});
}

void LocalSocial::LogAppEvent(const std::string& name, const Params& params) {
  context_.calls.Add({"social", "event", name, params});
}

void LocalSocial::Configure(const Record& settings) {
  ApplySettings(settings, {{"init_fails", initFails_},
                           {"init_throws", initThrows_},
                           {"game_shown", [this](const Record& shown) { ReportGameShown(shown.Bool()); }}});
}

void LocalSocial::ReportGameShown(bool shown) {
  context_.answers.Next([this, shown] {
    // Still empty if Init has not run by the time of delivery; the report is then dropped.
    if (onHideGame_) onHideGame_(shown);
  });
}

}  // namespace kestrow
