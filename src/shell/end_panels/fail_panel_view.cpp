/*
 * Builds the lost-level panel: a newspaper, a rank warning and two buttons stacked in one column
 * over the end backdrop. While building, it stores in FailPanelManager the handles that the
 * manager later fills, shows or hides, so the rank icons and names start out blank. Presses go
 * straight to the manager's Replay and Continue handlers. The panel comes back inactive, with
 * `mainPage` and `roadmap` still unset.
 */
#include "art/ui/rewarded_button.h"
#include "core/localization/text_ids.h"
#include "shell/end_panels/backdrop.h"
#include "shell/end_panels/end_panel_views.h"
#include "shell/end_panels/newspaper.h"
#include "shell/flow/game_manager.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kTextReplay = 349;
constexpr int kTextDemote = 1373;
constexpr int kTextKeepRank = 1374;
constexpr int kTextContinue = 10753;
constexpr int kTextFirstHeadline = 10800;
constexpr int kHeadlinesOfAKind = 3;

/// The table has them kind by kind, the hijacker's last.
std::map<FailNewsTitle, std::vector<int>> HeadlineIds() {
  std::map<FailNewsTitle, std::vector<int>> ids;
  // Needs the enum to run from 0 without gaps and to end with Hijacker. Each kind owns three ids
  // in a row: kind 0 starts at 10800, kind 1 at 10803, kind 2 at 10806.
  for (int kind = 0; kind <= static_cast<int>(FailNewsTitle::Hijacker); ++kind) {
    ids[static_cast<FailNewsTitle>(kind)] =
        TextIds(kTextFirstHeadline + kind * kHeadlinesOfAKind, kHeadlinesOfAKind);
  }
  return ids;
}

// `icon` and `text` are the panel's own handles, passed by reference to be set here. SetRank
// supplies the picture and the name each time the panel opens.
void AddRank(Node& preview, const std::string& name, float x, Handle<Image>& icon, Handle<Label>& text) {
  icon = kit::AddIcon(preview, name + "Icon", {.at = {x, 14}, .size = {170, 170}});
  text = kit::AddText(preview, name + "Name", {.at = {x, -104}, .size = {380, 56}}, "", kit::Outlined(42));
}

void AddRankPreview(Node& column, FailPanelManager& panel) {
  Node& preview = AddShape(column, "RankPreview", {.size = {900, 330}},
                           {.fill = palette::kInk.WithAlpha(0.5f), .radius = 48})
                      .GetNode();
  kit::AddText(preview, "Warning", {anchor::kTop, {0, -42}, {840, 56}}, kTextDemote,
               kit::Outlined(44, palette::kYellow));
  Node& ranks = AddRect(preview, "Ranks", {.at = {0, -18}});
  AddRank(ranks, "CurrentRank", -230, panel.currentRank, panel.currentRankText);
  AddRank(ranks, "TargetRank", 230, panel.targetRank, panel.targetRankText);
  // The lower rank is drawn at four fifths of the current one's size, so the step reads as a loss.
  panel.targetRank->GetNode().SetLocalScale(0.8f);
  Node& arrows = AddRect(ranks, "Arrows", {.at = {0, 10}}).SetLocalEuler({0, 0, -12});
  for (const float x : {-52.0f, 0.0f, 52.0f}) {
    kit::AddIcon(arrows, "Arrow", {.at = {x, 0}, .size = {96, 96}}, kit::Icon::Chevron).color =
        palette::kCoral;
  }
  arrows.Add<kit::PlayWhenShown>(kit::Pulse);
  kit::PopWhenShown(preview, 0.45f);
  // The whole preview is handed over, warning and arrows included, so SetRank hides all of it with
  // one call.
  panel.rankPreview = preview;
}

void AddButtons(Node& column, FailPanelManager& panel) {
  Node& buttons = AddRect(column, "Buttons", {.size = {900, 350}});
  const kit::ButtonParts replay = AddRewardedButton(
      buttons, "ReplayButton", {anchor::kTop, {0, -100}, {720, 200}}, kTextReplay, kTextKeepRank);
  replay.plate->GetNode().Add<kit::PlayWhenShown>(kit::Pulse);
  replay.button->clicked.Add(GameManager::PlayButtonClick);
  replay.button->clicked.Add(panel, &FailPanelManager::OnReplayButtonClick);
  panel.replayButton = replay.node;
  // Kept apart from the button, since SetRank hides this line where no demotion threatens while
  // Replay itself stays.
  panel.keepRankCaption = replay.caption->GetNode();

  const kit::ButtonParts onward =
      kit::AddButton(buttons, "ContinueButton", {anchor::kBottom, {0, 60}, {500, 120}},
                     {.tone = kit::kSlate, .text = kTextContinue, .textSize = 54});
  onward.button->clicked.Add(GameManager::PlayButtonClick);
  onward.button->clicked.Add(panel, &FailPanelManager::OnContinueButtonClick);
  kit::PopWhenShown(buttons, 0.6f);
}

}  // namespace

FailPanelManager& BuildFailPanel(Scene& scene) {
  // The manager sits on this same node, so deactivating the canvas also triggers its OnDisable,
  // which clears the headline.
  Node& canvas = AddCanvas(scene, "FailPanel", layers::kEndPanels).SetActive(false);
  auto& panel = canvas.Add<FailPanelManager>();
  panel.headlineIds = HeadlineIds();
  Node& column = AddEndBackdrop(canvas, Rgb(0xc9414b), Rgb(0x35204f), 400);
  // The column only just fits the frame's 1740 units: 70 of padding, 860 of newspaper, 330 of
  // ranks, 350 of buttons and two gaps of 56 make 1722.
  column.Add<ColumnLayout>(LineOptions{.spacing = 56, .padding = {.top = 70}});
  AddNewspaper(column, panel);
  AddRankPreview(column, panel);
  AddButtons(column, panel);
  return panel;
}

}  // namespace kestrow
