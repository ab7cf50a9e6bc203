/*
 * Brings a hiding place's close-up to its starting state and flies the camera to it.
 * SetCamTransform starts the flight, readies goods, collector and tool, and ends with the kind's
 * Begin; Arrived follows when the flight's tween completes. SetAyrilanlar restores the removable
 * parts between cars from poses kept on its first call.
 */
#include "minigames/border/border_check/border_stage.h"

#include <memory>

#include "engine/spline/spline.h"
#include "engine/tween/tweens.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_measures.h"
#include "minigames/border/border_check/mal_manager.h"

namespace kestrow::BorderCheck {

void BorderStage::SetCamTransform(Vec3 position, Vec3 rotation, BorderCheckController& controller,
                                  const CheckTool& tool) {
  _checkController = controller;
  _checkTool = tool.tool;
  FlyIn(position, rotation);
  SetMalActiveState(start_.goodsShown);
  // Keeps taps from collecting pieces, even those shown from the start, until the colliders are
  // turned on.
  SetMalColliderState(false);
  const BorderStageSettings& settings = StageSettings();
  settings.malManager->Init(settings.mallar, settings._camToplamaPosition, settings._camToplamaRotation);
  if (start_.toolAtStart) _checkTool->SetActive(true);
  Begin(tool);
}

void BorderStage::SetMalColliderState(bool on) {
  for (const Handle<MalEvent>& piece : Mallar()) piece->SetCollider(on);
}

void BorderStage::SetMalActiveState(bool shown) {
  for (const Handle<MalEvent>& piece : Mallar()) {
    piece->GetNode().SetActive(shown);
    TiltPiece(piece->GetNode());
  }
}

void BorderStage::SetAyrilanlar() {
  const std::vector<Handle<Node>>& ayrilanKisimlar = StageSettings().ayrilanKisimlar;
  // std::exchange returns the old flag as it sets the new one, so just the first call records. It
  // must come before any part has moved, or the moved pose becomes the one restored.
  if (!std::exchange(_initialized, true)) {
    for (const Handle<Node>& part : ayrilanKisimlar) {
      _kisimlarPos.push_back(part->LocalPosition());
      _kisimlarEulerAngles.push_back(part->LocalEuler());
    }
    return;
  }
  for (size_t i = 0; i < ayrilanKisimlar.size(); ++i) {
    ayrilanKisimlar[i]->SetLocalPosition(_kisimlarPos[i]);
    ayrilanKisimlar[i]->SetLocalEuler(_kisimlarEulerAngles[i]);
  }
}

void BorderStage::HideToplamKisimlar() {
  for (const Handle<Node>& part : StageSettings().toplamKisimlar) part->SetActive(false);
}

void BorderStage::FlyIn(Vec3 position, Vec3 rotation) {
  const BorderStageSettings& settings = StageSettings();
  Node& camera = *settings.cam;
  const Node* parent = camera.Parent();
  // The target comes in the space of the camera's parent, but the path and the look directions are
  // in world space.
  const Vec3 from = camera.Position(), to = parent ? parent->ToWorld(position) : position;
  const Quat start = camera.Rotation();
  const Quat end = parent ? parent->Rotation() * FromEuler(rotation) : FromEuler(rotation);
  std::vector<Vec3> way{from};
  if (settings.wayIn) std::ranges::copy(settings.wayIn(from), std::back_inserter(way));
  way.push_back(to);
  // Shared, so that copies of the tween's function use one spline and it outlives this call.
  const auto path = std::make_shared<const Spline>(std::move(way));
  const Vec3 place = GetNode().Position();
  // What little the pose's own view turns away from the place, taken on as it arrives.
  const Quat aside = Inverse(LookRotation(place - to)) * end;
  // It turns from the walk's view onto the place as it sets off and keeps the place in the middle of the
  // picture while it comes: a turn spread evenly over a straight flight faced away from the car half-way.
  const Tween flight =
      tween::Value(camera, 0, 1, kCloseUpFlight, [&camera, path, start, place, aside](float t) {
        // Measured by length, so unevenly spaced points do not change the speed.
        const Vec3 here = path->PointAt(t * path->Length());
        const Quat onThePlace = LookRotation(place - here);
        camera.SetPosition(here);
        // The place is centred by 0.35 and stays so until 0.7, so the change of branch at 0.5 does
        // not show. At 1, the look rotation times aside is exactly the pose's own rotation.
        camera.SetRotation(t < 0.5f ? Slerp(start, onThePlace, SmoothStep(0, 0.35f, t))
                                    : Slerp(onThePlace, onThePlace * aside, SmoothStep(0.7f, 1, t)));
      }).SetEase(Ease::InOutSine);
  // The handle lets the flight end quietly if the stage is gone by then.
  flight.OnComplete([stage = Handle(*this)] {
    if (stage) stage->Arrived();
  });
}

Tween SlideCrowbarIn(Node& crowbar, Vec3 rest) {
  crowbar.SetActive(true);
  crowbar.SetLocalPosition(rest - Vec3(kCrowbarInset, 0, 0));
  // Only x is animated, as y and z are already at rest; OutBack carries the bar slightly past its
  // rest before it settles.
  return tween::MoveLocal(crowbar, Axis::X, rest.x, kCrowbarSlide).SetEase(Ease::OutBack);
}

}  // namespace kestrow::BorderCheck
