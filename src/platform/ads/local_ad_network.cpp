/*
 * Plays the part of an ad service: requests are logged at once, and their outcomes come later
 * through the context's answers. A load fills the format's slot, Show empties it, and Display puts
 * the ad on screen, where PlayFrame counts down to the reward and CloseAd leads to the hidden
 * report. The banner shares the loading path, but RefreshBanner decides when it is visible. The
 * outcomes read by Configure choose which steps fail and how an ad ends.
 */
#include "platform/ads/local_ad_network.h"

#include <utility>

#include <fmt/core.h>

namespace kestrow {
namespace {

using Ending = LocalAdOutcomes::Ending;
using ConsentForm = LocalAdOutcomes::ConsentForm;

constexpr int kStartFrames = 3;
constexpr int kLoadFrames = 2;
constexpr int kRetryFrames = 2 * kFramesPerSecond;
// Indexed by AdFormat, so the order must follow the enum: a banner pays 0.0005 dollars, a rewarded
// ad 0.02.
constexpr std::array kRevenueByFormat = {0.0005, 0.01, 0.02, 0.008};

const AdError kNoFill{1, "no ad to serve"};
const AdError kNotReady{2, "no ad was loaded"};
const AdError kScreenTaken{3, "another ad is on screen"};

}  // namespace

void LocalAdNetwork::Initialize() {
  context_.calls.Add({"ads", "init"});
  // Only the first call starts the countdown. Later ones are logged and nothing more, so
  // onInitialized does not fire twice.
  if (!std::exchange(starting_, true)) context_.answers.After(kStartFrames, [this] { FinishInitializing(); });
}

void LocalAdNetwork::FinishInitializing() {
  // While the setting holds initialisation back, this asks again every three frames, so switching
  // the setting on later still completes the start.
  if (!outcomes_.initialises) return context_.answers.After(kStartFrames, [this] { FinishInitializing(); });
  initialized_ = true;
  onInitialized.Fire();
}

void LocalAdNetwork::ShowDebugger() {
  context_.calls.Add({"ads", "show_debugger"});
  context_.answers.Next([this] { debuggerOpen_ = true; });
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId) {
  Log("load", format);
  Slot& slot = SlotOf(format);
  slot.unitId = unitId;
  // The load under way answers for this request too, and reports the new unit id, because InfoOf
  // reads it from the slot.
  if (slot.stock == Stock::Loading) return;
  if (slot.stock == Stock::Loaded) {
    // An ad in stock is reported again without a new load. Readiness is tested when the answer
    // comes, as the ad may have been shown or withdrawn by then.
    return context_.answers.Next([this, format] {
      if (IsReady(format)) Report("loaded", format, &AdEvents::loaded);
    });
  }
  slot.stock = Stock::Loading;
  context_.answers.After(kLoadFrames, [this, format] { FinishLoading(format); });
}

void LocalAdNetwork::FinishLoading(AdFormat format) {
  // The game listens to ad events only from the initialised event on, so no load may end before it.
  if (!initialized_) return context_.answers.After(kLoadFrames, [this, format] { FinishLoading(format); });
  // A failed load keeps the slot at Loading and queues its own retry before the listeners hear of
  // it. A listener that calls Load in response therefore starts no second chain of retries.
  if (!HasFill(format)) {
    context_.answers.After(kRetryFrames, [this, format] { FinishLoading(format); });
    Log("load_failed", format);
    return Events(format).loadFailed.Fire(kNoFill);
  }
  SlotOf(format).stock = Stock::Loaded;
  Report("loaded", format, &AdEvents::loaded);
  // A banner that was asked for before its ad arrived appears here.
  RefreshBanner();
}

bool LocalAdNetwork::HasFill(AdFormat format) const {
  return context_.device.IsNetworkReachable() && !outcomes_.noFill.contains(format);
}

bool LocalAdNetwork::IsReady(AdFormat format) const {
  // A slot can be refilled while its previous ad is still up. The new ad counts as ready only once
  // that one has been reported hidden.
  return SlotOf(format).stock == Stock::Loaded && !SlotOf(format).showing;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& unitId) {
  Log("show", format);
  const bool ready = IsReady(format);
  // The ad is used up here and not in Display, so a second Show before the answer finds nothing
  // ready and fails with code 2. A Show that was not ready leaves the slot as it was.
  if (ready) SlotOf(format) = {.unitId = unitId, .stock = Stock::Empty, .showing = true};
  context_.answers.Next([this, format, ready] { Display(format, ready); });
}

void LocalAdNetwork::Display(AdFormat format, bool wasReady) {
  if (!wasReady) return FailDisplay(format, kNotReady);
  // The full-screen formats share one screen. An ad that fails here is spent, and clearing the
  // flag lets the next one loaded become ready.
  if (onScreen_ || outcomes_.displayError) {
    SlotOf(format).showing = false;
    return FailDisplay(format, onScreen_ ? kScreenTaken : AdError{*outcomes_.displayError, "display failed"});
  }
  onScreen_ = {format, ++adsShown_, format == AdFormat::Rewarded ? kRewardFrames : 0};
  Report("displayed", format, &AdEvents::displayed);
  Report("revenue_paid", format, &AdEvents::revenuePaid);
  if (outcomes_.click) Click(format);
  context_.answers.Next([this, number = adsShown_] { PlayFrame(number); });
}

void LocalAdNetwork::FailDisplay(AdFormat format, const AdError& error) {
  Log("display_failed", format, {{"code", error.code}});
  Events(format).displayFailed.Fire(error, InfoOf(format));
}

void LocalAdNetwork::PlayFrame(int number) {
  // A callback left over from a closed ad carries an older number and stops here, even when
  // another ad has taken the screen since.
  if (!onScreen_ || onScreen_->number != number) return;
  int& frames = onScreen_->framesToReward;
  // With Finish the whole countdown collapses into the first frame; with Player it drops by one a
  // frame. The reward is reported on the step that reaches 0, and the test for more than 0 keeps
  // it from being paid again.
  if (frames > 0 && outcomes_.ending != Ending::Skip) {
    frames = outcomes_.ending == Ending::Finish ? 0 : frames - 1;
    if (frames == 0) Report("reward_received", onScreen_->format, &AdEvents::rewardReceived);
  }
  // Finish and Skip close the ad on its first frame. The reward check stands above, so a reward is
  // reported before hidden.
  if (outcomes_.ending != Ending::Player) return CloseAd();
  context_.answers.Next([this, number] { PlayFrame(number); });
}

void LocalAdNetwork::Click(AdFormat format) {
  context_.answers.Next([this, format] { Report("clicked", format, &AdEvents::clicked); });
}

void LocalAdNetwork::CloseAd() {
  if (!onScreen_) return;
  // The screen is free at once, so a second call finds nothing to close. The slot stays marked as
  // showing until the answer, and is cleared before the report so that a listener can already find
  // a refilled ad ready.
  context_.answers.Next([this, format = std::exchange(onScreen_, std::nullopt)->format] {
    SlotOf(format).showing = false;
    Report("hidden", format, &AdEvents::hidden);
  });
}

void LocalAdNetwork::CreateBanner(const std::string& unitId, Color background, float width) {
  Log("create", AdFormat::Banner, {{"width", width}, {"background_alpha", background.a}});
  bannerWidth_ = width;
  Load(AdFormat::Banner, unitId);
}

void LocalAdNetwork::ShowBanner() {
  Log("show", AdFormat::Banner);
  bannerWanted_ = true;
  context_.answers.Next([this] { RefreshBanner(); });
}

void LocalAdNetwork::HideBanner() {
  Log("hide", AdFormat::Banner);
  bannerWanted_ = bannerVisible_ = false;
}

// The slot keeps its ad, so a banner created afterwards can find it still in stock.
void LocalAdNetwork::DestroyBanner() {
  Log("destroy", AdFormat::Banner);
  bannerWanted_ = bannerVisible_ = false;
  bannerWidth_ = 0;
}

void LocalAdNetwork::RefreshBanner() {
  const bool wasVisible = bannerVisible_;
  bannerVisible_ = bannerWanted_ && bannerWidth_ > 0 && IsReady(AdFormat::Banner);
  // Revenue is paid only on the change from hidden to visible. Refreshing a visible banner pays
  // nothing, while hiding it and showing it again pays once more.
  if (!bannerVisible_ || wasVisible) return;
  Report("revenue_paid", AdFormat::Banner, &AdEvents::revenuePaid);
  if (outcomes_.click) Click(AdFormat::Banner);
}

BannerLayout LocalAdNetwork::GetBannerLayout() const {
  if (bannerWidth_ == 0) return {};
  // A width of 300 gives x = -150, y = 0 and a height of 50.
  return {-bannerWidth_ / 2, 0, bannerWidth_, AdaptiveBannerHeight(bannerWidth_)};
}

void LocalAdNetwork::SetHasUserConsent(bool consent) {
  context_.calls.Add({"ads", "user_consent", "", {{"value", consent}}});
  userConsent_ = consent;
}

void LocalAdNetwork::SetDoNotSell(bool doNotSell) {
  context_.calls.Add({"ads", "do_not_sell", "", {{"value", doNotSell}}});
  doNotSell_ = doNotSell;
}

bool LocalAdNetwork::HasConsentForm() const { return outcomes_.consentForm != ConsentForm::Unsupported; }

void LocalAdNetwork::ShowConsentForm(std::function<void(const std::optional<ConsentError>&)> done) {
  context_.calls.Add({"ads", "show_consent_form"});
  context_.answers.Next([this, done] {
    // Unsupported and Errors both end in this error. Success only opens the form, and done then
    // waits for AnswerConsentForm.
    if (outcomes_.consentForm != ConsentForm::Succeeds) {
      return done(ConsentError{"FormUnavailable", "the form could not be loaded"});
    }
    consentFormClosed_ = [done] { done(std::nullopt); };
  });
}

void LocalAdNetwork::AnswerConsentForm(bool consent) {
  if (!IsConsentFormOpen()) return;
  // The consent is stored before done is queued, so whoever done notifies finds the answer in
  // place. The exchange below closes the form at once, and a second answer is ignored.
  SetHasUserConsent(consent);
  context_.answers.Next(std::exchange(consentFormClosed_, {}));
}

void LocalAdNetwork::Configure(const Record& settings) {
  outcomes_.Read(settings);
  // "No fill" has to bite at once, not only after the ad in stock has been shown.
  for (const AdFormat format : outcomes_.noFill) {
    if (SlotOf(format).stock != Stock::Loaded) continue;
    // Back at Loading, the ad goes through FinishLoading, which fails it and keeps retrying until
    // there is fill again.
    SlotOf(format).stock = Stock::Loading;
    context_.answers.Next([this, format] { FinishLoading(format); });
  }
  // A failed load does not refresh the banner, so one that has just lost its ad is taken down
  // here.
  context_.answers.Next([this] { RefreshBanner(); });
}

AdInfo LocalAdNetwork::InfoOf(AdFormat format) const {
  return {.network = "House",
          .unitId = SlotOf(format).unitId,
          .format = std::string(NameOf(format)),
          .placement = "default",
          .creativeId = fmt::format("house-{}", NameOf(format)),
          .revenue = kRevenueByFormat.at(static_cast<int>(format))};
}

void LocalAdNetwork::Log(const std::string& call, AdFormat format, Params params) {
  context_.calls.Add({"ads", call, std::string(NameOf(format)), std::move(params)});
}

// The pointer to member picks the event from the format's set, so that the log entry and the event
// go out together.
void LocalAdNetwork::Report(const std::string& what, AdFormat format, Event<const AdInfo&> AdEvents::*event) {
  Log(what, format);
  (Events(format).*event).Fire(InfoOf(format));
}

}  // namespace kestrow
