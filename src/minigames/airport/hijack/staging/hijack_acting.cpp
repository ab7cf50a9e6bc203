#include "minigames/airport/hijack/staging/hijack_acting.h"

#include "core/util/sound/sound_manager.h"
#include "engine/animation/virtual_camera.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/hijack/hijack_camera_configuration.h"
#include "minigames/airport/hijack/hijack_events.h"
#include "minigames/airport/hijack/scenario_runner.h"

namespace kestrow::Hijack {
namespace {

/// The flying plane from above and further off than the intro's close-up, so that its whole dive shows.
const Vec3 kDiveShot{-6, 19, -15};
/// Nose down and rolling, burning, and done before the fail panel's 2 s.
const Vec3 kDive{50, 0, -70};
const Vec3 kDrop{0, -16, 0};
constexpr float kDiveSeconds = 1.8f;
/// Where the dive's shot meets the ground, from the point below the plane: along the shot's own line.
const Vec3 kTownFromPlane{10, 0, 26};

}  // namespace

void HijackActing::OnStart() { runner->planeLost.Add(*this, &HijackActing::Crash); }

void HijackActing::OnEnable() {
  if (town) town->SetActive(false);
  HijackEvents::ChooseConfirmed.Add(*this, [this](bool) { ++answers_; });
}

void HijackActing::OnDisable() { HijackEvents::ChooseConfirmed.RemoveAllOf(*this); }

void HijackActing::Crash() {
  cameras->SplitCamInit(false);
  callScreen->SetActive(false);
  VirtualCamera& shot = *cameras->settings.vCams[1];
  shot.followOffset = kDiveShot;
  cameras->SetStatusCam(2, true);
  tween::RotateLocal(*planeBody, kDive, kDiveSeconds).SetEase(Ease::InQuad);
  tween::MoveLocal(*planeBody, kDrop, kDiveSeconds).SetEase(Ease::InQuad);
  if (town) {
    const Vec3 plane = planeBody->Position();
    town->SetPosition(Vec3(plane.x, 0, plane.z) + kTownFromPlane).SetActive(true);
  }
  if (smoke) smoke->Play();
  if (fire) fire->Play();
  SoundManager::Play(WhichSound::Woosh);
}

void HijackActing::OnUpdate() { answerHint->SetActive(runner->IsChoosing() && (firstCall || answers_ == 0)); }

}  // namespace kestrow::Hijack
