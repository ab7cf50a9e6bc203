#include "app/game.h"

#include "app/scene_catalogue.h"
#include "core/localization/languages.h"
#include "core/persistence/schema.h"
#include "engine/data/assets.h"
#include "platform/time/virtual_clock.h"
#include "shell/home/back_button_handler.h"

namespace kestrow {

Game::Game(GameOptions options)
    : engine(options.engine),
      platform({.dataFolder = options.dataFolder,
                .clock = options.virtualClock ? std::make_unique<VirtualClock>() : nullptr,
                .desktop = std::move(options.desktop)}) {
  // The English table is what the others fall back on, so stop now if it is missing.
  assets::Read(std::string(LanguageMap.front().table) + ".json");
  Schema::VerifyAll();
  AndroidBackButtonHandler::Install();
  OpenFirstScene(options.scene);
}

Game::~Game() { engine.CloseScenes(); }

void Game::Quit() {
  engine.Quit();
  engine.CloseScenes();
}

}  // namespace kestrow
