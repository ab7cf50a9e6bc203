#pragma once

#include <vector>

#include "art/people/figure.h"
#include "shell/needs/inventory.h"

namespace kestrow {

/// One character in its colour variants: either one figure that is recoloured, or a model for each variant.
/// Whatever is missing is skipped.
struct SkinSetup {
  struct AlternateModel {
    Handle<Node> model;
    Handle<Animator> animator;
  };

  Handle<Figure> figure;
  // The lists are by variant.
  std::vector<Outfit> outfits;
  std::vector<std::vector<Handle<Node>>> variantObjects;
  bool useAlternateModel = false;
  Handle<Node> originalModelRoot;  ///< Without one, the figure and its variant objects are hidden one by one.
  std::vector<AlternateModel> alternateModels;
  Handle<Animator> ActiveAnimator;  ///< Of the model in use, since the last `Apply`.

  void Apply(int variant);

 private:
  void SetOriginalActive(bool active) const;
  void ApplyAlternateModels(int variant) const;
  void ApplyVariantObjects(int variant) const;
  Handle<Animator> GetAlternateAnimator(int variant) const;
};

/// Gives its characters the skin colour that the player chose, also whenever it is shown.
class SkinChanger final : public Component, public ISkinChanger {
 public:
  std::vector<SkinSetup> skins;

  void ChangeSkins() override;
  /// Empty for an index outside `skins`.
  Handle<Animator> GetActiveAnimator(int skinIndex) const;

 private:
  void OnEnable() override { ChangeSkins(); }
};

}  // namespace kestrow
