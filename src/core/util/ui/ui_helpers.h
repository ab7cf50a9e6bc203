#pragma once

#include "core/util/timing/runners.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace kestrow {
namespace Helper {

/// False while a control is selected, that is, when the last press went to one.
inline bool EventCheck() { return Ui::Selected() == nullptr; }

}  // namespace Helper

namespace MHelper {

inline bool IsOverUI() { return Ui::IsPointerOverUi(); }

}  // namespace MHelper

namespace QivUtils {

inline Color SetMaterialColorAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

// Images and labels, on the screen or in the world, are all graphics.
inline void SetImageAlpha(Graphic& img, float alpha) { img.color.a = alpha; }
inline void SetTextAlpha(Graphic& text, float alpha) { SetImageAlpha(text, alpha); }
inline void SetRichTextAlpha(Graphic& text, float alpha) { SetImageAlpha(text, alpha); }

/// Like MoveTo, for the anchored position.
inline Routine MoveToLayoutRect(Handle<RectTransform> obj, Vec2 movementPoint, float animTime,
                                RunOptions options = {}) {
  return RunBlend(animTime, std::move(options), [=] {
    return [=, from = obj->AnchoredPosition()](float fraction) {
      obj->SetAnchoredPosition(glm::mix(from, movementPoint, fraction));
    };
  });
}

}  // namespace QivUtils
}  // namespace kestrow
