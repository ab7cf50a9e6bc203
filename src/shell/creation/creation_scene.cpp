/*
 * Builds the stage on which a new player picks an officer: hall, camera, six recruits, confetti
 * and buttons, all under one hidden root. The parts don't call each other. Buttons call the
 * CharacterSelection, and the looks of the buttons, the prompt and the camera follow its `changed`
 * and `confirmed` events. The order of building matters, because recruits and gender buttons are
 * found later by their place in the selection's lists.
 */
#include "shell/creation/creation_scene.h"

#include "art/effects/effects.h"
#include "art/people/body.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/ui/banner_strip.h"
#include "art/ui/kit.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "shell/creation/parade_hall.h"
#include "shell/creation/recruit.h"
#include "shell/flow/game_manager.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kTextDone = 341;
constexpr int kTextChoose = 1420;
constexpr int kTextTapOne = 10764;
constexpr int MaleLocId = 1549;
constexpr int FemaleLocId = 1550;

/// Beyond the reach of every other camera.
const Vec3 kStagePlace{0, -1000, 0};
constexpr float kButtonRow = kit::kTabletBannerStrip + 100;

// Must be called for gender 0 and then 1, since the selection takes a button's place in
// genderButtons as its gender.
void AddGenderButton(Node& parent, CharacterSelection& selection, int gender) {
  const bool male = gender == 0;
  const kit::ButtonParts parts = kit::AddIconButton(
      parent, male ? "MaleButton" : "FemaleButton",
      {anchor::kBottom, {male ? -395 : 395, kButtonRow}, {210, 200}},
      {.caption = male ? MaleLocId : FemaleLocId,
       .icon = PortraitOf(OfficerOutfit(kOfficerByGender[gender]), {.expression = Expression::Smile})});
  parts.caption->format.size = 42;
  // The one that cannot be pressed is the one that is chosen, so it must not look switched off.
  parts.node->Require<kit::PressFeedback>().greyWhenOff = false;
  // Follows the event and not the click, so the default gender set by StartSelection is painted as
  // well. The chosen button grows to 1.08 and the other shrinks to 0.92.
  selection.changed.Add([parts, gender](int shown, int) {
    parts.plate->style.tone = shown == gender ? kit::kBlue : kit::kSlate;
    tween::Scale(*parts.node, shown == gender ? 1.08f : 0.92f, 0.2f).SetEase(Ease::OutBack);
  });
  // The sound belongs to the click, so the default gender comes up silently.
  parts.button->clicked.Add(selection, [&selection, gender] {
    GameManager::PlayButtonClick();
    selection.SelectGenderButtonEvent(gender);
  });
  selection.genderButtons.push_back(parts.button);
}

// Hangs from the canvas and not from "Choosing", so the selection switches it on and off by
// itself, apart from the other controls.
void AddDoneButton(Node& canvas, CharacterSelection& selection) {
  const kit::ButtonParts done =
      kit::AddButton(canvas, "DoneButton", {anchor::kBottom, {0, kButtonRow}, {480, 180}},
                     {.tone = kit::kGreen, .text = kTextDone, .pulse = true});
  done.node->Add<kit::PlayWhenShown>(kit::PopIn);
  done.button->clicked.Add(selection, &CharacterSelection::SelectionEndedButtonEvent);
  selection.doneButton = done.node;
}

void AddHud(Node& stage, CharacterSelection& selection) {
  Node& canvas = AddCanvas(stage, "CreationHud", layers::kCreation);
  Node& choosing = AddRect(canvas, "Choosing");
  selection.selectionButtons = choosing;
  kit::AddRibbon(choosing, "Heading", {anchor::kTop, {0, -120}, {860, 160}}, kTextChoose);
  for (const int gender : {0, 1}) AddGenderButton(choosing, selection, gender);
  AddDoneButton(canvas, selection);

  // The hint shares its spot with the done button. They never compete for it, as the hint shows
  // only when nobody is chosen and the button only when somebody is.
  Node& prompt = AddRect(choosing, "Prompt");
  kit::AddHand(prompt, {.at = {50, 90}});
  kit::AddText(prompt, "Hint", {anchor::kBottom, {0, kButtonRow}, {500, 170}}, kTextTapOne,
               kit::Outlined(60));
  selection.changed.Add(prompt, [&prompt](int, int chosen) {
    prompt.SetActive(chosen == -1);
    if (chosen != -1) GameManager::PlayButtonClick();
  });
}

void AddCamera(Node& stage, CharacterSelection& selection) {
  Node& node = stage.AddChild("CreationCamera", {.position = {0, 3.7f, -8.2f}, .euler = {21.3f, 0, 0}});
  node.Add<Camera>().fieldOfView = 39;
  selection.confirmed.Add(node, [&node, &selection](int chosen) {
    // Ends up behind the chosen one's front place, with x cut to 0.6 of theirs. For character 0,
    // in front at {-0.66, 0, -2.1}, the camera goes to {-0.396, 2.7, -7.5}.
    const Vec3 closeUp = selection.characters[chosen].moveForward * Vec3(0.6f, 0, 1) + Vec3(0, 2.7f, -5.4f);
    tween::MoveLocal(node, closeUp, 0.8f).SetEase(Ease::InOutSine);
    tween::RotateLocal(node, {16, 0, 0}, 0.8f).SetEase(Ease::InOutSine);
  });
}

/// Their bodies, on all cores, rather than one after another as each recruit is dressed.
void MakeRecruitsAtOnce() {
  // Lists the same officer and skin pairs that AddRecruit asks for below. The two have to stay
  // alike for the early work to be of use.
  std::vector<Outfit> outfits;
  for (const int gender : {0, 1}) {
    for (int skin = 0; skin < CharacterSelection::CharsPerGender; ++skin)
      outfits.push_back(OfficerOutfit(kOfficerByGender[gender], skin));
  }
  MakeBodiesAtOnce(outfits);
}

}  // namespace

CharacterSelection& BuildCharacterCreation(Scene& scene) {
  Node& stage = scene.AddRoot("CharacterCreation", {.position = kStagePlace}).SetActive(false);
  auto& selection = stage.Add<CharacterSelection>();
  // The slide must last as long as the walk in the recruit's animation graph, which is timed by
  // the same constant.
  selection.moveTime = kRecruitWalkSeconds;
  AddParadeHall(stage);
  AddCamera(stage, selection);
  // Has to come before the recruits are added, or each would have its body made in turn.
  MakeRecruitsAtOnce();
  // Gender outside and skin inside gives the index gender * 3 + skin that the selection counts on.
  // Men and women of the same skin index share a place in line, and only one gender is shown at a
  // time.
  for (const int gender : {0, 1}) {
    for (int skin = 0; skin < CharacterSelection::CharsPerGender; ++skin)
      AddRecruit(stage, selection, gender, skin);
  }
  selection.particle = AddEffect(stage, Effect::Confetti, {.position = {0, 0.6f, -1.3f}});
  selection.confirmed.Add([](int) { GameManager::PlaySuccessSound(); });
  AddHud(stage, selection);
  return selection;
}

}  // namespace kestrow
