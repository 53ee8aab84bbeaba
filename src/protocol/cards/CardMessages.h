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
#define ReqCreateCardGroupMessage_FIELDS(F)      \
    F(Int, std::int32_t, recommedId, RecommedId)
class ReqCreateCardGroupMessage : public MessageOf<ReqCreateCardGroupMessage, 104201> {
    RECORD_FIELDS(ReqCreateCardGroupMessage_FIELDS)
};
#undef ReqCreateCardGroupMessage_FIELDS

// Deletes a deck.
#define ReqDeleteCardGroupMessage_FIELDS(F) \
    F(Id, std::int64_t, groupId, GroupId)
class ReqDeleteCardGroupMessage : public MessageOf<ReqDeleteCardGroupMessage, 104204> {
    RECORD_FIELDS(ReqDeleteCardGroupMessage_FIELDS)
};
#undef ReqDeleteCardGroupMessage_FIELDS

// Copies a deck (after it was saved).
#define ReqCopyCardGroupMessage_FIELDS(F) \
    F(Id, std::int64_t, groupId, GroupId)
class ReqCopyCardGroupMessage : public MessageOf<ReqCopyCardGroupMessage, 104206> {
    RECORD_FIELDS(ReqCopyCardGroupMessage_FIELDS)
};
#undef ReqCopyCardGroupMessage_FIELDS

// Asks for a card's statistics.
#define ReqCardStatisticsMessage_FIELDS(F) \
    F(Int, std::int32_t, cardId, CardId)
class ReqCardStatisticsMessage : public MessageOf<ReqCardStatisticsMessage, 104207> {
    RECORD_FIELDS(ReqCardStatisticsMessage_FIELDS)
};
#undef ReqCardStatisticsMessage_FIELDS

// The player's decks, the server's default decks and the unlocked recommended decks.
#define ResCardGroupInfoMessage_FIELDS(F)                                                \
    F(List, std::vector<std::shared_ptr<::DefalutCardGroupInfo>>, defaults, Defaults)    \
    F(List, std::vector<std::shared_ptr<::CardGroupInfo>>, groups, Groups)               \
    F(List, std::vector<std::int32_t>, unlockedRecommendGroups, UnlockedRecommendGroups)
class ResCardGroupInfoMessage : public MessageOf<ResCardGroupInfoMessage, 104101> {
    RECORD_FIELDS(ResCardGroupInfoMessage_FIELDS)
};
#undef ResCardGroupInfoMessage_FIELDS

// The player's card collection.
#define ResCardLibInfoMessage_FIELDS(F)                                \
    F(List, std::vector<std::shared_ptr<::CardLibInfo>>, cards, Cards)
class ResCardLibInfoMessage : public MessageOf<ResCardLibInfoMessage, 104102> {
    RECORD_FIELDS(ResCardLibInfoMessage_FIELDS)
};
#undef ResCardLibInfoMessage_FIELDS

// The answer to a new deck: `result` 0 made, above 0 failed, below 0 ignored.
#define ResCreateCardGroupResultMessage_FIELDS(F) \
    F(Int, std::int32_t, result, Result)         \
    F(Id, std::int64_t, groupId, GroupId)        \
    F(Int, std::int32_t, recommedId, RecommedId)
class ResCreateCardGroupResultMessage : public MessageOf<ResCreateCardGroupResultMessage, 104103> {
    RECORD_FIELDS(ResCreateCardGroupResultMessage_FIELDS)
};
#undef ResCreateCardGroupResultMessage_FIELDS

// The answer to a deletion: `result` 0 deleted, above 0 failed, below 0 ignored.
#define ResDeleteCardGroupResultMessage_FIELDS(F) \
    F(Int, std::int32_t, result, Result)  \
    F(Id, std::int64_t, groupId, GroupId)
class ResDeleteCardGroupResultMessage : public MessageOf<ResDeleteCardGroupResultMessage, 104106> {
    RECORD_FIELDS(ResDeleteCardGroupResultMessage_FIELDS)
};
#undef ResDeleteCardGroupResultMessage_FIELDS

// Cards that carry a new mark.
#define ResNewCardsMessage_FIELDS(F)                   \
    F(List, std::vector<std::int32_t>, cardId, CardId)
class ResNewCardsMessage : public MessageOf<ResNewCardsMessage, 104108> {
    RECORD_FIELDS(ResNewCardsMessage_FIELDS)
};
#undef ResNewCardsMessage_FIELDS

// The answer to a copy: `result` 0 with the copied deck.
#define ResCopyCardGroupInfoMessage_FIELDS(F)               \
    F(Int, std::int32_t, result, Result)                    \
    F(Bean, std::shared_ptr<::CardGroupInfo>, group, Group)
class ResCopyCardGroupInfoMessage : public MessageOf<ResCopyCardGroupInfoMessage, 104109> {
    RECORD_FIELDS(ResCopyCardGroupInfoMessage_FIELDS)
};
#undef ResCopyCardGroupInfoMessage_FIELDS

// One card's statistics.
#define ResCardStatisticsMessage_FIELDS(F)                     \
    F(Bean, std::shared_ptr<::CardStatisticsInfo>, card, Card)
class ResCardStatisticsMessage : public MessageOf<ResCardStatisticsMessage, 104110> {
    RECORD_FIELDS(ResCardStatisticsMessage_FIELDS)
};
#undef ResCardStatisticsMessage_FIELDS

// Several cards' statistics; decoded and dropped.
#define ResCardStatisticsListMessage_FIELDS(F)                                \
    F(List, std::vector<std::shared_ptr<::CardStatisticsInfo>>, cards, Cards)
class ResCardStatisticsListMessage : public MessageOf<ResCardStatisticsListMessage, 104111> {
    RECORD_FIELDS(ResCardStatisticsListMessage_FIELDS)
};
#undef ResCardStatisticsListMessage_FIELDS

// ---- deck saving, deck renames, new-card marks, recommended decks and granted cards ----

// Renames a deck.
#define ReqSetCardGroupNameMessage_FIELDS(F) \
    F(Id, std::int64_t, groupId, GroupId) \
    F(String, std::string, name, Name)
class ReqSetCardGroupNameMessage : public MessageOf<ReqSetCardGroupNameMessage, 104202> {
    RECORD_FIELDS(ReqSetCardGroupNameMessage_FIELDS)
};
#undef ReqSetCardGroupNameMessage_FIELDS

// Saves a deck's cards, one entry per copy.
#define ReqSetCardGroupMessage_FIELDS(F)             \
    F(Id, std::int64_t, groupId, GroupId)            \
    F(List, std::vector<std::int32_t>, cards, Cards)
class ReqSetCardGroupMessage : public MessageOf<ReqSetCardGroupMessage, 104203> {
    RECORD_FIELDS(ReqSetCardGroupMessage_FIELDS)
};
#undef ReqSetCardGroupMessage_FIELDS

// The player has looked at a card that carried the new mark.
#define ReqShowNewCardMessage_FIELDS(F)  \
    F(Int, std::int32_t, cardId, CardId)
class ReqShowNewCardMessage : public MessageOf<ReqShowNewCardMessage, 104205> {
    RECORD_FIELDS(ReqShowNewCardMessage_FIELDS)
};
#undef ReqShowNewCardMessage_FIELDS

// Unlocks a recommended deck; its id is a 32-bit recommendation id, not a deck's 8-byte group id.
#define ReqUnlockRecommendGroupMessage_FIELDS(F) \
    F(Int, std::int32_t, groupId, GroupId)
class ReqUnlockRecommendGroupMessage : public MessageOf<ReqUnlockRecommendGroupMessage, 104208> {
    RECORD_FIELDS(ReqUnlockRecommendGroupMessage_FIELDS)
};
#undef ReqUnlockRecommendGroupMessage_FIELDS

// The answer to a rename: `result` 1 failed, 2 a filtered word, any other value renamed to `name`.
#define ResSetCardGroupNameResultMessage_FIELDS(F) \
    F(Int, std::int32_t, result, Result)  \
    F(Id, std::int64_t, groupId, GroupId) \
    F(String, std::string, name, Name)
class ResSetCardGroupNameResultMessage : public MessageOf<ResSetCardGroupNameResultMessage, 104104> {
    RECORD_FIELDS(ResSetCardGroupNameResultMessage_FIELDS)
};
#undef ResSetCardGroupNameResultMessage_FIELDS

// The answer to a save: `result` 0 saved, any other value failed; `group` is not read.
#define ResSetCardGroupResultMessage_FIELDS(F)              \
    F(Int, std::int32_t, result, Result)                    \
    F(Bean, std::shared_ptr<::CardGroupInfo>, group, Group)
class ResSetCardGroupResultMessage : public MessageOf<ResSetCardGroupResultMessage, 104105> {
    RECORD_FIELDS(ResSetCardGroupResultMessage_FIELDS)
};
#undef ResSetCardGroupResultMessage_FIELDS

// A card granted to the player; `newcard` 1 shows it as new.
#define ResAddCardMessage_FIELDS(F)        \
    F(Int, std::int32_t, cardId, CardId)   \
    F(Int, std::int32_t, newcard, Newcard)
class ResAddCardMessage : public MessageOf<ResAddCardMessage, 104107> {
    RECORD_FIELDS(ResAddCardMessage_FIELDS)
};
#undef ResAddCardMessage_FIELDS


// Registers the messages of this file (with the handlers of its answers).
void RegisterCardMessages(MessageCatalogue& catalogue);
