#pragma once

#include "platform/time/date_time.h"

namespace kestrow {

/// The frequency cap of interstitials, by the saved settings.
class InterstitialPacing {
 public:
  /// The first gap counts from now.
  InterstitialPacing() { RestartGap(); }

  /// Counts the request and says whether it may have an ad.
  bool Admit(bool isMission);
  void RestartGap();

 private:
  DateTime lastInterstitial_;
  int adsLevelStepSayac_ = 0;  ///< "Sayac" is counter: the requests that got as far as the cap.
};

}  // namespace kestrow
