#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Bean.h"
#include "protocol/records/PlayerRecords.h"

// The records that the fight messages carry: a card use, a card, a unit on the board, a participant and
// a participant at a round, and the outcome kept in a replay.

// One card use of a deployment, in the order the player made it. `x` is the column 0 to 5, or 100 for a
// burn, or 101 for taking back an earlier use; `fighter` 1 marks a unit.
class Deploy : public BeanOf<Deploy> {
public:
    std::int32_t CardId() const { return cardId; }
    void CardId(std::int32_t in) { cardId = in; }
    std::int32_t Guid() const { return guid; }
    void Guid(std::int32_t in) { guid = in; }
    std::int32_t Round() const { return round; }
    void Round(std::int32_t in) { round = in; }
    std::int32_t X() const { return x; }
    void X(std::int32_t in) { x = in; }
    std::int32_t Y() const { return y; }
    void Y(std::int32_t in) { y = in; }
    std::int32_t Fighter() const { return fighter; }
    void Fighter(std::int32_t in) { fighter = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("cardId", cardId);
        v.Int("guid", guid);
        v.Int("round", round);
        v.Int("x", x);
        v.Int("y", y);
        v.Int("fighter", fighter);
    }

    std::int32_t cardId = 0;
    std::int32_t guid = 0;
    std::int32_t round = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t fighter = 0;
};

// A card in a hand, or a burned card (`id` 0: none burned).
class Card : public BeanOf<Card> {
public:
    std::int32_t Id() const { return id; }
    void Id(std::int32_t in) { id = in; }
    std::int32_t Guid() const { return guid; }
    void Guid(std::int32_t in) { guid = in; }
    std::int32_t Visible() const { return visible; }
    void Visible(std::int32_t in) { visible = in; }
    std::int32_t ReviseCost() const { return reviseCost; }
    void ReviseCost(std::int32_t in) { reviseCost = in; }
    std::int32_t ReviseCostForever() const { return reviseCostForever; }
    void ReviseCostForever(std::int32_t in) { reviseCostForever = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("guid", guid);
        v.Int("visible", visible);
        v.Int("reviseCost", reviseCost);
        v.Int("reviseCostForever", reviseCostForever);
    }

    std::int32_t id = 0;
    std::int32_t guid = 0;
    std::int32_t visible = 0;
    std::int32_t reviseCost = 0;
    std::int32_t reviseCostForever = 0;
};

// A unit on the board as a round snapshot gives it: life, cell, card id, buffs and the one-shot effects
// it has already triggered.
class BaseFighter : public BeanOf<BaseFighter> {
public:
    std::int32_t Hp() const { return hp; }
    void Hp(std::int32_t in) { hp = in; }
    std::int32_t X() const { return x; }
    void X(std::int32_t in) { x = in; }
    std::int32_t Y() const { return y; }
    void Y(std::int32_t in) { y = in; }
    std::int32_t Id() const { return id; }
    void Id(std::int32_t in) { id = in; }
    const std::vector<std::shared_ptr<::HashMapBean>>& Buffs() const { return buffs; }
    std::vector<std::shared_ptr<::HashMapBean>>& Buffs() { return buffs; }
    void Buffs(std::vector<std::shared_ptr<::HashMapBean>> in) { buffs = std::move(in); }
    const std::vector<std::int32_t>& Tes() const { return tes; }
    std::vector<std::int32_t>& Tes() { return tes; }
    void Tes(std::vector<std::int32_t> in) { tes = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("hp", hp);
        v.Int("x", x);
        v.Int("y", y);
        v.Int("id", id);
        v.List("buffs", buffs);
        v.List("tes", tes);
    }

    std::int32_t hp = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t id = 0;
    std::vector<std::shared_ptr<::HashMapBean>> buffs;
    std::vector<std::int32_t> tes;
};

// A key and value pair of texts. No message carries it.
class FightParameter : public BeanOf<FightParameter> {
public:
    const std::string& DataKey() const { return dataKey; }
    void DataKey(std::string in) { dataKey = std::move(in); }
    const std::string& DataValue() const { return dataValue; }
    void DataValue(std::string in) { dataValue = std::move(in); }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.String("dataKey", dataKey);
        v.String("dataValue", dataValue);
    }

    std::string dataKey;
    std::string dataValue;
};

// A participant of a battle. `random` below 0: the player draws at random; `ai` non-zero: played by
// the computer.
class BoxerInfo : public BeanOf<BoxerInfo> {
public:
    std::int64_t BoxerId() const { return boxerId; }
    void BoxerId(std::int64_t in) { boxerId = in; }
    const std::shared_ptr<::ShowInfo>& ShowInfo() const { return showInfo; }
    void ShowInfo(std::shared_ptr<::ShowInfo> in) { showInfo = std::move(in); }
    std::int32_t Random() const { return random; }
    void Random(std::int32_t in) { random = in; }
    std::int32_t Rank() const { return rank; }
    void Rank(std::int32_t in) { rank = in; }
    std::int32_t Race1() const { return race1; }
    void Race1(std::int32_t in) { race1 = in; }
    std::int32_t Race2() const { return race2; }
    void Race2(std::int32_t in) { race2 = in; }
    std::int32_t CardNum() const { return cardNum; }
    void CardNum(std::int32_t in) { cardNum = in; }
    std::int32_t Ai() const { return ai; }
    void Ai(std::int32_t in) { ai = in; }
    std::int32_t AllGold() const { return allGold; }
    void AllGold(std::int32_t in) { allGold = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Id("boxerId", boxerId);
        v.Bean("showInfo", showInfo);
        v.Int("random", random);
        v.Int("rank", rank);
        v.Int("race1", race1);
        v.Int("race2", race2);
        v.Int("cardNum", cardNum);
        v.Int("ai", ai);
        v.Int("allGold", allGold);
    }

    std::int64_t boxerId = 0;
    std::shared_ptr<::ShowInfo> showInfo;
    std::int32_t random = 0;
    std::int32_t rank = 0;
    std::int32_t race1 = 0;
    std::int32_t race2 = 0;
    std::int32_t cardNum = 0;
    std::int32_t ai = 0;
    std::int32_t allGold = 0;
};

// A participant at a round: hand, library and deck, life and mana.
class BoxerRoundInfo : public BeanOf<BoxerRoundInfo> {
public:
    const std::vector<std::shared_ptr<::Card>>& CardsInHand() const { return cardsInHand; }
    std::vector<std::shared_ptr<::Card>>& CardsInHand() { return cardsInHand; }
    void CardsInHand(std::vector<std::shared_ptr<::Card>> in) { cardsInHand = std::move(in); }
    const std::vector<std::int32_t>& CardsInLib() const { return cardsInLib; }
    std::vector<std::int32_t>& CardsInLib() { return cardsInLib; }
    void CardsInLib(std::vector<std::int32_t> in) { cardsInLib = std::move(in); }
    const std::vector<std::int32_t>& Cards() const { return cards; }
    std::vector<std::int32_t>& Cards() { return cards; }
    void Cards(std::vector<std::int32_t> in) { cards = std::move(in); }
    std::int32_t Hp() const { return hp; }
    void Hp(std::int32_t in) { hp = in; }
    std::int32_t Mana() const { return mana; }
    void Mana(std::int32_t in) { mana = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.List("cardsInHand", cardsInHand);
        v.List("cardsInLib", cardsInLib);
        v.List("cards", cards);
        v.Int("hp", hp);
        v.Int("mana", mana);
    }

    std::vector<std::shared_ptr<::Card>> cardsInHand;
    std::vector<std::int32_t> cardsInLib;
    std::vector<std::int32_t> cards;
    std::int32_t hp = 0;
    std::int32_t mana = 0;
};

// The outcome of a recorded battle: the reason and the index (0 or 1) of the winning participant.
class ResultInfo : public BeanOf<ResultInfo> {
public:
    std::int32_t Reason() const { return reason; }
    void Reason(std::int32_t in) { reason = in; }
    std::int32_t Vectory() const { return vectory; }
    void Vectory(std::int32_t in) { vectory = in; }

private:
    friend struct FieldAccess;

    template <class V>
    void Fields(V& v) {
        v.Int("reason", reason);
        v.Int("vectory", vectory);
    }

    std::int32_t reason = 0;
    std::int32_t vectory = 0;
};
