#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "platform/ads/billboards.h"
#include "platform/calls/call_log.h"
#include "platform/local/settings.h"
#include "platform/store/key_value_store.h"

namespace kestrow {

/// Logs its calls. While it runs, a view in app/ puts the game's own poster on the placements. Its settings
/// stand in for a consent platform.
class LocalBillboards final : public Billboards, public Configurable {
 public:
  LocalBillboards(CallLog& calls, KeyValueStore& store) : calls_(calls), store_(store) {}

  void Init() override;
  void Terminate() override;
  void AddPlacement(MeshRenderer& surface) override;
  void SetMainCamera(const Camera& camera) override;
  void SetVideoAdVolume(float volume) override { Set("volume", volume); }
  void SetGdprApplies(bool applies) override { Set("gdpr_applies", applies); }
  void SetGdprConsent(bool consent) override { Set("consent", consent); }
  void SetGdprConsentString(const std::string& consent) override { Set("consent_string", consent); }

  void Configure(const Record& settings) override;

  /// For the view: the placements that it has not been given yet. None while the service is not running.
  std::vector<Handle<MeshRenderer>> TakeBlankPlacements();

 private:
  void Set(const std::string& what, ParamValue value);

  CallLog& calls_;
  KeyValueStore& store_;
  bool running_ = false;
  std::vector<Handle<MeshRenderer>> blank_;
};

}  // namespace kestrow
