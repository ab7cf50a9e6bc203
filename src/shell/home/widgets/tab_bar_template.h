#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace kestrow {
class Animator;
class Label;
}  // namespace kestrow

/// General-purpose tab bars, for screens other than the game's own home.
namespace kestrow::tab_template {

struct HomeScreenButtons {
  Handle<Animator> animator;  ///< On the button's node; follows the bool "isOpen".
  Handle<Node> icon;
  Handle<Node> soonImage;
  Handle<Node> badge;
  Handle<Label> label;
};

struct HomeScreenDatas {
  std::string panelName;  ///< Empty leaves the label as it is.
  Handle<Node> panel;
  bool isLocked = false;
};

struct ComingSoonNotification {
  Handle<Animator> animator;  ///< Optional; takes the trigger "Open".
};

/// Tabs with locks and badges, and a selector that slides to the open one.
class HomeScreen final : public Component {
 public:
  std::vector<HomeScreenButtons> buttons;
  std::vector<HomeScreenDatas> datas;  ///< One for each button.
  Handle<Node> selector;
  ComingSoonNotification comingSoon;
  int startPanelIndex = 0;

  void OpenUI(int value);
  void SendNotification(int index, bool value) { buttons.at(index).badge->SetActive(value); }

 private:
  void OnCreate() override;
  void ShowComingSoon() const;
};

/// Plain tabs over scroll areas.
class UIPanels final : public Component {
 public:
  Handle<Node> focus;
  std::vector<Handle<Node>> tabButtons, scrollAreas;

  void ChangePanel(int value);
};

enum class PanelType { Character };

struct PanelData {
  Handle<Node> parent;  ///< Its first three children become the three below.
  Handle<Node> unlockedPanel, lockedPanel, selectionMark;
};

/// A set of entries, each locked or not, of which one is marked.
class UIPanelSelection final : public Component {
 public:
  PanelType panelType = PanelType::Character;
  std::vector<PanelData> panelDatas;

  void OpenObject(int value);
  void ChangeSelection(int value);

 private:
  void OnCreate() override;
};

}  // namespace kestrow::tab_template
