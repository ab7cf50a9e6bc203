#pragma once

#include "core/localization/label_binding.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Fills its labels each time it is enabled, and not when the language changes. Negative ids are skipped.
class LocalizatorLite : public Component {
 public:
  LabelBindings UiTxt;
  LabelBindings WorldTxt;
  LabelBindings LegacyTxt;

 private:
  void OnEnable() override {
    for (const LabelBindings* bindings : {&UiTxt, &WorldTxt, &LegacyTxt}) {
      for (const LabelBinding& binding : *bindings) {
        if (binding.id >= 0) binding.Apply();
      }
    }
  }
};

}  // namespace kestrow
