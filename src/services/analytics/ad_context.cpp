/*
 * Translates the reason for an ad into the context and reward strings of an analytics event. Fixed
 * reasons go through the table in WordingOf, while the two offers that carry a number build their
 * reward text on the spot. No state is kept, and the three public functions end in the same
 * logging call.
 */
#include "services/analytics/ad_context.h"

#include <stdexcept>

#include <fmt/core.h>

#include "services/analytics/amplitude_manager.h"

namespace kestrow::report {
namespace {

struct Wording {
  const char* context;
  const char* reward;
  // Rewarded is the default, so the table rows name a kind just for interstitials and the banner.
  AdTypeParam kind = AdTypeParam::Rewarded;
};

Wording WordingOf(AdReason reason) {
  switch (reason) {
    using enum AdReason;
    case GetCarPlate: return {"get_items", "car_plate"};
    case GetCarTow: return {"get_items", "car_tow"};
    case GetDetector: return {"get_items", "detector"};
    case GetDog: return {"get_items", "dog"};
    case GetMinigun: return {"get_items", "minigun"};
    case GetPepperGas: return {"get_items", "peppergas"};
    case GetSpike: return {"get_items", "spike"};
    case GetTank: return {"get_items", "tank"};
    case GetTazer: return {"get_items", "tazer"};
    case FailReplay: return {"level_fail", "replay"};
    case AvatarCoins: return {"main_menu", "coin"};
    case UnlockSkin: return {"main_menu", "unlock_skin"};
    case RankUpCoins: return {"rank_up", "coin"};
    case FreeBombMission: return {"play_free", "bomb_mission"};
    case FreeShooterMission: return {"play_free", "shooter_mission"};
    case ExtraSpin: return {"lucky_spinner", "extra_spin"};
    case CoinBoost: return {"boost_offer", "coin_boost"};
    case ExpBoost: return {"boost_offer", "exp_boost"};
    case VipTalk: return {"vip_search", "vip_talk"};
    case SuccessNext: return {"success_next", "coin", AdTypeParam::Interstitial};
    case FailNext: return {"level_fail", "next", AdTypeParam::Interstitial};
    case InLevel: return {"in_level", "-", AdTypeParam::Interstitial};
    case NextLevelButton: return {"next_level_button", "-", AdTypeParam::Interstitial};
    // Same strings as InLevel; the kind alone tells the two apart in the event.
    case Banner: return {"in_level", "-", AdTypeParam::Banner};
  }
  // Reached when a value outside the enumerators is cast to AdReason; it throws before anything is
  // logged.
  throw std::out_of_range("no such reason for an ad");
}

}  // namespace

void AdContext(AdReason reason) {
  const Wording wording = WordingOf(reason);
  AmplitudeManager::LogAdEvent(wording.context, wording.reward, wording.kind);
}

void AdContextMultiply(int multiplier) {
  // A multiplier of 3 is logged as multiply_x3, so each multiplier is a reward of its own.
  AmplitudeManager::LogAdEvent("success_multiply", fmt::format("multiply_x{}", multiplier),
                               AdTypeParam::Rewarded);
}

void AdContextSkinOffer(int itemIndex) {
  // The index goes in unchanged, with no shift to counting from one: 4 gives character_index_4.
  AmplitudeManager::LogAdEvent("popup", fmt::format("character_index_{}", itemIndex), AdTypeParam::Rewarded);
}

}  // namespace kestrow::report
