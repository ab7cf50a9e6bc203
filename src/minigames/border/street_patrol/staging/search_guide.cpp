#include "minigames/border/street_patrol/staging/search_guide.h"

#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/frame/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/char_find_collider.h"
#include "minigames/border/street_patrol/suspects/contraband_item_controller.h"

namespace kestrow::CopPatrol {

void SearchGuide::OnCreate() {
  handsRest_ = camera_->settings.searchHandsAnimator->GetNode().LocalPosition();
  camera_->searching.Add(*this, &SearchGuide::Show);
}

void SearchGuide::Show(bool searching) {
  hud_.searchGuide->SetActive(searching);
  hud_.searchHand->SetActive(searching);
  if (searching) Follow();
}

void SearchGuide::OnLateUpdate() {
  if (!camera_->IsSearching()) return;
  Follow();
  hud_.searchSight->SetActive(!hud_.ui->settings.holderContraband->IsActiveSelf());
  if (!Pointer::IsHeld()) return;
  hud_.searchHand->SetActive(false);
  SoundManager::PlayRandomSeries(WhichSound::BodySearch, 0.4f);
}

// The gloves keep their depth before the lens and reach along the line of sight to the searched point, so
// that they pat where the player looks.
void SearchGuide::Follow() {
  const Vec3 point = camera_->SearchedPoint();
  const auto onScreen = [this](Vec3 at) {
    return Vec3(Vec2(camera_->settings.mCamera->WorldToScreen(at)), 0);
  };
  hud_.searchSight->SetPosition(onScreen(point));
  hud_.searchHand->SetPosition(onScreen(point));
  // The ring fills round what was found, and names it.
  if (const Handle<ContrabandItemController> item =
          camera_->settings.characterFindCollider->SelectedContraband()) {
    hud_.ui->settings.holderContraband->SetPosition(onScreen(item->GetNode().Position()));
    KeepNameOnScreen();
  }
  Node& lens = camera_->GetNode();
  const Vec3 ahead = lens.ToLocal(point);
  if (ahead.z <= 0) return;
  const Vec3 reach = ahead * (handsRest_.z / ahead.z);
  camera_->settings.searchHandsAnimator->GetNode().SetLocalPosition(
      {reach.x, reach.y + handsRest_.y, handsRest_.z});
}

// The ring stays on the find, however near the screen's edge; its name moves along to stay whole.
void SearchGuide::KeepNameOnScreen() {
  constexpr float kMargin = 24;
  RectTransform& name = RectOf(*hud_.foundName);
  const float y = name.AnchoredPosition().y;
  name.SetAnchoredPosition({0, y});
  const Rect shown = name.ScreenRect();
  if (shown.Size().x <= 0 || name.Size().x <= 0) return;
  const Rect room = Shrunk(Screen::Bounds(), kMargin);
  const float over = std::max(room.min.x - shown.min.x, 0.0f) - std::max(shown.max.x - room.max.x, 0.0f);
  name.SetAnchoredPosition({over * name.Size().x / shown.Size().x, y});
}

}  // namespace kestrow::CopPatrol
