#pragma once

namespace kestrow::report {

/// Why an ad is about to be shown.
enum class AdReason {
  // Rewarded: a tool or vehicle offered inside a level.
  GetCarPlate,
  GetCarTow,
  GetDetector,
  GetDog,
  GetMinigun,
  GetPepperGas,
  GetSpike,
  GetTank,
  GetTazer,
  // Rewarded: the rest.
  FailReplay,
  AvatarCoins,
  UnlockSkin,
  RankUpCoins,
  FreeBombMission,
  FreeShooterMission,
  ExtraSpin,
  CoinBoost,
  ExpBoost,
  VipTalk,
  // Interstitials.
  SuccessNext,
  FailNext,
  InLevel,
  NextLevelButton,
  // The banner.
  Banner,
};

// Called before asking AdManager for the ad, whose events then carry the reason.
void AdContext(AdReason reason);
void AdContextMultiply(int multiplier);
void AdContextSkinOffer(int itemIndex);

}  // namespace kestrow::report
