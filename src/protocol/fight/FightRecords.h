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
RECORD_BEAN(Deploy,
    (Int, std::int32_t, cardId, CardId)
    (Int, std::int32_t, guid, Guid)
    (Int, std::int32_t, round, Round)
    (Int, std::int32_t, x, X)
    (Int, std::int32_t, y, Y)
    (Int, std::int32_t, fighter, Fighter));

// A card in a hand, or a burned card (`id` 0: none burned).
RECORD_BEAN(Card,
    (Int, std::int32_t, id, Id)
    (Int, std::int32_t, guid, Guid)
    (Int, std::int32_t, visible, Visible)
    (Int, std::int32_t, reviseCost, ReviseCost)
    (Int, std::int32_t, reviseCostForever, ReviseCostForever));

// A unit on the board as a round snapshot gives it: life, cell, card id, buffs and the one-shot effects
// it has already triggered.
RECORD_BEAN(BaseFighter,
    (Int, std::int32_t, hp, Hp)
    (Int, std::int32_t, x, X)
    (Int, std::int32_t, y, Y)
    (Int, std::int32_t, id, Id)
    (List, std::vector<std::shared_ptr<::HashMapBean>>, buffs, Buffs)
    (List, std::vector<std::int32_t>, tes, Tes));

// A key and value pair of texts. No message carries it.
RECORD_BEAN(FightParameter,
    (String, std::string, dataKey, DataKey)
    (String, std::string, dataValue, DataValue));

// A participant of a battle. `random` below 0: the player draws at random; `ai` non-zero: played by
// the computer.
RECORD_BEAN(BoxerInfo,
    (Id, std::int64_t, boxerId, BoxerId)
    (Bean, std::shared_ptr<::ShowInfo>, showInfo, ShowInfo)
    (Int, std::int32_t, random, Random)
    (Int, std::int32_t, rank, Rank)
    (Int, std::int32_t, race1, Race1)
    (Int, std::int32_t, race2, Race2)
    (Int, std::int32_t, cardNum, CardNum)
    (Int, std::int32_t, ai, Ai)
    (Int, std::int32_t, allGold, AllGold));

// A participant at a round: hand, library and deck, life and mana.
RECORD_BEAN(BoxerRoundInfo,
    (List, std::vector<std::shared_ptr<::Card>>, cardsInHand, CardsInHand)
    (List, std::vector<std::int32_t>, cardsInLib, CardsInLib)
    (List, std::vector<std::int32_t>, cards, Cards)
    (Int, std::int32_t, hp, Hp)
    (Int, std::int32_t, mana, Mana));

// The outcome of a recorded battle: the reason and the index (0 or 1) of the winning participant.
RECORD_BEAN(ResultInfo,
    (Int, std::int32_t, reason, Reason)
    (Int, std::int32_t, vectory, Vectory));
