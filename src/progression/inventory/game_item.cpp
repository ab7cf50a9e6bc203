/*
 * Loads the item list from a JSON record, one GameItem per entry, so the entries must stand in the
 * order of GameItemType, which indexes the result.
 */
#include "progression/inventory/game_item.h"

#include "engine/data/record.h"
#include "engine/text/emoji.h"

namespace kestrow {

std::vector<GameItem> ReadGameItems() {
  return Record::Load("inventory/game_items.json")["items"].List([](const Record& item) {
    return GameItem{.gameItemName = item["name"].Text(),
                    .rewardCount = item["rewardCount"].Int(),
                    .localizationID = item["text"].Int(),
                    .itemIcon = EmojiSprite(item["icon"].Text())};
  });
}

}  // namespace kestrow
