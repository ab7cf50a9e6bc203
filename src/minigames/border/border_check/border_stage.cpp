#include "minigames/border/border_check/border_stage.h"

#include "minigames/border/border_check/border_check_controller.h"

namespace kestrow::BorderCheck {

void BorderStage::SetMalColliderState(bool on) {
  for (const Handle<MalEvent>& piece : mallar) piece->SetCollider(on);
}

void BorderStage::SetMalActiveState(bool shown) {
  for (const Handle<MalEvent>& piece : mallar) {
    piece->GetNode().SetActive(shown);
    TiltPiece(piece->GetNode());
  }
}

void BorderStage::SetAyrilanlar() {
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
  for (const Handle<Node>& part : toplamKisimlar) part->SetActive(false);
}

void BorderStage::KeepTool(BorderCheckController& controller, const CheckTool& tool) {
  _checkController = controller;
  _checkTool = tool.tool;
}

}  // namespace kestrow::BorderCheck
