/*
 * Builds the inventory page inside the home scene and connects it. `BuildInventory` puts the
 * screen and its data on one node, then adds the drawer with its tabs, card grids and purchase
 * button, the colour variants, the showcase and the unlocker. The order matters, because later
 * steps fill in slots of pages that earlier ones made from the tab records. Tab and item indexes
 * are positions in those records. The screen's event handlers and the shared interface pointers
 * are set last.
 */
#include "progression/inventory/inventory_scene.h"

#include "art/people/cast.h"
#include "art/ui/kit.h"
#include "core/localization/localizator_data_manager.h"
#include "engine/ui/layout/layouts.h"
#include "progression/inventory/inventory_card_view.h"
#include "progression/inventory/inventory_data_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/inventory/inventory_records.h"
#include "progression/inventory/inventory_showcase.h"
#include "progression/inventory/inventory_tab_view.h"
#include "progression/inventory/item_unlocker_view.h"
#include "progression/inventory/skin_changer.h"
#include "shell/flow/game_manager.h"
#include "shell/home/home_slots.h"
#include "shell/roadmap/roadmap_view.h"

namespace kestrow {
namespace {

using enum InventoryEnums::Tab;

constexpr float kTabsHeight = 108;
/// By tab. At 9:16 that makes four columns of the first two, and three of the others.
const std::array<Vec2, kTabCount> kCardSizes = {{{236, 288}, {236, 260}, {320, 260}, {320, 296}}};
// Indexes into the character tab, which therefore needs at least eight items, since `items.at`
// throws beyond the end.
constexpr std::array kStartingOfficers = {0, 7};

/// The shell's managers have no `instance` yet while the scene is built.
template <class Manager>
Manager& ManagerOf(const HomeSlots& home) {
  return *home.scene->Top().Find<Manager>(Among::All);
}

/// The lower half of the page. It runs on behind the bottom bar.
Node& AddDrawer(Node& page) {
  Node& drawer = AddRect(page, "Drawer", {.anchors = {{0, 0}, {1, 0.5f}}});
  const BoxStyle frame{
      .fill = palette::kBlue, .radius = 56, .outline = kit::kOutline, .outlineColor = palette::kInk};
  AddShape(drawer, "Frame", Stretched({-10, -80, -10, 0}), frame).blocksTouches = true;
  AddShape(drawer, "Paper", Stretched({14, -80, 14, kTabsHeight / 2 + 14}),
           {.fill = palette::kPaper, .radius = 36});
  return drawer;
}

InventoryTabManager& BuildTabs(HomeSlots& home, Node& drawer,
                               const std::vector<InventoryTabRecord>& records) {
  std::vector<InventoryTabManager::TabButton> buttons;
  for (const InventoryTabRecord& tab : records) buttons.push_back({tab.name + "Tab", tab.text});
  InventoryTabManager& tabs =
      AddInventoryTabs(drawer, "InventoryTabs", {anchor::kTopEdge, {}, {-56, kTabsHeight}}, buttons);
  tabs.bar->highlight->style.tone = kit::kGold;

  for (const kit::TabParts& tab : tabs.bar->tabs) {
    ManagerOf<GameManager>(home).availableSkinTabMark.emplace_back(
        kit::AddBadge(tab.button->GetNode()).node->SetActive(false));
    RectOf(tab.button->GetNode().Named("Badge")).SetAnchoredPosition({-30, -2});
  }
  // The roadmap must be built by now. If several bubbles show a dog the last one wins, and if none
  // does `dogData` keeps its defaults.
  for (const LevelShowData& bubble : home.roadmap->Require<RoadmapView>().levelShowDatas) {
    if (bubble.showItem == LevelShowItem::Dog) tabs.dogData = bubble;
  }
  ManagerOf<LocalizatorDataManager>(home).relocalizeHolders.push_back(tabs.GetNode());
  return tabs;
}

Node& AddGrid(Node& list, std::string name, Vec2 cell) {
  // Grids start hidden; `OnTabSelectEvent` shows the chosen one.
  Node& grid = AddRect(list, std::move(name), {}).SetActive(false);
  // Four cards 236 wide with three gaps of 18 take 998 units, and three of 320 with two gaps take
  // 996, so both widths fill nearly the same space.
  grid.Add<GridLayout>(GridOptions{.cell = cell, .spacing = {18, 18}, .padding = {0, 44, 0, 14}});
  grid.Add<SizeFitter>(FitOptions{.height = true});
  return grid;
}

// `tab` is the record's position and is compared with the enum, so the records must follow the
// enum's order; one past the end of `kCardSizes` throws. The camera position, the effect and the
// 3D models are left for `BuildInventoryShowcase` to fill in.
InventoryManager::Inventory2D BuildPage(InventoryManager& screen, int tab, const InventoryTabRecord& record) {
  Node& grid = AddGrid(screen.tabScrollRect->content->GetNode(), record.name + "Cards", kCardSizes.at(tab));
  InventoryManager::Inventory2D page{.parentObj = grid,
                                     .healthFeature = tab == kCharacters,
                                     .gunFeature = tab == kGuns,
                                     .selectedBorder = AddSelectedBorder(grid)};
  for (int i = 0; i < std::ssize(record.unlockTypes); ++i) {
    InventoryItem& card = AddInventoryCard(grid, fmt::format("{}Card{}", record.name, i),
                                           {.healthBar = page.healthFeature, .gunBars = page.gunFeature});
    card.screen = screen;
    page.items.push_back(
        {.item = card, .inventoryType = record.unlockTypes[i], .iconSprite = ItemPicture(tab, i)});
  }
  return page;
}

// Three faces lie on the one button, each with its icon and amount, and `SetPurchaseButton` turns
// on the one that fits the previewed item. `addFace` writes the handles straight into the screen
// through its reference parameters.
void BuildPurchaseButton(InventoryManager& screen, Node& drawer) {
  const auto button = kit::AddButton(drawer, "PurchaseButton", {anchor::kBottom, {0, 120}, {440, 140}},
                                     {.tone = kit::kGreen, .pulse = true});
  const auto addFace = [&](const char* name, kit::Icon icon, Handle<Node>& face, Handle<Label>& amount) {
    face = AddRect(*button.face, name);
    kit::AddIcon(*face, "Icon", {anchor::kLeft, {80, 0}, {92, 92}}, icon);
    amount = kit::AddText(*face, "Amount", Stretched({140, 0, 30, 0}), "", kit::Outlined(kit::kHeadingText));
  };
  addFace("ForGold", kit::Icon::Gold, screen.purchaseGold, screen.purGoldTxt);
  addFace("ForDiamonds", kit::Icon::Diamond, screen.purchaseDia, screen.purDiaTxt);
  addFace("ForVideo", kit::Icon::Video, screen.purchaseVideo, screen.purVideoTxt);
  screen.purchaseBtnObj = button.node->SetActive(false);
  button.button->clicked.Add(screen, &InventoryManager::OnPurchaseBtnClick);
}

void BuildScreen(HomeSlots& home, InventoryManager& screen) {
  const std::vector<InventoryTabRecord> records = ReadInventoryTabs();
  Node& drawer = AddDrawer(*home.inventoryPage);
  // The top inset is half the tab strip, 54, plus 16, which makes 70 and keeps the cards clear of
  // the strip.
  const Placement list = Stretched({14, 0, 14, kTabsHeight / 2 + 16});
  // The list comes before the pages, because `BuildPage` puts its grids into `tabScrollRect`.
  screen.tabScrollRect = kit::AddScrollList(drawer, "Cards", list, {.padding = {}}).view;
  screen.tabManager = BuildTabs(home, drawer, records);
  for (int tab = 0; tab < std::ssize(records); ++tab) {
    screen.inventoryTabs.push_back(BuildPage(screen, tab, records[tab]));
  }
  // The grids are all inactive at this point, so the search has to include hidden nodes.
  for (InventoryItem* card : drawer.FindAll<InventoryItem>(Among::All)) {
    ManagerOf<GameManager>(home).availableInventoryItems.emplace_back(*card);
  }
  BuildPurchaseButton(screen, drawer);
}

/// The two officers that a player starts with take the chosen colour, on their cards and on the platform.
void BuildSkinColours(HomeSlots& home, InventoryManager& screen) {
  auto& changer = home.showcase.stage->Add<SkinChanger>();
  for (const int i : kStartingOfficers) {
    // `outfits` is in order of colour number: 0 is the default, and 1 and 2 are the numbers that
    // `SelectSkinByData` tests for.
    changer.skins.push_back({.figure = home.showcase.officers.at(i),
                             .outfits = {OfficerOutfit(i, 0), OfficerOutfit(i, 1), OfficerOutfit(i, 2)}});
    auto& slot = screen.inventoryTabs[kCharacters].items.at(i);
    slot.iconDarkSprite = ItemPicture(kCharacters, i, 1);
    slot.iconAsianSprite = ItemPicture(kCharacters, i, 2);
  }
  ManagerOf<GameManager>(home).changeableSkins.emplace_back(changer);
}

}  // namespace

void BuildInventory(HomeSlots& home) {
  Node& node = home.managers->AddChild("Inventory");
  auto& screen = node.Add<InventoryManager>();
  screen.data = node.Add<InventoryDataManager>();
  screen.page = home.inventoryPage;
  screen.goldStoreText = home.gold.label;
  screen.diaStoreText = home.diamonds.label;
  // The pages and `tabManager` have to exist before the next two calls, which write into the slots
  // and add a click handler.
  BuildScreen(home, screen);
  BuildSkinColours(home, screen);
  BuildInventoryShowcase(home, screen);
  BuildItemUnlocker(*home.scene);

  // The showcase has already added `ShowBay` to this event. That sets the station 0.6 low and
  // `OnTabSelectEvent` raises it, so the lowering has to come first.
  screen.tabManager->onTabClickEvent.Add(screen, &InventoryManager::OnTabSelectEvent);
  home.Tab(HomeLayoutManager::kInventoryTabIndex).onPageShowing.Add(screen, &InventoryManager::OnShow);
  IInventory::current = screen;
  IInventoryTabs::current = *screen.tabManager;
  IGunLooks::current = *screen.data;
}

}  // namespace kestrow
