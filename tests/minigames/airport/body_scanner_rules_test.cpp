#include "core/persistence/data_model.h"
#include "minigames/airport/body_scanner/staging/cabin_scene.h"
#include "minigames/airport/body_scanner/xray_kabin_controller.h"
#include "minigames/airport/body_scanner/xray_kabin_men_manager.h"
#include "minigames/airport/body_scanner/xray_kabin_ui.h"
#include "minigames/common/arrest/baton_manager.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::XrayKabin {
namespace {

using testing::Contains;
using testing::Not;

/// By the records the granny, who is wanted, is the last of stages 1 and 3; in stage 3 the first and she
/// pull a knife as they are arrested, and in stage 1 nobody does.
constexpr int kNobodyFights = 1, kTheGrannyFights = 3;
constexpr int kGranny = 5;

class BodyScannerRules : public PlatformFixture {
 protected:
  BodyScannerRules() { ILevelDoor::current = door; }

  void Open(int counter) {
    DataModel::XrayKabinNumber = counter;
    BuildBodyScannerScene(root.GetScene());
    level = root.GetScene().Top().Find<XrayKabinController>(Among::All);
    ui = level->settings.ui.Get();
    level->OnLevelInit();
  }
  void AwaitDecision() {
    for (int frame = 0; frame < 1200 && !ui->settings.screen.ilkKararBtns->IsActive(); ++frame) RunFrames(1);
    ASSERT_TRUE(ui->settings.screen.ilkKararBtns->IsActive());
  }
  /// Arrests whoever is in the cabin and, if he pulls a knife, subdues him with ten blows of the baton.
  void Arrest() {
    AwaitDecision();
    ui->OnArrestButtonClick();
    if (!ui->IsFighting()) return;
    for (int frame = 0; frame < 600 && !ui->settings.screen.suspectBtns->IsActive(); ++frame) RunFrames(1);
    ui->OnBatonClick();
    for (int blow = 0; blow < 10; ++blow) ui->settings.batonManager->OnHit();
    ++fights;
  }
  int InTheCabin() const { return level->settings.menManager->WhichMen(); }

  FakeDoor& door = root.Add<FakeDoor>();
  XrayKabinController* level = nullptr;
  XrayKabinUI* ui = nullptr;
  int fights = 0;
};

// A wanted passenger is caught only by the fight that she loses: subdued, she is reported through the
// level's door once; cuffed without a fight, nobody is.
TEST_F(BodyScannerRules, TheWantedGrannyIsReportedCapturedOnlyWhenSubduedInAFight) {
  Open(kTheGrannyFights);
  for (int passenger = 0; passenger < 2; ++passenger) Arrest();
  ASSERT_EQ(fights, 1);
  EXPECT_THAT(door.calls, Not(Contains("wanted"))) << "the first fighter is nobody's wanted person";
  AwaitDecision();
  ASSERT_EQ(InTheCabin(), kGranny);
  Arrest();
  ASSERT_EQ(fights, 2);
  EXPECT_THAT(door.calls, Contains("wanted").Times(1));
}

TEST_F(BodyScannerRules, ThePlainArrestOfTheWantedGrannyReportsNobody) {
  Open(kNobodyFights);
  for (int passenger = 0; passenger < 3; ++passenger) {
    if (passenger == 2) {
      AwaitDecision();
      ASSERT_EQ(InTheCabin(), kGranny);
    }
    Arrest();
  }
  EXPECT_EQ(fights, 0);
  RunSeconds(5);
  EXPECT_THAT(door.calls, Contains(testing::StartsWith("success")));
  EXPECT_THAT(door.calls, Not(Contains("wanted")));
}

}  // namespace
}  // namespace kestrow::XrayKabin
