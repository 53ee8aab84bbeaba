#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// Gift packs and platform rewards. Columns in file order; the JSON cells here stay text and are parsed by
// their readers, so a bad cell does not fail the load.

// A gift pack; row 1 is the month card's gift. Readers take element 1 of each entry of gifts.
#define T_giftsBean_COLUMNS(F)        \
    F(Int, Id, id)                    \
    F(Text, Name, name)               \
    F(Text, Gifts, gifts)             \
    F(Text, RandomGifts, randomGifts) \
    F(Int, RandomType, randomType)    \
    F(Int, RandomNum, randomNum)      \
    F(Int, Condition, condition)      \
    F(Int, ReceiveNun, receiveNun)    \
    F(Int, ReceiveType, receiveType)
TABLE_ROW(T_giftsBean, std::int32_t, id);
#undef T_giftsBean_COLUMNS

class T_giftsContainer : public TableContainer<T_giftsBean> {};

// Loaded; not read.
#define T_giftrandomBean_COLUMNS(F) \
    F(Int, Id, id)                  \
    F(Int, Type, type)
TABLE_ROW(T_giftrandomBean, std::int32_t, id);
#undef T_giftrandomBean_COLUMNS

class T_giftrandomContainer : public TableContainer<T_giftrandomBean> {};

// Level gift offers. Loaded; not read.
#define T_lvgiftBean_COLUMNS(F)          \
    F(Int, Id, id)                       \
    F(Text, Name, name)                  \
    F(Int, Lv, lv)                       \
    F(Text, Goods, goods)                \
    F(Int, Icon, icon)                   \
    F(Int, Currency_type, currency_type) \
    F(Int, Price, price)                 \
    F(Int, Discount, discount)           \
    F(Int, Times, times)                 \
    F(Int, Aging, aging)
TABLE_ROW(T_lvgiftBean, std::int32_t, id);
#undef T_lvgiftBean_COLUMNS

class T_lvgiftContainer : public TableContainer<T_lvgiftBean> {};

// The daily rewards of the QQ platform's members.
#define T_qqrewardBean_COLUMNS(F) \
    F(Int, Id, id)                \
    F(Text, Qqreward, qqreward)
TABLE_ROW(T_qqrewardBean, std::int32_t, id);
#undef T_qqrewardBean_COLUMNS

class T_qqrewardContainer : public TableContainer<T_qqrewardBean> {
public:
    // The row at a list position (the award day the platform reports), whatever its id; none outside
    // 0 .. size - 1, as the day comes from outside the client.
    BeanPtr GetByPosition(std::int32_t day) const;
};

// Texts for sharing to QQ.
#define T_qqshareBean_COLUMNS(F) \
    F(Int, Id, id)               \
    F(Text, Value, value)
TABLE_ROW(T_qqshareBean, std::int32_t, id);
#undef T_qqshareBean_COLUMNS

class T_qqshareContainer : public TableContainer<T_qqshareBean> {};
