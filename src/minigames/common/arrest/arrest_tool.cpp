#include "minigames/common/arrest/arrest_tool.h"

#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "minigames/common/arrest/arrest_host.h"
#include "minigames/common/arrest/resister_hit_manager.h"

namespace kestrow {
namespace {

constexpr float kInputBackAfter = 0.5f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 0.025f;
/// Screen units of drag that cross a whole box.
constexpr float kDragAcross = 200;
constexpr float kKnifeFallSeconds = 0.35f;

/// A suspect who gives up lets his knife fall at his feet, where it lies flat on its side.
void DropKnife(Node& suspect) {
  Node* knife = suspect.FindNamed(kSuspectsKnife, Among::Active);
  Node* ground = suspect.Parent();
  if (!knife || !ground) return;
  knife->SetParent(*ground);
  const Vec3 feet = suspect.LocalPosition();
  const Vec3 from = knife->LocalPosition();
  tween::MoveLocal(*knife, {from.x, feet.y + 0.03f, from.z}, kKnifeFallSeconds).SetEase(Ease::InQuad);
  tween::RotateLocalTo(*knife, FromEuler({90, suspect.LocalEuler().y + 40, 0}), kKnifeFallSeconds);
}

}  // namespace

float DragEase() { return Clamp01(2 * Time::PhysicsStep()); }

Vec2 DragBox::Dragged(Vec2 start, Vec2 travel, Vec2 acrossBox) const {
  return {Clamp(start.x + travel.x * (xMax - xMin) / acrossBox.x, xMin, xMax),
          Clamp(start.y + travel.y * (yMax - yMin) / acrossBox.y, yMin, yMax)};
}

void ArrestTool::StartFight(Animator& suspect) {
  animator_ = suspect;
  Node& resister = Resister().GetNode();
  resister.SetActive(true);
  Resister().Init(
      suspect, [this] { OnHitLose(); }, [this] { OnHitted(); });
  suspect.SetBool("yalvar", false);
  initialized_ = true;
  isDown_ = false;
  hitReady_ = true;
  hitCor_.Cancel();
  if (parts.tutorial) parts.tutorial->SetActive(true);
}

ResisterHitManager& ArrestTool::Resister() const { return *parts.hitManager; }

void ArrestTool::OnHitted() {
  hitCor_.Cancel();
  hitReady_ = false;
  hitCor_ = Delay(kInputBackAfter, [self = Handle(this)] {
    if (self) self->hitReady_ = true;
  });
  ShakeCamera();
}

void ArrestTool::OnHitLose() {
  hitReady_ = false;
  initialized_ = false;
}

void ArrestTool::ShakeCamera() {
  camTwe_.Kill();
  if (parts.camTra) camTwe_ = tween::ShakePosition(*parts.camTra, Vec3(kShakeStrength), kShakeSeconds);
}

void ArrestTool::BeginDrag(Vec3 toolPosition) {
  detectorStartPos_ = toolPosition;
  mouseStartPos_ = Pointer::Position();
}

void ArrestTool::DragInWorld(Node& tool, const DragBox& box, HitCoordinate axis) {
  const bool alongZ = axis == HitCoordinate::ZY;
  const Vec2 start{alongZ ? detectorStartPos_.z : detectorStartPos_.x, detectorStartPos_.y};
  const Vec2 to = box.Dragged(start, Pointer::Position() - mouseStartPos_, {kDragAcross, kDragAcross});
  Vec3 target = tool.Position();
  (alongZ ? target.z : target.x) = to.x;
  target.y = to.y;
  tool.SetPosition(Lerp(tool.Position(), target, DragEase()));
}

void ArrestTool::StandDown(bool faceAhead) const {
  if (faceAhead) animator_->GetNode().SetLocalEuler({});
  DropKnife(animator_->GetNode());
  animator_->SetBool("yalvar", true);
}

void ArrestTool::FinishArrest() const {
  if (parts.host) parts.host->OnArrestFinish();
}

}  // namespace kestrow
