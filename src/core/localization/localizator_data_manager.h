#pragma once

#include <vector>

#include "core/localization/label_binding.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Loads the text table when the main scene wakes, and carries a change of language to every text.
class LocalizatorDataManager : public Component {
 public:
  /// The first to wake.
  static inline Handle<LocalizatorDataManager> Instance;

  LabelBindings UiLabels;
  LabelBindings WorldLabels;
  LabelBindings Legacy;
  /// Nodes whose ILocalizator is told after a change of language.
  std::vector<Handle<Node>> relocalizeHolders;
  Event<> afterUIInitEvent;

  /// Fills the labels of the three lists, then fires `afterUIInitEvent`.
  void InitUILocalization();
  /// Loads the table of `DataModel::Language` now, and applies it in the next frame. A call in between is
  /// dropped.
  void ForceChangeLocalization();

 private:
  void OnCreate() override;
  Routine ChangeLanguage();

  bool corEnded_ = false;  ///< No change is under way.
};

}  // namespace kestrow
