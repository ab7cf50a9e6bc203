/*
 * Keeps the state of a simulated ad service, with one slot for each format, one full-screen ad at
 * a time and a separate set of banner flags. The game drives it through the AdNetwork overrides,
 * while views read the accessors and pass on what the player does through Click, CloseAd,
 * AnswerConsentForm and CloseDebugger. The delayed answers capture this object, so it must outlive
 * those it has queued.
 */
#pragma once

#include <array>
#include <optional>

#include "platform/ads/ad_network.h"
#include "platform/ads/local_ad_outcomes.h"
#include "platform/local/local_context.h"
#include "platform/local/settings.h"

namespace kestrow {

/// Serves the game's own house ads. It holds their state; the card and the strip are views in app/.
class LocalAdNetwork final : public AdNetwork, public Configurable {
 public:
  // Three seconds, counted in frames because PlayFrame takes off one each time it runs.
  static constexpr int kRewardFrames = 3 * kFramesPerSecond;

  struct FullScreenAd {
    AdFormat format = AdFormat::Interstitial;
    int number = 0;          ///< Counts the run's full-screen ads, from 1.
    int framesToReward = 0;  ///< Zero once paid, and for the formats that pay nothing.
  };

  explicit LocalAdNetwork(LocalContext context) : context_(context) {}

  void SetSdkKey(const std::string&) override {}
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  std::string CountryCode() const override { return outcomes_.country; }
  void ShowDebugger() override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format, const std::string& unitId) override;

  void CreateBanner(const std::string& unitId, Color background, float width) override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  BannerLayout GetBannerLayout() const override;
  // The limit itself belongs to the lower strip: a width of 320 gives 50, and 321 gives 90.
  float AdaptiveBannerHeight(float width) const override { return width > 320 ? 90 : 50; }

  void SetHasUserConsent(bool consent) override;
  void SetDoNotSell(bool doNotSell) override;
  bool HasConsentForm() const override;
  void ShowConsentForm(std::function<void(const std::optional<ConsentError>&)> done) override;

  void Configure(const Record& settings) override;

  // For the views.
  const std::optional<FullScreenAd>& OnScreen() const { return onScreen_; }
  bool IsBannerVisible() const { return bannerVisible_; }
  // The stored callback doubles as the flag, so emptying it is what closes the form.
  bool IsConsentFormOpen() const { return static_cast<bool>(consentFormClosed_); }
  bool IsDebuggerOpen() const { return debuggerOpen_; }
  // Empty until the game has passed on a choice, which is not the same as a refusal.
  std::optional<bool> UserConsent() const { return userConsent_; }
  std::optional<bool> DoNotSell() const { return doNotSell_; }
  void Click(AdFormat format);
  void CloseAd();
  void AnswerConsentForm(bool consent);
  void CloseDebugger() { debuggerOpen_ = false; }

 private:
  // Load takes a slot from Empty to Loading, and Show takes it from Loaded back to Empty. A failed
  // load stays at Loading, and Configure can send a Loaded slot back there.
  enum class Stock { Empty, Loading, Loaded };
  struct Slot {
    std::string unitId;
    Stock stock = Stock::Empty;
    bool showing = false;  ///< From the request until hidden or failed has been reported.
  };

  // The enum value is the index, so a new format needs a larger array here and in AdNetwork; until
  // then at() throws for it.
  Slot& SlotOf(AdFormat format) { return slots_.at(static_cast<int>(format)); }
  const Slot& SlotOf(AdFormat format) const { return slots_.at(static_cast<int>(format)); }
  bool HasFill(AdFormat format) const;
  AdInfo InfoOf(AdFormat format) const;
  void Log(const std::string& call, AdFormat format, Params params = {});
  void Report(const std::string& what, AdFormat format, Event<const AdInfo&> AdEvents::*event);

  void FinishInitializing();
  void FinishLoading(AdFormat format);
  void Display(AdFormat format, bool wasReady);
  void FailDisplay(AdFormat format, const AdError& error);
  void PlayFrame(int number);
  void RefreshBanner();

  LocalContext context_;
  LocalAdOutcomes outcomes_;
  // Set by the first Initialize and never cleared, whereas initialized_ waits for the delayed
  // answer.
  bool starting_ = false;
  bool initialized_ = false;
  std::array<Slot, 4> slots_;
  std::optional<FullScreenAd> onScreen_;
  // Counts only ads that reached the screen; a failed display takes no number.
  int adsShown_ = 0;
  float bannerWidth_ = 0;  ///< Zero while there is no banner.
  // What the game asked for. The visible flag follows once there is also a width and a ready ad.
  bool bannerWanted_ = false;
  bool bannerVisible_ = false;
  bool debuggerOpen_ = false;
  std::function<void()> consentFormClosed_;  ///< Empty while the form is not open.
  std::optional<bool> userConsent_;
  std::optional<bool> doNotSell_;
};

}  // namespace kestrow
