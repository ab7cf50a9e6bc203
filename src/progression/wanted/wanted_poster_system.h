#pragma once

#include "engine/scene/component.h"
#include "progression/wanted/wanted_person.h"
#include "shell/needs/wanted_posters.h"

namespace kestrow {

class Image;
class Label;
class UFOItem;

/// One poster.
struct WantedUIElems {
  Handle<Node> holderWantedBG, holderCapturedBG, capturedObjectTextHolder;
  Handle<Node> claimReferance;  ///< The claim button.
  Handle<Image> charImageHolder;
  Handle<Label> charNameTextMP, cashRewardTextMP;

  void SetCaptured(bool captured) const;
  void SetClaimed(bool claimed) const;
  void CacheDATA(const WantedPerson& person) const;
};

/// The board of wanted persons, which pays a bounty for each whom the save has as captured. No level captures
/// anyone, and the home page has no button for it.
class WantedPosterSystem final : public Component, public IWantedPosters {
 public:
  static inline Handle<WantedPosterSystem> Instance;

  std::vector<WantedPerson> wantedPeoples;
  std::vector<WantedUIElems> wantedUIElems;  ///< One for each of them.
  Handle<Node> holderPanel;
  Handle<Node> exclamationMark;  ///< While a bounty waits.
  Handle<UFOItem> goldUfo;

  void Init() override;
  void Button_OpenPanel();
  void Button_ClosePanel();
  void OnClaimObject(int objectID);
  void UpdateUIElems();
  /// An empty person when nobody has that id.
  WantedPerson GetFromDataID(int id) const;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kestrow
