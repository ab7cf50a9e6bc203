#include "shell/boot/loading_scene.h"

#include "engine/frame/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "shell/network/internet_checker.h"

namespace kestrow {

Routine LoadingScene::LoadScene() {
  constexpr float kFillSeconds = 1;
  co_await EndOfFrame();
  co_await Until([this] { return internetChecker->Status() == CheckStatus::Reachable; });

  const auto load = Scenes::Load(std::string(kMainSceneName), LoadMode::Alone);
  load->allowActivation = false;
  // By the real clock, so that the frames lost to building the scene do not make the wait any longer.
  const double start = Time::Now(TimeBase::Real);
  for (float realprogress = 0; realprogress <= 1;) {
    slider->SetValue(std::min(realprogress, kMostProgress));
    co_await NextFrame();
    realprogress = static_cast<float>(Time::Now(TimeBase::Real) - start) / kFillSeconds;
  }
  load->allowActivation = true;
}

}  // namespace kestrow
