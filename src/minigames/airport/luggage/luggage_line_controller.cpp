#include "minigames/airport/luggage/luggage_line_controller.h"

#include "core/events/quor_bus.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/luggage/luggage_events.h"

namespace kestrow::LuggageAiport {
namespace {

constexpr float kArrivalGap = 0.3f;
constexpr float kMoveUpSeconds = 0.3f;
constexpr float kBeltSpeed = 2;  ///< Texture lengths a second.

}  // namespace

void LuggageLineController::OnCreate() {
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_APPROVED, this, &LuggageLineController::LuggageAppoved);
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_REJECTED, this, &LuggageLineController::LuggageRejected);
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_STATE_DECIDED, this, &LuggageLineController::Celebrate);
}

void LuggageLineController::SetLuggages(const LuggageLevelDataSO& level) {
  ScrollLuggageLine(2);
  float delay = 0;
  for (const LuggageData& data : level.luggages) {
    After(delay, [this, data] { CreateLuggage(data); });
    delay += kArrivalGap;
  }
  After(delay + 1, [this] { LuggageToWeighter(); });
}

void LuggageLineController::CreateLuggage(const LuggageData& data) {
  Node& node = GetNode().Spawn("Bag", settings.luggages.at(data.luggageModelID));
  auto& bag = node.Require<LuggageObject>();
  bag.SetLuggageWeight(data.luggageWeight);
  activeLuggages_.emplace_back(bag);
  tween::MoveLocal(node, Axis::Z, activeLuggages_.size() - 1.0f, kMoveUpSeconds);
}

void LuggageLineController::LuggageToWeighter() {
  if (activeLuggages_.empty()) return;
  currentLuggage_ = activeLuggages_.front();
  activeLuggages_.pop_front();
  tween::Move(currentLuggage_->GetNode(), settings.weighterTransform->Position(), 0.4f).OnComplete([this] {
    Weigh(*currentLuggage_);
  });
  ScrollLuggagesForward();
  ScrollLuggageLine(1);
}

void LuggageLineController::Weigh(LuggageObject& bag) {
  QuorBus::Publish(LuggageEvents::LUGGAGE_WEIGHTED, bag.luggageWeight());
  // The screen's own fixed threshold, not the judge's limit from the records: see `kScreenThreshold`.
  ScreenColorChange(bag.luggageWeight() < kScreenThreshold);
  tween::ShakeScale(bag.GetNode(), Vec3(0.4f), 0.5f).SetEase(Ease::Linear);
}

void LuggageLineController::ScrollLuggagesForward() {
  float place = 0;
  for (const auto& bag : activeLuggages_) tween::MoveLocal(bag->GetNode(), Axis::Z, place++, kMoveUpSeconds);
}

void LuggageLineController::ScrollLuggageLine(float seconds) {
  const float from = settings.lineMeshRenderer->Slot(0).uvOffset.y;
  tween::Value(*this, from, from - kBeltSpeed * seconds, seconds,
               [this](float offset) { settings.lineMeshRenderer->Slot(0).uvOffset.y = offset; });
}

void LuggageLineController::SendOff(const Node& exit) {
  Node& bag = currentLuggage_->GetNode();
  tween::Move(bag, exit.Position(), 0.5f);
  tween::Rotate(bag, {0, 180, 0}, 0.5f).SetDelay(0.1f).OnComplete([this, &bag] {
    tween::Move(bag, Axis::Z, -5, 0.5f).SetRelative();
    LuggageToWeighter();
  });
  TvToBack();
}

void LuggageLineController::Celebrate(bool right) {
  if (right) currentLuggage_->starParticle->Play();
}

void LuggageLineController::ScreenColorChange(bool under) {
  tween::Field(*settings.tvRenderer, &Drawable::color, settings.tvColors[under ? 1 : 2], 0.5f);
}

// The verdict's colour goes with the bag: the screen is neutral by the time the bag is off the pad (0.5 s),
// where a red or green screen over the empty pad read as the next bag's verdict, and the fade no longer runs
// into the next bag's colour as it arrives (1 s).
void LuggageLineController::TvToBack() {
  tween::Field(*settings.tvRenderer, &Drawable::color, settings.tvColors[0], 0.35f).SetDelay(0.2f);
}

}  // namespace kestrow::LuggageAiport
