/*
 * Goes through the item catalogue and checks each entry's key, name id and model, and that the
 * lookups lead back to it. Models are measured twice: as the item's own function builds them and
 * as AddItem puts them into the scene. The harmful flag is checked for a fixed choice of keys.
 */
#include "art/items/items.h"

#include <set>

#include "core/localization/languages.h"
#include "core/localization/localizator.h"
#include "core/localization/text_table.h"
#include "support/engine_fixture.h"

namespace kestrow::items {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ItemsTest = EngineFixture;

TEST_F(ItemsTest, EachItemHasItsOwnKeyAndAName) {
  // Every other table has each English id: the localisation's own tests see to that.
  const auto table = LocalizationDataArray::Parse(*ReadPackagedText(LanguageMap[0].table), "English");
  std::set<int> english;
  for (const LocalizationData& entry : table->localizationEntries) english.insert(entry.id);
  std::set<std::string_view> keys;
  std::set<int> names;
  for (const Item& item : Catalogue()) {
    SCOPED_TRACE(item.key);
    // insert reports false for a value already in the set, so a second item with the same key or
    // name id fails here.
    EXPECT_TRUE(keys.insert(item.key).second);
    EXPECT_TRUE(names.insert(item.nameId).second);
    EXPECT_TRUE(english.contains(item.nameId));
    // Comparing addresses requires the lookups to return the catalogue's own entry and not a copy
    // of it.
    EXPECT_EQ(&ItemNamed(item.key), &item);
    EXPECT_EQ(&ItemWithText(item.nameId), &item);
  }
  EXPECT_THAT([] { ItemNamed("unicorn"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("unicorn")));
  EXPECT_THROW(ItemWithText(1), std::invalid_argument);
}

TEST_F(ItemsTest, EachModelIsAboutAUnitAcrossAndIsAddedAtTheSizeAsked) {
  // This reads the mesh's own bounds, so the size asked for must be in the mesh: a scale on the
  // node would not count.
  const auto longest = [](Node& node) {
    const Vec3 size = node.Require<MeshRenderer>().mesh->ComputeBounds().Size();
    return std::max({size.x, size.y, size.z});
  };
  for (const Item& item : Catalogue()) {
    SCOPED_TRACE(item.key);
    Model model;
    item.make(model);
    const Bounds bounds = model.Build().ComputeBounds();
    const Vec3 size = bounds.Size();
    // Only width and height are held to these limits, and the centre below likewise: depth is left
    // free.
    EXPECT_GE(std::max(size.x, size.y), 0.75f);
    EXPECT_LE(std::max(size.x, size.y), 2.2f);
    EXPECT_LE(Length(Vec2(bounds.Center())), 0.2f);
    // The longest of the three sides becomes the size asked: a model 2 long is shrunk to an eighth
    // for 0.25.
    for (const float asked : {0.25f, 1.0f}) EXPECT_NEAR(longest(AddItem(root, item, asked)), asked, 0.01f);
  }
}

TEST(ItemsHarm, WeaponsAndSmugglingAreHarmfulAndEverydayThingsAreNot) {
  for (const char* key : {"pistol", "knife", "rifle", "bomb", "dynamite", "saw", "sword", "axe", "grenade"})
    EXPECT_TRUE(ItemNamed(key).harmful) << key;
  for (const char* key : {"pacifier", "calculator", "burger", "lipstick", "banana", "pizza", "tomato", "cup",
                          "train", "ring", "duck", "teddy", "socks"})
    EXPECT_FALSE(ItemNamed(key).harmful) << key;
}

}  // namespace
}  // namespace kestrow::items
