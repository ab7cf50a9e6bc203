/*
 * Drives the inventory screen by taps and compares the saved data, the cards, the home page's
 * models and the reported events. Most tests put money or item amounts into the save, call Open,
 * tap cards and then read the results, so state set before Open is what the screen starts from.
 * The fixture swaps in a quest recorder and clears the recorded calls before a test acts. The last
 * test instead runs the whole program twice over one save folder.
 */
#include "art/people/cast.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "engine/frame/screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play/shell_fixture.h"
#include "progression/inventory/inventory_data_manager.h"
#include "progression/inventory/inventory_item.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/inventory/inventory_records.h"
#include "progression/inventory/inventory_tab_manager.h"
#include "progression/inventory/item_unlocker.h"
#include "shell/home/main_page_manager.h"
#include "shell/needs/quests.h"

namespace kestrow::playtest {
namespace {

using Data = InventoryDataManager;
using enum InventoryEnums::Tab;

// Takes the place of the game's quests once Open makes it current, and keeps the ids in the order
// they are logged, so a test can demand an exact list, or an empty one.
struct QuestLog : Component, IQuests {
  void Init() override {}
  void LogQuest(QuestEnum id) override { ids.push_back(id); }
  void Button_OnQuestPanel(bool) override {}

  std::vector<QuestEnum> ids;
};

class InventoryTest : public ShellFixture {
 protected:
  // Both levels lie far above the ones played here, so neither feature comes up over the screen
  // and takes a tap.
  InventoryTest() { Remotes(R"({"rateme_show_level": 999, "race_showlevel": 999})"); }

  // The scene has to stand before Screen() has a node to carry the log, and the log is in place
  // before the tab opens. Forgetting the calls comes last, so Reported sees only what the test
  // itself causes. The default of 12 is past the dogs' lock at level 9.
  void Open(int level = 12) {
    StartAtHome(level);
    quests = Screen().GetNode().Add<QuestLog>();
    IQuests::current = *quests;
    Tap("InventoryTab");
    calls.Forget();
  }

  void Tap(std::string_view name) {
    driver.Tap(name);
    // Gives the tap's effects time to play out before the caller reads the state or taps again.
    driver.Wait(0.7f);
  }

  void TapCard(int tab, int item) {
    // A card may be scrolled out of view, where a pointer can't reach it, so it is centred first
    // and given a moment to arrive.
    Screen().tabScrollRect->CenterOn(RectOf(Card(tab, item)));
    driver.Wait(0.1f);
    Tap(Card(tab, item).GetNode().name);
  }

  // This name hides the engine's Screen within the fixture, which is why the window size is set
  // through kestrow::Screen.
  static InventoryManager& Screen() { return *InventoryManager::Instance(); }
  static InventoryItem& Card(int tab, int item) { return *Screen().inventoryTabs[tab].items[item].item; }
  static MainPageManager& HomePage() { return *Hub().mainPageManager; }
  static bool CameraIsAt(Vec3 place) { return Distance(Screen().camTra->Position(), place) < 0.001f; }

  /// What its badge says; empty without one.
  static std::string Price(int tab, int item) {
    // The first layout switched on decides. An owned item has none, so an empty price also stands
    // for "nothing left to pay".
    for (const auto& layout : Card(tab, item).inventoryBottomLayouts) {
      if (layout.obj->IsActiveSelf()) return layout.amountTxt->Text();
    }
    return "";
  }

  static bool Shows(const std::string& text) {
    // The whole text must match; a label that merely contains it doesn't count.
    return std::ranges::any_of(ReadScreen(), [&](const ScreenItem& item) { return item.text == text; });
  }

  Handle<QuestLog> quests;
};

TEST_F(InventoryTest, AnOfficerIsBoughtWholeWhereverAKillFalls) {
  driver.Set("GoldCount", "5000");
  Open();
  // Money, its use count and ownership have to change together: a save with the 1200 gone but no
  // officer, or the reverse, would fail. 5000 - 1200 leaves 3800.
  ExpectWholeAtEveryKill({"GoldCount", "UsedGoldCount", "InventoryStates"}, [&] { TapCard(kCharacters, 1); });
  EXPECT_EQ(DataModel::GoldCount, 3800);
  EXPECT_TRUE(Data::GetSkinItemState(kCharacters, 1));
}

TEST_F(InventoryTest, TheLastCoinBuysAnOfficerWhoThenStandsOnTheHomePage) {
  driver.Set("GoldCount", "1400");
  Open();
  // This mark follows what the player can afford, not what is owned: 1400 covers card 1 at 1200,
  // and the mark goes out below once the gold is spent.
  EXPECT_TRUE(Card(kCharacters, 1).isUnlocked->IsActive());
  EXPECT_FALSE(Card(kCharacters, 3).isUnlocked->IsActive());

  TapCard(kCharacters, 2);
  EXPECT_EQ(DataModel::GoldCount, 0);
  // Counts purchases, not coins: spending 1400 raises it by 1.
  EXPECT_EQ(DataModel::UsedGoldCount, 1);
  EXPECT_TRUE(Data::GetSkinItemState(kCharacters, 2));
  EXPECT_EQ(DataModel::SelectedCharacterHealth, 140);
  EXPECT_EQ(Price(kCharacters, 2), "");
  EXPECT_FALSE(Card(kCharacters, 1).isUnlocked->IsActive());
  EXPECT_THAT(quests->ids, ElementsAre(QuestEnum::QuestID_28));
  EXPECT_THAT(Reported("ResourceChange"), ElementsAre(AllOf(HasSubstr("'coin'"), HasSubstr("=-1400"),
                                                            HasSubstr("balance=0"), HasSubstr("'skin_ui'"))));
  EXPECT_THAT(Reported("Inventory"), ElementsAre(HasSubstr("'fbi_police'")));

  Tap("HomeTab");
  EXPECT_TRUE(HomePage().cops[2]->IsActive());
  EXPECT_FALSE(HomePage().cops[0]->IsActive());
  // The officer's purchase must leave the other tabs' first choices standing on the platform.
  EXPECT_TRUE(HomePage().dogs[0]->IsActive() && HomePage().cars[0]->IsActive());
  EXPECT_TRUE(CameraIsAt(Screen().camDefaultPos));
}

TEST_F(InventoryTest, DiamondsBuyAGunAndTheCameraGoesToIt) {
  driver.Set("DiamondCount", "31");
  Open();
  Tap("GunTab");
  TapCard(kGuns, 8);
  EXPECT_EQ(DataModel::DiamondCount, 1);
  EXPECT_EQ(DataModel::UsedDiamondCount, 1);
  // The saved weapon is an id, not the card's index: card 8 saves 22, and card 0 further down
  // saves 1.
  EXPECT_EQ(DataModel::SelectedWeaponID, 22);
  EXPECT_THAT(quests->ids, IsEmpty());
  const Data& data = *Screen().data;
  EXPECT_TRUE(CameraIsAt(data.gunCamPositions[8]));
  // Exactly one outline is lit, the selected gun's, while colour marks ownership, so the starting
  // gun 0 stays coloured beside the new gun 8.
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(data.gun3DSelectedOutlines.at(i)->IsActive(), i == 8) << i;
    EXPECT_EQ(data.gunPictures.at(i)->greyscale == 0, i == 0 || i == 8) << i;
  }
  EXPECT_FLOAT_EQ(Card(kGuns, 8).damageSlider->Value(), 28 / 35.0f);
  EXPECT_FLOAT_EQ(Card(kGuns, 8).firerateSlider->Value(), 0.68f);

  // Starts the reports afresh, so the purchase isn't counted. A second tap on the equipped gun
  // reports nothing; going back to gun 0 reports the equipping but no spending, as it is already
  // owned.
  calls.Forget();
  TapCard(kGuns, 8);
  EXPECT_THAT(Reported("Inventory"), IsEmpty()) << "it is equipped already";
  TapCard(kGuns, 0);
  EXPECT_EQ(DataModel::SelectedWeaponID, 1);
  EXPECT_THAT(Reported("Inventory"), ElementsAre(HasSubstr("'base_pistol_gun'")));
  EXPECT_THAT(Reported("ResourceChange"), IsEmpty());
}

// Rectangles must overlap on both axes. The comparisons are strict, so ones that only touch don't
// count: spans 0 to 10 and 10 to 20 give 10 < 10, which is false.
bool CoverEachOther(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(InventoryTest, ToastsLeaveTheTabBarAndTheCardsUncoveredAtEveryShape) {
  Open(3);
  Tap("DogTab");  // Locked so early, which brings a toast.
  const auto toast = [](const ScreenItem& item) { return item.name == "Message" && !item.text.empty(); };
  // Stops the test if no toast came, since the checks below would then say nothing about one.
  ASSERT_TRUE(std::ranges::any_of(ReadScreen(), toast));
  // A 9:16 window, a taller one and a wider 3:4 one; the short wait after each change lets the
  // layout follow.
  for (const auto [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}}) {
    kestrow::Screen::SetWindowPixels(width, height);
    driver.Wait(0.1f);
    const Rect toasts = RectOf(*Scenes::FindNamed("Toasts")).ScreenRect();
    for (const Node* covered : {&Screen().tabManager->GetNode(), &Screen().tabScrollRect->GetNode()}) {
      EXPECT_FALSE(CoverEachOther(toasts, RectOf(*covered).ScreenRect()))
          << covered->name << " at " << width << "x" << height;
    }
  }
}

TEST_F(InventoryTest, TooLittleMoneyOrASkippedAdBringsOnlyAToast) {
  // One coin short of card 1's price of 1200, so an off-by-one in the comparison would show.
  driver.Set("GoldCount", "1199");
  driver.Set("DiamondCount", "19");
  Open();
  driver.Service("ads", R"({"auto": "skip"})");
  // Each card fails for its own reason: gold for 1, diamonds for 5, the skipped ad for 4. The
  // toast is awaited for up to 3 seconds because an ad doesn't answer at once.
  for (const auto& [item, text] : {std::pair{1, 737}, {5, 745}, {4, 738}}) {
    TapCard(kCharacters, item);
    EXPECT_TRUE(driver.WaitFor([text] { return Shows(Localizator::Localize(text)); }, 3)) << text;
    EXPECT_FALSE(Data::GetSkinItemState(kCharacters, item));
  }
  EXPECT_EQ(DataModel::GoldCount, 1199);
  EXPECT_EQ(DataModel::DiamondCount, 19);
  // A skipped ad must not count the item down.
  EXPECT_EQ(Data::GetSkinItemAmount(kCharacters, 4), 1);
  EXPECT_EQ(DataModel::SelectedCharacter, 0);
  EXPECT_THAT(Reported("Inventory"), IsEmpty());
}

TEST_F(InventoryTest, ATicketAndThenAdsCountACarDown) {
  Data::SetSkinItemAmount(kCars, 7, 3);
  driver.Set("OwnedSkipItCount", "1");
  Open();
  Tap("CarTab");
  // Three payments are due: the ticket brings 3 to 2, and the next two taps bring 1 and then
  // nothing. The check at the top of each pass shows that the car isn't equipped before the last
  // one.
  for (const char* left : {"x2", "x1", ""}) {
    EXPECT_EQ(DataModel::SelectedCar, 0);
    TapCard(kCars, 7);
    driver.Wait(3);  // For the next ad to load.
    EXPECT_EQ(Price(kCars, 7), left);
  }
  EXPECT_EQ(DataModel::SelectedCar, 7);
  EXPECT_EQ(DataModel::UsedSkipItCount, 1);
  EXPECT_THAT(quests->ids, ElementsAre(QuestEnum::QuestID_23));
  EXPECT_THAT(Reported("Inventory"), ElementsAre(HasSubstr("'cyberpunk_car'")));
}

// The last video of a car counts it down, owns it and puts it on the platform in one commit, wherever a kill
// falls.
TEST_F(InventoryTest, ACarPaidForByItsLastVideoIsOwnedWholeWhereverAKillFalls) {
  Data::SetSkinItemAmount(kCars, 7, 1);
  Open();
  Tap("CarTab");
  driver.Wait(3);  // For an ad to load.
  ExpectWholeAtEveryKill({"InventoryAmounts", "InventoryStates", "SelectedCar"}, [&] {
    TapCard(kCars, 7);
    // Waiting inside the action keeps the ad's late reward within the stretch where kills are
    // tried.
    EXPECT_TRUE(driver.WaitFor([] { return DataModel::SelectedCar == 7; }, 5));
  });
  EXPECT_TRUE(Data::GetSkinItemState(kCars, 7));
}

TEST_F(InventoryTest, ALevelItemExplainsItselfAndLaterOpensWithoutBeingEquipped) {
  // For an item of the Level type the amount is the level to reach, not a number of ads.
  Data::SetSkinItemAmount(kCharacters, 3, 13);
  Open(12);
  Screen().inventoryTabs[kCharacters].items[3].inventoryType = InventoryEnums::InventoryType::Level;
  // The type was changed under an open screen, so the cards need this refresh. The later call also
  // grants the item, once level 13 meets the 13 asked for.
  Screen().SetSkinPrices();
  TapCard(kCharacters, 3);
  EXPECT_TRUE(Shows("Reach level 13 to unlock this."));
  EXPECT_FALSE(Data::GetSkinItemState(kCharacters, 3));

  DataModel::CurrentLevel = 13;
  Screen().SetSkinPrices();
  EXPECT_TRUE(Data::GetSkinItemState(kCharacters, 3));
  EXPECT_EQ(Price(kCharacters, 3), "");
  EXPECT_EQ(DataModel::SelectedCharacter, 0);
}

TEST_F(InventoryTest, TheDogsAreLockedUntilTheirLevelIsPassed) {
  Open(3);
  Tap("DogTab");
  EXPECT_TRUE(Shows("Unlocks after level 9."));
  EXPECT_EQ(Screen().tabManager->SelectedTabIndex(), kCharacters);
  EXPECT_TRUE(Screen().tabManager->tabButtons[kDogs].lockObj->IsActive());
}

TEST_F(InventoryTest, APreviewSavesNothingUntilItsButtonIsPressed) {
  driver.Set("GoldCount", "1200");
  Open();
  // With true as its last argument the call only previews: the home page's model changes, but the
  // saved choice stays 0 until the purchase button is pressed.
  Screen().OnSelectEvent(kCharacters, 1, true);
  EXPECT_TRUE(HomePage().cops[1]->IsActive());
  EXPECT_EQ(DataModel::SelectedCharacter, 0);
  EXPECT_EQ(Screen().purGoldTxt->Text(), "1200");
  Tap("PurchaseButton");
  EXPECT_EQ(DataModel::SelectedCharacter, 1);
  EXPECT_EQ(DataModel::GoldCount, 0);
  EXPECT_FALSE(Screen().purchaseBtnObj->IsActive());
}

TEST_F(InventoryTest, APrizeIsNotPaidForAgainAndLeavesTheHomeCameraAlone) {
  driver.Set("GoldCount", "5000");
  Open();
  // Grants the officer without payment, as a prize would; the tap then only equips him and the
  // 5000 stay.
  Data::SetSkinItemState(kCharacters, 1, true);
  TapCard(kCharacters, 1);
  EXPECT_EQ(DataModel::SelectedCharacter, 1);
  EXPECT_EQ(DataModel::GoldCount, 5000);

  Tap("HomeTab");
  // Selects a car through the interfaces while the home page is showing. The model changes at
  // once, but the camera moves to the cars only when the inventory opens.
  IInventoryTabs::current->OnButtonClick(kCars);
  IInventory::current->OnSelectEvent(kCars, 11, false);
  driver.Wait(1);
  EXPECT_TRUE(HomePage().cars[11]->IsActive() && HomePage().cops[1]->IsActive());
  EXPECT_TRUE(CameraIsAt(Screen().camDefaultPos));
  Tap("InventoryTab");
  EXPECT_TRUE(CameraIsAt(Screen().inventoryTabs[kCars].camPos));
}

TEST_F(InventoryTest, TheChosenSkinColourShowsOnThePlatformAndTheCards) {
  Open();
  DataModel::SelectedCharacterColor = 1;
  // Setting the colour redraws nothing by itself: this call dresses the platform's figures, and
  // SetSkinPrices renews the card pictures.
  Hub().ChangeSkins();
  Screen().SetSkinPrices();
  for (const int i : {0, 7}) {
    EXPECT_EQ(HomePage().cops[i]->Require<Figure>().GetOutfit().features.skin,
              OfficerOutfit(i, 1).features.skin);
    EXPECT_EQ(Card(kCharacters, i).iconImg->sprite.texture, ItemPicture(kCharacters, i, 1).texture);
  }
}

TEST_F(InventoryTest, TheUnlockerAddsAGameItemAndAnswersOnce) {
  StartAtHome();
  ItemUnlocker& unlocker = *ItemUnlocker::Instance;
  std::vector<bool> answers;
  unlocker.gameItem = GameItemType::Spike;
  for (const char* button : {"ItemOffer/CloseButton", "UnlockItemButton"}) {
    unlocker.response = [&](bool taken) { answers.push_back(taken); };
    unlocker.rewardPopup->SetActive(true);
    driver.Wait(0.6f);
    driver.Tap(button);
    driver.Wait(2);
    // Closes once more after the popup has already answered; a repeated answer would make the list
    // longer than the two expected.
    unlocker.OnCloseButtonClick();
  }
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(Saved("OwnedGameItems").Dump(), "[0,0,0,0,0,0,2,0,0]");
  EXPECT_FALSE(unlocker.unlockPopup->IsActive());
  // One more on top of INT_MAX would overflow a signed int, so the count has to stop there.
  DataModel::OwnedGameItems.Set(static_cast<int>(GameItemType::Spike), INT_MAX);
  unlocker.AddItem(GameItemType::Spike);
  EXPECT_EQ(DataModel::OwnedGameItems[static_cast<int>(GameItemType::Spike)], INT_MAX)
      << "a full stock stays full";
  EXPECT_EQ(ItemUnlocker::GetItemName(GameItemType::Tow), "car_tow");
  // The values just outside the nine item types, 0 to 8, give an empty name.
  for (const int none : {-1, 9}) EXPECT_EQ(ItemUnlocker::GetItemName(static_cast<GameItemType>(none)), "");
}

TEST(InventoryProgram, APurchaseOutlivesARestart) {
  // Both runs share this folder, so it must outlive them; the save in it is all that passes from
  // one to the other.
  const TemporaryFolder saves;
  const std::string toCars =
      "remote rateme_show_level 999\nhome\ntap InventoryTab\nwait 0.6\ntap CarTab\nwait 0.6\n";
  const ProgramRun first = RunPlaytest(
      saves.Path(), "set CurrentLevel 2\nset GoldCount 1300\n" + toCars + "tap CarCard1\n", "--scene Home");
  ASSERT_EQ(first.exitCode, 0) << first.log;

  const ProgramRun second =
      RunPlaytest(saves.Path(), "get SelectedCar\n" + toCars + "tap CarCard0\ntap CarCard1\nget GoldCount\n",
                  "--scene Home");
  ASSERT_EQ(second.exitCode, 0) << second.log;
  EXPECT_EQ(second.replies.front()["value"].Int(), 1);
  // The car cost 600 of the 1300 in the first run. Switching to car 0 and back in the second costs
  // nothing, so 700 remain.
  EXPECT_EQ(second.replies.back()["value"].Int(), 700);
}

}  // namespace
}  // namespace kestrow::playtest
