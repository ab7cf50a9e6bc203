/*
 * Switches characters between their colour variants and keeps track of which animator belongs to
 * the model in use. ChangeSkins gives every setup the same saved colour index, and
 * SkinSetup::Apply either shows one alternate model or dresses the original figure.
 * GetActiveAnimator has an animator to give only after an Apply.
 */
#include "progression/inventory/skin_changer.h"

#include "core/persistence/data_model.h"
#include "engine/animation/animator.h"

namespace kestrow {
namespace {

// Loops that compare with this hide everything, as no index is negative.
constexpr int kNoVariant = -1;

bool Has(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

}  // namespace

// An index beyond the lists is harmless to the recoloured figure, which keeps its outfit and shows
// no variant objects; with alternate models, none is shown and the animator is empty.
void SkinSetup::Apply(int variant) {
  SetOriginalActive(!useAlternateModel);
  ApplyAlternateModels(useAlternateModel ? variant : kNoVariant);
  if (useAlternateModel) {
    ActiveAnimator = GetAlternateAnimator(variant);
    return;
  }
  ActiveAnimator = figure ? &figure->BodyAnimator() : nullptr;
  if (figure && Has(outfits, variant)) figure->Wear(outfits[variant]);
  ApplyVariantObjects(variant);
}

void SkinSetup::SetOriginalActive(bool active) const {
  if (originalModelRoot) {
    originalModelRoot->SetActive(active);
    return;
  }
  // The figure's node is left to whoever chooses which character shows.
  if (figure) {
    for (Drawable* mesh : figure->GetNode().FindAll<Drawable>(Among::All)) mesh->SetEnabled(active);
  }
  // Only hiding is done here. When the original is shown, Apply itself picks the variant's objects
  // at its end.
  if (!active) ApplyVariantObjects(kNoVariant);
}

void SkinSetup::ApplyAlternateModels(int variant) const {
  for (int k = 0; k < std::ssize(alternateModels); ++k) {
    if (alternateModels[k].model) alternateModels[k].model->SetActive(k == variant);
  }
}

void SkinSetup::ApplyVariantObjects(int variant) const {
  for (int k = 0; k < std::ssize(variantObjects); ++k) {
    for (const Handle<Node>& object : variantObjects[k]) {
      if (object) object->SetActive(k == variant);
    }
  }
}

Handle<Animator> SkinSetup::GetAlternateAnimator(int variant) const {
  return Has(alternateModels, variant) ? alternateModels[variant].animator : nullptr;
}

void SkinChanger::ChangeSkins() {
  for (SkinSetup& skin : skins) skin.Apply(DataModel::SelectedCharacterColor);
}

Handle<Animator> SkinChanger::GetActiveAnimator(int skinIndex) const {
  return Has(skins, skinIndex) ? skins[skinIndex].ActiveAnimator : nullptr;
}

}  // namespace kestrow
