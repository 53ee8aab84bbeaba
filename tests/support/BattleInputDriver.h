#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battlesession/BattleScreenSession.h"
#include "support/HeadlessBattleScreen.h"

namespace engine {
class Runtime;
}

namespace battle::test {

// Plays a battle through the headless screen as a player would: hand cards planned, moved, taken back
// and burned, the turn ended, the mulligan chosen and confirmed, the surrender and the mana button. Each
// gesture does what the screen allows at that moment (false when it refuses). Frames step the engine
// (its stepped clock, routines and fixed steps) and then the screen, so the acknowledgement watch and
// the mana button's window run on the engine's time.
class BattleInputDriver {
public:
    explicit BattleInputDriver(HeadlessBattleScreen& screen);
    BattleInputDriver(HeadlessBattleScreen& screen, engine::Runtime& runtime);

    HeadlessBattleScreen& Screen() const { return *screen_; }

    // One engine frame of `dt` seconds, then the screen's frame with the scaled frame time.
    BattleScreenSession::FrameStepResult Frame(double dt = kFrame);
    void Frames(int count, double dt = kFrame);
    // Frames until the predicate holds (checked before each frame); false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt = kFrame);

    // ---- The deploy phase (phase 50, not a replay) ----

    // Plans a local hand card on (column, row), or moves it there when it is planned elsewhere.
    bool PlayCard(std::int32_t guid, std::int32_t column, std::int32_t row);
    // Takes a planned card back (a tap on it).
    bool TakeBack(std::int32_t guid);
    // Drops a hand card on the burn zone: once per round.
    bool Burn(std::int32_t guid);
    // The strike button: sends the round's operation list.
    bool EndTurn();

    // ---- The card change ----

    // Marks these cards of the card change panel to be changed (others stay); in the panel's order.
    // False when one is not on the panel or the choice was already sent.
    bool PickMulliganCards(const std::vector<std::int32_t>& guids);
    // The panel's confirm button.
    void ConfirmMulligan();

    // ---- Others ----

    // The surrender control (ReqSurrenderMessage, 105202, through the session).
    void Surrender();
    // Taps the mana button `times` times in one frame.
    void TapManaButton(int times = 1);
    // Presses OK (uploads the log) or Cancel on the upload box; false when none is open.
    bool AnswerUploadBox(bool ok = true);

    static constexpr double kFrame = 1.0 / 30.0;

private:
    bool CanDeploy() const;

    HeadlessBattleScreen* screen_;
    engine::Runtime* runtime_;
};

}  // namespace battle::test
