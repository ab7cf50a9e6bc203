/*
 * Places children in lines or grids and fits rects to their content. Members picks the children
 * that take part, SizeOf measures the block they make, and Arrange aligns that block in the padded
 * room and walks through it. ContentSize uses the same measure, so a SizeFitter on the node asks
 * for the room that the children will fill.
 */
#include "engine/ui/layout/layouts.h"

#include "engine/ui/graphic.h"

namespace kestrow {
namespace {

// A size of 40 in a room of 0 to 100 at 0.5 lands on 30 to 70; one of 140 overhangs by 20 at both
// ends.
Rect Aligned(Vec2 size, Rect room, Vec2 align) {
  const Vec2 min = room.min + (room.Size() - size) * align;
  return {min, min + size};
}

}  // namespace

std::vector<RectTransform*> ChildLayout::Members() const {
  std::vector<RectTransform*> members;
  for (const Node* child : GetNode().Children()) {
    const OutsideLayout* outside = child->Get<OutsideLayout>();
    // Asks for the child's own switch, so that a subtree under an inactive parent can be laid out
    // too.
    if (!child->IsActiveSelf() || (outside && outside->IsEnabled())) continue;
    if (RectTransform* rect = child->Get<RectTransform>()) members.push_back(rect);
  }
  return members;
}

Vec2 LineLayout::SizeOf(const std::vector<RectTransform*>& members) const {
  Vec2 size;
  for (const RectTransform* member : members) {
    size[axis_] += member->Size()[axis_] + (member == members.front() ? 0 : options.spacing);
    size[1 - axis_] = std::max(size[1 - axis_], member->Size()[1 - axis_]);
  }
  return size;
}

void LineLayout::Arrange() {
  std::vector<RectTransform*> members = Members();
  // The axes grow rightwards and upwards, but a column is read downwards.
  if (options.reversed != (axis_ == 1)) std::ranges::reverse(members);
  const Rect room = Shrunk(GetRect().LocalRect(), options.padding);
  float along = Aligned(SizeOf(members), room, options.align).min[axis_];
  for (RectTransform* member : members) {
    Vec2 size = member->Size();
    if (options.stretch) {
      size[1 - axis_] = room.Size()[1 - axis_];
      member->SetSize(size);
    }
    Vec2 center = Aligned(size, room, options.align).Center();
    center[axis_] = along + size[axis_] / 2;
    member->CenterOn(center);
    along += size[axis_] + options.spacing;
  }
}

int GridLayout::Columns() const {
  if (options.columns > 0) return options.columns;
  // One spacing is added because the last column needs none: three cells of 100 with gaps of 10
  // take 320, and 330 / 110 is 3.
  const float room = GetRect().Size().x - options.padding.Sum().x + options.spacing.x;
  return std::max(FloorToInt(room / (options.cell.x + options.spacing.x) + 1e-3f), 1);
}

Vec2 GridLayout::SizeOf(int count) const {
  // Rounds the rows up: 7 children in 3 columns need 9 / 3 = 3. Without children the result would
  // be minus the spacing, hence the floor of 0 below.
  const Vec2 cells(std::min(count, Columns()), (count + Columns() - 1) / Columns());
  return glm::max(cells * (options.cell + options.spacing) - options.spacing, 0.0f);
}

void GridLayout::Arrange() {
  const std::vector<RectTransform*> members = Members();
  const Rect block =
      Aligned(SizeOf(members.size()), Shrunk(GetRect().LocalRect(), options.padding), options.align);
  const int columns = Columns();
  for (int i = 0; i < std::ssize(members); ++i) {
    const Vec2 offset =
        Vec2(i % columns, i / columns) * (options.cell + options.spacing) + options.cell / 2.0f;
    members[i]->SetSize(options.cell);
    members[i]->CenterOn({block.min.x + offset.x, block.max.y - offset.y});
  }
}

void SizeFitter::Fit() {
  if (options.width) GetRect().SetWidth(WantedSize().x);
  // Asked again after the width is set, because a label's height depends on it.
  if (options.height) GetRect().SetHeight(WantedSize().y);
}

Vec2 SizeFitter::WantedSize() const {
  const ChildLayout* layout = GetNode().Get<ChildLayout>();
  const Graphic* graphic = GetNode().Get<Graphic>();
  const Vec2 size = layout ? layout->ContentSize() : graphic ? graphic->PreferredSize() : GetRect().Size();
  return glm::clamp(size, options.least, options.most);
}

}  // namespace kestrow
