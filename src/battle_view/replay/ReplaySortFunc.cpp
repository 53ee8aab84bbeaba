/*
 * Orders records with less-than tests alone and never subtracts, so far-apart times or ids cannot
 * overflow and flip the sign of the result.
 */
#include "battle_view/replay/ReplaySortFunc.h"

#include "protocol/fightrecord/FightRecordMessages.h"

int ReplaySortFunc::Compare(const std::shared_ptr<FightRecordInfo>& x, const std::shared_ptr<FightRecordInfo>& y) {
    if (!x || !y) {
        if (!x && !y) return 0;
        return !x ? -1 : 1;
    }
    if (y->FightTime() < x->FightTime()) return -1;
    if (x->FightTime() < y->FightTime()) return 1;
    if (y->FightId() < x->FightId()) return -1;
    if (x->FightId() < y->FightId()) return 1;
    return 0;
}
