/*
 * Renders the officer the player has chosen as a still picture, on request or each time a node is
 * enabled. The component keeps only the shot, so a change of character or colour shows up at the
 * next enabling.
 */
#include "shell/end_panels/officer_pictures.h"

#include "art/clips/clip_book.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "core/persistence/data_model.h"
#include "engine/ui/image.h"

namespace kestrow {
namespace {

class OfficerImage final : public Component {
 public:
  explicit OfficerImage(OfficerShot shot) : shot_(std::move(shot)) {}

 private:
  void OnEnable() override { GetNode().Require<Image>().sprite = PlayersOfficerPicture(shot_); }

  OfficerShot shot_;
};

}  // namespace

void ShowPlayersOfficer(Node& node, const OfficerShot& shot) { node.Add<OfficerImage>(shot); }

Sprite PlayersOfficerPicture(const OfficerShot& shot) {
  const Outfit outfit = OfficerOutfit(DataModel::SelectedCharacter, DataModel::SelectedCharacterColor);
  PictureOptions options = shot.picture;
  options.lighting = PortraitLighting();
  // The outfit and the shot are captured as copies, so the pose does not depend on the caller's
  // shot staying alive.
  const auto pose = [outfit, shot](Node& root) {
    AddPosedFigure(root, outfit, shot.expression, Clips().Get(shot.clip), shot.seconds);
  };
  return PictureOf("end panels/" + outfit.id + "/" + shot.clip, pose, options);
}

}  // namespace kestrow
