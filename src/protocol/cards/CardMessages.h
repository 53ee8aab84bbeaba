#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "protocol/cards/DeckRecords.h"

// The card module (104): decks, the collection, new cards and card statistics.

// A new deck, from a recommended deck or empty (`recommedId` 0).
class ReqCreateCardGroupMessage : public MessageOf<ReqCreateCardGroupMessage, 104201> {
public:
    std::int32_t RecommedId() const { return recommedId; }
    void RecommedId(std::int32_t in) { recommedId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("recommedId", recommedId);
    }

    std::int32_t recommedId = 0;
};

// Deletes a deck.
class ReqDeleteCardGroupMessage : public MessageOf<ReqDeleteCardGroupMessage, 104204> {
public:
    std::int64_t GroupId() const { return groupId; }
    void GroupId(std::int64_t in) { groupId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("groupId", groupId);
    }

    std::int64_t groupId = 0;
};

// Copies a deck (after it was saved).
class ReqCopyCardGroupMessage : public MessageOf<ReqCopyCardGroupMessage, 104206> {
public:
    std::int64_t GroupId() const { return groupId; }
    void GroupId(std::int64_t in) { groupId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("groupId", groupId);
    }

    std::int64_t groupId = 0;
};

// Asks for a card's statistics.
class ReqCardStatisticsMessage : public MessageOf<ReqCardStatisticsMessage, 104207> {
public:
    std::int32_t CardId() const { return cardId; }
    void CardId(std::int32_t in) { cardId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("cardId", cardId);
    }

    std::int32_t cardId = 0;
};

// The player's decks, the server's default decks and the unlocked recommended decks.
class ResCardGroupInfoMessage : public MessageOf<ResCardGroupInfoMessage, 104101> {
public:
    const std::vector<std::shared_ptr<::DefalutCardGroupInfo>>& Defaults() const { return defaults; }
    std::vector<std::shared_ptr<::DefalutCardGroupInfo>>& Defaults() { return defaults; }
    void Defaults(std::vector<std::shared_ptr<::DefalutCardGroupInfo>> in) { defaults = std::move(in); }
    const std::vector<std::shared_ptr<::CardGroupInfo>>& Groups() const { return groups; }
    std::vector<std::shared_ptr<::CardGroupInfo>>& Groups() { return groups; }
    void Groups(std::vector<std::shared_ptr<::CardGroupInfo>> in) { groups = std::move(in); }
    const std::vector<std::int32_t>& UnlockedRecommendGroups() const { return unlockedRecommendGroups; }
    std::vector<std::int32_t>& UnlockedRecommendGroups() { return unlockedRecommendGroups; }
    void UnlockedRecommendGroups(std::vector<std::int32_t> in) { unlockedRecommendGroups = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("defaults", defaults);
        v.List("groups", groups);
        v.List("unlockedRecommendGroups", unlockedRecommendGroups);
    }

    std::vector<std::shared_ptr<::DefalutCardGroupInfo>> defaults;
    std::vector<std::shared_ptr<::CardGroupInfo>> groups;
    std::vector<std::int32_t> unlockedRecommendGroups;
};

// The player's card collection.
class ResCardLibInfoMessage : public MessageOf<ResCardLibInfoMessage, 104102> {
public:
    const std::vector<std::shared_ptr<::CardLibInfo>>& Cards() const { return cards; }
    std::vector<std::shared_ptr<::CardLibInfo>>& Cards() { return cards; }
    void Cards(std::vector<std::shared_ptr<::CardLibInfo>> in) { cards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("cards", cards);
    }

    std::vector<std::shared_ptr<::CardLibInfo>> cards;
};

// The answer to a new deck: `result` 0 made, above 0 failed, below 0 ignored.
class ResCreateCardGroupResultMessage : public MessageOf<ResCreateCardGroupResultMessage, 104103> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int64_t GroupId() const { return groupId; }
    void GroupId(std::int64_t in) { groupId = in; }
    std::int32_t RecommedId() const { return recommedId; }
    void RecommedId(std::int32_t in) { recommedId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Id("groupId", groupId);
        v.Int("recommedId", recommedId);
    }

    std::int32_t result = 0;
    std::int64_t groupId = 0;
    std::int32_t recommedId = 0;
};

// The answer to a deletion: `result` 0 deleted, above 0 failed, below 0 ignored.
class ResDeleteCardGroupResultMessage : public MessageOf<ResDeleteCardGroupResultMessage, 104106> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int64_t GroupId() const { return groupId; }
    void GroupId(std::int64_t in) { groupId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Id("groupId", groupId);
    }

    std::int32_t result = 0;
    std::int64_t groupId = 0;
};

// Cards that carry a new mark.
class ResNewCardsMessage : public MessageOf<ResNewCardsMessage, 104108> {
public:
    const std::vector<std::int32_t>& CardId() const { return cardId; }
    std::vector<std::int32_t>& CardId() { return cardId; }
    void CardId(std::vector<std::int32_t> in) { cardId = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("cardId", cardId);
    }

    std::vector<std::int32_t> cardId;
};

// The answer to a copy: `result` 0 with the copied deck.
class ResCopyCardGroupInfoMessage : public MessageOf<ResCopyCardGroupInfoMessage, 104109> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::shared_ptr<::CardGroupInfo>& Group() const { return group; }
    void Group(std::shared_ptr<::CardGroupInfo> in) { group = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Bean("group", group);
    }

    std::int32_t result = 0;
    std::shared_ptr<::CardGroupInfo> group;
};

// One card's statistics.
class ResCardStatisticsMessage : public MessageOf<ResCardStatisticsMessage, 104110> {
public:
    const std::shared_ptr<::CardStatisticsInfo>& Card() const { return card; }
    void Card(std::shared_ptr<::CardStatisticsInfo> in) { card = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Bean("card", card);
    }

    std::shared_ptr<::CardStatisticsInfo> card;
};

// Several cards' statistics; decoded and dropped.
class ResCardStatisticsListMessage : public MessageOf<ResCardStatisticsListMessage, 104111> {
public:
    const std::vector<std::shared_ptr<::CardStatisticsInfo>>& Cards() const { return cards; }
    std::vector<std::shared_ptr<::CardStatisticsInfo>>& Cards() { return cards; }
    void Cards(std::vector<std::shared_ptr<::CardStatisticsInfo>> in) { cards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("cards", cards);
    }

    std::vector<std::shared_ptr<::CardStatisticsInfo>> cards;
};

// ---- deck saving, deck renames, new-card marks, recommended decks and granted cards ----

// Renames a deck.
class ReqSetCardGroupNameMessage : public MessageOf<ReqSetCardGroupNameMessage, 104202> {
public:
    std::int64_t GroupId() const { return groupId; }
    void GroupId(std::int64_t in) { groupId = in; }
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("groupId", groupId);
        v.String("name", name);
    }

    std::int64_t groupId = 0;
    std::string name;
};

// Saves a deck's cards, one entry per copy.
class ReqSetCardGroupMessage : public MessageOf<ReqSetCardGroupMessage, 104203> {
public:
    std::int64_t GroupId() const { return groupId; }
    void GroupId(std::int64_t in) { groupId = in; }
    const std::vector<std::int32_t>& Cards() const { return cards; }
    std::vector<std::int32_t>& Cards() { return cards; }
    void Cards(std::vector<std::int32_t> in) { cards = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("groupId", groupId);
        v.List("cards", cards);
    }

    std::int64_t groupId = 0;
    std::vector<std::int32_t> cards;
};

// The player has looked at a card that carried the new mark.
class ReqShowNewCardMessage : public MessageOf<ReqShowNewCardMessage, 104205> {
public:
    std::int32_t CardId() const { return cardId; }
    void CardId(std::int32_t in) { cardId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("cardId", cardId);
    }

    std::int32_t cardId = 0;
};

// Unlocks a recommended deck; its id is a 32-bit recommendation id, not a deck's 8-byte group id.
class ReqUnlockRecommendGroupMessage : public MessageOf<ReqUnlockRecommendGroupMessage, 104208> {
public:
    std::int32_t GroupId() const { return groupId; }
    void GroupId(std::int32_t in) { groupId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("groupId", groupId);
    }

    std::int32_t groupId = 0;
};

// The answer to a rename: `result` 1 failed, 2 a filtered word, any other value renamed to `name`.
class ResSetCardGroupNameResultMessage : public MessageOf<ResSetCardGroupNameResultMessage, 104104> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    std::int64_t GroupId() const { return groupId; }
    void GroupId(std::int64_t in) { groupId = in; }
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Id("groupId", groupId);
        v.String("name", name);
    }

    std::int32_t result = 0;
    std::int64_t groupId = 0;
    std::string name;
};

// The answer to a save: `result` 0 saved, any other value failed; `group` is not read.
class ResSetCardGroupResultMessage : public MessageOf<ResSetCardGroupResultMessage, 104105> {
public:
    std::int32_t Result() const { return result; }
    void Result(std::int32_t in) { result = in; }
    const std::shared_ptr<::CardGroupInfo>& Group() const { return group; }
    void Group(std::shared_ptr<::CardGroupInfo> in) { group = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("result", result);
        v.Bean("group", group);
    }

    std::int32_t result = 0;
    std::shared_ptr<::CardGroupInfo> group;
};

// A card granted to the player; `newcard` 1 shows it as new.
class ResAddCardMessage : public MessageOf<ResAddCardMessage, 104107> {
public:
    std::int32_t CardId() const { return cardId; }
    void CardId(std::int32_t in) { cardId = in; }
    std::int32_t Newcard() const { return newcard; }
    void Newcard(std::int32_t in) { newcard = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("cardId", cardId);
        v.Int("newcard", newcard);
    }

    std::int32_t cardId = 0;
    std::int32_t newcard = 0;
};


// Registers the messages of this file (with the handlers of its answers).
void RegisterCardMessages(MessageCatalogue& catalogue);
