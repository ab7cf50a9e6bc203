/*
 * Shows the current rank's insignia on both sides of a figure by opening one item in each list,
 * and does so again whenever it is enabled.
 */
#include "progression/ranks/insignia/rank_3d_helper.h"

#include "core/persistence/data_model.h"
#include "core/util/scene/activation.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

constexpr float kHolderScale = 1.25f;

}  // namespace

void Rank3DHelper::ApplyValue() {
  SenkHelper::OpenOne(itemsL, DataModel::RankIndex);
  SenkHelper::OpenOne(itemsR, DataModel::RankIndex);
}

void Rank3DHelper::CloseSelected(bool left, bool right) {
  // No item has index -1, so the whole side closes.
  if (left) SenkHelper::OpenOne(itemsL, -1);
  if (right) SenkHelper::OpenOne(itemsR, -1);
}

void Rank3DHelper::OnEnable() {
  ApplyValue();
  for (std::size_t i = 0; i < parentL.size(); ++i) {
    parentL[i]->SetLocalScale(kHolderScale);
    // The lists pair up by index, and a shorter right one throws.
    parentR.at(i)->SetLocalScale(kHolderScale);
  }
}

}  // namespace kestrow
