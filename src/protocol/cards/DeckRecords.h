#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"

// The player's decks and cards as the server holds them, and the deck-list order.

// One deck as the server stores it; `recommedId` the recommended deck it came from, 0 none.
#define CardGroupInfo_FIELDS(F)                      \
    F(Id, std::int64_t, groupId, GroupId)            \
    F(String, std::string, name, Name)               \
    F(List, std::vector<std::int32_t>, cards, Cards) \
    F(Int, std::int32_t, recommedId, RecommedId)
class CardGroupInfo : public BeanOf<CardGroupInfo> {
    RECORD_FIELDS(CardGroupInfo_FIELDS)
};
#undef CardGroupInfo_FIELDS

// The server's default deck for one kind of battle; the client reads only kind 1.
#define DefalutCardGroupInfo_FIELDS(F)         \
    F(Int, std::int32_t, fightType, FightType) \
    F(Id, std::int64_t, groupId, GroupId)
class DefalutCardGroupInfo : public BeanOf<DefalutCardGroupInfo> {
    RECORD_FIELDS(DefalutCardGroupInfo_FIELDS)
};
#undef DefalutCardGroupInfo_FIELDS

// Owned copies of one card.
#define CardLibInfo_FIELDS(F)            \
    F(Int, std::int32_t, cardId, CardId) \
    F(Int, std::int32_t, num, Num)
class CardLibInfo : public BeanOf<CardLibInfo> {
    RECORD_FIELDS(CardLibInfo_FIELDS)
};
#undef CardLibInfo_FIELDS

// Battle statistics of one card across the game.
#define CardStatisticsInfo_FIELDS(F)                   \
    F(Int, std::int32_t, cardId, CardId)               \
    F(Int, std::int32_t, damageToBoxer, DamageToBoxer) \
    F(Int, std::int32_t, successTimes, SuccessTimes)   \
    F(Int, std::int32_t, fightTimes, FightTimes)
class CardStatisticsInfo : public BeanOf<CardStatisticsInfo> {
    RECORD_FIELDS(CardStatisticsInfo_FIELDS)
};
#undef CardStatisticsInfo_FIELDS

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
