/*
 * Builds protocol messages for replay tests through their setters, from small pieces up: Recording
 * takes its sides from Boxer and its rounds from RoundRecord, and Record uses Boxer for both
 * players of a list entry. Operations are made apart and handed to Recording. The helpers keep no
 * state, so a test may change what it gets without affecting later calls.
 */
#pragma once

// For the replay tests only: builders of list records, operations and recordings.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/RewardRecords.h"

namespace replaytest {

inline std::shared_ptr<BoxerInfo> Boxer(std::int64_t id, const std::string& name, std::int32_t country = 0,
                                        std::int32_t head = 1, std::int32_t race1 = 1, std::int32_t race2 = 2,
                                        std::int32_t allGold = 0, std::int32_t grade = 0) {
    auto show = std::make_shared<ShowInfo>();
    show->Name(name);
    show->Country(country);
    show->Head(head);
    show->DuanGrade(grade);
    auto boxer = std::make_shared<BoxerInfo>();
    boxer->BoxerId(id);
    boxer->ShowInfo(show);
    boxer->Race1(race1);
    boxer->Race2(race2);
    boxer->AllGold(allGold);
    return boxer;
}

// Ids and names follow from the fight id: fight 7 gives boxers 107 "win7" and 207 "lose7". Ids can
// meet across records 100 fights apart: 201 is the second boxer of fight 1 and the first of fight
// 101.
inline std::shared_ptr<FightRecordInfo> Record(std::int64_t fightId, std::int32_t fightTime,
                                               std::int32_t fightType = 5) {
    auto r = std::make_shared<FightRecordInfo>();
    r->FightId(fightId);
    r->FightTime(fightTime);
    r->FightType(fightType);
    r->Boxer1(Boxer(100 + fightId, "win" + std::to_string(fightId)));
    r->Boxer2(Boxer(200 + fightId, "lose" + std::to_string(fightId)));
    return r;
}

// The Deploy is attached whatever the type, so an operation without a card still carries one,
// filled with zeros.
inline std::shared_ptr<OperateInfo> Operation(std::int32_t type, std::int32_t boxer, std::int32_t round,
                                              std::int32_t ms, std::int32_t guid = 0, std::int32_t x = 0,
                                              std::int32_t y = 0) {
    auto card = std::make_shared<Deploy>();
    card->Guid(guid);
    card->X(x);
    card->Y(y);
    auto op = std::make_shared<OperateInfo>();
    op->OperateType(type);
    op->BoxerIndex(boxer);
    op->Round(round);
    op->DurationRoundTime(ms);
    op->Deploy(card);
    return op;
}

// The start of round `round` in the deploy phase: both sides with 10 lives and `mana` mana, no cards.
inline std::shared_ptr<ResRoundInfoMessage> RoundRecord(std::int32_t round, std::int32_t mana = 3) {
    auto record = std::make_shared<ResRoundInfoMessage>();
    for (int side = 0; side < 2; ++side) {
        // Made anew for each side, so a test can change one side's lives or mana without touching
        // the other's.
        auto boxer = std::make_shared<BoxerRoundInfo>();
        boxer->Hp(10);
        boxer->Mana(mana);
        if (side == 0) record->Boxer1(boxer);
        else record->Boxer2(boxer);
    }
    record->Round(round);
    record->FightStep(50);
    return record;
}

// A sound recording: both boxers, `rounds` round records and the given operations.
inline std::shared_ptr<RecordingInfo> Recording(std::vector<std::shared_ptr<OperateInfo>> operations = {},
                                                std::size_t rounds = 2) {
    auto boxers = std::make_shared<ResBoxerInfoMessage>();
    // Arguments after the name are country, head and the two races; they differ between the sides,
    // so mixed-up sides show in a test.
    boxers->Boxer1(Boxer(1, "Local", 1, 2, 3, 4));
    boxers->Boxer2(Boxer(2, "Other", 2, 3, 5, 6));
    auto recording = std::make_shared<RecordingInfo>();
    recording->FightId(42);
    recording->BoxerInfo(boxers);
    std::vector<std::shared_ptr<ResRoundInfoMessage>> roundInfos;
    // Rounds count from 0: the default of 2 gives rounds 0 and 1, and 0 gives an empty list.
    for (std::size_t i = 0; i < rounds; ++i) roundInfos.push_back(RoundRecord(static_cast<std::int32_t>(i)));
    recording->RoundInfos(std::move(roundInfos));
    // Kept in the caller's order, with no sorting by round or time.
    recording->OperateInfos(std::move(operations));
    recording->ResultInfo(std::make_shared<ResultInfo>());
    return recording;
}

}  // namespace replaytest
