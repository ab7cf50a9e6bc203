/*
 * Builds the settings popup for the home page: a column of rows for sound, vibration and language,
 * then the buttons for support, policies and consent, with the app's version below. BuildSettings
 * creates the popup and its SettingManager, and the builders then add the controls, connect their
 * clicks and store the handles that the manager needs. The texts and switch states that depend on
 * saved data are filled in when the popup opens.
 */
#include "shell/settings/settings_view.h"

#include "art/ui/kit.h"
#include "core/localization/language_dropdown.h"
#include "core/persistence/data_model.h"
#include "engine/animation/animator.h"
#include "engine/text/emoji.h"
#include "engine/ui/layout/layouts.h"
#include "services/startup/quor_config.h"
#include "shell/home/home_slots.h"
#include "shell/home/link_button.h"
#include "shell/settings/setting_manager.h"

namespace kestrow {
namespace {

constexpr int kTextSettings = 11030;
constexpr int kTextSound = 11031;
constexpr int kTextVibration = 11032;
constexpr int kTextLanguage = 11033;
constexpr int kTextSupport = 11034;
constexpr int kTextPrivacy = 11035;
constexpr int kTextTerms = 11036;
constexpr int kTextWithdrawConsent = 11037;

constexpr float kRowWidth = 780;
const Vec2 kSmallRow{kRowWidth, 112};
const Vec2 kSwitchSize{176, 88};

/// An icon and a name, with room on the right for a control of that width.
Node& AddRow(Node& list, const char* emoji, int textId, float controlWidth) {
  Node& row = kit::AddPlate(list, "Row", {.size = {kRowWidth, 140}}, kit::Matte(kit::kMist)).GetNode();
  kit::AddIcon(row, "Icon", {anchor::kLeft, {70, 5}, {84, 84}}, EmojiSprite(emoji));
  // The control ends 22 from the row's right edge, so a margin of its width plus 36 keeps 14 free
  // between name and control. Beside a switch of 176 the name gets 780 - 130 - 212 = 438.
  kit::AddText(row, "Name", Stretched({130, 20, controlWidth + 36, 10}), textId,
               kit::Plain(46, palette::kInk, TextAlign::Left));
  return row;
}

// With the pivot on the control's right edge, the gap of 22 is the same for a control of any
// width.
Placement AtRowEnd(Vec2 size) { return {anchor::kRight, {-22, 5}, size, {1, 0.5f}}; }

/// Each state poses its part, so that a switch that starts off also looks off.
Animator& AddStateAnimator(Node& node, Track off, Track on) {
  // The transitions follow the bool "state", the name that CheckboxButtonItem::Init sets, so the
  // two have to change together. The tracks passed in have a single key at time 0, which makes
  // each state a pose and not a motion.
  const AnimationGraph graph({{.name = "Off", .clip = Clip{.tracks = {std::move(off)}}},
                              {.name = "On", .clip = Clip{.tracks = {std::move(on)}}}},
                             {{.from = "Off", .to = "On", .when = {When::True("state")}},
                              {.from = "On", .to = "Off", .when = {When::False("state")}}});
  return node.Add<Animator>(graph);
}

CheckboxButtonItem& AddSwitch(Node& row, std::string name) {
  auto& button = AddElement<Button>(row, std::move(name), AtRowEnd(kSwitchSize));
  button.touchMargin = 20;
  Node& node = button.GetNode();
  // Both tracks get the same shape and place, so the lit one covers the other when it is filled.
  // The margins of 6 make them 76 high, and the knob of 88 stands out above and below.
  const auto addTrack = [&](const char* part, kit::Tone tone) -> Shape& {
    return AddShape(node, part, Stretched({0, 6, 0, 6}),
                    {.fill = tone.shade,
                     .fillBottom = tone.face,
                     .radius = kFullyRound,
                     .outline = kit::kOutline,
                     .outlineColor = palette::kInk});
  };
  addTrack("Off", kit::kSlate);
  Shape& lit = addTrack("On", kit::kGreen);
  // The knob is as wide as the switch is high, so it can travel 176 - 88 = 88: from 44 left of the
  // middle when off to 44 right of it when on.
  const float travel = kSwitchSize.x - kSwitchSize.y;
  Node& knob = kit::AddPlate(node, "Knob", {.at = {-travel / 2, 0}, .size = Vec2(kSwitchSize.y)},
                             {.tone = kit::kPaper, .radius = kFullyRound, .lip = 8, .gloss = false})
                   .GetNode();

  auto& item = node.Add<CheckboxButtonItem>();
  // The moves are offsets from where the knob was placed, which is the "off" end, so "off" is a
  // move of 0.
  item.animator =
      AddStateAnimator(knob, Track::Move("", {{0, {0, 0, 0}}}), Track::Move("", {{0, {travel, 0, 0}}}));
  item.maskAnimator =
      AddStateAnimator(lit.GetNode(), Track::Value("fill", {{0, 0}}), Track::Value("fill", {{0, 1}}));
  // The animator yields just a number named "fill", and this passes it on to the shape. The
  // captured reference holds because the animator sits on the lit track's own node.
  item.maskAnimator->Bind("fill", [&lit](float amount) { lit.fillAmount = amount; });
  // A tap reverses the state in the item, which poses both animators and then fires onCheck; the
  // listeners added in BuildSwitches save the choice.
  button.clicked.Add(item, &CheckboxButtonItem::OnCheckButtonClick);
  return item;
}

void BuildSwitches(Node& list, SettingManager& settings) {
  settings.soundButton = AddSwitch(AddRow(list, "🔊", kTextSound, kSwitchSize.x), "SoundToggle");
  settings.soundButton->onCheck.Add(settings, &SettingManager::OnSoundButtonClick);
  settings.vibrationButton = AddSwitch(AddRow(list, "📳", kTextVibration, kSwitchSize.x), "VibrationToggle");
  settings.vibrationButton->onCheck.Add(settings, &SettingManager::OnVibrationButtonClick);
}

void BuildLanguageChoice(Node& list, MainPageManager& page) {
  const Vec2 size(380, 104);
  Node& row = AddRow(list, "🌍", kTextLanguage, size.x);
  Dropdown& dropdown = kit::AddDropdown(row, "LanguageDropdown", AtRowEnd(size), LanguageCaptions());
  auto& language = row.Add<LanguageDropdown>();
  language.settingLanguageDropDown = dropdown;
  // The play button belongs to the home page and not to this popup, so the page is told to write
  // its text again.
  language.playButtonOutdated.Add(page, &MainPageManager::SetPlayButtonLvlTxt);
  dropdown.changed.Add(language, &LanguageDropdown::OnDropdownValueChanged);
}

void BuildSupport(Node& list, SettingManager& settings) {
  const kit::ButtonParts support =
      kit::AddButton(list, "SupportButton", {.size = {kRowWidth, 136}},
                     {.tone = kit::kGreen, .text = kTextSupport, .icon = EmojiSprite("📨"), .textSize = 54});
  support.button->clicked.Add(settings, &SettingManager::OnEMailButtonClick);
  // The link is given as a function, so it can be read when it is needed and not just as it stands
  // while the popup is built.
  HideWithoutLink(*support.node, [] { return QuorConfig::GetInstance().supportFormUrl; });
}

Button& AddSmallButton(Node& parent, std::string name, const Placement& placement, int textId,
                       kit::Tone tone) {
  return *kit::AddButton(parent, std::move(name), placement, {.tone = tone, .text = textId, .textSize = 40})
              .button;
}

void BuildPolicies(Node& list, SettingManager& settings) {
  Node& pair = AddRect(list, "Policies", {.size = kSmallRow});
  // Each half is 780 / 2 - 10 = 380 wide. Pinned to opposite edges of the row, the two leave 20
  // between them.
  const Vec2 half(kSmallRow.x / 2 - 10, kSmallRow.y);
  Button& privacy =
      AddSmallButton(pair, "PrivacyButton", {anchor::kLeft, {}, half, {0, 0.5f}}, kTextPrivacy, kit::kBlue);
  privacy.clicked.Add(settings, &SettingManager::Button_OpenPrivacyPolicy);
  HideWithoutLink(privacy.GetNode(), [] { return DataModel::RemotePrivacyPolicy.Value(); });

  Button& terms =
      AddSmallButton(pair, "TermsButton", {anchor::kRight, {}, half, {1, 0.5f}}, kTextTerms, kit::kBlue);
  terms.clicked.Add(settings, &SettingManager::Button_OpenTermsOfUse);
  HideWithoutLink(terms.GetNode(), [] { return DataModel::RemoteTermOfUse.Value(); });
}

void BuildConsent(Node& list, SettingManager& settings) {
  Button& withdraw =
      AddSmallButton(list, "ConsentButton", {.size = kSmallRow}, kTextWithdrawConsent, kit::kSlate);
  withdraw.clicked.Add(settings, &SettingManager::Button_RemoveAdPreferances);
  // SettingManager hides this node once consent is withdrawn. As the last entry in the column, it
  // leaves no gap between the others.
  settings.RemoveAdsPreferencesBtn = withdraw.GetNode();
}

}  // namespace

void BuildSettings(HomeSlots& slots) {
  const kit::PopupParts popup = kit::AddPopup(*slots.popupLayer, "Settings",
                                              {.title = kTextSettings, .size = {920, 1170}, .at = {0, 40}});
  // The node goes inactive before the component is added, so that OnEnable waits for the popup to
  // open. It uses both switches, the consent button and the version text, which are created
  // further down.
  auto& settings = popup.node->SetActive(false).Add<SettingManager>();
  popup.close->clicked.Add(settings, &SettingManager::OnCloseButtonClick);
  slots.mainPage->settingsPanel = popup.node;
  slots.CloseBeforeOverlays(*popup.node);

  // Three rows of 140, a button of 136 and two rows of 112 make 668 + 112 = 780, and five gaps of
  // 22 bring the column to 890. Another row has to fit into the popup's height of 1170 along with
  // the title and the version.
  Node& list =
      AddElement<ColumnLayout>(*popup.page, "List", Stretched({0, 70, 0, 20}), LineOptions{.spacing = 22})
          .GetNode();
  // The order of these calls is the order of the entries in the column.
  BuildSwitches(list, settings);
  BuildLanguageChoice(list, *slots.mainPage);
  BuildSupport(list, settings);
  BuildPolicies(list, settings);
  BuildConsent(list, settings);
  // Stays empty until OnEnable writes the version.
  settings.versionTxt = kit::AddText(*popup.page, "Version", {anchor::kBottom, {0, 44}, {500, 50}}, "",
                                     kit::Plain(kit::kSmallText, palette::kDeepSlate));
}

}  // namespace kestrow
