/*
 * Loads the text table on creation and runs a change of language as a routine: reload, publish the
 * event, refill the bound labels, then tell the listed holders. `corEnded_` keeps two changes from
 * overlapping.
 */
#include "core/localization/localizator_data_manager.h"

#include "core/events/quor_bus.h"
#include "core/localization/localizator.h"
#include "engine/scene/node.h"

namespace kestrow {

void LocalizatorDataManager::OnCreate() {
  if (!Instance) Instance = this;
  Localizator::InitializeLocalizator();
  corEnded_ = true;
}

void LocalizatorDataManager::InitUILocalization() {
  for (const LabelBindings* bindings : {&UiLabels, &WorldLabels, &Legacy}) {
    for (const LabelBinding& binding : *bindings) binding.Apply();
  }
  afterUIInitEvent.Fire();
}

void LocalizatorDataManager::ForceChangeLocalization() {
  if (corEnded_) StartRoutine(ChangeLanguage());
}

Routine LocalizatorDataManager::ChangeLanguage() {
  corEnded_ = false;
  Localizator::InitializeLocalizator();
  co_await Until(Localizator::IsLoaded);
  QuorBus::Publish(kReLocalizeEvent);
  InitUILocalization();
  // Walks a copy, so a ReLocalize that adds or removes holders cannot upset the loop. Empty
  // handles and nodes without an ILocalizator are passed over.
  for (const Handle<Node>& holder : std::vector(relocalizeHolders)) {
    if (ILocalizator* texts = holder ? holder->Get<ILocalizator>() : nullptr) texts->ReLocalize();
  }
  corEnded_ = true;
}

}  // namespace kestrow
