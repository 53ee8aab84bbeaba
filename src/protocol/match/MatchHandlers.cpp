/*
 * Routes match and enter answers to the hook responsible for the fight type in the message.
 * ResMatchPvpHandler passes a range of types to one hook, ResEnterPvpHandler chooses among four,
 * and ResMatchHandler logs the result before passing it on.
 */
#include "protocol/match/MatchHandlers.h"

#include "foundation/FLogger.h"
#include "net/hooks/MagicBoxHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/TreasuryHook.h"
#include "net/hooks/WeekMatchHook.h"
#include "protocol/fight/FightType.h"

void ResMatchPvpHandler::Action() {
    const std::int32_t type = Msg().FightType();
    // Both bounds are inclusive, so this relies on the numeric order of FightType.
    if (type < static_cast<std::int32_t>(FightType::PvpTreasury) ||
        type > static_cast<std::int32_t>(FightType::PvpMeteorBout)) {
        return;
    }
    Forward<PvpHook>(&PvpHook::ResMatchPVP);
}

void ResMatchHandler::Action() {
    auto pvp = Require<PvpHook>();
    if (!pvp) return;
    auto m = SharedMsg();
    // TargetShow can be null; an empty Boxed then takes the name's place in the log line.
    const engine::Boxed name = m->TargetShow() ? engine::Boxed(m->TargetShow()->Name()) : engine::Boxed();
    FLogger::LogError({engine::Boxed("返回匹配结果 == "), engine::Boxed(FightTypeName(m->FightType())),
                       engine::Boxed("  ==  == "), name});
    pvp->onResMatchHandler(m);
}

void ResEnterPvpHandler::Action() {
    switch (static_cast<FightType>(Msg().FightType())) {
        case FightType::PvpTreasury:
            return Forward<TreasuryHook>(&TreasuryHook::onResEnterPvpHandler);
        case FightType::PvpWeeklyMatch:
            return Forward<WeekMatchHook>(&WeekMatchHook::onResEnterPvpHandler);
        case FightType::PvpPointsMatch:
        case FightType::PvpFunMatch:
            return Forward<PvpHook>(&PvpHook::ResEnterPVP);
        case FightType::PvpMeteorBout:
            return Forward<MagicBoxHook>(&MagicBoxHook::onResEnterPvpHandler);
        // Other types are dropped without asking for a hook.
        default:
            return;
    }
}
