#include "minigames/common/hand_search/hand_drag_search.h"

#include "core/util/sound/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace kestrow::HandSearch {
namespace {

constexpr float kHandsBackSeconds = 0.3f;
constexpr float kFillEndSeries = 0.3f;
constexpr float kFoundShowSeconds = 0.3f;
constexpr float kSearchedAfter = 0.3f;

}  // namespace

void HandDragSearch::StartHand(Vec3 start) {
  Resetter();
  SetHandsActiveness(true);
  startPos_ = start;
  settings.dragMovementData.dragObject->SetPosition(start).SetActive(true);
  BeginDrag();
}

// The thing shown is the one that the bar was filling for, which need not be the one rested on. The search is
// over: until the next `StartHand` the hands read no finger and say that they are not searching, where a
// search of the same level's next stop was taken for begun before its gloves came.
void HandDragSearch::Filled(Collider& /*staying*/, Collider& entered) {
  CompleteFill();
  EndSearch();
  SetHandsActiveness(false);
  SoundManager::PlaySeries(WhichSound::BarFill, kFillEndSeries);
  tween::Move(*settings.dragMovementData.dragObject, startPos_, kHandsBackSeconds)
      .OnComplete([this, item = Handle(entered.GetNode().Require<SearchObject>())] {
        if (Animator* animator = HandAnimator()) animator->SetBool("SetSearch", false);
        if (item) ShowItem(*item);
      });
}

void HandDragSearch::ShowItem(SearchObject& item) {
  item.SetOutlined(false);
  found.Fire(item);
  tween::Move(item.GetNode(), foundItemTransform->Position(), kFoundShowSeconds);
  SoundManager::Play(WhichSound::FindItem);
  After(kSearchedAfter, [this] { searched.Fire(); });
}

void HandDragSearch::Highlight(Collider& item, bool on) {
  if (auto* thing = item.GetNode().Find<SearchObject>()) thing->SetOutlined(on);
}

}  // namespace kestrow::HandSearch
