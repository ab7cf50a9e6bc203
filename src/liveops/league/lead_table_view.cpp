#include "liveops/league/lead_table_view.h"

#include "art/effects/ui_effects.h"
#include "art/insignia/insignia.h"
#include "art/profile/avatars.h"
#include "art/ui/kit.h"
#include "core/events/quor_bus.h"
#include "liveops/league/lead_item.h"
#include "liveops/league/lead_manager.h"
#include "liveops/league/reward_popup.h"

namespace kestrow::league {
namespace {

constexpr float kPitch = LeadSetter::kSpaceBtw;
constexpr float kRowHeight = 108;
constexpr float kAvatarSide = 76;
constexpr float kEndPadding = 12;
/// Leaves the player's row room to swell.
constexpr float kSidePadding = 26;

constexpr float kClimbDelay = 0.45f;
constexpr float kClimbSeconds = 1.1f;
/// In which to see where the climb has ended, before a prize covers the table.
constexpr float kArrivalSeconds = 0.35f;
/// The most that there are below the window, to scroll in from.
constexpr int kRowsPassed = 3;

void AddWords(Node& face, LeadItem& row, const TextStyle& number, TextStyle words) {
  const BoxStyle medal{.fill = kWhite, .radius = kFullyRound, .outline = 5, .outlineColor = palette::kSilver};
  row.medalImg = AddShape(face, "Medal", {anchor::kLeft, {68, 0}, {78, 78}}, medal);
  row.medalColors = {palette::kYellow, palette::kMist, Rgb(0xf0a060)};
  row.lineNumTxt = kit::AddText(face, "Line", {anchor::kLeft, {68, 0}, {100, 70}}, "", number);
  words.format.wrap = false;
  row.levelTxt = kit::AddText(face, "Xp", {anchor::kRight, {-62, 0}, {84, 64}}, "", words);
  words.format.align = TextAlign::Left;
  // The widest names do not fit the success panel even at half size.
  Node& nameRoom = AddElement<RectClip>(face, "NameRoom", Stretched({240, 0, 158, 0})).GetNode();
  row.nickTxt = kit::AddText(nameRoom, "Nickname", Stretched({8, 12, 4, 12}), "", words);
  row.nickTxt->markup = false;
  row.lineNumTxt->format.wrap = false;
}

void AddPictures(Node& face, LeadItem& row) {
  Node& portrait = AddRect(face, "Portrait", {anchor::kLeft, {178, 0}, Vec2(kAvatarSide)});
  row.avatarImg = kit::AddIcon(portrait, "Avatar", Stretched());
  row.frameImg = kit::AddIcon(portrait, "Frame", {.size = Vec2(kAvatarSide * kAvatarFrameScale)});
  row.rankImg = kit::AddIcon(portrait, "Rank", {anchor::kBottomRight, {2, 10}, {50, 50}});
  for (int rank = 0; rank < kInsigniaCount; ++rank) row.rankSprites.push_back(InsigniaPicture(rank));
  kit::AddIcon(face, "XpSign", {anchor::kRight, {-132, 0}, {54, 54}}, kit::Icon::Xp);
}

LeadItem& AddRow(Node& parent, std::string name, bool isYou) {
  const kit::PlateStyle style =
      isYou ? kit::PlateStyle{.radius = 30, .outline = 5, .lip = 10} : kit::Matte(kit::kPaper, 28);
  kit::Plate& plate = kit::AddPlate(parent, std::move(name), {anchor::kAcross, {}, {0, kRowHeight}}, style);
  auto& row = plate.GetNode().Add<LeadItem>();
  row.backImg = plate;
  row.selectedTone = kit::kGold;
  row.unselectedTone = kit::kPaper;

  Node& face = AddRect(plate.GetNode(), "Face", Stretched({.bottom = style.lip}));
  AddPictures(face, row);
  AddWords(face, row, isYou ? kit::Outlined(46) : kit::Plain(42, palette::kDeepSlate),
           isYou ? kit::Outlined(42) : kit::Plain(38, palette::kNavy));
  return row;
}

/// The rules lay the rows out round height 0, wherever that leaves their ends. This puts them on the sheet
/// that scrolls, and plays the climb that the rules have already made.
class TableStage final : public Component {
 public:
  Handle<LeadSetter> setter;
  Handle<ScrollView> view;
  Handle<RectTransform> origin;  ///< Height 0.
  Handle<RectTransform> bots;
  float coveredTop = 0;

  void Frame() {
    climb_.Kill();
    bots->SetAnchoredPosition({});
    const float topRow = RectOf(*setter->leadPool.front()).AnchoredPosition().y;
    origin->SetAnchoredPosition({0, -topRow - kPitch / 2 - kEndPadding});
    ScrollToPlayer();
  }

  // The rules have already numbered every row for the end of the climb. On the way, the player's number
  // counts down and the rows slide by, and each row's number follows both, so that the lines read in order
  // at every moment.
  void Climb(int places) {
    if (places <= 0) return;
    std::vector<int> lines;
    for (const Handle<LeadItem>& row : setter->leadPool) lines.push_back(row->LineNum());
    const auto show = [this, places, line = setter->youLeadItem->LineNum(), lines](float toGo) {
      const int counted = RoundToInt(toGo * static_cast<float>(places));
      const float slid = toGo * static_cast<float>(std::min(places, kRowsPassed));
      setter->youLeadItem->SetLineNum(line + counted);
      for (std::size_t i = 0; i < lines.size(); ++i)
        setter->leadPool[i]->SetLineNum(lines[i] + counted - RoundToInt(slid));
      bots->SetAnchoredPosition({0, slid * kPitch});
    };
    show(1);
    setter->leadManager->rewardPopup->HoldBack(kClimbDelay + kClimbSeconds + kArrivalSeconds);
    climb_ = tween::Value(*this, 1, 0, kClimbSeconds, show)
                 .SetDelay(kClimbDelay)
                 .SetEase(Ease::InOutCubic)
                 .SetUnscaled()
                 .OnComplete([this] { PlayUiEffect(setter->youLeadItem->GetNode(), UiEffect::Sparkle); });
  }

 private:
  // A page is filled before it is shown, and only then gets its size.
  void OnEnable() override { ScrollToPlayer(); }

  // Not by ScrollView::CenterOn, which cannot measure a board that is still popping in from nothing.
  // The window's top edge, where the heading covers it, falls in the gap between two rows, so that no sliver
  // of a row shows under the heading; the player's row is then within half a row of the middle.
  void ScrollToPlayer() {
    const float depth = -origin->AnchoredPosition().y - RectOf(*setter->youLeadItem).AnchoredPosition().y;
    const float window = view->GetRect().Size().y;
    const float travel = std::max(view->content->Size().y - window, 1.0f);
    const float rowsAbove = std::round((depth - window / 2 + coveredTop - kEndPadding) / kPitch);
    const float scrolled = kEndPadding + rowsAbove * kPitch - coveredTop;
    view->SetNormalizedPosition({0, 1 - Clamp01(scrolled / travel)});
  }

  Tween climb_;
};

}  // namespace

LeadSetter& AddLeadTable(Node& parent, const Placement& placement, LeadManager& manager, float coveredTop) {
  auto& view = AddElement<ScrollView>(parent, "LeagueTable", placement);
  Node& table = view.GetNode();
  table.Add<RectClip>(24);
  Node& sheet =
      AddRect(table, "Sheet", {anchor::kTopEdge, {}, {0, kRowCount * kPitch + 2 * kEndPadding}, {0.5f, 1}});
  view.content = RectOf(sheet);
  Node& origin = AddRect(sheet, "Origin", {anchor::kTopEdge, {}, {-2 * kSidePadding, 0}});
  Node& bots = AddRect(origin, "Bots");

  auto& setter = table.Add<LeadSetter>();
  setter.leadManager = manager;
  for (int i = 0; i < kRowCount; ++i)
    setter.leadPool.emplace_back(AddRow(bots, fmt::format("Row{}", i), false));
  setter.youLeadItem = AddRow(origin, "YouRow", true);
  QuorBus::Subscribe(kReLocalizeEvent, &setter, &LeadSetter::ReLocalize);

  auto& stage = table.Add<TableStage>();
  stage.setter = setter;
  stage.view = view;
  stage.origin = RectOf(origin);
  stage.bots = RectOf(bots);
  stage.coveredTop = coveredTop;
  setter.laidOut.Add(stage, &TableStage::Frame);
  setter.rose.Add(stage, &TableStage::Climb);
  return setter;
}

}  // namespace kestrow::league
