#include "battlesession/BattleEndCheck.h"

#include <string>

#include "engine/runtime/Boxed.h"

namespace {

// One mismatch: the line (the text with the server's life and the local label as one part, then the local
// life), the upload, and the mark that the battle's automatic upload is used.
void ReportMismatch(BattleEndParties& parties, BattleLog& log, const char* text, std::int32_t serverLife,
                    const char* label, std::int32_t localLife) {
    log.Logdebug({engine::Boxed(std::string(text) + std::to_string(serverLife) + label), engine::Boxed(localLife)});
    parties.SendLog();
    parties.SetAutoErrorLog();
}

}  // namespace

bool BattleEndCheck::HandleBattleEndPhase(BattleEndParties& parties, BattleLog& log) {
    if (done_ || !parties.IsResultApplied()) return false;
    done_ = true;
    parties.HideSettlementWaiting();

    const bool localIsFirst = parties.LocalPlayerIndex() == 0;
    const std::int32_t serverOwn = localIsFirst ? parties.HP1() : parties.HP2();
    const std::int32_t serverOpponent = localIsFirst ? parties.HP2() : parties.HP1();
    const std::int32_t localOwn = parties.LocalLife();
    const std::int32_t localOpponent = parties.OpponentLife();
    if (serverOwn != localOwn && !parties.IsAutoErrorLog()) {
        ReportMismatch(parties, log, kOwnMismatch, serverOwn, kOwnLife, localOwn);
    } else if (serverOpponent != localOpponent && !parties.IsAutoErrorLog()) {
        ReportMismatch(parties, log, kOpponentMismatch, serverOpponent, kOpponentLife, localOpponent);
    }
    parties.ClearServerLives();

    // A mismatch does not change the outcome: the server's verdict picks the display.
    if (parties.IsVictorious()) {
        parties.ShowVictory();
    } else if (parties.IsDefeated()) {
        parties.ShowDefeat();
    }
    return true;
}
