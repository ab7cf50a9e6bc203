#pragma once

#include "engine/base/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "minigames/airport/body_scanner/cabin_records.h"
#include "minigames/airport/body_scanner/cabin_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::XrayKabin {

class XrayKabinMenManager;
class XrayKabinUI;

/// What the scene gives the root, once, when it has made the parts. The records' lists are copies; the scene
/// builds and owns every node and picture.
struct XrayKabinSettings {
  std::vector<Item> itemSet;  ///< Every kind of item, once each.
  std::vector<Stage> stages;  ///< The levels, which the saved counter goes round.
  /// By the saved counter, round and round: whether the harmful passengers of that level pull a knife.
  std::array<bool, kResisterPatterns> resisterPatterns{};
  // By `itemSet`: the model that a find shows, hidden; its silhouette on the tablet; its picture for the
  // results.
  std::vector<Handle<Node>> itemModels;
  std::vector<Sprite> tabletPictures;
  std::vector<Sprite> itemPictures;
  Handle<XrayKabinMenManager> menManager;
  Handle<XrayKabinUI> ui;
  Handle<Node> airportScenery;  ///< The cabin's own furniture, shown while the level is open; may be absent.
  Handle<Node> levelCam;        ///< The camera's rig, which the men move.
};

/// The level's root: picks the stage and the resist flag by the saved counter, tallies the decisions and
/// ends the level.
class XrayKabinController final : public Component, public ILevel {
 public:
  void Configure(XrayKabinSettings given) { settings = std::move(given); }
  XrayKabinSettings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;

  /// The play's stage, by the saved counter as the play began: a won end moves the counter on while the last
  /// passenger is still being led off.
  const Stage& SelectedStage() const { return level_.Variant(settings.stages); }
  /// Whether this level's harmful passengers pull a knife when arrested.
  bool SelectedResisterPattern() const;
  /// The play's pick among `count`, for the lists of another length that the same counter goes round.
  int VariantIndexAmong(int count) const { return level_.VariantIndexAmong(count); }
  /// The first of the set of that kind.
  const Item& GetItem(FindItem kind) const;
  Node& GetItemModel(FindItem kind) const { return *settings.itemModels.at(IndexOf(kind)); }
  const Sprite& GetTabletPicture(FindItem kind) const { return settings.tabletPictures.at(IndexOf(kind)); }
  const Sprite& GetItemPicture(FindItem kind) const { return settings.itemPictures.at(IndexOf(kind)); }

  bool IsGameReady() const { return isGameReady_; }
  /// Of the passenger in the cabin.
  bool hasHarmful() const { return hasHarmful_; }
  void SetHasHarmful(bool harmful) { hasHarmful_ = harmful; }

  /// The share as the decisions so far make it, by the table's rule.
  float GameSuccessPercentage() const { return level_.Share(); }

  /// The player's decisions on the passenger in the cabin, judged here against what he carries: letting a
  /// harmful one go or arresting a harmless one is wrong, and costs 0.3 of the share. A suspect subdued after
  /// a fight was rightly arrested.
  void Released() { Decide(!hasHarmful_); }
  void Arrested() { Decide(hasHarmful_); }
  void Subdued() { Decide(true); }
  /// Each decision, right or not, for what shows the stage's progress; it fires once it is tallied.
  Event<bool> decided;
  /// The decisions tallied in this play.
  int Decided() const { return level_.Decided(); }
  /// After the last passenger, once `showDelay` seconds have passed.
  void Win(float showDelay);
  /// The knife has won.
  void Lose();

 private:
  void Decide(bool right);
  int IndexOf(FindItem kind) const { return static_cast<int>(&GetItem(kind) - settings.itemSet.data()); }

  LevelSkeleton level_{kXrayKabinTable};
  bool hasHarmful_ = false;
  bool isGameReady_ = false;
};

}  // namespace kestrow::XrayKabin
