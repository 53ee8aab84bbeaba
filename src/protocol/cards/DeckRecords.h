#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"

// The player's decks and cards as the server holds them, and the deck-list order.

// One deck as the server stores it; `recommedId` the recommended deck it came from, 0 none.
class CardGroupInfo : public BeanOf<CardGroupInfo> {
public:
    std::int64_t GroupId() const { return groupId; }
    void GroupId(std::int64_t in) { groupId = in; }
    const std::string& Name() const { return name; }
    void Name(std::string in) { name = std::move(in); }
    const std::vector<std::int32_t>& Cards() const { return cards; }
    std::vector<std::int32_t>& Cards() { return cards; }
    void Cards(std::vector<std::int32_t> in) { cards = std::move(in); }
    std::int32_t RecommedId() const { return recommedId; }
    void RecommedId(std::int32_t in) { recommedId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("groupId", groupId);
        v.String("name", name);
        v.List("cards", cards);
        v.Int("recommedId", recommedId);
    }

    std::int64_t groupId = 0;
    std::string name;
    std::vector<std::int32_t> cards;
    std::int32_t recommedId = 0;
};

// The server's default deck for one kind of battle; the client reads only kind 1.
class DefalutCardGroupInfo : public BeanOf<DefalutCardGroupInfo> {
public:
    std::int32_t FightType() const { return fightType; }
    void FightType(std::int32_t in) { fightType = in; }
    std::int64_t GroupId() const { return groupId; }
    void GroupId(std::int64_t in) { groupId = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("fightType", fightType);
        v.Id("groupId", groupId);
    }

    std::int32_t fightType = 0;
    std::int64_t groupId = 0;
};

// Owned copies of one card.
class CardLibInfo : public BeanOf<CardLibInfo> {
public:
    std::int32_t CardId() const { return cardId; }
    void CardId(std::int32_t in) { cardId = in; }
    std::int32_t Num() const { return num; }
    void Num(std::int32_t in) { num = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("cardId", cardId);
        v.Int("num", num);
    }

    std::int32_t cardId = 0;
    std::int32_t num = 0;
};

// Battle statistics of one card across the game.
class CardStatisticsInfo : public BeanOf<CardStatisticsInfo> {
public:
    std::int32_t CardId() const { return cardId; }
    void CardId(std::int32_t in) { cardId = in; }
    std::int32_t DamageToBoxer() const { return damageToBoxer; }
    void DamageToBoxer(std::int32_t in) { damageToBoxer = in; }
    std::int32_t SuccessTimes() const { return successTimes; }
    void SuccessTimes(std::int32_t in) { successTimes = in; }
    std::int32_t FightTimes() const { return fightTimes; }
    void FightTimes(std::int32_t in) { fightTimes = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("cardId", cardId);
        v.Int("damageToBoxer", damageToBoxer);
        v.Int("successTimes", successTimes);
        v.Int("fightTimes", fightTimes);
    }

    std::int32_t cardId = 0;
    std::int32_t damageToBoxer = 0;
    std::int32_t successTimes = 0;
    std::int32_t fightTimes = 0;
};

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
