#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The card-pack shop, the diamond and gift shops, the card stores and the cumulative-recharge tables.
// Columns in file order.

// A paid item of the diamond shop (gift packs, month and week cards ...), keyed by its product id.
class T_gemStoreBean : public TableRow<T_gemStoreBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.String("name", name);
        v.String("gemName", gemName);
        v.String("icon", icon);
        v.String("reward", reward);
        v.Int("therReaward", therReaward);
        v.Int("price", price);
        v.Int("on", on);
        v.Int("limit", limit);
        v.String("des01", des01);
        v.String("des02", des02);
        v.String("des03", des03);
        v.String("des04", des04);
        v.Int("shopOrder", shopOrder);
        v.Int("shopType", shopType);
        v.Int("tFunction", tFunction);
        v.Int("refreshTime", refreshTime);
        v.Int("times", times);
        v.Int("rechargeType", rechargeType);
        v.String("thrid_pay_01", thrid_pay_01);
        v.Int("thrid_pay_02", thrid_pay_02);
        v.Int("goods_price", goods_price);
    }

    CFG_TEXT(Id, id)
    CFG_TEXT(Name, name)
    CFG_TEXT(GemName, gemName)
    CFG_TEXT(Icon, icon)
    CFG_TEXT(Reward, reward)
    CFG_INT(TherReaward, therReaward)
    CFG_INT(Price, price)
    CFG_INT(On, on)
    CFG_INT(Limit, limit)
    CFG_TEXT(Des01, des01)
    CFG_TEXT(Des02, des02)
    CFG_TEXT(Des03, des03)
    CFG_TEXT(Des04, des04)
    CFG_INT(ShopOrder, shopOrder)
    CFG_INT(ShopType, shopType)
    CFG_INT(TFunction, tFunction)
    CFG_INT(RefreshTime, refreshTime)
    CFG_INT(Times, times)
    CFG_INT(RechargeType, rechargeType)
    CFG_TEXT(Thrid_pay_01, thrid_pay_01)
    CFG_INT(Thrid_pay_02, thrid_pay_02)
    CFG_INT(Goods_price, goods_price)
};

// t_gemStore resolved: the 22 columns, then rewardList parsed from reward (which stays beside it). The
// nested list has no field kind, so Fields lists the columns only.
class T_gemStoreResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.String("name", name);
        v.String("gemName", gemName);
        v.String("icon", icon);
        v.String("reward", reward);
        v.Int("therReaward", therReaward);
        v.Int("price", price);
        v.Int("on", on);
        v.Int("limit", limit);
        v.String("des01", des01);
        v.String("des02", des02);
        v.String("des03", des03);
        v.String("des04", des04);
        v.Int("shopOrder", shopOrder);
        v.Int("shopType", shopType);
        v.Int("tFunction", tFunction);
        v.Int("refreshTime", refreshTime);
        v.Int("times", times);
        v.Int("rechargeType", rechargeType);
        v.String("thrid_pay_01", thrid_pay_01);
        v.Int("thrid_pay_02", thrid_pay_02);
        v.Int("goods_price", goods_price);
    }

    static std::shared_ptr<T_gemStoreResolve> From(const T_gemStoreBean& row) { return Copied<T_gemStoreResolve>(row); }
    static void Take(T_gemStoreResolve& r, T_gemStoreBean& row);

    CFG_TEXT(Id, id)
    CFG_TEXT(Name, name)
    CFG_TEXT(GemName, gemName)
    CFG_TEXT(Icon, icon)
    CFG_TEXT(Reward, reward)
    CFG_INT(TherReaward, therReaward)
    CFG_INT(Price, price)
    CFG_INT(On, on)
    CFG_INT(Limit, limit)
    CFG_TEXT(Des01, des01)
    CFG_TEXT(Des02, des02)
    CFG_TEXT(Des03, des03)
    CFG_TEXT(Des04, des04)
    CFG_INT(ShopOrder, shopOrder)
    CFG_INT(ShopType, shopType)
    CFG_INT(TFunction, tFunction)
    CFG_INT(RefreshTime, refreshTime)
    CFG_INT(Times, times)
    CFG_INT(RechargeType, rechargeType)
    CFG_TEXT(Thrid_pay_01, thrid_pay_01)
    CFG_INT(Thrid_pay_02, thrid_pay_02)
    CFG_INT(Goods_price, goods_price)
    CFG_VALUE(IntLists, RewardList, rewardList)
};

class T_gemStoreContainer : public ResolvedTableContainer<T_gemStoreBean, T_gemStoreResolve> {};

// A second paid-item list: t_gemStore's first 19 columns and the region. Loaded; the shops read t_gemStore.
class T_paymentBean : public TableRow<T_paymentBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.String("name", name);
        v.String("gemName", gemName);
        v.String("icon", icon);
        v.String("reward", reward);
        v.Int("therReaward", therReaward);
        v.Int("price", price);
        v.Int("on", on);
        v.Int("limit", limit);
        v.String("des01", des01);
        v.String("des02", des02);
        v.String("des03", des03);
        v.String("des04", des04);
        v.Int("shopOrder", shopOrder);
        v.Int("shopType", shopType);
        v.Int("tFunction", tFunction);
        v.Int("refreshTime", refreshTime);
        v.Int("times", times);
        v.Int("rechargeType", rechargeType);
        v.String("region", region);
    }

    CFG_TEXT(Id, id)
    CFG_TEXT(Name, name)
    CFG_TEXT(GemName, gemName)
    CFG_TEXT(Icon, icon)
    CFG_TEXT(Reward, reward)
    CFG_INT(TherReaward, therReaward)
    CFG_INT(Price, price)
    CFG_INT(On, on)
    CFG_INT(Limit, limit)
    CFG_TEXT(Des01, des01)
    CFG_TEXT(Des02, des02)
    CFG_TEXT(Des03, des03)
    CFG_TEXT(Des04, des04)
    CFG_INT(ShopOrder, shopOrder)
    CFG_INT(ShopType, shopType)
    CFG_INT(TFunction, tFunction)
    CFG_INT(RefreshTime, refreshTime)
    CFG_INT(Times, times)
    CFG_INT(RechargeType, rechargeType)
    CFG_TEXT(Region, region)
};

class T_paymentContainer : public TableContainer<T_paymentBean> {};

// A card pack for sale.
class T_cardshopBean : public TableRow<T_cardshopBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("num", num);
        v.Int("dayTimes", dayTimes);
        v.Int("unlock", unlock);
        v.Int("free", free);
        v.String("race", race);
        v.String("noneCard", noneCard);
        v.Int("mark", mark);
        v.String("picture", picture);
        v.String("extractPic", extractPic);
        v.String("cardDes", cardDes);
        v.String("cardDes2", cardDes2);
        v.Int("max", max);
        v.Int("shopOrder", shopOrder);
        v.Int("lotteryTimes1", lotteryTimes1);
        v.Int("lotteryTimes2", lotteryTimes2);
        v.Int("cardType", cardType);
        v.Int("lotteryType", lotteryType);
        v.String("light_card", light_card);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Num, num)
    CFG_INT(DayTimes, dayTimes)
    CFG_INT(Unlock, unlock)
    CFG_INT(Free, free)
    CFG_TEXT(Race, race)
    CFG_TEXT(NoneCard, noneCard)
    CFG_INT(Mark, mark)
    CFG_TEXT(Picture, picture)
    CFG_TEXT(ExtractPic, extractPic)
    CFG_TEXT(CardDes, cardDes)
    CFG_TEXT(CardDes2, cardDes2)
    CFG_INT(Max, max)
    CFG_INT(ShopOrder, shopOrder)
    CFG_INT(LotteryTimes1, lotteryTimes1)
    CFG_INT(LotteryTimes2, lotteryTimes2)
    CFG_INT(CardType, cardType)
    CFG_INT(LotteryType, lotteryType)
    CFG_TEXT(Light_card, light_card)
};

// t_cardshop resolved: race and noneCard become their lists in place; light_card is dropped.
class T_cardshopResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("num", num);
        v.Int("dayTimes", dayTimes);
        v.Int("unlock", unlock);
        v.Int("free", free);
        v.List("raceList", raceList);
        v.List("noneCardList", noneCardList);
        v.Int("mark", mark);
        v.String("picture", picture);
        v.String("extractPic", extractPic);
        v.String("cardDes", cardDes);
        v.String("cardDes2", cardDes2);
        v.Int("max", max);
        v.Int("shopOrder", shopOrder);
        v.Int("lotteryTimes1", lotteryTimes1);
        v.Int("lotteryTimes2", lotteryTimes2);
        v.Int("cardType", cardType);
        v.Int("lotteryType", lotteryType);
    }

    static std::shared_ptr<T_cardshopResolve> From(const T_cardshopBean& row) { return Copied<T_cardshopResolve>(row); }
    static void Take(T_cardshopResolve& r, T_cardshopBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Num, num)
    CFG_INT(DayTimes, dayTimes)
    CFG_INT(Unlock, unlock)
    CFG_INT(Free, free)
    CFG_VALUE(std::vector<std::int32_t>, RaceList, raceList)
    CFG_VALUE(std::vector<std::int32_t>, NoneCardList, noneCardList)
    CFG_INT(Mark, mark)
    CFG_TEXT(Picture, picture)
    CFG_TEXT(ExtractPic, extractPic)
    CFG_TEXT(CardDes, cardDes)
    CFG_TEXT(CardDes2, cardDes2)
    CFG_INT(Max, max)
    CFG_INT(ShopOrder, shopOrder)
    CFG_INT(LotteryTimes1, lotteryTimes1)
    CFG_INT(LotteryTimes2, lotteryTimes2)
    CFG_INT(CardType, cardType)
    CFG_INT(LotteryType, lotteryType)
};

// The pack store sorts this table's list in place (the mutable GetList) and later readers see that order;
// GetBean keeps finding the same rows.
class T_cardshopContainer : public ResolvedTableContainer<T_cardshopBean, T_cardshopResolve> {};

// Not read by the client.
class T_mallBean : public TableRow<T_mallBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("type", type);
        v.Int("position", position);
        v.Int("library", library);
    }

    CFG_INT(Id, id)
    CFG_INT(Type, type)
    CFG_INT(Position, position)
    CFG_INT(Library, library)
};

class T_mallContainer : public TableContainer<T_mallBean> {};

// Goods of the card store and the mystery store. first_random and subsequent_random are parsed by the
// stores at display time.
class T_libraryBean : public TableRow<T_libraryBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("type", type);
        v.Int("library", library);
        v.Int("probability", probability);
        v.String("first_random", first_random);
        v.String("subsequent_random", subsequent_random);
        v.Int("price_type", price_type);
        v.Int("price", price);
        v.Int("n_price", n_price);
    }

    CFG_INT(Id, id)
    CFG_INT(Type, type)
    CFG_INT(Library, library)
    CFG_INT(Probability, probability)
    CFG_TEXT(First_random, first_random)
    CFG_TEXT(Subsequent_random, subsequent_random)
    CFG_INT(Price_type, price_type)
    CFG_INT(Price, price)
    CFG_INT(N_price, n_price)
};

class T_libraryContainer : public TableContainer<T_libraryBean> {};

// Card-pack prices: id is the pack ("1", "2") or "<pack>_<purchase count>".
class T_lotterBean : public TableRow<T_lotterBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.Int("type", type);
        v.Int("time", time);
        v.Int("gold", gold);
        v.Int("diamond", diamond);
        v.Int("dust", dust);
    }

    CFG_TEXT(Id, id)
    CFG_INT(Type, type)
    CFG_INT(Time, time)
    CFG_INT(Gold, gold)
    CFG_INT(Diamond, diamond)
    CFG_INT(Dust, dust)
};

class T_lotterContainer : public TableContainer<T_lotterBean> {};

// Refresh costs of the two card stores (type 1 the card store, 2 the mystery store).
class T_refreshBean : public TableRow<T_refreshBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.Int("type", type);
        v.Int("time", time);
        v.Int("currency", currency);
        v.Int("number", number);
        v.String("card_min", card_min);
    }

    CFG_TEXT(Id, id)
    CFG_INT(Type, type)
    CFG_INT(Time, time)
    CFG_INT(Currency, currency)
    CFG_INT(Number, number)
    CFG_TEXT(Card_min, card_min)
};

class T_refreshContainer : public TableContainer<T_refreshBean> {};

// A cumulative-recharge reward step.
class T_sumRechargeBean : public TableRow<T_sumRechargeBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("num", num);
        v.String("reward", reward);
    }

    CFG_INT(Id, id)
    CFG_INT(Num, num)
    CFG_TEXT(Reward, reward)
};

// t_sumRecharge resolved: the last entry's type and amount, and the card ids of every entry (items 2 on).
// The property RewardType shares its name with the enumeration, which this class therefore never names.
class T_sumRechargeResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("num", num);
        v.Int("rewardType", rewardType);
        v.Int("rewardNum", rewardNum);
        v.List("reward", reward);
    }

    static std::shared_ptr<T_sumRechargeResolve> From(const T_sumRechargeBean& row) { return Copied<T_sumRechargeResolve>(row); }
    static void Take(T_sumRechargeResolve& r, const T_sumRechargeBean& row);

    CFG_INT(Id, id)
    CFG_INT(Num, num)
    CFG_INT(RewardType, rewardType)
    CFG_INT(RewardNum, rewardNum)
    CFG_VALUE(std::vector<std::int32_t>, Reward, reward)
};

class T_sumRechargeContainer : public ResolvedTableContainer<T_sumRechargeBean, T_sumRechargeResolve> {};
