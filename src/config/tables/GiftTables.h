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
class T_giftsBean : public TableRow<T_giftsBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.String("gifts", gifts);
        v.String("randomGifts", randomGifts);
        v.Int("randomType", randomType);
        v.Int("randomNum", randomNum);
        v.Int("condition", condition);
        v.Int("receiveNun", receiveNun);
        v.Int("receiveType", receiveType);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_TEXT(Gifts, gifts)
    CFG_TEXT(RandomGifts, randomGifts)
    CFG_INT(RandomType, randomType)
    CFG_INT(RandomNum, randomNum)
    CFG_INT(Condition, condition)
    CFG_INT(ReceiveNun, receiveNun)
    CFG_INT(ReceiveType, receiveType)
};

class T_giftsContainer : public TableContainer<T_giftsBean> {};

// Loaded; not read.
class T_giftrandomBean : public TableRow<T_giftrandomBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("type", type);
    }

    CFG_INT(Id, id)
    CFG_INT(Type, type)
};

class T_giftrandomContainer : public TableContainer<T_giftrandomBean> {};

// Level gift offers. Loaded; not read.
class T_lvgiftBean : public TableRow<T_lvgiftBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("lv", lv);
        v.String("goods", goods);
        v.Int("icon", icon);
        v.Int("currency_type", currency_type);
        v.Int("price", price);
        v.Int("discount", discount);
        v.Int("times", times);
        v.Int("aging", aging);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Lv, lv)
    CFG_TEXT(Goods, goods)
    CFG_INT(Icon, icon)
    CFG_INT(Currency_type, currency_type)
    CFG_INT(Price, price)
    CFG_INT(Discount, discount)
    CFG_INT(Times, times)
    CFG_INT(Aging, aging)
};

class T_lvgiftContainer : public TableContainer<T_lvgiftBean> {};

// The daily rewards of the QQ platform's members.
class T_qqrewardBean : public TableRow<T_qqrewardBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("qqreward", qqreward);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Qqreward, qqreward)
};

class T_qqrewardContainer : public TableContainer<T_qqrewardBean> {
public:
    // The row at a list position (the award day the platform reports), whatever its id; none outside
    // 0 .. size - 1, as the day comes from outside the client.
    BeanPtr GetByPosition(std::int32_t day) const;
};

// Texts for sharing to QQ.
class T_qqshareBean : public TableRow<T_qqshareBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("value", value);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Value, value)
};

class T_qqshareContainer : public TableContainer<T_qqshareBean> {};
