/*
 * Builds the cards of the inventory and the border for the equipped one. A card is a button whose
 * node also carries an InventoryItem; the picture, bars and badges hang on the button's press
 * body, and the InventoryItem keeps handles to them. The badges are made hidden, and InventoryItem
 * later opens the one its item needs. Its refused and unlocked events come back here to be
 * animated.
 */
#include "progression/inventory/inventory_card_view.h"

#include "art/effects/ui_effects.h"
#include "art/ui/kit.h"
#include "art/ui/rewarded_button.h"
#include "shell/flow/game_manager.h"

namespace kestrow {
namespace {

using InventoryEnums::InventoryType;

constexpr float kRadius = 34;
constexpr float kBadgeHeight = 66;
constexpr float kBadgeRoom = kBadgeHeight + 18;
constexpr float kStatHeight = 40;

struct BadgeLook {
  InventoryType type;
  const char* name;
  kit::Icon icon;
  kit::Tone badge, card;
  const char* prefix = "";
};
// One row for each InventoryType. The Gold row has to stay, because InventoryItem falls back on it
// for a type without a badge and takes the tone of an owned card from it.
constexpr BadgeLook kBadges[] = {
    {InventoryType::Gold, "GoldBadge", kit::Icon::Gold, kit::kGold, {Rgb(0xd6e9ff), Rgb(0xa3c3ee)}},
    {InventoryType::Diamond,
     "DiamondBadge",
     kit::Icon::Diamond,
     kit::kPurple,
     {Rgb(0xe6d9ff), Rgb(0xbba3ee)}},
    {InventoryType::Video, "VideoBadge", kit::Icon::Video, kit::kGreen, {Rgb(0xd3f3da), Rgb(0x9fd8ad)}, "x"},
    {InventoryType::Level, "LevelBadge", kit::Icon::Lock, kit::kSlate, {palette::kSilver, palette::kSlate}},
};

InventoryItem::InventoryBottomLayout AddPriceBadge(Node& body, const BadgeLook& look) {
  const kit::PlateStyle style{.tone = look.badge, .radius = 26, .outline = 5, .lip = 8, .shadow = false};
  const Placement place{anchor::kBottom, {0, 16}, {206, kBadgeHeight}, {0.5f, 0}};
  Node& badge = kit::AddPlate(body, look.name, place, style).GetNode().SetActive(false);
  Image& icon = kit::AddIcon(badge, "Icon", {anchor::kLeft, {38, 4}, {56, 56}}, look.icon);
  if (look.type == InventoryType::Video) {
    FollowTickets(icon);
    // Next to the price, the number of tickets held would read as part of it.
    for (Label* held : icon.GetNode().FindAll<Label>(Among::All)) held->SetEnabled(false);
  }
  Label& amount = kit::AddText(badge, "Amount", Stretched({66, 8, 12, 0}), "", kit::Outlined(40));
  amount.format.wrap = false;
  return {look.type, look.card, badge, amount, look.prefix};
}

/// An emoji and its bar, within `cell` of the group.
Slider& AddStat(Node& group, std::string name, Anchors cell, const char* emoji, kit::Tone tone) {
  Node& stat = AddRect(group, std::move(name), {.anchors = cell});
  kit::AddIcon(stat, "Icon", {anchor::kLeft, {20, 0}, {34, 34}}, EmojiSprite(emoji));
  // The negative width is counted from the cell's: the bar is 44 narrower and moved 18 to the
  // right, which leaves the icon its place on the left.
  return *kit::AddBar(stat, "Bar", {anchor::kAcross, {18, 0}, {-44, 26}}, {.tone = tone}).slider;
}

Node& AddStatGroup(Node& body, std::string name, int rows) {
  return AddRect(body, std::move(name), {anchor::kTopEdge, {0, -12}, {-28, rows * kStatHeight}, {0.5f, 1}});
}

void AddHealthBar(InventoryItem& card, Node& body) {
  card.healthObj = AddStatGroup(body, "Health", 1);
  card.healthSlider = AddStat(*card.healthObj, "Life", anchor::kAll, "❤️", kit::kRed);
}

void AddGunBars(InventoryItem& card, Node& body) {
  Node& group = AddStatGroup(body, "GunStats", 2);
  card.gunObj = group;
  card.damageSlider = AddStat(group, "Damage", {{0, 0.5f}, {0.5f, 1}}, "💥", kit::kRed);
  card.firerateSlider = AddStat(group, "FireRate", {{0.5f, 0.5f}, {1, 1}}, "⚡", kit::kGold);
  card.reloadSlider = AddStat(group, "Reload", {{0, 0}, {0.5f, 0.5f}}, "🔄", kit::kBlue);
  card.magazineSlider = AddStat(group, "Magazine", {{0.5f, 0}, {1, 0.5f}}, "🔋", kit::kGreen);
}

/// A portrait ends at the shoulders. So it stands on the card's edge, or higher up on the badge, which
/// would otherwise hide its mouth.
class SeatedPortrait final : public Component {
 public:
  explicit SeatedPortrait(InventoryItem& card) : card_(card) {}

 private:
  // Checked on each late update, so nobody has to tell the portrait when a badge opens or closes.
  // This placement replaces the stretched one that the picture was made with.
  void OnLateUpdate() override {
    const bool hasBadge = std::ranges::any_of(card_->inventoryBottomLayouts,
                                              [](const auto& layout) { return layout.obj->IsActiveSelf(); });
    RectOf(*this).Place({anchor::kBottom, {0, hasBadge ? 52 : 10}, Vec2(hasBadge ? 196 : 232), {0.5f, 0}});
  }

  Handle<InventoryItem> card_;
};

void AddReactions(InventoryItem& card) {
  Node& node = card.GetNode();
  card.refused.Add(card, [&node] { kit::Refuse(node); });
  card.unlocked.Add(card, [&node] {
    // An item can also open without a tap, as when its level is found to be reached while the card
    // is being filled in. On a hidden card that passes without effects or sound.
    if (!node.IsActive()) return;
    kit::Bump(node);
    PlayUiEffect(node, UiEffect::Stars);
    GameManager::PlaySuccessSound();
  });
}

}  // namespace

InventoryItem& AddInventoryCard(Node& parent, std::string name, const InventoryCardOptions& options) {
  auto& button = AddElement<Button>(parent, std::move(name), {});
  auto& card = button.GetNode().Add<InventoryItem>();
  button.clicked.Add(card, &InventoryItem::OnButtonClick);
  Node& body = kit::AddPressBody(button);
  card.backImg = kit::AddPlate(body, "Back", Stretched(), kit::Matte(kit::kMist, kRadius));

  // The badge spans 16 to 82 from the bottom and the picture starts at 84 - 26 = 58, so the two
  // overlap by 24. Gun bars push the picture's top down by 2 * 40 - 8 = 72.
  const Margins margins{8, kBadgeRoom - 26, 8, options.gunBars ? 2 * kStatHeight - 8 : 6};
  card.iconImg = kit::AddIcon(body, "Picture", Stretched(margins));
  if (options.healthBar) card.iconImg->GetNode().Add<SeatedPortrait>(card);
  // Without this call the card's health handles stay empty, and ShowStats tests for that.
  if (options.healthBar) AddHealthBar(card, body);
  if (options.gunBars) AddGunBars(card, body);
  for (const BadgeLook& look : kBadges) card.inventoryBottomLayouts.push_back(AddPriceBadge(body, look));
  card.isUnlocked = kit::AddBadge(body, "!", "Affordable").node->SetActive(false);
  // The badge is 206 wide and ends 82 up, so at 96 across and 80 up the mark sits on its upper
  // corner.
  RectOf(*card.isUnlocked).Place({anchor::kBottom, {96, kBadgeRoom - 4}, {52, 52}});
  AddReactions(card);
  return card;
}

Node& AddSelectedBorder(Node& parent) {
  Node& border = AddRect(parent, "SelectedBorder").SetActive(false);
  // The frame stands 7 outside its parent on every side, and 7 more radius keeps its corners
  // parallel to the card's.
  AddShape(border, "Frame", Stretched(-7),
           {.fill = kClear, .radius = kRadius + 7, .outline = 12, .outlineColor = palette::kBlue});
  kit::AddIcon(border, "Tick", {anchor::kBottomRight, {-38, 42}, {84, 84}}, kit::Icon::Check);
  return border;
}

}  // namespace kestrow
