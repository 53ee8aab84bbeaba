#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"
#include "hashmap/Map.h"

// The card art placement, recommended-deck, card detail, deck gift and card-point tables: resolved tables keyed
// by int id.

// Where a card's art sits in the long (deck strip) and the full card layout; keyed by card id. Scales are in
// hundredths, offsets [x, y].
class T_cardDateRateBean : public TableRow<T_cardDateRateBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("long_card", long_card);
        v.String("long_card_1", long_card_1);
        v.Int("card", card);
        v.String("card_1", card_1);
    }

    CFG_INT(Id, id)
    CFG_INT(Long_card, long_card)
    CFG_TEXT(Long_card_1, long_card_1)
    CFG_INT(Card, card)
    CFG_TEXT(Card_1, card_1)
};

// The placement resolved: the scales as factors and the four offsets, all floats.
class T_cardDateRateResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Float("long_card", long_card);
        v.Float("long_card_x", long_card_x);
        v.Float("long_card_y", long_card_y);
        v.Float("card", card);
        v.Float("card_x", card_x);
        v.Float("card_y", card_y);
    }

    static std::shared_ptr<T_cardDateRateResolve> From(const T_cardDateRateBean& row) { return Copied<T_cardDateRateResolve>(row); }
    static void Take(T_cardDateRateResolve& r, const T_cardDateRateBean& row);

    CFG_INT(Id, id)
    CFG_VALUE(float, Long_card, long_card)
    CFG_VALUE(float, Long_card_X, long_card_x)
    CFG_VALUE(float, Long_card_Y, long_card_y)
    CFG_VALUE(float, Card, card)
    CFG_VALUE(float, Card_X, card_x)
    CFG_VALUE(float, Card_Y, card_y)
};

class T_cardDateRateContainer : public ResolvedTableContainer<T_cardDateRateBean, T_cardDateRateResolve> {};

// A recommended deck; content holds its [card id, count] entries.
class T_cardRecommendBean : public TableRow<T_cardRecommendBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("type", type);
        v.String("race", race);
        v.String("pic", pic);
        v.String("tip1", tip1);
        v.String("tip2", tip2);
        v.String("tip3", tip3);
        v.String("disc", disc);
        v.String("content", content);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Type, type)
    CFG_TEXT(Race, race)
    CFG_TEXT(Pic, pic)
    CFG_TEXT(Tip1, tip1)
    CFG_TEXT(Tip2, tip2)
    CFG_TEXT(Tip3, tip3)
    CFG_TEXT(Disc, disc)
    CFG_TEXT(Content, content)
};

// A recommended deck resolved: content left absent (race kept as text and parsed), then the entries, the races
// and the card ids; ContentMap is derived from content too.
class T_cardRecommendResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("type", type);
        v.String("race", race);
        v.String("pic", pic);
        v.String("tip1", tip1);
        v.String("tip2", tip2);
        v.String("tip3", tip3);
        v.String("disc", disc);
        v.String("content", content);
        NestedField(v, "contentList", contentList);
        v.List("raceList", raceList);
        v.List("cardIDList", cardIDList);
    }

    static std::shared_ptr<T_cardRecommendResolve> From(const T_cardRecommendBean& row) { return Copied<T_cardRecommendResolve>(row); }
    static void Take(T_cardRecommendResolve& r, T_cardRecommendBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Type, type)
    CFG_TEXT(Race, race)
    CFG_TEXT(Pic, pic)
    CFG_TEXT(Tip1, tip1)
    CFG_TEXT(Tip2, tip2)
    CFG_TEXT(Tip3, tip3)
    CFG_TEXT(Disc, disc)
    CFG_TEXT(Content, content)
    CFG_LIST(IntLists, ContentList, contentList)
    CFG_LIST(std::vector<std::int32_t>, RaceList, raceList)
    CFG_LIST(std::vector<std::int32_t>, CardIDList, cardIDList)

public:
    // Card id to count, from content; a card named twice in one row is refused (the map's repeated-key
    // failure), which ends the table's load.
    const Map<std::int32_t, std::int32_t>& ContentMap() const { return contentMap; }
    Map<std::int32_t, std::int32_t>& ContentMap() { return contentMap; }

private:
    Map<std::int32_t, std::int32_t> contentMap;
};

class T_cardRecommendContainer : public ResolvedTableContainer<T_cardRecommendBean, T_cardRecommendResolve> {};

// A card's detail page: related cards, type name and the cards shown with it.
class T_cardshowBean : public TableRow<T_cardshowBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("one", one);
        v.Int("two", two);
        v.Int("three", three);
        v.String("typename", typeName);
        v.String("cardinfo", cardinfo);
        v.String("gift", gift);
        v.String("typecard", typecard);
    }

    CFG_INT(Id, id)
    CFG_INT(One, one)
    CFG_INT(Two, two)
    CFG_INT(Three, three)
    CFG_TEXT(Typename, typeName)
    CFG_TEXT(Cardinfo, cardinfo)
    CFG_TEXT(Gift, gift)
    CFG_TEXT(Typecard, typecard)
};

// A detail page resolved: typecard left absent. The detail page inserts into TypecardList, and the entry stays
// for the run.
class T_cardshowResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("one", one);
        v.Int("two", two);
        v.Int("three", three);
        v.String("typename", typeName);
        v.String("cardinfo", cardinfo);
        v.String("gift", gift);
        v.String("typecard", typecard);
        NestedField(v, "typecardList", typecardList);
    }

    static std::shared_ptr<T_cardshowResolve> From(const T_cardshowBean& row) { return Copied<T_cardshowResolve>(row); }
    static void Take(T_cardshowResolve& r, T_cardshowBean& row);

    CFG_INT(Id, id)
    CFG_INT(One, one)
    CFG_INT(Two, two)
    CFG_INT(Three, three)
    CFG_TEXT(Typename, typeName)
    CFG_TEXT(Cardinfo, cardinfo)
    CFG_TEXT(Gift, gift)
    CFG_TEXT(Typecard, typecard)
    CFG_LIST(IntLists, TypecardList, typecardList)
};

class T_cardshowContainer : public ResolvedTableContainer<T_cardshowBean, T_cardshowResolve> {};

// A deck gift pack of the shop, keyed by its goods id.
class T_deckgiftBean : public TableRow<T_deckgiftBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("gift", gift);
        v.String("deckName", deckName);
        v.String("deckSpecial", deckSpecial);
        v.Int("type", type);
        v.String("productIDcn", productIDcn);
        v.String("productIDen", productIDen);
        v.Int("discount", discount);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Gift, gift)
    CFG_TEXT(DeckName, deckName)
    CFG_TEXT(DeckSpecial, deckSpecial)
    CFG_INT(Type, type)
    CFG_TEXT(ProductIDcn, productIDcn)
    CFG_TEXT(ProductIDen, productIDen)
    CFG_INT(Discount, discount)
};

// A gift pack resolved: gift left absent, giftList parsed from it.
class T_deckgiftResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("gift", gift);
        v.String("deckName", deckName);
        v.String("deckSpecial", deckSpecial);
        v.Int("type", type);
        v.String("productIDcn", productIDcn);
        v.String("productIDen", productIDen);
        v.Int("discount", discount);
        NestedField(v, "giftList", giftList);
    }

    static std::shared_ptr<T_deckgiftResolve> From(const T_deckgiftBean& row) { return Copied<T_deckgiftResolve>(row); }
    static void Take(T_deckgiftResolve& r, T_deckgiftBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Gift, gift)
    CFG_TEXT(DeckName, deckName)
    CFG_TEXT(DeckSpecial, deckSpecial)
    CFG_INT(Type, type)
    CFG_TEXT(ProductIDcn, productIDcn)
    CFG_TEXT(ProductIDen, productIDen)
    CFG_INT(Discount, discount)
    CFG_LIST(IntLists, GiftList, giftList)
};

class T_deckgiftContainer : public ResolvedTableContainer<T_deckgiftBean, T_deckgiftResolve> {};

// A card-point reward step; ids run 1 to N in file order.
class T_integralBean : public TableRow<T_integralBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("condition", condition);
        v.String("reward", reward);
        v.Int("kind", kind);
        v.String("txt", txt);
    }

    CFG_INT(Id, id)
    CFG_INT(Condition, condition)
    CFG_TEXT(Reward, reward)
    CFG_INT(Kind, kind)
    CFG_TEXT(Txt, txt)
};

// A step resolved: reward left absent, rewardList parsed from it.
class T_integralResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("condition", condition);
        v.String("reward", reward);
        v.Int("kind", kind);
        v.String("txt", txt);
        NestedField(v, "rewardList", rewardList);
    }

    static std::shared_ptr<T_integralResolve> From(const T_integralBean& row) { return Copied<T_integralResolve>(row); }
    static void Take(T_integralResolve& r, T_integralBean& row);

    CFG_INT(Id, id)
    CFG_INT(Condition, condition)
    CFG_TEXT(Reward, reward)
    CFG_INT(Kind, kind)
    CFG_TEXT(Txt, txt)
    CFG_LIST(IntLists, RewardList, rewardList)
};

class T_integralContainer : public ResolvedTableContainer<T_integralBean, T_integralResolve> {};
