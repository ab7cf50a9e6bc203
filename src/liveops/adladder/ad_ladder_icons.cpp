/*
 * Picks the picture for what a ladder step pays: a kit icon for a currency, a daily reward's
 * picture or an emoji for an item, and an open chest for several things together.
 */
#include "liveops/adladder/ad_ladder_icons.h"

#include "art/props/prizes.h"
#include "art/ui/kit.h"
#include "core/util/text/text_helpers.h"
#include "liveops/calendar/calendar_pictures.h"
#include "services/analytics/daily_reward.h"

namespace kestrow {
namespace {

Sprite ItemSprite(const std::string& itemId) {
  using Tool = DailyReward::RewardType;
  // Keys must be in capitals, since the id is turned into them before the lookup: "spray" finds
  // SPRAY. The tool's enum value then picks its picture, so the two must stay in step.
  static const std::map<std::string, Tool> tools = {
      {"SPRAY", Tool::PepperGas}, {"TEASER", Tool::Tazer}, {"HELICOPTER", Tool::Heli}};
  const std::string id = Helper::ToUpperCase(itemId);
  if (tools.contains(id)) return DailyRewardPictures().at(static_cast<int>(tools.at(id)));
  return EmojiSprite(id == "MOTORCYCLE" ? "🏍️" : "🎁");
}

}  // namespace

Sprite AdLadderSprite(const AdLadderComponent& component) {
  switch (component.kind) {
    case AdLadderRewardKind::Coin: return kit::IconSprite(kit::Icon::Gold);
    case AdLadderRewardKind::Gem: return kit::IconSprite(kit::Icon::Diamond);
    case AdLadderRewardKind::Ticket: return kit::IconSprite(kit::Icon::Ticket);
    case AdLadderRewardKind::Item: break;
  }
  return ItemSprite(component.itemId);
}

Sprite AdLadderChestSprite(int componentCount) {
  // Two things get one chest, three or more another.
  return ChestPicture(componentCount > 2 ? 0 : 2, /*open=*/true);
}

}  // namespace kestrow
