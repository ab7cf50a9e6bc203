/*
 * Builds scrolling lists and the dropdown that opens one. AddScrollList nests a content node,
 * sized by its layout, in a clipped view with a thumb at the side. AddDropdown only makes the
 * closed control and leaves BuildOptionList with it as a callback; that fills a sheet with rows,
 * lays it out, scrolls to the chosen row and unfolds it. A tapped row reports back through Choose.
 */
#include "art/ui/lists.h"

#include "art/ui/buttons.h"
#include "art/ui/press_feedback.h"
#include "engine/frame/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/paint/draw_list.h"
#include "engine/ui/shape.h"

namespace kestrow::kit {
namespace {

constexpr float kRowHeight = kSmallestTouch;
constexpr float kListPadding = 14;
/// Half a row shows that there are more.
constexpr float kMostRows = 5.5f;

class ScrollThumb final : public Graphic {
 public:
  explicit ScrollThumb(ScrollView& view) : view_(view) {}

 private:
  void Paint(DrawList& list) const override {
    const float share = view_->GetRect().Size().y / view_->content->Size().y;
    // Draws nothing when all the content fits. Written this way round, it also stops on the NaN
    // that 0 / 0 gives when view and content are both without height.
    if (!(share < 1)) return;
    const Rect track = GetRect().LocalRect();
    // A view of 500 over content of 2000 on a track of 452 gives 113. Very long lists stop at 60,
    // so the thumb stays visible.
    const float length = std::max(track.Size().y * share, 60.0f);
    // Position 1 is the top of the list. The length is taken off first, so the thumb stays on its
    // track at both ends.
    const float bottom = Lerp(track.min.y, track.max.y - length, view_->NormalizedPosition().y);
    list.Box({{track.min.x, bottom}, {track.max.x, bottom + length}},
             {.fill = palette::kSlate.WithAlpha(0.7f), .radius = kFullyRound}, color);
  }

  Handle<ScrollView> view_;
};

void AddOptionRow(Dropdown& dropdown, Node& content, int index) {
  // The width may be 0 because the list's column stretches its rows.
  auto& row = AddElement<Button>(content, "Option" + std::to_string(index), {.size = {0, kRowHeight}});
  // Passes the index rather than the words, so options that read alike stay distinct.
  row.clicked.Add(dropdown, [&dropdown, index] { dropdown.Choose(index); });
  Node& body = AddPressBody(row);
  const bool chosen = index == dropdown.Value();
  if (chosen) AddShape(body, "Chosen", Stretched({0, 4, 10, 4}), {.fill = palette::kBlue, .radius = 22});
  AddText(body, "Label", Stretched({20, 8, 24, 8}), dropdown.Options().at(index),
          Plain(kBodyText, chosen ? kWhite : palette::kInk, TextAlign::Left));
}

void BuildOptionList(Dropdown& dropdown, Node& list) {
  // Three options take three rows, ten take 5.5, plus the padding and outline at both ends.
  const float height =
      std::min<float>(dropdown.Options().size(), kMostRows) * kRowHeight + 2 * (kListPadding + kOutline);
  // Opens downwards if the sheet fits under the dropdown with 40 to spare, or if the dropdown's
  // lower edge is above the middle of the screen; otherwise upwards.
  const bool below = dropdown.GetRect().ScreenRect().min.y > std::min(height + 40, Screen::Size().y / 2);
  // The pivot is on the side next to the dropdown, so the scaling at the end unfolds the sheet
  // away from it.
  const Placement place = below ? Placement{anchor::kBottomEdge, {0, -8}, {0, height}, {0.5f, 1}}
                                : Placement{anchor::kTopEdge, {0, 8}, {0, height}, {0.5f, 0}};
  Node& sheet =
      AddShape(list, "Sheet", place, {.radius = 34, .outline = kOutline, .outlineColor = palette::kInk})
          .GetNode();
  const ListParts rows =
      AddScrollList(sheet, "Rows", Stretched(kOutline), {.spacing = 0, .padding = AllRound(kListPadding)});
  for (int i = 0; i < std::ssize(dropdown.Options()); ++i) AddOptionRow(dropdown, *rows.content, i);
  // The rows have no final places until the layout has run, and CenterOn needs them.
  LayoutNow(sheet);
  // The option rows must stay the only children of the content, in order, for the value to find
  // its row. The value must name an existing option.
  rows.view->CenterOn(RectOf(rows.content->Child(dropdown.Value())));
  tween::Scale(sheet.SetLocalScale({1, 0.5f, 1}), 1, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace

ListParts AddScrollList(Node& parent, std::string name, const Placement& placement,
                        const ListOptions& options) {
  auto& view = AddElement<ScrollView>(parent, std::move(name), placement);
  Node& node = view.GetNode();
  node.Add<RectClip>();
  // Hangs from the top edge with its pivot there, so it grows downwards as the fitter adds height.
  Node& content = AddRect(node, "Content", {.anchors = anchor::kTopEdge, .pivot = {0.5f, 1}});
  if (options.cell) {
    content.Add<GridLayout>(
        GridOptions{.cell = *options.cell, .spacing = Vec2(options.spacing), .padding = options.padding});
  } else {
    content.Add<ColumnLayout>(
        LineOptions{.spacing = options.spacing, .padding = options.padding, .stretch = true});
  }
  content.Add<SizeFitter>(FitOptions{.height = true});
  view.content = RectOf(content);
  // A child of the view, not of the content, so it stays put while the rows scroll. It is 48
  // shorter than the view, 24 at each end.
  AddElement<ScrollThumb>(node, "Thumb", {anchor::kRightEdge, {-10, 0}, {10, -48}}, view);
  return {node, view, content};
}

Dropdown& AddDropdown(Node& parent, std::string name, const Placement& placement,
                      std::vector<std::string> options) {
  auto& dropdown = AddElement<Dropdown>(parent, std::move(name), placement);
  Node& body = AddPressBody(dropdown);
  AddPlate(body, "Plate", Stretched(),
           {.tone = kPaper, .radius = 30, .lip = 10, .gloss = false, .shadow = false});
  Label& caption = AddText(body, "Caption", Stretched({34, 18, 90, 8}), "",
                           Plain(kBodyText, palette::kInk, TextAlign::Left));
  Image& arrow = AddIcon(body, "Arrow", {anchor::kRight, {-54, 4}, {52, 52}}, Icon::Chevron);
  arrow.color = palette::kSky;
  // The chevron points right; a quarter turn clockwise points it down.
  arrow.GetNode().SetLocalEuler({0, 0, -90});
  dropdown.buildList = BuildOptionList;
  // Connected before SetOptions, so that a change of caption raised there reaches the label, which
  // starts empty. Both captured names are references to parts in the tree, not to locals of this
  // call.
  dropdown.captionChanged.Add(caption, [&] { caption.SetText(dropdown.Caption()); });
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

}  // namespace kestrow::kit
