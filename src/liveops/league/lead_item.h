#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/ui/plate.h"
#include "engine/ui/image.h"

namespace kestrow {
class Label;
}

namespace kestrow::league {

/// One row of a table.
class LeadItem final : public Component {
 public:
  struct Person {
    Sprite avatar, frame;
    std::string nickName;
    int rankNum = 0;
    std::int64_t xp = 0;
  };

  std::vector<Sprite> rankSprites;
  kit::Tone selectedTone, unselectedTone;
  std::vector<Color> medalColors;  ///< For the first lines.
  Handle<kit::Plate> backImg;
  Handle<Graphic> medalImg;  ///< Behind the line number.
  Handle<Label> lineNumTxt, nickTxt, levelTxt;
  Handle<Image> frameImg, avatarImg, rankImg;

  /// Without `changeName`, a row that shows a bot keeps that bot's name, pictures and rank.
  void Init(int lineNum, const Person& person, bool isYou, bool changeName);
  void CloseYou() { SetYou(false); }

  int LineNum() const { return lineNum_; }
  void SetLineNum(int lineNum);
  int RankNum() const { return rankNum_; }
  std::int64_t XP() const { return xp_; }

 private:
  void SetYou(bool isYou) { backImg->style.tone = isYou ? selectedTone : unselectedTone; }
  void Name(const Person& person);

  std::int64_t xp_ = 0;
  int lineNum_ = 0;
  int rankNum_ = 0;
  bool showsBot_ = false;
};

}  // namespace kestrow::league
