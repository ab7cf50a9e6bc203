#include "play/moto_bot.h"

#include "engine/physics/collider.h"
#include "minigames/action/moto/moto_chase_parts.h"
#include "minigames/action/moto/moto_traffic.h"
#include "minigames/action/moto/player_moto_controller.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace MotoLevel;

constexpr float kLanes[] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr float kFingerY = 800, kPressX = 540;
constexpr float kCarHalfWidth = 2.2f;  ///< From a car's middle to where a bike in the next lane is safe.
constexpr float kLookAhead = 22, kLookBehind = 1;  ///< From a car's ends.
/// Hanging back, slower, it sees the cars come for longer, and moves over before the next lane fills too.
constexpr float kLookAheadHangingBack = 40;

/// Steers by the finger's travel since the press: towards the suspect, round the cars ahead, holding the
/// screen from the first tap on, to win; into the nearest car, or, to let him get away, only round the cars
/// that come into its lane, letting go in between, as a player who never holds on falls behind him.
class MotoBot final : public Bot {
  Routine Play() override {
    co_await Seconds(0.5f);
    co_await TapAt({kPressX, kFingerY});
    while (!Level<MotoLevelManager>().IsThatState(MotoState::Play)) co_await NextFrame();
    while (true) {
      if (HangsBack() && IsClear(Here())) {
        co_await NextFrame();
        continue;
      }
      Down({kPressX, kFingerY});
      const float startX = Carrier().LocalPosition().x;
      co_await NextFrame();
      while (Level<MotoLevelManager>().IsThatState(MotoState::Play)) {
        const PlayerMotoSettings& bike = Level<PlayerMotoController>().settings;
        const float target = TargetX();
        if (HangsBack() && std::abs(target - Here()) < 0.2f) break;  // Out of the way: let go.
        const float finger =
            kPressX + (target - startX) * bike.interpolationDivider + (bike.xMax - bike.xMin);
        if (finger < 20 || finger > 1060) break;  // Out of reach from this press: press anew.
        MoveTo({finger, kFingerY});
        co_await NextFrame();
      }
      Up();
      co_await NextFrame();
    }
  }

  bool HangsBack() const { return !WantsToWin() && motoLoss == MotoLoss::Finish; }
  float Here() const { return Carrier().Position().x; }

  Node& Carrier() const { return *Level<PlayerMotoController>().settings.objectToDrag; }
  float SuspectX() const { return Level<MotoPathFollower>().GetNode().Position().x; }

  const std::vector<ConstantForward*>& Cars() const {
    if (cars_.empty()) cars_ = GetNode().GetScene().Top().FindAll<ConstantForward>(Among::All);
    return cars_;
  }

  /// Whether a car is, or will shortly be, in the way at `x`: a lorry or a bus is longer than a car.
  bool IsBlocked(float x, float ahead) const {
    const float z = Carrier().Position().z;
    return std::ranges::any_of(Cars(), [&](const ConstantForward* car) {
      const Vec3 at = car->GetNode().Position();
      const float halfLength = car->GetNode().Require<BoxCollider>().size.z / 2;
      return std::abs(at.x - x) < kCarHalfWidth && at.z + halfLength > z - kLookBehind &&
             at.z - halfLength < z + ahead;
    });
  }

  /// Free as far ahead as it looks, and on the way there from where the bike is.
  bool IsClear(float x) const {
    const float from = Carrier().Position().x;
    for (const float lane : kLanes) {
      const bool between = (lane - from) * (lane - x) < 0;
      if (between && IsBlocked(lane, 8)) return false;
    }
    return !IsBlocked(x, HangsBack() ? kLookAheadHangingBack : kLookAhead);
  }

  float TargetX() const {
    const float here = Carrier().Position().x;
    if (!WantsToWin() && motoLoss == MotoLoss::Traffic) return NearestCarX(here);
    const float wanted = WantsToWin() ? SuspectX() : here;
    if (IsClear(wanted)) return wanted;
    float best = here;
    float bestCost = 1e9f;
    for (const float lane : kLanes) {
      if (!IsClear(lane)) continue;
      const float cost = std::abs(lane - wanted) + 0.5f * std::abs(lane - here);
      if (cost < bestCost) std::tie(best, bestCost) = std::pair{lane, cost};
    }
    return best;
  }

  float NearestCarX(float here) const {
    const float z = Carrier().Position().z;
    float best = here, nearest = 1e9f;
    for (const ConstantForward* car : Cars()) {
      const Vec3 at = car->GetNode().Position();
      if (at.z > z && at.z - z < nearest) std::tie(best, nearest) = std::pair{at.x, at.z - z};
    }
    return best;
  }

  mutable std::vector<ConstantForward*> cars_;
};

const BotFor<MotoBot> kBot("Chase_Moto");

}  // namespace
}  // namespace kestrow::playtest
