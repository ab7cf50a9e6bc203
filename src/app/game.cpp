#include "app/game.h"

#include "app/scene_catalogue.h"
#include "core/localization/languages.h"
#include "core/persistence/schema.h"
#include "engine/data/assets.h"
#include "engine/text/font_set.h"
#include "platform/time/virtual_clock.h"
#include "shell/home/back_button_handler.h"

namespace kestrow {
namespace {

std::filesystem::path DataFolderOf(const GameOptions& options) {
  return options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder;
}

}  // namespace

Game::Game(GameOptions options)
    : engine(options.engine),
      sceneSet(KeepSceneSet(DataFolder(DataFolderOf(options)), options.sceneSet)),
      platform({.dataFolder = SaveFolderOf(DataFolderOf(options), sceneSet),
                .clock = options.virtualClock ? std::make_unique<VirtualClock>() : nullptr,
                .desktop = std::move(options.desktop)}) {
  // The English table is what the others fall back on, so stop now if it is missing.
  assets::Read(std::string(LanguageMap.front().table) + ".json");
  Schema::VerifyAll();
  AndroidBackButtonHandler::Install();
  // Every first scene shows text, and finding and opening the fonts takes some milliseconds. Should it fail,
  // the first label to ask for them fails in the same way.
  fonts_ = std::async(std::launch::async, [] { FontSet::Shared(); });
  OpenFirstScene(options.scene, sceneSet);
}

Game::~Game() { engine.CloseScenes(); }

void Game::Quit() {
  engine.Quit();
  engine.CloseScenes();
}

}  // namespace kestrow
