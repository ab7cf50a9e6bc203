#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/time/date_time.h"

namespace kestrow {

/// An app-open ad, shown at most once a run and apart from AdManager. No scene holds one at present. It tries
/// once by itself, in its first frame, which only ever starts the load.
class ColdStartAddOpen final : public Component {
 public:
  /// Creates one when there is none.
  static ColdStartAddOpen& Instance();

  void ShowAdIfAvailable();
  void LoadAd();
  bool IsAdExpired() const;

 private:
  void OnCreate() override;
  void OnStart() override { ShowAdIfAvailable(); }
  void Listen();

  std::string appOpenAdID_;
  DateTime appOpenAdLoadTime_;
  bool isAppOpenAdLoaded_ = false;
  bool isAppOpenShown_ = false;
  bool listening_ = false;
};

}  // namespace kestrow
