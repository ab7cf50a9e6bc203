#pragma once

#include <vector>

#include "core/events/singleton.h"
#include "engine/render/texture.h"

namespace kestrow {

class Image;
class Label;
struct RewardedResponse;

/// The offer when a suspect flees: follow on foot or by car, or by tank for an ad.
class EndGameSelection : public Singleton<EndGameSelection> {
 public:
  struct Choice {
    Handle<Image> image;
    Handle<Label> text;
    Sprite sprite;
    int localID = 0;
  };

  Handle<Node> panel;
  std::vector<Choice> buttons;
  /// With `runLocalID`, the first button's look while the suspect is on foot. It shows the chosen officer.
  std::function<Sprite()> runSprite;
  int runLocalID = 0;

  /// While true, the home page's overlay queue does not announce the menu. A closing chase clears it.
  bool isInLevel = true;

  void SetEndGame(bool isRun);
  void GetEndGameButtonEVENT(int index);
  void CloseEndGameSelectionPanel();

 private:
  void ContinueOnFoot();
  void OfferTank();
  void OnTankAnswered(const RewardedResponse& response);
  void StartChase(int chaseLevelIndex, bool unloadWithLoad);

  bool isRunning_ = false;
  bool awaitingAd_ = false;
};

}  // namespace kestrow
