#include "minigames/airport/body_scanner/xray_kabin_men_manager.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/body_scanner/xray_kabin_controller.h"
#include "minigames/airport/body_scanner/xray_kabin_hand_search.h"
#include "minigames/airport/body_scanner/xray_kabin_ui.h"

namespace kestrow::XrayKabin {
namespace {

constexpr float kComeAfter = 1, kStepSeconds = 1;
constexpr float kTurnSeconds = 0.5f, kGoSeconds = 1.9f;
/// Released passengers turn one way and handcuffed ones the other, by the short way.
constexpr float kReleasedTurn = -330, kLedTurn = 330;
constexpr float kCameraBackSeconds = 1;
/// Of the walks, in units a second: staging writes them at one unit a second, so that the feet keep pace.
constexpr std::string_view kPace = "pace";
// A find pops out of the body toward the hands' camera (a figure faces +z), then slides off to its side,
// shrinking away as it goes: the ray's camera, back by then, would otherwise see its shadow on the floor
// after the item itself had left the picture.
const Vec3 kShownOut{0, 0, 0.2f};
constexpr float kPopSeconds = 0.25f, kSlideAfter = 0.5f, kSlideSeconds = 1, kSlideTo = 2, kFindShownFor = 2;

}  // namespace

// Each play takes the next three of the pool, from where the play's counter stood as it began.
int XrayKabinMenManager::WhichMen() const {
  const int pool = static_cast<int>(std::ssize(settings.menAnimators));
  return (settings.kabinController->VariantIndexAmong(pool) * kPassengersPerLevel + menSira_) % pool;
}

void XrayKabinMenManager::Init(const Stage& stage) {
  selectedStage_ = &stage;
  menSira_ = 0;
  comeCor_.Stop();
  camTwe_.Kill();
  settings.ray->SetActive(false);
  settings.rayTablet->SetActive(false);
  settings.eller->SetActive(false);
  settings.camTra->SetActive(true);
  for (const Handle<Animator>& man : settings.menAnimators) man->GetNode().Parent()->SetActive(false);
  for (const Handle<Node>& knife : settings.knives) knife->SetActive(false);
  for (int i = 0; i < kPassengersPerLevel; ++i) {
    menSira_ = i;
    Node& body = CurrentBody();
    body.SetLocalPosition(QueueSpot(i)).SetLocalEuler({}).SetActive(true);
    CurrentMenAnimator().Play("idle");
  }
  menSira_ = 0;
  settings.camTra->SetLocalPosition(settings.camRayPos).SetLocalEuler(settings.camRayRot);
  StartMenCome();
}

void XrayKabinMenManager::StartMenCome() {
  foundItemCount_ = totalFoundItemCount_ = 0;
  for (const Handle<Image>& silhouette : settings.tabletItemImgs) silhouette->GetNode().SetActive(false);
  for (const Handle<XrayKabinCollider>& collider : settings.itemColliders)
    collider->GetNode().SetActive(false);
  const ItemGroup& group = CurrentGroup();
  bool harmful = false;
  // No more than the stage has passengers, as the tablet and the body have places for three.
  const int shown = std::min(std::ssize(group.itemTypes), std::ssize(selectedStage_->passengers));
  for (int i = 0; i < shown; ++i) {
    const Item& item = settings.kabinController->GetItem(group.itemTypes[i]);
    Image& silhouette = *settings.tabletItemImgs.at(i);
    silhouette.sprite = settings.kabinController->GetTabletPicture(item.itemType);
    silhouette.GetNode()
        .SetActive(true)
        .SetLocalPosition(group.position2D[i])
        .SetLocalEuler(group.rotation2D[i])
        .SetLocalScale(group.scale2D[i]);
    XrayKabinCollider& collider = *settings.itemColliders.at(i);
    collider.GetNode().SetParent(CurrentBody());
    collider.GetNode().SetActive(true).SetLocalPosition(group.position3D[i]).SetLocalEuler({});
    collider.Init(item, group.position3D[i]);
    ++totalFoundItemCount_;
    harmful = harmful || item.isHarmful;
  }
  settings.kabinController->SetHasHarmful(harmful);
  settings.kabinUI->SetSearchButtonState(totalFoundItemCount_ > 0);
  comeCor_ = StartRoutine(Come());
}

Routine XrayKabinMenManager::Come() {
  co_await Seconds(kComeAfter);
  for (int i = menSira_ + 1; i < kPassengersPerLevel; ++i) {
    Animator& waiting =
        *settings.menAnimators.at((WhichMen() + i - menSira_) % std::ssize(settings.menAnimators));
    // They walk where they stand, each keeping the place in the queue that `Init` gave him.
    waiting.SetFloat(kPace, 1);
    waiting.Play("walk");
    tween::MoveLocal(*waiting.GetNode().Parent(), Axis::Z, QueueSpot(i).z, kStepSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([man = Handle(waiting)] {
          if (man) man->Play("idle");
        });
  }
  Animator& current = CurrentMenAnimator();
  Pace(std::abs(settings.kabinCenterPos - CurrentBody().LocalPosition().z), kStepSeconds);
  current.Play("walk");
  tween::MoveLocal(CurrentBody(), Axis::Z, settings.kabinCenterPos, kStepSeconds).SetEase(Ease::Linear);
  co_await Seconds(kStepSeconds);
  Helper::Vibrate(VibrationType::Medium);
  settings.ray->SetActive(true);
  settings.rayTablet->SetActive(true);
  SoundManager::Play(WhichSound::Xray);
  current.Play("elkaldir");
}

void XrayKabinMenManager::OnRayComplete() {
  settings.ray->SetActive(false);
  settings.kabinUI->ShowFirstKararPanel();
}

void XrayKabinMenManager::PassTheSearchPos() {
  settings.rayTablet->SetActive(false);
  camTwe_.Kill();
  settings.camTra->SetActive(false);
  settings.eller->SetActive(true);
  settings.ellerSearch->Init(settings.camTra->Position());
}

bool XrayKabinMenManager::OnRayTriggerEnter(const Item& item, Vec3 showPos, Vec3 camPos) {
  Node& model = settings.kabinController->GetItemModel(item.itemType);
  model.SetParent(CurrentBody());
  model.SetActive(true).SetLocalPosition(showPos + kShownOut).SetLocalEuler({0, 180, 0}).SetLocalScale(0);
  tween::Scale(model, item.defaultScale, kPopSeconds).SetEase(Ease::OutBack);
  tween::MoveLocal(model, Axis::X, kSlideTo, kSlideSeconds).SetDelay(kSlideAfter);
  tween::Scale(model, 0.0f, kSlideSeconds).SetDelay(kSlideAfter).SetEase(Ease::OutQuad);
  After(kFindShownFor, [found = Handle(model)] {
    if (found) found->SetActive(false);
  });

  if (++foundItemCount_ < totalFoundItemCount_) return true;
  CurrentMenAnimator().Play("scare");
  settings.eller->SetActive(false);
  settings.camTra->SetPosition(camPos);
  settings.camTra->SetActive(true);
  CameraToRay(kCameraBackSeconds);
  settings.kabinUI->ShowAnalyzePanel(totalFoundItemCount_);
  return false;
}

void XrayKabinMenManager::MoveCamera(Vec3 localPosition, float seconds) {
  camTwe_.Kill();
  camTwe_ = tween::MoveLocal(*settings.camTra, localPosition, seconds);
}

void XrayKabinMenManager::StartMenGo(const std::string& walkStr) {
  settings.rayTablet->SetActive(false);
  const bool released = walkStr == "walk";
  Node& body = CurrentBody();
  const Vec3 to = released ? settings.endGoPosSol : settings.endGoPos;
  Pace(Distance(body.LocalPosition(), to), kGoSeconds);
  CurrentMenAnimator().Play(walkStr);
  tween::RotateLocal(body, {0, released ? kReleasedTurn : kLedTurn, 0}, kTurnSeconds).SetEase(Ease::Linear);
  menGoTween_ = tween::MoveLocal(body, to, kGoSeconds).SetEase(Ease::Linear);
  After(kGoSeconds, [gone = Handle(body)] {
    if (gone) gone->SetActive(false);
  });
}

void XrayKabinMenManager::Pace(float distance, float seconds) const {
  CurrentMenAnimator().SetFloat(kPace, distance / seconds);
}

void XrayKabinMenManager::NextMen() {
  ++menSira_;
  StartMenCome();
}

}  // namespace kestrow::XrayKabin
