/*
 * Builds columns of icon buttons and keeps them ordered and within their rail. The column takes
 * its height from its buttons, and the rail scales it down in its late update if that exceeds the
 * room. Buttons may be added in any sequence, since each finds its place by its order value.
 */
#include "shell/home/button_rail.h"

#include "art/ui/kit.h"
#include "engine/ui/layout/layouts.h"

namespace kestrow {
namespace {

const Vec2 kButtonSize{140, 140};
constexpr float kSpacing = 36;

/// The caption lies on a dark tag across the button's lower edge, where any length reads well.
Label& AddCaptionTag(Node& face, const kit::Text& text) {
  Node& tag =
      AddShape(face, "Tag", {anchor::kBottomEdge, {0, -14}, {64, 50}}, kit::Capsule(palette::kNavy, 5))
          .GetNode();
  Label& label = kit::AddText(tag, "Caption", Stretched({6, 3, 6, 1}), text, kit::Plain(32, kWhite));
  label.format.wrap = false;
  return label;
}

}  // namespace

void ButtonRail::OnLateUpdate() {
  const float room = RectOf(*this).Size().y;
  // Five buttons need 5 * 140 + 4 * 36 = 844 units, so a room of 633 gives a scale of 0.75. The
  // max keeps the result at 1 when there is room to spare.
  column->GetNode().SetLocalScale(room / std::max(room, column->Size().y));
}

void RailButton::SetLocked(bool locked) {
  plate_->style.tone = locked ? kit::kSlate : tone_;
  icon->greyscale = locked ? 1 : 0;
  padlock_->SetActive(locked);
}

ButtonRail& AddButtonRail(Node& parent, std::string name, const Placement& placement, bool fromBottom) {
  auto& rail = AddElement<ButtonRail>(parent, std::move(name), placement);
  // Anchor and pivot share this end, so the column grows and shrinks from it.
  const Vec2 end(0.5f, fromBottom ? 0 : 1);
  Node& column = AddRect(rail.GetNode(), "Column", {{end}, {}, {kButtonSize.x, 0}, end});
  column.Add<ColumnLayout>(LineOptions{.spacing = kSpacing});
  column.Add<SizeFitter>(FitOptions{.height = true});
  rail.column = RectOf(column);
  return rail;
}

RailButton& AddRailButton(ButtonRail& rail, std::string name, const RailButtonOptions& options) {
  Node& column = rail.column->GetNode();
  // Hidden buttons count too, as they keep their sibling positions. With Quests and Race there,
  // Wheel finds one before it and takes index 1; a button of equal order goes after those present.
  const auto before = std::ranges::count_if(column.FindAll<RailButton>(Among::All), [&](RailButton* other) {
    return other->order_ <= options.order;
  });
  const kit::ButtonParts parts = kit::AddIconButton(column, std::move(name), {.size = kButtonSize},
                                                    {.tone = options.tone, .icon = options.icon});
  parts.node->SetSiblingIndex(static_cast<int>(before));
  parts.node->Add<kit::PlayWhenShown>(kit::PopIn);
  parts.icon->GetRect().Place({.at = {0, 12}, .size = {108, 108}});

  auto& button = parts.node->Add<RailButton>();
  button.order_ = options.order;
  button.tone_ = options.tone;
  button.plate_ = parts.plate;
  button.button = parts.button;
  button.icon = parts.icon;
  button.caption = AddCaptionTag(*parts.face, options.caption);
  button.padlock_ =
      kit::AddIcon(*parts.face, "Padlock", {anchor::kTopRight, {-6, -6}, {64, 64}}, kit::Icon::Lock)
          .GetNode();
  button.badge = kit::AddBadge(*parts.node);
  button.badge.node->SetActive(false);
  // Comes last, since it uses the plate, tone, icon and padlock set above.
  button.SetLocked(false);
  return button;
}

}  // namespace kestrow
