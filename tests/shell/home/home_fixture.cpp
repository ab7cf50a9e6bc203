/*
 * Puts the home screen on show over fake features and drives it by taps and the back key. OpenHome
 * builds the scene, links the fakes and starts the roadmap, and has to run before the rest; taps
 * and key presses then let time pass so that the screen can react.
 */
#include "shell/home/home_fixture.h"

#include "core/localization/localizator_data_manager.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "shell/captain/captain_view.h"
#include "shell/home/back_button_handler.h"
#include "shell/home/home_screen.h"
#include "shell/roadmap/roadmap_presenter.h"

namespace kestrow {

void HomeFixture::OpenHome() {
  AndroidBackButtonHandler::Install();
  Scenes::Open("Main", [this](Scene& scene) {
    scene.AddRoot("Texts").Add<LocalizatorDataManager>();
    scene.AddRoot("Levels").Add<LevelManager>().levelNames.resize(kLevelTypeCount);
    BuildCaptain(scene);
    home = BuildHome(scene);
    features = scene.AddRoot("Features").Add<FakeFeatures>();
    home.RegisterPopup(PopupType::LuckySpinner, features->GetNode());
  });
  // The fake exists once the scene is built, and the links stand before the roadmap starts.
  IRankUp::current = features;
  ICalendar::current = features;
  IRanks::current = features;
  IInventory::current = features;
  IInventoryTabs::current = features;
  home.roadmapPresenter->Setup();
  home.roadmapPresenter->Initialize();
  home.layout->ForceOpen();
  RunSeconds(0.5f);
}

void HomeFixture::TapNode(std::string_view name) {
  Tap(RectOf(Named(name)).ScreenRect().Center());
  RunSeconds(0.4f);
}

void HomeFixture::PressBack() {
  InputQueue::Current().Push({.kind = InputEvent::Kind::Key, .key = Key::Back});
  RunFrames(3);
}

Node& HomeFixture::Named(std::string_view name) {
  Node* node = Scenes::FindNamed(name);
  // Throws with the name, so a missing node fails the test here instead of at a null pointer.
  if (!node) throw std::runtime_error(fmt::format("{} is not showing", name));
  return *node;
}

}  // namespace kestrow
