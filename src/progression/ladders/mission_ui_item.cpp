/*
 * Fills one ladder card from a Mission. Show keeps a copy, sets title and background, then lets
 * SetStateView and SetNeedView switch the card's parts on or off from that copy, so a card can be
 * shown again with another mission.
 */
#include "progression/ladders/mission_ui_item.h"

#include "art/insignia/insignia.h"
#include "core/localization/localizator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow {
namespace {

constexpr int kTextMission = 941;

}  // namespace

void MissionUIItem::Show(const Mission& mission) {
  mission_ = mission;
  // Players count from 1. Adding a long long keeps even the largest int index from overflowing.
  missionTxt->SetText(
      Localizator::Sentence({Localizator::Localize(kTextMission), " ", std::to_string(mission.index + 1LL)}));
  // Needs at least one sprite, as the remainder divides by their number.
  backImg->sprite = missionBackSprites.at(mission.index % missionBackSprites.size());
  SetStateView();
  SetNeedView();
}

void MissionUIItem::SetStateView() {
  using enum MissionState;
  const MissionState state = mission_.state;
  playBtnObj->SetActive(mission_.hasScene && state == Active);
  playVidBtnObj->SetActive(mission_.hasScene && state == Unmet);
  completePanelObj->SetActive(state == Complete);
  passivePanelObj->SetActive(state == Complete ? dimsWhenComplete : state != Active);
  lockObj->SetActive(state == Coming);
  currentObj->SetActive(state == Active || state == Unmet);
  seritImg->color = state == Active ? activeSeritColor : passiveSeritColor;
}

void MissionUIItem::SetNeedView() {
  using enum MissionNeed::NeedType;
  // A mission without a need becomes the free one, whose amount of -1 hides the whole row below.
  const auto [type, amount] = mission_.need.value_or(kFreeMission);
  needObj->SetActive(amount >= 0);
  RankObj->SetActive(type == Rank);
  GoldObj->SetActive(type == Gold);
  DiamondObj->SetActive(type == Diamond);
  if (type == Rank) {
    rankImg->sprite = InsigniaPicture(amount % kInsigniaCount);
  } else {
    (type == Gold ? goldTxt : diamondTxt)->SetText(std::to_string(amount));
  }
}

}  // namespace kestrow
