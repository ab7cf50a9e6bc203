/*
 * Plays one round as a chain of coroutines that act by simulated taps and drags, with game state
 * read back between them. The round waits for play to start, reads the plugs' slots from the
 * scene, carries out the solver's moves one at a time, and types the code once the flow has left
 * the play state. The shared bombDefuseMoves setting picks the gesture for each move.
 */
#include "play/bomb_defuse_bot.h"

#include <algorithm>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "minigames/action/bomb_defuse/board_geometry.h"
#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/plug_board.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"
#include "minigames/action/bomb_defuse/rope_level_manager.h"
#include "minigames/action/bomb_defuse/rope_movement_controller.h"
#include "playtest/bot.h"
#include "shell/flow/transition.h"

namespace kestrow::playtest {
namespace {

using namespace BombDefuseLevel;

/// Untangles the board plug by plug, then types the code. To lose it untangles and types four wrong codes.
class BombDefuseBot final : public Bot {
  Routine Play() override {
    co_await While([] { return Transition::Instance()->onTransition; });
    RopeGameManager& game = Level<RopeGameManager>();
    co_await Until([&game] { return game.IsThatState(RopeGameState::Play); });
    co_await Untangle();
    // Leaving Play need not mean the keypad opened: the clock may have run out. Type() checks for
    // that before each digit.
    co_await Until([&game] { return !game.IsThatState(RopeGameState::Play); });
    co_await Seconds(0.9f);
    BombDefuseManager& keypad = Level<BombDefuseManager>();
    std::string code = keypad.settings.passwordText->Text().substr(0, 4);
    if (!WantsToWin()) {
      for (int wrong = 0; wrong < 4 && game.IsThatState(RopeGameState::Defuse); ++wrong) {
        // Steps the first digit round 0 to 9, so a code of 9041 is tried as 0041, 1041, 2041 and
        // 3041. Four steps out of ten never come back to the right digit.
        code[0] = code[0] == '9' ? '0' : static_cast<char>(code[0] + 1);
        co_await Type(code);
      }
    } else {
      co_await Type(code);
    }
  }

  Routine Untangle() {
    RopeLevelManager& level = Level<RopeLevelManager>();
    RopeLevelEditor& editor = Level<RopeLevelEditor>();
    const RopeData data = level.settings.levels.at(level.fakeLevelValue());
    PlugBoard board{.over = data.over};
    // Slots come from where the plugs lie now, and are pushed in rope order because the solver's
    // moves index plugs by rope.
    for (int i = 0; i < data.ropeCount; ++i)
      board.slots.push_back(
          SlotNearest(data.endSlotCount, editor.settings.plugs[i]->GetNode().LocalPosition().x));
    int moves = 0;
    for (const auto& [rope, slot] : Solve(board, data.endSlotCount)) {
      // When alternating, moves 0, 2, 4 are taps and moves 1, 3, 5 are drags.
      const bool drag =
          bombDefuseMoves == PlugMoves::Drags || (bombDefuseMoves == PlugMoves::Alternate && moves % 2 == 1);
      co_await MovePlug(editor.settings.plugs[rope], data.endSlotCount, slot, drag);
      ++moves;
    }
  }

  Vec2 OnScreen(Vec3 world) const { return Level<RopeLevelManager>().GetLevelCamera().WorldToScreen(world); }

  Routine MovePlug(Handle<RopeMovementController> moved, int slots, int slot, bool drag) {
    RopeMovementController& plug = *moved;
    const Vec2 from = OnScreen(plug.GetNode().Position());
    Node& board = *plug.GetNode().Parent();
    const float x = RowX(slots, slot);
    if (drag) {
      Down(from);
      // The travel below is measured from the lifted plug, so the rise has to end first.
      co_await Until([&plug] { return !plug.Rising(); });
      co_await NextFrame();
      // The plug follows the finger by the pointer's travel, not by where the finger is.
      const float travel = (x - plug.GetNode().LocalPosition().x) * 10 * 180 /
                           (plug.settings.sensitivity * plug.settings.across * std::numbers::pi_v<float>);
      // Step 5 of 20 stands at a quarter of the travel, and step 20 exactly at its end.
      constexpr int kFrames = 20;
      for (int i = 1; i <= kFrames; ++i) {
        MoveTo(from + Vec2(travel * static_cast<float>(i) / kFrames, 0));
        co_await NextFrame();
      }
      co_await NextFrame();
      Up();
    } else {
      co_await TapAt(from);
      co_await Seconds(0.1f);
      co_await TapAt(OnScreen(board.ToWorld({x, kFaceY + 0.08f, plug.settings.zPos - 0.35f})));
    }
    // The next move reads its plug's position on screen, so this one must be at rest.
    co_await Until([&plug] { return !plug.Moving(); });
    co_await Seconds(0.1f);
  }

  Routine Type(std::string code) {
    BombDefuseManager& keypad = Level<BombDefuseManager>();
    for (const char digit : code) {
      if (!keypad.IsDefusing()) co_return;
      // No enter key is tapped: the fourth digit settles the code.
      for (BombButton* key : keypad.GetNode().GetScene().Top().FindAll<BombButton>()) {
        if (key->id == digit - '0') co_await TapAt(OnScreen(key->GetNode().Position()));
      }
      co_await Seconds(0.2f);
    }
    co_await Seconds(0.3f);
  }
};

const BotFor<BombDefuseBot> kBot("BombDefuse");

}  // namespace
}  // namespace kestrow::playtest
