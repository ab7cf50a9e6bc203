/*
 * Lays out the level's whole canvas and binds its buttons, but decides nothing about when a part
 * shows. BuildHud makes the controller first, because the panels hook their clicks to it, then
 * passes one PullOverScreen through the builders, each of which records in it the nodes and
 * animators it has made. The panels share one animation graph that finds its target by the node
 * name "Buttons", so that name ties AddPanel, AddChoice and PanelGraph together. The filled screen
 * goes back to the caller rather than into the controller.
 */
#include "minigames/border/pull_over/staging/pull_over_hud.h"

#include "art/ui/attention.h"
#include "art/ui/kit.h"
#include "engine/text/emoji.h"
#include "engine/ui/group.h"
#include "engine/ui/shape.h"
#include "minigames/common/level_hud.h"

namespace kestrow::PullOver {
namespace {

constexpr int kTextPullOver = 23000, kTextSpikes = 23001, kTextTicket = 23002, kTextBreathTest = 23003,
              kTextSearch = 23004, kTextGettingAway = 23005, kTextAimRadar = 23006, kTextWindowHint = 23007,
              kTextSearchHint = 23008;
/// What the breathalyser's screen means: red, arrest; green, let go (the baggage X-ray's words).
constexpr int kTextMeterHint = 16000;

// Two columns at 258 either side of the middle leave 516 - 480 = 36 between the buttons, and the
// outer edges at 498 fit inside the panel's half width of 540. Rows 215 apart leave 25 between
// buttons 190 high. Change these numbers together.
const Vec2 kButtonSize{480, 190};
constexpr float kColumn = 258, kRowGap = 215;

/// "Shown" at rest; "Activate" pops the panel's buttons in and "DeActivate" shrinks them away, ending with
/// the event "Hidden", on which the rules hide the panel.
const AnimationGraph& PanelGraph() {
  // Built on the first call and shared by every panel, so an edit here changes them all.
  static const AnimationGraph graph = [] {
    // Keys the scale at 1 throughout, so the buttons are held at full size after the pop.
    const Clip shown{.length = 1, .loop = true, .tracks = {Track::Scale("Buttons", {{0, Vec3(1)}})}};
    const Clip in{.length = 0.3f,
                  .tracks = {Track::Scale(
                      "Buttons", {{0, Vec3(0.2f)}, {0.2f, Vec3(1.08f), Ease::OutQuad}, {0.3f, Vec3(1)}})}};
    // The event sits on the clip's last key, when the scale has reached zero, so hiding the panel
    // then cuts nothing off in view.
    const Clip out{.length = 0.2f,
                   .tracks = {Track::Scale("Buttons", {{0, Vec3(1)}, {0.2f, Vec3(0), Ease::InBack}})},
                   .events = {{0.2f, "Hidden"}}};
    // Only "Activate" moves on by itself. Nothing leads out of "DeActivate", so a panel that has
    // shrunk away needs "Activate" played to bring its buttons back.
    return AnimationGraph({{.name = "Shown", .clip = shown},
                           {.name = "Activate", .clip = in},
                           {.name = "DeActivate", .clip = out}},
                          {{.from = "Activate", .to = "Shown", .exitTime = 1}});
  }();
  return graph;
}

/// A panel at the bottom, rising from the button row; its buttons go in "Buttons".
Animator& AddPanel(Node& hud, std::string name, float rows) {
  // The centre rises by half a row gap for each extra row, which keeps the lowest row on
  // kButtonRow. With two rows the centre is 107.5 higher, and AddStageTwo puts its bottom buttons
  // 107.5 below the centre, back on the row.
  Node& panel =
      AddRect(hud, std::move(name),
              {anchor::kBottom, {0, kButtonRow + (rows - 1) * kRowGap / 2}, {1080, rows * kRowGap}});
  AddRect(panel, "Buttons", Stretched()).Add<Group>();  // Which the controller shuts as the panel goes.
  auto& animator = panel.Add<Animator>(PanelGraph());
  // Panels start hidden, and the controller shows them through the animators kept in the screen.
  panel.SetActive(false);
  return animator;
}

// `panel` must come from AddPanel, whose "Buttons" child is looked up by name here. Buttons hung
// there scale with the pop and the shrink; hung on the panel itself they would stay at full size.
kit::ButtonParts AddChoice(Animator& panel, std::string name, Vec2 at, kit::Tone tone, const kit::Text& text,
                           std::string_view emoji) {
  return kit::AddButton(panel.GetNode().Named("Buttons"), std::move(name), {.at = at, .size = kButtonSize},
                        {.tone = tone, .text = text, .icon = EmojiSprite(emoji), .textSize = 60});
}

void AddStageOne(Node& hud, PullOverUIController& ui, PullOverScreen& screen) {
  Animator& panel = AddPanel(hud, "PullOverButtons", 1);
  const kit::ButtonParts pull =
      AddChoice(panel, "PullOverButton", {-kColumn, 0}, kit::kBlue, kTextPullOver, "🚓");
  const kit::ButtonParts spike = AddChoice(panel, "SpikeButton", {kColumn, 0}, kit::kGold, kTextSpikes, "📍");
  pull.button->clicked.Add(ui, &PullOverUIController::OnPullOver);
  spike.button->clicked.Add(ui, &PullOverUIController::OnSpikeButtonPressed);
  // The video mark sits on the button's face and is handed over as a node of its own, so it can be
  // shown or hidden without touching the button.
  screen.spikeVideoIcon =
      kit::AddIcon(*spike.face, "Video", {anchor::kTopRight, {-30, -30}, {86, 86}}, kit::Icon::Video)
          .GetNode();
  // This group is on the panel, apart from the one that AddPanel puts on "Buttons", so the two can
  // be set independently.
  screen.grayMat = panel.GetNode().Add<Group>();
  screen.pullOverButtons = panel;
}

void AddStageTwo(Node& hud, PullOverUIController& ui, PullOverScreen& screen) {
  Animator& panel = AddPanel(hud, "PulledOverButtons", 2);
  const float top = kRowGap / 2, bottom = -kRowGap / 2;
  const kit::ButtonParts ticket =
      AddChoice(panel, "TicketButton", {-kColumn, top}, kit::kGold, kTextTicket, "🧾");
  const kit::ButtonParts breath =
      AddChoice(panel, "BreathButton", {kColumn, top}, kit::kBlue, kTextBreathTest, "💨");
  const kit::ButtonParts search =
      AddChoice(panel, "SearchButton", {-kColumn, bottom}, kit::kPurple, kTextSearch, "🧤");
  const kit::ButtonParts letGo =
      AddChoice(panel, "LetGoButton", {kColumn, bottom}, kit::kGreen, kTextLetGo, "👍");
  ticket.button->clicked.Add(ui, &PullOverUIController::OnFineTicket);
  breath.button->clicked.Add(ui, &PullOverUIController::OnAlcoholMeter);
  search.button->clicked.Add(ui, &PullOverUIController::OnWeedSearch);
  letGo.button->clicked.Add(ui, &PullOverUIController::OnLetgo_PhraseOne);
  // Placed among the buttons so that it pops in and shrinks away with them.
  screen.windowHint =
      kit::AddHint(panel.GetNode().Named("Buttons"), "Hint", kTextWindowHint, anchor::kTop, {0, 80}).node;
  screen.ticketButton = ticket.node;
  screen.pulledOverButtons = panel;
}

/// With a hint over its buttons when there is a clue to read first.
Animator& AddVerdictPanel(Node& hud, std::string name, PullOverUIController& ui,
                          void (PullOverUIController::*letGo)(), std::optional<int> hint = std::nullopt) {
  Animator& panel = AddPanel(hud, std::move(name), 1);
  if (hint) kit::AddHint(panel.GetNode().Named("Buttons"), "Hint", *hint, anchor::kTop, {0, 80});
  const kit::ButtonParts arrest =
      AddChoice(panel, "ArrestButton", {-kColumn, 0}, kit::kRed, kTextArrest, "🚨");
  const kit::ButtonParts pass = AddChoice(panel, "LetGoButton", {kColumn, 0}, kit::kGreen, kTextLetGo, "👍");
  // Both verdict panels share the arrest handler. Letting go differs between them, which is why
  // its handler comes in as a parameter.
  arrest.button->clicked.Add(ui, &PullOverUIController::OnArrestDriver);
  pass.button->clicked.Add(ui, letGo);
  return panel;
}

/// A band of police blue that sweeps across the screen while the view changes behind it, which it does half a
/// second after the band sets off: the screen is all blue for a quarter of a second about then, and no
/// longer.
Animator& AddWipe(Node& hud) {
  Node& wipe = AddRect(hud, "CutScene", Stretched());
  // At rest the band is centred at -2200 and spans -3300 to -1100, wholly to the left of the view.
  // The clips move it by offsets from there: 2200 centres it over the screen and 4400 carries it
  // out on the right.
  Node& band = AddRect(wipe, "Band", {anchor::kCenter, {-2200, 0}, {2200, 2400}});
  AddShape(band, "Blue", Stretched(), {.fill = palette::kNavy});
  // On the right edge, which leads as the band sweeps from left to right.
  AddShape(band, "Stripe", {anchor::kRight, {-60, 0}, {80, 2400}}, {.fill = palette::kGold});
  const Clip off{.length = 1, .loop = true, .tracks = {Track::Move("Band", {{0, {}}})}};
  // The band rests for 0.2 s, arrives at 0.44, holds still until 0.56 and is gone by 0.8. The hold
  // straddles the half-second mark at which the view changes, so any shift in these keys must keep
  // the screen covered then.
  const Clip sweep{.length = 0.8f,
                   .tracks = {Track::Move("Band", {{0, {}},
                                                   {0.2f, {}},
                                                   {0.44f, {2200, 0, 0}, Ease::OutQuad},
                                                   {0.56f, {2200, 0, 0}},
                                                   {0.8f, {4400, 0, 0}, Ease::InQuad}})}};
  // The return to "Off" puts the band back from 4400 to 0. Both places are out of view, so the
  // jump isn't seen.
  auto& animator =
      wipe.Add<Animator>(AnimationGraph({{.name = "Off", .clip = off}, {.name = "CutScene", .clip = sweep}},
                                        {{.from = "CutScene", .to = "Off", .exitTime = 1}}));
  return animator;
}

Node& AddTutorial(Node& hud) {
  Node& tutorial = AddRect(hud, "RadarHint", {anchor::kBottom, {0, 760}});
  kit::AddHint(tutorial, "Hint", kTextAimRadar, anchor::kCenter, {0, 170});
  kit::AddHand(tutorial, {.at = {-120, -60}}, kit::HandMove::Scrub, {220, 0});
  tutorial.SetActive(false);
  return tutorial;
}

}  // namespace

PullOverHud BuildHud(Node& root) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<PullOverUIController>();
  PullOverScreen screen;
  AddStageOne(hud, ui, screen);
  AddStageTwo(hud, ui, screen);
  screen.dizzyMeterButtons = AddVerdictPanel(hud, "DizzyMeterButtons", ui,
                                             &PullOverUIController::OnLetgo_DizzyMeter, kTextMeterHint);
  screen.searchButtons = AddVerdictPanel(hud, "SearchButtons", ui, &PullOverUIController::OnLetgo_BodySearch);

  Node& found = AddRect(hud, "FoundItem", {anchor::kCenter, {0, 640}, {760, 150}});
  kit::AddPlate(found, "Plate", Stretched(), {.tone = kit::kNavy});
  screen.foundItemText = kit::AddText(found, "Name", Stretched(20), "", kit::Outlined(80));
  screen.foundItemTransform = found;

  Node& escape = AddRect(hud, "DriverEscape", {anchor::kTop, {0, -420}, {900, 170}});
  kit::AddRibbon(escape, "Ribbon", {.size = {900, 170}}, kTextGettingAway, kit::kRed);
  // Added while the banner is still to be hidden, so the pop belongs to its being shown and needs
  // no call from the rules.
  escape.Add<kit::PlayWhenShown>(kit::PopIn);
  escape.SetActive(false);
  screen.driverEscapeUI = escape;

  screen.tutorialHand = AddTutorial(hud);
  HandSearch::HandSearchUI& fillBar = HandSearch::AddHandSearchUI(hud, {.at = {0, 620}, .size = {170, 170}});
  // Kept out of the screen and returned by itself, since the acting, not the button controller,
  // takes this node.
  Node& searchHint = AddRect(hud, "SearchHint", {anchor::kBottom, {0, 330}});
  kit::AddHint(searchHint, "Hint", kTextSearchHint, anchor::kCenter, {0, 0});
  searchHint.SetActive(false);
  screen.cutSceneAnimator = AddWipe(hud);  // Over the rest, since it hides the screen whole.
  // The controller, the fill bar and the hint are returned as references to parts of the tree
  // under `root`, so they are good only as long as that tree stands.
  return {ui, screen, fillBar, searchHint};
}

}  // namespace kestrow::PullOver
