#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// The records that the fight messages carry: a card use, a card, a unit on the board, a participant and
// a participant at a round, and the outcome kept in a replay.

// One card use of a deployment, in the order the player made it. `x` is the column 0 to 5, or 100 for a
// burn, or 101 for taking back an earlier use; `fighter` 1 marks a unit.
#define Deploy_FIELDS(F)                   \
    F(Int, std::int32_t, cardId, CardId)   \
    F(Int, std::int32_t, guid, Guid)       \
    F(Int, std::int32_t, round, Round)     \
    F(Int, std::int32_t, x, X)             \
    F(Int, std::int32_t, y, Y)             \
    F(Int, std::int32_t, fighter, Fighter)
class Deploy : public BeanOf<Deploy> {
    RECORD_FIELDS(Deploy_FIELDS)
};
#undef Deploy_FIELDS

// A card in a hand, or a burned card (`id` 0: none burned).
#define Card_FIELDS(F)                                         \
    F(Int, std::int32_t, id, Id)                               \
    F(Int, std::int32_t, guid, Guid)                           \
    F(Int, std::int32_t, visible, Visible)                     \
    F(Int, std::int32_t, reviseCost, ReviseCost)               \
    F(Int, std::int32_t, reviseCostForever, ReviseCostForever)
class Card : public BeanOf<Card> {
    RECORD_FIELDS(Card_FIELDS)
};
#undef Card_FIELDS

// A unit on the board as a round snapshot gives it: life, cell, card id, buffs and the one-shot effects
// it has already triggered.
#define BaseFighter_FIELDS(F)                                          \
    F(Int, std::int32_t, hp, Hp)                                       \
    F(Int, std::int32_t, x, X)                                         \
    F(Int, std::int32_t, y, Y)                                         \
    F(Int, std::int32_t, id, Id)                                       \
    F(List, std::vector<std::shared_ptr<::HashMapBean>>, buffs, Buffs) \
    F(List, std::vector<std::int32_t>, tes, Tes)
class BaseFighter : public BeanOf<BaseFighter> {
    RECORD_FIELDS(BaseFighter_FIELDS)
};
#undef BaseFighter_FIELDS

// A key and value pair of texts. No message carries it.
#define FightParameter_FIELDS(F)                 \
    F(String, std::string, dataKey, DataKey)     \
    F(String, std::string, dataValue, DataValue)
class FightParameter : public BeanOf<FightParameter> {
    RECORD_FIELDS(FightParameter_FIELDS)
};
#undef FightParameter_FIELDS

// A participant of a battle. `random` below 0: the player draws at random; `ai` non-zero: played by
// the computer.
#define BoxerInfo_FIELDS(F)                                  \
    F(Id, std::int64_t, boxerId, BoxerId)                    \
    F(Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo) \
    F(Int, std::int32_t, random, Random)                     \
    F(Int, std::int32_t, rank, Rank)                         \
    F(Int, std::int32_t, race1, Race1)                       \
    F(Int, std::int32_t, race2, Race2)                       \
    F(Int, std::int32_t, cardNum, CardNum)                   \
    F(Int, std::int32_t, ai, Ai)                             \
    F(Int, std::int32_t, allGold, AllGold)
class BoxerInfo : public BeanOf<BoxerInfo> {
    RECORD_FIELDS(BoxerInfo_FIELDS)
};
#undef BoxerInfo_FIELDS

// A participant at a round: hand, library and deck, life and mana.
#define BoxerRoundInfo_FIELDS(F)                                            \
    F(List, std::vector<std::shared_ptr<::Card>>, cardsInHand, CardsInHand) \
    F(List, std::vector<std::int32_t>, cardsInLib, CardsInLib)              \
    F(List, std::vector<std::int32_t>, cards, Cards)                        \
    F(Int, std::int32_t, hp, Hp)                                            \
    F(Int, std::int32_t, mana, Mana)
class BoxerRoundInfo : public BeanOf<BoxerRoundInfo> {
    RECORD_FIELDS(BoxerRoundInfo_FIELDS)
};
#undef BoxerRoundInfo_FIELDS

// The outcome of a recorded battle: the reason and the index (0 or 1) of the winning participant.
#define ResultInfo_FIELDS(F)               \
    F(Int, std::int32_t, reason, Reason)   \
    F(Int, std::int32_t, vectory, Vectory)
class ResultInfo : public BeanOf<ResultInfo> {
    RECORD_FIELDS(ResultInfo_FIELDS)
};
#undef ResultInfo_FIELDS
