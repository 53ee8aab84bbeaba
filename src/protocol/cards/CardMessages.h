#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FieldList.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/cards/DeckRecords.h"

// The card module (104): decks, the collection, new cards and card statistics.

// A new deck, from a recommended deck or empty (`recommedId` 0).
RECORD_MESSAGE(ReqCreateCardGroupMessage, 104201, (Int, std::int32_t, recommedId, RecommedId));

// Deletes a deck.
RECORD_MESSAGE(ReqDeleteCardGroupMessage, 104204, (Id, std::int64_t, groupId, GroupId));

// Copies a deck (after it was saved).
RECORD_MESSAGE(ReqCopyCardGroupMessage, 104206, (Id, std::int64_t, groupId, GroupId));

// Asks for a card's statistics.
RECORD_MESSAGE(ReqCardStatisticsMessage, 104207, (Int, std::int32_t, cardId, CardId));

// The player's decks, the server's default decks and the unlocked recommended decks.
RECORD_MESSAGE(ResCardGroupInfoMessage, 104101,
    (List, std::vector<std::shared_ptr<::DefalutCardGroupInfo>>, defaults, Defaults)
    (List, std::vector<std::shared_ptr<::CardGroupInfo>>, groups, Groups)
    (List, std::vector<std::int32_t>, unlockedRecommendGroups, UnlockedRecommendGroups));

// The player's card collection.
RECORD_MESSAGE(ResCardLibInfoMessage, 104102, (List, std::vector<std::shared_ptr<::CardLibInfo>>, cards, Cards));

// The answer to a new deck: `result` 0 made, above 0 failed, below 0 ignored.
RECORD_MESSAGE(ResCreateCardGroupResultMessage, 104103,
    (Int, std::int32_t, result, Result)
    (Id, std::int64_t, groupId, GroupId)
    (Int, std::int32_t, recommedId, RecommedId));

// The answer to a deletion: `result` 0 deleted, above 0 failed, below 0 ignored.
RECORD_MESSAGE(ResDeleteCardGroupResultMessage, 104106,
    (Int, std::int32_t, result, Result)
    (Id, std::int64_t, groupId, GroupId));

// Cards that carry a new mark.
RECORD_MESSAGE(ResNewCardsMessage, 104108, (List, std::vector<std::int32_t>, cardId, CardId));

// The answer to a copy: `result` 0 with the copied deck.
RECORD_MESSAGE(ResCopyCardGroupInfoMessage, 104109,
    (Int, std::int32_t, result, Result)
    (Bean, std::shared_ptr<::CardGroupInfo>, group, Group));

// One card's statistics.
RECORD_MESSAGE(ResCardStatisticsMessage, 104110, (Bean, std::shared_ptr<::CardStatisticsInfo>, card, Card));

// Several cards' statistics; decoded and dropped.
RECORD_MESSAGE(ResCardStatisticsListMessage, 104111,
    (List, std::vector<std::shared_ptr<::CardStatisticsInfo>>, cards, Cards));

// ---- deck saving, deck renames, new-card marks, recommended decks and granted cards ----

// Renames a deck.
RECORD_MESSAGE(ReqSetCardGroupNameMessage, 104202,
    (Id, std::int64_t, groupId, GroupId)
    (String, std::string, name, Name));

// Saves a deck's cards, one entry per copy.
RECORD_MESSAGE(ReqSetCardGroupMessage, 104203,
    (Id, std::int64_t, groupId, GroupId)
    (List, std::vector<std::int32_t>, cards, Cards));

// The player has looked at a card that carried the new mark.
RECORD_MESSAGE(ReqShowNewCardMessage, 104205, (Int, std::int32_t, cardId, CardId));

// Unlocks a recommended deck; its id is a 32-bit recommendation id, not a deck's 8-byte group id.
RECORD_MESSAGE(ReqUnlockRecommendGroupMessage, 104208, (Int, std::int32_t, groupId, GroupId));

// The answer to a rename: `result` 1 failed, 2 a filtered word, any other value renamed to `name`.
RECORD_MESSAGE(ResSetCardGroupNameResultMessage, 104104,
    (Int, std::int32_t, result, Result)
    (Id, std::int64_t, groupId, GroupId)
    (String, std::string, name, Name));

// The answer to a save: `result` 0 saved, any other value failed; `group` is not read.
RECORD_MESSAGE(ResSetCardGroupResultMessage, 104105,
    (Int, std::int32_t, result, Result)
    (Bean, std::shared_ptr<::CardGroupInfo>, group, Group));

// A card granted to the player; `newcard` 1 shows it as new.
RECORD_MESSAGE(ResAddCardMessage, 104107,
    (Int, std::int32_t, cardId, CardId)
    (Int, std::int32_t, newcard, Newcard));


// Registers the messages of this file (with the handlers of its answers).
void RegisterCardMessages(MessageCatalogue& catalogue);
