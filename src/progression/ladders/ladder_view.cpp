#include "progression/ladders/ladder_view.h"

#include "art/guns/guns.h"
#include "art/ui/kit.h"
#include "art/vehicles/airliner.h"
#include "progression/ladders/mission_card_view.h"
#include "progression/ladders/mission_ladder.h"
#include "progression/ladders/mission_pictures.h"
#include "shell/home/home_slots.h"
#include "shell/tutorials/main_page_tutorials.h"

namespace kestrow {
namespace {

constexpr int kCards = 4;
constexpr float kFirstCardDrop = 262, kCardPitch = 306;

struct LadderLook {
  SideGame game;
  std::string name;
  RailOrder order;
  Sprite icon;
  int caption, title, briefing;
  int tutorialLine = 0;  ///< What the captain says as his tutorial points at the button, if it has one.
};

/// The ladders keep their names in both sets; the second's two operation slots hold other games.
std::vector<LadderLook> Looks(SceneSet set) {
  const LadderLook tribune{
      SideGame::Tribune, "TribuneLadder", RailOrder::TribuneLadder, EmojiSprite("⚽"), 12406, 12407, 12408};
  if (set == SceneSet::First) {
    return {{SideGame::SeatPuzzle, "SeatLadder", RailOrder::SeatLadder, CabinSeatPicture(), 12400, 12401,
             12402, 11043},
            {SideGame::BoardingPuzzle, "BoardingLadder", RailOrder::BoardingLadder,
             AirlinerPicture(palette::kOrange), 12403, 12404, 12405, 11042},
            tribune};
  }
  constexpr int kRifle = 7;
  return {{SideGame::SeatPuzzle, "SeatLadder", RailOrder::SeatLadder, GunPicture(kRifle), 29000, 29001, 29002,
           29551},
          {SideGame::BoardingPuzzle, "BoardingLadder", RailOrder::BoardingLadder, EmojiSprite("💣"), 29003,
           29004, 29005, 29550},
          tribune};
}

/// The line that joins the cards' markers.
void AddTrack(Node& page) {
  AddShape(page, "Track",
           {anchor::kTop, {kMarkerX, -kFirstCardDrop}, {18, kCardPitch * (kCards - 1)}, {0.5f, 1}},
           {.fill = palette::kSilver});
}

void AddCards(Node& page, MissionLadder& ladder, SideGame game, SceneSet set) {
  const std::vector<Sprite> pictures = MissionPictures(game, set);
  for (int i = 0; i < kCards; ++i) {
    MissionUIItem& card = AddMissionCard(page, -kFirstCardDrop - i * kCardPitch, 0.06f * i);
    card.missionBackSprites = pictures;
    card.dimsWhenComplete = TermsOf(game).dimsFinishedCard;
    card.playBtnObj->Require<Button>().clicked.Add(ladder, &MissionLadder::OnPlayBtnClick);
    card.playVidBtnObj->Require<Button>().clicked.Add(ladder, &MissionLadder::OnPlayVidBtnClick);
    ladder.missionUIItems.emplace_back(card);
  }
}

Node& BuildPanel(Node& layer, MissionLadder& ladder, const LadderLook& look, SceneSet set) {
  const kit::PopupParts popup = kit::AddPopup(
      layer, look.name,
      {.title = look.title, .size = {1000, 1510}, .at = {0, -10}});  // Framed in blue, as every ladder is.
  kit::AddText(*popup.page, "Briefing", {anchor::kTop, {0, -62}, {860, 90}}, look.briefing,
               kit::Plain(38, palette::kNavy));
  AddTrack(*popup.page);
  AddCards(*popup.page, ladder, look.game, set);
  popup.close->clicked.Add(ladder, &MissionLadder::OnCloseBtnClick);
  // It reopens by itself after a mission, and any offer that the mission brought belongs on top.
  popup.node->SetSiblingIndex(0);
  return popup.node->SetActive(false);
}

void BuildLadder(const HomeSlots& home, const LadderLook& look, SceneSet set) {
  const LadderTerms& terms = TermsOf(look.game);
  // It wakes with the home page: any earlier, analytics would not hear of its unlocking.
  auto& ladder = home.layout->GetNode().AddChild(look.name + "Manager").Add<MissionLadder>(terms);
  ladder.captionID = look.caption;
  ladder.panelObj = BuildPanel(*home.popupLayer, ladder, look, set);
  ladder.mainBtn = AddRailButton(*home.leftRail, look.name + "Button",
                                 {.order = look.order, .icon = look.icon, .tone = kit::kBlue});
  ladder.mainBtn->button->clicked.Add(ladder, &MissionLadder::OpenLadder);

  if (terms.tutorial) {
    home.SetTutorialButton(*terms.tutorial, *ladder.mainBtn->button);
    home.tutorials->Step(*terms.tutorial).captainLocalID = look.tutorialLine;
  }
  home.CloseBeforeOverlays(*ladder.panelObj);
  IMissionLadder::Of(look.game) = ladder;
}

}  // namespace

void BuildMissionLadders(const HomeSlots& home, SceneSet set) {
  for (const LadderLook& look : Looks(set)) BuildLadder(home, look, set);
}

}  // namespace kestrow
