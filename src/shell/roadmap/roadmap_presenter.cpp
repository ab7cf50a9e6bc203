/*
 * Prepares the roadmap view and lets bus events set it up again, show it or hide it. In Setup the
 * view goes first, because OnSetupView gathers the nodes whose buttons OnButtonClickAssign then
 * connects.
 */
#include "shell/roadmap/roadmap_presenter.h"

#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "shell/roadmap/roadmap_view.h"

namespace kestrow {

void RoadmapPresenter::Setup() {
  roadmapView->OnSetupView();
  roadmapView->OnButtonClickAssign();
}

void RoadmapPresenter::Initialize() {
  RoadmapView* view = roadmapView.Get();
  QuorBus::Subscribe(MenuEvents::SETUP_ROADMAP, view, &RoadmapView::OnSetupView);
  QuorBus::Subscribe(MenuEvents::SHOW_MAINMENU, view, &RoadmapView::OpenRoadmap);
  QuorBus::Subscribe(MenuEvents::HIDE_MAINMENU, view, &RoadmapView::OnHideEvent);
  QuorBus::Subscribe<LevelEvents::OnLevelLoadCenter>(view, &RoadmapView::OnHideEvent);
}

}  // namespace kestrow
