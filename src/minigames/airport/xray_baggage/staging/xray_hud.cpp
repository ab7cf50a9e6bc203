/*
 * Builds the screen-space side of the scan: a monitor with the X-ray picture, scan bar and list of
 * contents, and around it the decision buttons, step markers, quota panel, hint and speech bubble.
 * BuildHud returns the parts that the belt and the acting move or show, together with settings for
 * the XrayUIManager that it has already added. What appears later in a step is built hidden, so
 * that showing it is a matter of activating a node.
 */
#include "minigames/airport/xray_baggage/staging/xray_hud.h"

#include "art/effects/ui_effects.h"
#include "core/localization/shared_texts.h"
#include "engine/ui/group.h"
#include "engine/ui/shape.h"
#include "minigames/airport/xray_baggage/staging/xray_pictures.h"
#include "minigames/common/level_hud.h"

namespace kestrow::XrayBaggage {
namespace {

constexpr int kTextDailyQuota = 2;
constexpr int kTextComplete = 3;
constexpr int kTextContents = 16001;

const Vec2 kMonitorSize{1020, 590};
const Vec2 kScreenSize{700, 520};
constexpr float kScreenRadius = 34;
// Screen and list share the monitor's width: 28 + 700 + 262 + 22 = 1012 of 1020, which leaves a
// gap of 8 between them. Widening one takes room from the rest.
constexpr float kListWidth = 262;

Shape& BuildScreen(Node& monitor) {
  const BoxStyle glass{.fill = kWhite, .fillBottom = Rgb(0x9a9ab4), .radius = kScreenRadius};
  Shape& screen = AddShape(monitor, "Screen", {anchor::kLeft, {28, 7}, kScreenSize, {0, 0.5f}}, glass);
  // Cuts off what reaches past the rounded glass. Pictures wait a whole screen width, 700, to the
  // left and leave as far to the right, so they are out of sight until they slide in.
  screen.GetNode().Add<RectClip>(kScreenRadius);
  constexpr float kCell = 65;
  const BoxStyle line{.fill = kWhite.WithAlpha(0.06f)};
  // Starting one cell in and stopping short of the size keeps lines off the edges: ten upright
  // ones, from 65 to 650, and seven level ones, from 65 to 455, since 8 * 65 = 520 is the edge
  // itself.
  for (float x = kCell; x < kScreenSize.x; x += kCell)
    AddShape(screen.GetNode(), "Grid", {anchor::kLeftEdge, {x, 0}, {3, 0}}, line);
  for (float y = kCell; y < kScreenSize.y; y += kCell)
    AddShape(screen.GetNode(), "Grid", {anchor::kBottomEdge, {0, y}, {0, 3}}, line);
  return screen;
}

XrayManager& BuildPictures(Node& screen, const std::vector<XrayPictureData>& pictures) {
  auto& pool = screen.Add<XrayManager>();
  // One frame for each record, in the order given. BandController uses a single item index for the
  // picture and for its names, so this order has to stay that of the list in the UI's settings.
  for (const XrayPictureData& picture : pictures)
    pool.xrayFrames.push_back(
        kit::AddIcon(screen, "Picture", {.size = kScreenSize}, XrayPicture(picture)).GetNode());
  return pool;
}

/// The bar moves in heights of the screen; what it shows is in ordinary units again.
RectTransform& BuildScanBar(Node& screen) {
  // Scaled by 520, the track makes one unit a screen's height, so the belt's 0.45 comes to 234
  // ordinary units. The beam's scale of 1 / 520 cancels this, or the line and wake would be drawn
  // 520 times too large.
  Node& track = AddRect(screen, "ScanTrack", {}).SetLocalScale(kScreenSize.y);
  Node& bar = AddRect(track, "ScanBar", {});
  Node& beam = AddRect(bar, "Beam", {}).SetLocalScale(1 / kScreenSize.y);
  // Sixty high and centred 30 above the line, it rests on the line and fades out upwards, which
  // makes it trail while the bar sinks. The belt turns the bar over for the way back.
  AddShape(beam, "Wake", {.at = {0, 30}, .size = {kScreenSize.x, 60}},
           {.fill = palette::kCyan.WithAlpha(0), .fillBottom = palette::kCyan.WithAlpha(0.3f)});
  AddShape(beam, "Line", {.size = {kScreenSize.x, 7}}, {.fill = palette::Lighter(palette::kCyan, 0.7f)});
  return RectOf(bar);
}

Label& BuildContentsList(Node& monitor) {
  const BoxStyle slate{.fill = palette::kInk, .radius = kScreenRadius};
  Node& list =
      AddShape(monitor, "List", {anchor::kRight, {-22, 7}, {kListWidth, kScreenSize.y}, {1, 0.5f}}, slate)
          .GetNode();
  kit::AddText(list, "Heading", {anchor::kTop, {0, -52}, {kListWidth - 24, 56}}, kTextContents,
               kit::Plain(kit::kSmallText, palette::kCyan));
  TextStyle names = kit::Plain(40, kWhite);
  names.format.lineSpacing = 1.7f;
  // Empty until the belt has a verdict and sets the names.
  return kit::AddText(list, "Contents", Stretched({12, 30, 12, 90}), "", names);
}

Node& BuildDecision(Node& hud, XrayUIManager& ui) {
  const DecisionParts buttons = AddArrestButtons(hud);
  // Stop arrests and pass lets go; both go to the UI manager, not straight to the belt.
  buttons.stop.button->clicked.Add(ui, &XrayUIManager::ArrestButtonEvent);
  buttons.pass.button->clicked.Add(ui, &XrayUIManager::LetGoButtonEvent);
  return *buttons.node;
}

Node& BuildQuotaPanel(Node& hud) {
  Node& panel = AddRect(hud, "QuotaPanel", {.at = {0, 400}, .size = {800, 360}});
  kit::AddSunburst(panel, {.size = {900, 900}});
  Node& plate = kit::AddPlate(panel, "Plate", Stretched({0, 0, 0, 70}), {.tone = kit::kGreen}).GetNode();
  kit::AddText(plate, "Complete", Stretched({40, 30, 40, 70}), kTextComplete,
               kit::Outlined(kit::kBannerText));
  kit::AddRibbon(panel, "Title", {anchor::kTop, {0, -60}, {640, 130}}, kTextDailyQuota);
  AddUiEffect(panel, UiEffect::Confetti, {}, EffectStart::OnEnable);
  // The pop and the confetti both start when the panel is shown, so whoever activates it need not
  // play them.
  panel.Add<kit::PlayWhenShown>(kit::PopIn);
  return panel;
}

/// The screen's panels, with the settings that the scene completes.
XrayUISettings BuildPanels(Node& hud, XrayUIManager& ui, Node& monitor, Shape& screen) {
  XrayUISettings settings{.quataImages = kit::AddStepMarkers(hud, "Markers", kPassengersPerLevel),
                          .screenImage = screen};
  // Starts the glass in the colour that the settings hold as its default.
  screen.color = settings.defaultColor;
  settings.objectsName = BuildContentsList(monitor);
  settings.arrestPanel = BuildDecision(hud, ui).SetActive(false);
  settings.dailyQuataPanel = BuildQuotaPanel(hud).SetActive(false);
  return settings;
}

}  // namespace

XrayHud BuildHud(Node& root, const std::vector<XrayPictureData>& pictures) {
  Node& hud = AddLevelHud(root);
  // Placed from the middle, like the world, so that it stays just above the passenger's head on any screen.
  Node& monitor = kit::AddPlate(hud, "Monitor", {.at = {0, 495}, .size = kMonitorSize},
                                {.tone = kit::kNavy, .radius = 56, .gloss = false})
                      .GetNode();
  Shape& screen = BuildScreen(monitor);

  auto& ui = hud.Add<XrayUIManager>();
  XrayUISettings settings = BuildPanels(hud, ui, monitor, screen);
  // Has to be set before the settings are moved into the result below.
  settings.pictures = pictures;

  const kit::SpeechParts bubble =
      kit::AddSpeechBubble(hud, "Plea", {.at = {-240, -130}, .size = {530, 170}},
                           {.text = "", .tail = kit::TailSide::Right, .tailAt = 0.6f});
  // Its text is blank until Plead fills in the passenger's line and shows it.
  bubble.node->SetActive(false);
  // Braced initializers run in the order written, so the pictures join the screen's children
  // before the scan bar does. Reordering these fields changes that order too.
  return {.ui = ui,
          .uiSettings = std::move(settings),
          .pictures = BuildPictures(screen.GetNode(), pictures),
          .pictureSpots = {{-kScreenSize.x, 0}, {}, {kScreenSize.x, 0}},
          .scanBar = BuildScanBar(screen.GetNode()),
          .monitor = monitor.SetActive(false),
          .hint = kit::AddHint(hud, "Hint", kTextRedOrGreen, anchor::kBottom, {0, kButtonRow + 170})
                      .node->SetActive(false),
          .bubble = bubble};
}

}  // namespace kestrow::XrayBaggage
