/*
 * Builds the panels on which a suspect is checked and judged, and leaves their handles in the UI
 * manager's settings. Clicks take three ways: verdicts go straight to the rules, replies go to the
 * dialogue controller, and the talk and video buttons are handed back to the caller. Those last
 * ones need the UI manager itself, while the building has only its settings, so `BindCheckButtons`
 * connects them in a second step. `ui.rules` must be set before the panels are built.
 */
#include "minigames/border/street_patrol/staging/check_panels.h"

#include "art/ui/rewarded_button.h"
#include "engine/text/emoji.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/border/street_patrol/suspects/id_cart_controller.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "minigames/common/level_hud.h"

namespace kestrow::CopPatrol {
namespace {

constexpr int kTextStreetArrest = 14510;
constexpr int kTextStreetLetGo = 14511;
constexpr int kTextTalk = 14512;
constexpr int kTextCheckVip = 14513;
constexpr int kTextWalkOn = 14514;

// The row above the verdict buttons, shared by the talk button, the evidence tag and the video
// offer, each with its own small offset.
constexpr float kUpperRow = kButtonRow + 190;
const Vec2 kCardAt{0, -345};

// Adds an empty line for the controller to fill. The pivot {0, 0.5} pins the text's left edge at
// 322, just past the bullet, and keeps it centred on `y`.
Label& AddCardLine(Node& page, float y) {
  AddShape(page, "Bullet", {anchor::kLeft, {296, y}, {18, 18}},
           {.fill = palette::kSlate, .radius = kFullyRound});
  return kit::AddText(page, "Line", {anchor::kLeft, {322, y}, {612, 104}, {0, 0.5f}}, "",
                      kit::Plain(42, palette::kInk, TextAlign::Left));
}

IDCartController& BuildIdCard(Node& hud) {
  auto& controller = hud.Add<IDCartController>();
  // White, so that the red or green which the controller is given for this plate keeps its own
  // hue.
  const kit::Tone tintable{kWhite, Rgb(0xb4b4b4)};
  IDCartController::Settings card{
      .idCardOverlay = kit::AddPlate(hud, "IdCard", {anchor::kTop, kCardAt, {1010, 350}},
                                     {.tone = tintable, .gloss = false}),
      .redOverlayColor = palette::kRed,
      .greenOverlayColor = palette::kGreen};
  // The holder is the plate's own node, so the page, photo and lines added under it show and hide
  // with it, and the pop-in plays for them together.
  card.idCardHolder = card.idCardOverlay->GetNode();
  card.idCardHolder->Add<kit::PlayWhenShown>(kit::PopIn);

  // The page is inset by at least 22 on every side, which leaves a rim of the plate in sight to
  // carry the verdict's colour.
  Node& page = AddShape(*card.idCardHolder, "Page", Stretched({22, 34, 22, 22}),
                        {.fill = palette::kPaper, .radius = 26})
                   .GetNode();
  Node& frame = AddShape(page, "Frame", {anchor::kLeft, {138, 0}, {232, 262}},
                         {.fill = palette::kSky, .fillBottom = palette::kMist, .radius = 16})
                    .GetNode();
  card.npcProfileImage = kit::AddIcon(frame, "Photo", Stretched());
  card.crimeText_1 = kit::AddText(page, "Name", {anchor::kLeft, {284, 100}, {660, 80}, {0, 0.5f}}, "",
                                  kit::Plain(60, palette::kNavy, TextAlign::Left));
  card.crimeText_2 = AddCardLine(page, 14);
  card.crimeText_3 = AddCardLine(page, -84);
  // `card` is moved from here, so every field has to be filled above.
  controller.Configure(std::move(card));
  return controller;
}

// Both verdict panels come from here, so arrest and let go reach the same two handlers of the
// rules whichever panel is open.
Node& AddVerdictPanel(Node& hud, std::string name, const StreetCop_UIManager::Settings& ui) {
  Node& panel = AddRect(hud, std::move(name));
  const DecisionParts buttons = AddArrestButtons(panel, kTextStreetArrest, kTextStreetLetGo);
  buttons.stop.button->clicked.Add(*ui.rules, &PatrolRules::Button_OnArrestPressed);
  buttons.pass.button->clicked.Add(*ui.rules, &PatrolRules::OnLetGoPressed);
  return panel;
}

/// Answers the talk button.
Handle<Button> BuildVerdicts(Node& hud, StreetCop_UIManager::Settings& ui) {
  ui.selectionsHolder = AddVerdictPanel(hud, "Selections", ui);
  const auto talk = kit::AddButton(
      *ui.selectionsHolder, "TalkButton", {anchor::kBottom, {0, kUpperRow}, {560, 150}},
      {.tone = kit::kBlue, .text = kTextTalk, .icon = EmojiSprite("💬"), .textSize = 62, .pulse = true});

  // The same verdicts again, with an evidence tag in the upper row where the other panel has its
  // talk button. The label is appended, so names already in the list keep their places.
  ui.contrabandSelections = AddVerdictPanel(hud, "ContrabandSelections", ui);
  ui.contrabandNameTexts.push_back(
      AddEvidenceTag(*ui.contrabandSelections, {0, kUpperRow - 15}, anchor::kBottom));
  return talk.button;
}

// Index 0 stands at 92 and any other at -92: 184 apart and 170 high, two replies leave a gap of
// 14. A third would land on the second. The text starts at 160 to clear the icon, which is centred
// on 82 and ends at 134.
NpcDialogController::Reply AddReply(Node& holder, NpcDialogController& dialog, int index) {
  const auto parts =
      kit::AddButton(holder, fmt::format("ReplyButton{}", index),
                     {.at = {0, index == 0 ? 92 : -92}, .size = {990, 170}}, {.tone = kit::kPaper});
  // The index is copied into the handler, since the parameter is gone by the time of a click.
  parts.button->clicked.Add(dialog, [&dialog, index] { dialog.Button_OnPoliceSelectionPressed(index); });
  return {kit::AddText(*parts.face, "Label", Stretched({160, 10, 30, 10}), "",
                       kit::Plain(50, palette::kInk, TextAlign::Left)),
          kit::AddIcon(*parts.face, "Icon", {anchor::kLeft, {82, 0}, {104, 104}})};
}

NpcDialogController& BuildDialog(Node& hud, PatrolRules& rules) {
  auto& dialog = hud.Add<NpcDialogController>();
  const auto bubble = kit::AddSpeechBubble(hud, "SuspectLine", {.at = {0, 560}, .size = {940, 230}},
                                           {.text = "", .textSize = 56});
  Node& replies = AddRect(hud, "Replies", {anchor::kBottom, {0, kButtonRow + 85}, {1080, 360}});
  replies.Add<kit::PlayWhenShown>(kit::PopIn);
  using enum DialogSelectionType;
  // The controller is added first and configured last, because each reply needs it for its click.
  // Braces evaluate in order, so reply 0 is built first and its index matches its place in the
  // list.
  dialog.Configure({.rules = rules,
                    .holderSuspectText = bubble.node,
                    .conversText = bubble.label,
                    .selectionsHolder = replies,
                    .replies = {AddReply(replies, dialog, 0), AddReply(replies, dialog, 1)},
                    .selectionSprites = {{None, EmojiSprite("🤨")},
                                         {LETGO, EmojiSprite("👍")},
                                         {ARREST, EmojiSprite("🚨")},
                                         {SEARCH, EmojiSprite("🔍")}}});
  return dialog;
}

}  // namespace

// Fills only the two video buttons and `holderVideoUI`; `talk` stays as it was, which lets a
// screen without a dialogue use this alone.
void BuildVideoOffer(Node& hud, StreetCop_UIManager::Settings& ui, CheckButtons& buttons) {
  Node& panel = AddRect(hud, "VideoOffer");
  const kit::ButtonParts watch = AddRewardedButton(
      panel, "WatchVideoButton", {anchor::kBottom, {0, kUpperRow - 40}, {760, 190}}, kTextCheckVip);
  buttons.watchVideo = watch.button;
  // The result is used at once, so the rewarded button must carry a `SkipAdSceneHolder` under its
  // icon. The update comes after the flag is set, so that it works with the new value.
  SkipAdSceneHolder& tickets = *watch.icon->GetNode().Find<SkipAdSceneHolder>(Among::All);
  tickets.plusWhenUnlimited = true;
  tickets.UpdateSkipIUIShowers();
  buttons.noVideo =
      kit::AddTextButton(panel, "NoVideoButton", {anchor::kBottom, {0, kButtonRow - 30}, {620, 110}},
                         kTextWalkOn, kit::Outlined(56))
          .button;
  ui.holderVideoUI = panel;
}

Label& AddEvidenceTag(Node& parent, Vec2 at, Anchors anchors) {
  const kit::SpeechParts tag = kit::AddHint(parent, "EvidenceTag", "", anchors, at);
  // Replaces the hint's whole style, so whatever isn't named here falls back to the shape's
  // defaults.
  tag.back->GetNode().Require<Shape>().style = {
      .fill = kWhite, .radius = kFullyRound, .outline = kit::kOutline, .outlineColor = palette::kInk};
  tag.label->format.size = 62;
  tag.label->outline = {};
  return *tag.label;
}

CheckButtons BuildCheckPanels(Node& hud, StreetCop_UIManager::Settings& ui) {
  ui.idCartController = BuildIdCard(hud);
  ui.dialogController = BuildDialog(hud, *ui.rules);
  // The talk button is set here and the video buttons on the next line; only then are all three
  // handles filled.
  CheckButtons buttons{.talk = BuildVerdicts(hud, ui)};
  BuildVideoOffer(hud, ui, buttons);
  return buttons;
}

void BindCheckButtons(const CheckButtons& buttons, StreetCop_UIManager& ui) {
  // Talk may be empty and is tested. The video buttons are not, so `BuildVideoOffer` must have
  // filled them first.
  if (buttons.talk) buttons.talk->clicked.Add(ui, &StreetCop_UIManager::Button_OnOpenTalk);
  buttons.watchVideo->clicked.Add(ui, &StreetCop_UIManager::Button_OnPressedWatchVideo);
  buttons.noVideo->clicked.Add(ui, &StreetCop_UIManager::Button_OnPressedNOVideo);
}

}  // namespace kestrow::CopPatrol
