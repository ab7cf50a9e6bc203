#include "shell/creation/creation_scene.h"

#include "art/clips/acting.h"
#include "art/effects/effects.h"
#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "art/ui/banner_strip.h"
#include "art/ui/kit.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "shell/creation/parade_hall.h"
#include "shell/flow/game_manager.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kTextDone = 341;
constexpr int kTextChoose = 1420;
constexpr int MaleLocId = 1549;
constexpr int FemaleLocId = 1550;

/// Beyond the reach of every other camera.
const Vec3 kStagePlace{0, -1000, 0};
constexpr int kOfficerByGender[] = {0, 7};
constexpr float kLineSpacing = 1.02f;
constexpr float kMoveSeconds = 0.85f;

/// A walk lasts as long as the move that goes with it.
AnimationGraph RecruitGraph() {
  const SharedClip walk = Clips().Get("Walk");
  const float pace = 1.5f;
  const float passes = kMoveSeconds * pace / walk->length;
  return AnimationGraph({{.name = "Idle", .clip = Clips().Get("Idle")},
                         {.name = "WalkIn", .clip = walk, .speed = pace},
                         {.name = "WalkOut", .clip = walk, .speed = pace},
                         {.name = "Chosen", .clip = Clips().Get("ProudIdle")},
                         {.name = "Win", .clip = Clips().Get("Win")}},
                        {{.to = "WalkIn", .when = {When::Trigger("WalkIn")}},
                         {.to = "WalkOut", .when = {When::Trigger("WalkOut")}},
                         {.from = "WalkIn", .to = "Chosen", .exitTime = passes * 0.9f, .fade = 0.2f},
                         {.from = "WalkOut", .to = "Idle", .exitTime = passes * 0.9f, .fade = 0.2f}});
}

/// Turns a recruit's back while they return to the line, and lets their face show how they are doing.
class RecruitActing final : public Component {
  void OnUpdate() override {
    const Figure& figure = GetNode().Require<Figure>();
    const std::string_view state = figure.BodyAnimator().CurrentState();
    yaw_ = MoveTowards(yaw_, state == "WalkOut" ? 0.0f : 180.0f, 800 * Time::Delta());
    GetNode().SetLocalEuler({0, yaw_, 0});
    if (state == std::exchange(state_, state)) return;
    figure.GetFace().Show(state == "Win"                          ? Expression::Laugh
                          : state == "WalkOut" || state == "Idle" ? Expression::Natural
                                                                  : Expression::Smile);
  }

  float yaw_ = 180;
  std::string state_;
};

Node& AddSelectionGlow(Node& recruit) {
  Node& glow = AddModel(recruit, "SelectionGlow", [](Model& m) {
    m.Detail(2).Cylinder(0.5f, 0.01f, palette::kYellow).At(0, 0.004f, 0);
    m.Torus(0.52f, 0.03f, palette::kSnow).At(0, 0.02f, 0);
  });
  glow.Require<MeshRenderer>().castsShadow = false;
  AddEffect(glow, Effect::Twinkle, {.position = {0, 0.9f, 0}}, EffectStart::OnEnable);
  glow.Add<kit::PlayWhenShown>(kit::PopIn);
  return glow;
}

void AddRecruit(Node& stage, CharacterSelection& selection, int gender, int skin) {
  const Vec3 place((skin - 1) * kLineSpacing, 0, 0);
  Node& node = stage.AddChild("Recruit" + std::to_string(selection.characters.size()), {.position = place});
  Figure& figure = AddOfficer(node, kOfficerByGender[gender], skin, {.euler = {0, 180, 0}});
  figure.BodyAnimator().SetGraph(RecruitGraph());
  figure.GetNode().Add<RecruitActing>();
  node.Add<BoxCollider>(Vec3(0.8f, 1.8f, 0.5f)).center = {0, 0.9f, 0};
  auto& selectable = node.Add<CharacterSelectable>();
  selectable.characterSelection = selection;
  selectable.gender = gender;
  selectable.skinColor = skin;
  selection.characters.push_back({.node = node,
                                  .animator = figure.BodyAnimator(),
                                  .selectionGlow = AddSelectionGlow(node),
                                  .moveBackward = place,
                                  .moveForward = {place.x * 0.2f, 0, -2.3f}});
}

void AddGenderButton(Node& row, CharacterSelection& selection, int gender) {
  const kit::ButtonParts parts =
      kit::AddButton(row, gender == 0 ? "MaleButton" : "FemaleButton",
                     {.at = {gender == 0 ? -240 : 240, 0}, .size = {450, 140}},
                     {.text = gender == 0 ? MaleLocId : FemaleLocId,
                      .icon = EmojiSprite(gender == 0 ? "👮‍♂️" : "👮‍♀️")});
  // The one that cannot be pressed is the one that is chosen, so it must not look switched off.
  parts.node->Require<kit::PressFeedback>().greyWhenOff = false;
  selection.changed.Add([plate = parts.plate, gender](int shown, int) {
    plate->style.tone = shown == gender ? kit::kBlue : kit::kSlate;
  });
  parts.button->clicked.Add(selection, [&selection, gender] { selection.SelectGenderButtonEvent(gender); });
  selection.genderButtons.push_back(parts.button);
}

void AddHud(Node& stage, CharacterSelection& selection) {
  Node& canvas = AddCanvas(stage, "CreationHud", layers::kCreation);
  Node& choosing = AddRect(canvas, "Choosing");
  kit::AddRibbon(choosing, "Heading", {anchor::kTop, {0, -150}, {860, 160}}, kTextChoose);
  Node& row = AddRect(choosing, "Genders", {anchor::kBottom, {0, kit::kBannerStrip + 290}});
  for (const int gender : {0, 1}) AddGenderButton(row, selection, gender);
  selection.selectionButtons = choosing;

  const kit::ButtonParts done =
      kit::AddButton(canvas, "DoneButton", {anchor::kBottom, {0, kit::kBannerStrip + 110}, {560, 170}},
                     {.tone = kit::kGreen, .text = kTextDone, .pulse = true});
  done.node->Add<kit::PlayWhenShown>(kit::PopIn);
  done.button->clicked.Add(selection, &CharacterSelection::SelectionEndedButtonEvent);
  selection.doneButton = done.node;

  Node& hand = kit::AddHand(choosing, {.at = {20, 20}}).GetNode();
  selection.changed.Add(hand, [&hand](int, int chosen) { hand.SetActive(chosen == -1); });
}

void AddCamera(Node& stage, CharacterSelection& selection) {
  Node& node = stage.AddChild("CreationCamera", {.position = {0, 3.7f, -8.2f}, .euler = {20.5f, 0, 0}});
  node.Add<Camera>().fieldOfView = 39;
  selection.confirmed.Add(node, [&node, &selection](int chosen) {
    const Vec3 closeUp = selection.characters[chosen].moveForward + Vec3(0, 2.3f, -5);
    tween::MoveLocal(node, closeUp, 0.8f).SetEase(Ease::InOutSine);
    tween::RotateLocal(node, {14, 0, 0}, 0.8f).SetEase(Ease::InOutSine);
  });
}

}  // namespace

CharacterSelection& BuildCharacterCreation(Scene& scene) {
  Node& stage = scene.AddRoot("CharacterCreation", {.position = kStagePlace}).SetActive(false);
  auto& selection = stage.Add<CharacterSelection>();
  selection.moveTime = kMoveSeconds;
  AddParadeHall(stage);
  AddCamera(stage, selection);
  for (const int gender : {0, 1}) {
    for (int skin = 0; skin < CharacterSelection::CharsPerGender; ++skin)
      AddRecruit(stage, selection, gender, skin);
  }
  selection.particle = AddEffect(stage, Effect::Confetti, {.position = {0, 0.6f, -1.9f}});
  AddHud(stage, selection);
  selection.changed.Add([](int, int) { GameManager::PlayButtonClick(); });
  selection.confirmed.Add([](int) { GameManager::PlaySuccessSound(); });
  return selection;
}

}  // namespace kestrow
