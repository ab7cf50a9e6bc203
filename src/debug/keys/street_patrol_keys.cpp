/*
 * Adds keys to a street patrol scene that step its variant counter and restart it. The scene must
 * be built first, because the keys are attached to the game manager found in it.
 */
#include "debug/keys/street_patrol_keys.h"

#include <algorithm>
#include <utility>

#include "core/persistence/data_model.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/input_field.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/staging/cars/car_scene.h"
#include "minigames/border/street_patrol/staging/patrol_scene.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"

namespace kestrow {

void StreetPatrolKeys::OnUpdate() {
  // Without the focus test, typing a U into a text field would also change the variant.
  if (!patrol->HasStarted() || InputField::IsAnyFocused()) return;
  for (const auto& [key, step] : {std::pair{'U', 1}, {'Y', -1}, {'I', 0}}) {
    if (!Keyboard::WentDown(Key{key})) continue;
    QuorInt& counter = *patrol->settings.rules->Table().counter.counter;
    // The counter is held by reference and changed before the restart, so the restart finds the
    // new value. It stops at 0: Y on variant 0 gives max(-1, 0) and plays 0 again.
    counter = std::max(counter + step, 0);
    patrol->Restart();
  }
}

namespace {

void AddKeys(Scene& scene) {
  auto* root = scene.Top().Find<CopPatrol::StreetCop_GameManager>(Among::All);
  root->GetNode().Add<StreetPatrolKeys>().patrol = root;
}

}  // namespace

void BuildStreetPatrolSceneWithKeys(Scene& scene) {
  CopPatrol::BuildStreetPatrolScene(scene);
  AddKeys(scene);
}

void BuildCarTicketSceneWithKeys(Scene& scene) {
  CopPatrol::BuildCarTicketScene(scene);
  AddKeys(scene);
}

}  // namespace kestrow
