#include "shell/boot/loading_scene.h"

#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "shell/network/internet_checker.h"

namespace kestrow {

Routine LoadingScene::LoadScene() {
  constexpr float kStep = 0.01f;  // Of the bar, and in seconds.
  co_await EndOfFrame();
  co_await Until([this] { return internetChecker->Status() == CheckStatus::Reachable; });

  const auto load = Scenes::Load(std::string(kMainSceneName), LoadMode::Alone);
  load->allowActivation = false;
  for (float realprogress = 0; realprogress <= 1; realprogress += kStep) {
    slider->SetValue(std::min(realprogress, kMostProgress));
    co_await Seconds(kStep);
  }
  load->allowActivation = true;
}

}  // namespace kestrow
