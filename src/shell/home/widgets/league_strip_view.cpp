/*
 * Builds a strip of equal columns, one for each tier, with a sunburst, a picture and a name bubble
 * on a button. The strip's three lists are filled in tier order, so the index a button passes on
 * matches all of them.
 */
#include "shell/home/widgets/league_strip_view.h"

#include "art/ui/kit.h"

namespace kestrow {
namespace {

void AddTier(RankRoadMap& strip, const LeagueStripTier& tier, int index, int count) {
  // The factor 1.0f keeps the division from being a whole-number one: tier 1 of 4 spans 0.25 to
  // 0.5.
  const Anchors column{{1.0f * index / count, 0}, {(index + 1.0f) / count, 1}};
  auto& button = AddElement<Button>(strip.GetNode(), fmt::format("Tier{}", index), {.anchors = column});
  button.clicked.Add(strip, [&strip, index] { strip.ShowNameButtonEVENT(index); });
  Node& body = kit::AddPressBody(button);
  strip.shines.emplace_back(kit::AddSunburst(body, {.size = {260, 260}}).GetNode());
  Image& picture = kit::AddIcon(body, "Picture", Stretched(14), tier.picture);
  picture.color = palette::kSlate.WithAlpha(0.6f);
  strip.ranks.emplace_back(picture);

  // The outer names lean inwards, to stay on the screen.
  const float lean = (index + 0.5f) / count * 0.6f + 0.2f;
  // With five tiers `lean` is 0.26 for the first, 0.5 for the middle and 0.74 for the last. It
  // sets both the tail and the pivot, so the tail stays under its button while the bubble shifts.
  const kit::BubbleOptions name{.text = tier.name, .tail = kit::TailSide::Top, .tailAt = lean};
  strip.rankNames.push_back(
      kit::AddSpeechBubble(button.GetNode(), "Name", {anchor::kBottom, {0, -24}, {320, 96}, {lean, 1}}, name)
          .node);
}

}  // namespace

RankRoadMap& AddLeagueStrip(Node& parent, const Placement& placement,
                            const std::vector<LeagueStripTier>& tiers) {
  Node& node = AddShape(parent, "LeagueStrip", placement, {.fill = kit::kSmoke.WithAlpha(0.6f), .radius = 44})
                   .GetNode();
  auto& strip = node.Add<RankRoadMap>();
  for (int i = 0; i < std::ssize(tiers); ++i) AddTier(strip, tiers[i], i, static_cast<int>(tiers.size()));
  return strip;
}

}  // namespace kestrow
