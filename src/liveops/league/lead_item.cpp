/*
 * Fills one table row with a person's line number, XP, name and pictures, leaving the name and
 * pictures alone where a bot may keep them.
 */
#include "liveops/league/lead_item.h"

#include "engine/ui/label.h"

namespace kestrow::league {

void LeadItem::Init(int lineNum, const Person& person, bool isYou, bool changeName) {
  // A row that last showed the player is named anew, or a bot would wear the player's name.
  if (isYou || changeName || !showsBot_) Name(person);
  showsBot_ = !isYou;
  xp_ = person.xp;
  levelTxt->SetText(std::to_string(xp_));
  SetLineNum(lineNum);
  SetYou(isYou);
}

void LeadItem::Name(const Person& person) {
  rankNum_ = person.rankNum;
  nickTxt->SetText(person.nickName);
  avatarImg->sprite = person.avatar;
  frameImg->sprite = person.frame;
  rankImg->sprite = rankSprites.at(std::min<std::size_t>(rankNum_, rankSprites.size() - 1));
}

void LeadItem::SetLineNum(int lineNum) {
  lineNum_ = lineNum;
  lineNumTxt->SetText(std::to_string(lineNum));
  medalImg->color = lineNum >= 1 && lineNum <= std::ssize(medalColors) ? medalColors[lineNum - 1] : kClear;
}

}  // namespace kestrow::league
