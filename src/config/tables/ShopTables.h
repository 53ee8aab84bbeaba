#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The card-pack shop, the diamond and gift shops, the card stores and the cumulative-recharge tables.
// Columns in file order.

// The columns a paid item of t_gemStore and of t_payment share, in file order.
#define T_paidItem_COLUMNS(F)          \
    F(Text, Id, id)                    \
    F(Text, Name, name)                \
    F(Text, GemName, gemName)          \
    F(Text, Icon, icon)                \
    F(Text, Reward, reward)            \
    F(Int, TherReaward, therReaward)   \
    F(Int, Price, price)               \
    F(Int, On, on)                     \
    F(Int, Limit, limit)               \
    F(Text, Des01, des01)              \
    F(Text, Des02, des02)              \
    F(Text, Des03, des03)              \
    F(Text, Des04, des04)              \
    F(Int, ShopOrder, shopOrder)       \
    F(Int, ShopType, shopType)         \
    F(Int, TFunction, tFunction)       \
    F(Int, RefreshTime, refreshTime)   \
    F(Int, Times, times)               \
    F(Int, RechargeType, rechargeType)

// A paid item of the diamond shop (gift packs, month and week cards ...), keyed by its product id.
#define T_gemStoreBean_COLUMNS(F)       \
    T_paidItem_COLUMNS(F)               \
    F(Text, Thrid_pay_01, thrid_pay_01) \
    F(Int, Thrid_pay_02, thrid_pay_02)  \
    F(Int, Goods_price, goods_price)
TABLE_ROW(T_gemStoreBean, std::string, id);

// t_gemStore resolved: the 22 columns, then rewardList parsed from reward (which stays beside it). The
// nested list has no field kind, so Fields lists the columns only.
#define T_gemStoreResolve_COLUMNS(F)           \
    T_gemStoreBean_COLUMNS(F)                  \
    F(Value, RewardList, rewardList, IntLists)
RESOLVED_TABLE_ROW(T_gemStoreResolve, T_gemStoreBean);
#undef T_gemStoreResolve_COLUMNS
#undef T_gemStoreBean_COLUMNS

class T_gemStoreContainer : public ResolvedTableContainer<T_gemStoreBean, T_gemStoreResolve> {};

// A second paid-item list: t_gemStore's first 19 columns and the region. Loaded; the shops read t_gemStore.
#define T_paymentBean_COLUMNS(F) \
    T_paidItem_COLUMNS(F)        \
    F(Text, Region, region)
TABLE_ROW(T_paymentBean, std::string, id);
#undef T_paymentBean_COLUMNS
#undef T_paidItem_COLUMNS

class T_paymentContainer : public TableContainer<T_paymentBean> {};

// The columns both rows of t_cardshop start with.
#define T_cardshop_COLUMNS(F)  \
    F(Int, Id, id)             \
    F(Text, Name, name)        \
    F(Int, Num, num)           \
    F(Int, DayTimes, dayTimes) \
    F(Int, Unlock, unlock)     \
    F(Int, Free, free)

// The columns both rows of t_cardshop have after race and noneCard.
#define T_cardshopTail_COLUMNS(F)        \
    F(Int, Mark, mark)                   \
    F(Text, Picture, picture)            \
    F(Text, ExtractPic, extractPic)      \
    F(Text, CardDes, cardDes)            \
    F(Text, CardDes2, cardDes2)          \
    F(Int, Max, max)                     \
    F(Int, ShopOrder, shopOrder)         \
    F(Int, LotteryTimes1, lotteryTimes1) \
    F(Int, LotteryTimes2, lotteryTimes2) \
    F(Int, CardType, cardType)           \
    F(Int, LotteryType, lotteryType)

// A card pack for sale.
#define T_cardshopBean_COLUMNS(F)   \
    T_cardshop_COLUMNS(F)           \
    F(Text, Race, race)             \
    F(Text, NoneCard, noneCard)     \
    T_cardshopTail_COLUMNS(F)       \
    F(Text, Light_card, light_card)
TABLE_ROW(T_cardshopBean, std::int32_t, id);
#undef T_cardshopBean_COLUMNS

// t_cardshop resolved: race and noneCard become their lists in place; light_card is dropped.
#define T_cardshopResolve_COLUMNS(F)                                     \
    T_cardshop_COLUMNS(F)                                                \
    F(Value_List, RaceList, raceList, std::vector<std::int32_t>)         \
    F(Value_List, NoneCardList, noneCardList, std::vector<std::int32_t>) \
    T_cardshopTail_COLUMNS(F)
RESOLVED_TABLE_ROW(T_cardshopResolve, T_cardshopBean);
#undef T_cardshopResolve_COLUMNS
#undef T_cardshopTail_COLUMNS
#undef T_cardshop_COLUMNS

// The pack store sorts this table's list in place (the mutable GetList) and later readers see that order;
// GetBean keeps finding the same rows.
class T_cardshopContainer : public ResolvedTableContainer<T_cardshopBean, T_cardshopResolve> {};

// Not read by the client.
#define T_mallBean_COLUMNS(F)  \
    F(Int, Id, id)             \
    F(Int, Type, type)         \
    F(Int, Position, position) \
    F(Int, Library, library)
TABLE_ROW(T_mallBean, std::int32_t, id);
#undef T_mallBean_COLUMNS

class T_mallContainer : public TableContainer<T_mallBean> {};

// Goods of the card store and the mystery store. first_random and subsequent_random are parsed by the
// stores at display time.
#define T_libraryBean_COLUMNS(F)                  \
    F(Int, Id, id)                                \
    F(Int, Type, type)                            \
    F(Int, Library, library)                      \
    F(Int, Probability, probability)              \
    F(Text, First_random, first_random)           \
    F(Text, Subsequent_random, subsequent_random) \
    F(Int, Price_type, price_type)                \
    F(Int, Price, price)                          \
    F(Int, N_price, n_price)
TABLE_ROW(T_libraryBean, std::int32_t, id);
#undef T_libraryBean_COLUMNS

class T_libraryContainer : public TableContainer<T_libraryBean> {};

// Card-pack prices: id is the pack ("1", "2") or "<pack>_<purchase count>".
#define T_lotterBean_COLUMNS(F) \
    F(Text, Id, id)             \
    F(Int, Type, type)          \
    F(Int, Time, time)          \
    F(Int, Gold, gold)          \
    F(Int, Diamond, diamond)    \
    F(Int, Dust, dust)
TABLE_ROW(T_lotterBean, std::string, id);
#undef T_lotterBean_COLUMNS

class T_lotterContainer : public TableContainer<T_lotterBean> {};

// Refresh costs of the two card stores (type 1 the card store, 2 the mystery store).
#define T_refreshBean_COLUMNS(F) \
    F(Text, Id, id)              \
    F(Int, Type, type)           \
    F(Int, Time, time)           \
    F(Int, Currency, currency)   \
    F(Int, Number, number)       \
    F(Text, Card_min, card_min)
TABLE_ROW(T_refreshBean, std::string, id);
#undef T_refreshBean_COLUMNS

class T_refreshContainer : public TableContainer<T_refreshBean> {};

// A cumulative-recharge reward step.
#define T_sumRechargeBean_COLUMNS(F) \
    F(Int, Id, id)                   \
    F(Int, Num, num)                 \
    F(Text, Reward, reward)
TABLE_ROW(T_sumRechargeBean, std::int32_t, id);
#undef T_sumRechargeBean_COLUMNS

// t_sumRecharge resolved: the last entry's type and amount, and the card ids of every entry (items 2 on).
// The property RewardType shares its name with the enumeration, which this class therefore never names.
#define T_sumRechargeResolve_COLUMNS(F)                      \
    F(Int, Id, id)                                           \
    F(Int, Num, num)                                         \
    F(Int, RewardType, rewardType)                           \
    F(Int, RewardNum, rewardNum)                             \
    F(Value_List, Reward, reward, std::vector<std::int32_t>)
class T_sumRechargeResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_sumRechargeResolve> From(const T_sumRechargeBean& row) { return Copied<T_sumRechargeResolve>(row); }
    static void Take(T_sumRechargeResolve& r, const T_sumRechargeBean& row);

    TABLE_COLUMNS(T_sumRechargeResolve_COLUMNS)
};
#undef T_sumRechargeResolve_COLUMNS

class T_sumRechargeContainer : public ResolvedTableContainer<T_sumRechargeBean, T_sumRechargeResolve> {};
