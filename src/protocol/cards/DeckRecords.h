#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// The player's decks and cards as the server holds them, and the deck-list order.

// One deck as the server stores it; `recommedId` the recommended deck it came from, 0 none.
RECORD_BEAN(CardGroupInfo,
    (Id, std::int64_t, groupId, GroupId)
    (String, std::string, name, Name)
    (List, std::vector<std::int32_t>, cards, Cards)
    (Int, std::int32_t, recommedId, RecommedId));

// The server's default deck for one kind of battle; the client reads only kind 1.
RECORD_BEAN(DefalutCardGroupInfo,
    (Int, std::int32_t, fightType, FightType)
    (Id, std::int64_t, groupId, GroupId));

// Owned copies of one card.
RECORD_BEAN(CardLibInfo,
    (Int, std::int32_t, cardId, CardId)
    (Int, std::int32_t, num, Num));

// Battle statistics of one card across the game.
RECORD_BEAN(CardStatisticsInfo,
    (Int, std::int32_t, cardId, CardId)
    (Int, std::int32_t, damageToBoxer, DamageToBoxer)
    (Int, std::int32_t, successTimes, SuccessTimes)
    (Int, std::int32_t, fightTimes, FightTimes));

// The deck-list order: ascending `groupId`, an absent deck before a present one, two absent decks equal.
struct DeckSort {
    static int Compare(const std::shared_ptr<CardGroupInfo>& x, const std::shared_ptr<CardGroupInfo>& y) {
        if (!x || !y) return (x ? 1 : 0) - (y ? 1 : 0);
        if (x->GroupId() < y->GroupId()) return -1;
        return x->GroupId() > y->GroupId() ? 1 : 0;
    }
    bool operator()(const std::shared_ptr<CardGroupInfo>& x, const std::shared_ptr<CardGroupInfo>& y) const {
        return Compare(x, y) < 0;
    }
};
