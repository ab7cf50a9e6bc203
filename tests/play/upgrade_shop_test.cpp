/*
 * Buys upgrades with a set amount of gold and checks the price, the saved level and which buttons
 * can be touched. Gold and levels are set before the shop's buttons are awaited, and each tap is
 * followed by a short wait so that the panels have changed before the next check.
 */
#include "core/persistence/data_model.h"
#include "play/play_fixture.h"
#include "progression/upgrades/upgrade_manager.h"
#include "progression/upgrades/upgrade_scene.h"

namespace kestrow::playtest {
namespace {

class UpgradeShopTest : public PlayFixture {
 protected:
  void Enter(int gold) {
    driver.Remote("rateme_show_level", "999");
    driver.Set("CurrentLevel", "2");
    driver.Set("GoldCount", std::to_string(gold));
    driver.Until("CarPlusButton");
  }

  void Tap(std::string_view name) {
    driver.Tap(name);
    driver.Wait(0.4f);
  }

  Driver& driver = Launch(kUpgradeShopScene);
};

TEST_F(UpgradeShopTest, TheLastCoinBuysALevelAndThenNothingIsAffordable) {
  Enter(600);
  Tap("DogPlusButton");
  Tap("CarPlusButton");
  // Opening the car's offer closed the dog's.
  EXPECT_FALSE(CanTouch("DogBuyButton"));
  Tap("CarBuyButton");
  EXPECT_EQ(DataModel::GoldCount, 0);
  EXPECT_EQ(DataModel::SelectedCar, 1);
  EXPECT_FALSE(DataModel::InventoryStates[2][1]);
  const UpgradeManager& shop = *UpgradeManager::instance;
  EXPECT_TRUE(shop.upgradeItems[0].upgradeLevels[1].obj->IsActive());
  for (const auto& item : shop.upgradeItems)
    EXPECT_EQ(item.artiButtonImg->style.tone, shop.buttonPassiveColor);

  // With no gold left the purchase must fail, so the dog stays at 0 and one spending is reported
  // for the two attempts.
  Tap("DogPlusButton");
  Tap("DogBuyButton");
  EXPECT_EQ(DataModel::SelectedDog, 0);
  EXPECT_THAT(Reported("ResourceChange"),
              ElementsAre(AllOf(HasSubstr("=-600"), HasSubstr("'upgrade_shop'"))));
  driver.Tap(Vec2(540, 300));
  EXPECT_TRUE(CanTouch("DogPlusButton"));

  Tap("UpgradeHud/CloseButton");
  driver.Home();
  EXPECT_TRUE(CanTouch("PlayButton"));
}

TEST_F(UpgradeShopTest, ALevelIsBoughtWholeWhereverAKillFalls) {
  Enter(600);
  Tap("CarPlusButton");
  // Gold and level have to change together, or a kill between them would lose the price or give
  // the car away.
  ExpectWholeAtEveryKill({"GoldCount", "SelectedCar"}, [&] { Tap("CarBuyButton"); });
  EXPECT_EQ(DataModel::SelectedCar, 1);
}

TEST_F(UpgradeShopTest, AnItemAtItsTopLevelNeverOffersAPlusAgain) {
  driver.Set("SelectedDog", "8");
  Enter(9000);
  Tap("DogPlusButton");
  Tap("DogBuyButton");
  // Turning to the other item would bring the dog's plus button back if a level were left to buy.
  Tap("CarPlusButton");
  EXPECT_EQ(DataModel::SelectedDog, 9);
  EXPECT_FALSE(CanTouch("DogPlusButton"));
}

}  // namespace
}  // namespace kestrow::playtest
