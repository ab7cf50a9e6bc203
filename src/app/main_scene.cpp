#include "app/main_scene.h"

#include <sys/resource.h>
#include <unistd.h>

#include "app/catalogue_entry.h"
#include "app/features.h"
#include "art/clips/clip_book.h"
#include "art/people/figure.h"
#include "art/sets/terminal.h"
#include "art/sound/sound_library.h"
#include "art/ui/icons.h"
#include "core/localization/localizator_data_manager.h"
#include "core/util/timing/fps_counter.h"
#include "engine/render/camera.h"
#include "services/services_nodes.h"
#include "shell/boot/boot_views.h"
#include "shell/boot/splash_screen.h"
#include "shell/boot/start_up.h"
#include "shell/boot/title_card.h"
#include "shell/captain/captain_view.h"
#include "shell/creation/creation_scene.h"
#include "shell/end_panels/end_panel_views.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/level_scene_loader.h"
#include "shell/flow/transition.h"
#include "shell/flow/transition_view.h"
#include "shell/home/home_screen.h"
#include "shell/home/set/model_on_demand.h"
#include "shell/in_level/in_level_views.h"
#include "shell/network/internet_checker.h"
#include "shell/network/no_internet_view.h"
#include "shell/online/active_play_time_counter.h"
#include "shell/tickets/ticket_views.h"
#include "shell/toasts/toast_views.h"

namespace kestrow {
namespace {

/// What the rest of the scene is wired to. The managers' `instance`s are still empty while it is built.
struct Shell {
  Scene& scene;
  SceneSet set;
  SoundManager& sounds;  ///< Without its sounds until the end of the build, as they are read meanwhile.
  LocalizatorDataManager& texts;
  LevelManager& levels;
  GameManager& game;
  HomeSlots home;
};

template <class T>
T& AddManager(Scene& scene, std::string name) {
  return scene.AddRoot(std::move(name)).Add<T>();
}

/// Roots wake in the order in which they were added, so what everything else relies on comes first.
Shell BuildFoundation(Scene& scene, SceneSet set) {
  auto& texts = AddManager<LocalizatorDataManager>(scene, "LocalizatorDataManager");
  SoundManager& sounds = AddSoundManager(scene);
  BuildServices(scene);
  AddManager<FpsCounter>(scene, "FpsCounter");
  AddManager<ActivePlayTimeCounter>(scene, "ActivePlayTimeCounter");
  AddManager<LevelSceneLoader>(scene, "LevelSceneLoader");
  auto& levels = AddManager<LevelManager>(scene, "LevelManager");
  FillSceneTables(levels);
  return {scene, set, sounds, texts, levels, AddManager<GameManager>(scene, "GameManager"), BuildHome(scene)};
}

void WireHome(Shell& shell) {
  const HomeSlots& home = shell.home;
  shell.texts.relocalizeHolders.push_back(home.layout->GetNode());
  shell.levels.mainPageObjs.push_back(home.root);
  shell.game.mainPageManager = home.mainPage;
  shell.game.availableSkinMark = home.inventoryMark;
  for (const Handle<Figure>& officer : home.showcase.officers) {
    shell.game.policeAnimators.push_back(officer->BodyAnimator());
  }
  BuildTickets(shell.scene).countTexts.push_back(home.mainPage->ticketTxt);
}

void BuildLevelOverlays(Shell& shell) {
  shell.game.policeRadio = BuildRadio(shell.scene);
  shell.levels.radioPanel = shell.game.policeRadio->GetNode();

  Button& close = BuildCloseOperationButton(shell.scene);
  close.clicked.Add(shell.levels, &LevelManager::OnCloseOperationButtonClicked);
  // This way home passes no transition, so nothing else would raise them.
  close.clicked.Add(*shell.home.mainPage, &MainPageManager::LevitatePlatforms);
  shell.levels.closeMiniEventButton = close.GetNode();

  shell.game.endGameSelection = BuildChaseOffer(shell.scene, shell.set);
  BuildCaptain(shell.scene);
  BuildToasts(shell.scene);
}

/// The set of several airport levels, which ask for it over the bus.
void BuildAirport(Shell& shell) {
  Node& airport = shell.scene.AddRoot("MainSceneAirport").SetActive(false);
  airport.Add<ModelOnDemand>(sets::AddTerminal);
  shell.game.mainSceneAirport = airport;
}

void BuildEndPanels(Shell& shell) {
  SuccessPanelManager& success = BuildSuccessPanel(shell.scene);
  FailPanelManager& fail = BuildFailPanel(shell.scene);
  success.mainPage = fail.mainPage = shell.home.mainPage;
  success.shown.Add(fail, &FailPanelManager::ClearNewspaper);
  fail.roadmap = shell.home.roadmap;

  shell.game.successPanel = success;
  shell.game.failPanel = fail;
  shell.game.replayButton = fail.replayButton;
}

CharacterSelection& BuildCreation(Shell& shell) {
  CharacterSelection& creation = BuildCharacterCreation(shell.scene);
  creation.mainCamera = shell.home.showcase.camera->GetNode();
  return creation;
}

void BuildCurtain(Shell& shell, CharacterSelection& creation) {
  Transition& transition = BuildTransition(shell.scene);
  transition.levelManager = shell.levels;
  transition.charSelect = creation;
  // Character creation hides the camera and the layout, and the chases close the layout too.
  transition.onUnload.Add([camera = creation.mainCamera] { camera->SetActive(true); });
  transition.onUnload.Add(*shell.home.layout, &HomeLayoutManager::ForceOpen);
  transition.onUnload.Add(*shell.home.layout, &HomeLayoutManager::OnShow);
}

void BuildStartUp(Shell& shell, CharacterSelection& creation, Action door) {
  SplashScreen& splash = BuildSplash(shell.scene);
  splash.homeLayout = shell.home.layout->GetNode();
  splash.levelManager = shell.levels;
  splash.selection = creation;
  splash.door = std::move(door);

  auto& startUp = AddManager<StartUp>(shell.scene, "StartUp");
  startUp.splash = splash;
  startUp.homeLayout = splash.homeLayout;
  startUp.roadmapPresenter = shell.home.roadmapPresenter;
  startUp.internetChecker = BuildInternetChecker(shell.scene);
}

/// Work begun on a thread of its own, which gives way to the thread that builds the scene: the helpers of
/// work that takes all cores would otherwise take turns with it on those cores, and the frame waits for that
/// thread alone. The threads that the work starts inherit its lower priority.
template <class Work>
auto Meanwhile(Work work) {
  return std::async(std::launch::async, [work] {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
    return work();
  });
}

}  // namespace

void BuildMainScene(Scene& scene, Action door, SceneSet set) {
  // The clips and the icons take all cores for a while, and the pages ask for them only some way into the
  // build: so they are made meanwhile, with the splash's rays, and a page that asks sooner waits for them.
  // Nothing plays a sound before the scene wakes, so the sounds' recipes are read meanwhile and handed over
  // last.
  const std::future<void> clips = Meanwhile([] { Clips(); });
  const std::future<void> icons = Meanwhile(kit::PaintIcons);
  const std::future<void> sunburst = Meanwhile([] { kit::SunburstSprite(); });
  std::future<std::vector<SoundItem>> sounds = Meanwhile(LoadSounds);
  // The splash's card, built last, shows them in the first frame.
  for (const PictureAsset& picture : TitleCardPictures()) ReadShippedPictureAhead(picture);
  Shell shell = BuildFoundation(scene, set);
  WireHome(shell);
  BuildLevelOverlays(shell);
  BuildAirport(shell);
  BuildEndPanels(shell);
  CharacterSelection& creation = BuildCreation(shell);
  BuildCurtain(shell, creation);
  BuildStartUp(shell, creation, std::move(door));
  BuildFeatures(shell.home, *shell.game.successPanel, set);
  Stock(shell.sounds, sounds.get());
}

}  // namespace kestrow
