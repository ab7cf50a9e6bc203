/*
 * Follows one ticket from the machine's pop-up to its closing, on simulated time. ActivateSlip
 * starts the whole run; closed is raised once at its end, when the machine is hidden and the slip
 * is back in its slot, ready for another run.
 */
#include "minigames/common/ticket_printer.h"

#include "art/props/police_tools.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

class TicketPrinterTest : public PlatformFixture {
 protected:
  TicketPrinterTest() {
    printer.closed.Add([this] { ++closed; });
  }

  PullOverSlipController& printer = AddTicketPrinter(root, {});
  int closed = 0;
};

TEST_F(TicketPrinterTest, ItPopsUpPrintsHandsTheTicketOverAndPutsItselfAway) {
  EXPECT_FALSE(printer.settings.postMachine->IsActive());
  printer.ActivateSlip();
  EXPECT_TRUE(printer.settings.postMachine->IsActive());
  RunSeconds(1);
  EXPECT_FLOAT_EQ(printer.settings.postMachine->LocalScale().x, 1);
  EXPECT_TRUE(printer.settings.slipChild->IsActive());
  EXPECT_THAT(printer.settings.postMachine->ToLocal(printer.settings.slipChild->Position()),
              IsNear(tools::kTicketSlot))
      << "it comes out of the slot on top";
  // Taken 1 s in, with the slip still in the slot, as the mark for the handover. That shows by
  // 3.25 s, while closing comes between there and 3.35 s.
  const float x = printer.settings.slipChild->Position().x;
  RunSeconds(2.25f);
  EXPECT_LT(printer.settings.slipChild->Position().x, x - 0.3f) << "it is handed over as the print ends";
  EXPECT_EQ(closed, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(printer.settings.postMachine->IsActive());
  EXPECT_THAT(printer.settings.postMachine->ToLocal(printer.settings.slipChild->Position()),
              IsNear(tools::kTicketSlot))
      << "back in the slot";

  // The first run has put the machine away, so its full size must come from the settings it began
  // with, not from whatever scale was left.
  printer.ActivateSlip();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(printer.settings.postMachine->LocalScale().x, 1) << "it pops up as large the second time";
}

TEST_F(TicketPrinterTest, APrinterOutOfTheSceneNeverPrintsOrCloses) {
  printer.GetNode().SetActive(false);
  printer.ActivateSlip();
  RunSeconds(5);
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace kestrow
