#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The computer opponent's chat tables: the answer rules (t_aiBehavior) and, in row 1 of
// t_aiBehaviorOther, the expression texts, the weights and the idle-time range. Both key by id; after
// loading only the resolved rows exist.

class T_aiBehaviorBean : public TableRow<T_aiBehaviorBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("send_time", send_time);
        v.Int("send_id", send_id);
        v.Int("rate", rate);
        v.String("delay_time", delay_time);
        v.String("send_content", send_content);
    }

    CFG_INT(Id, id)
    CFG_INT(Send_time, send_time)
    CFG_INT(Send_id, send_id)
    CFG_INT(Rate, rate)
    CFG_TEXT(Delay_time, delay_time)
    CFG_TEXT(Send_content, send_content)
};

using IntPair = std::array<std::int32_t, 2>;
using DelayPair = std::optional<IntPair>;

// One answer rule: in battle situation Send_time, answering expression Send_id (or none), with chance
// Rate, after a delay drawn from Delay_timeList, one of the expressions of Send_content.
class T_aiBehaviorResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("send_time", send_time);
        v.Int("send_id", send_id);
        v.Int("rate", rate);
        v.List("send_content", send_content);
    }

    static std::shared_ptr<T_aiBehaviorResolve> From(const T_aiBehaviorBean& row) { return Copied<T_aiBehaviorResolve>(row); }
    static void Take(T_aiBehaviorResolve& r, const T_aiBehaviorBean& row);

    CFG_INT(Id, id)
    CFG_INT(Send_time, send_time)
    CFG_INT(Send_id, send_id)
    CFG_INT(Rate, rate)
    // [min, max]; none when the cell is absent or an empty array.
    CFG_VALUE(DelayPair, Delay_timeList, delay_timeList)
    CFG_VALUE(std::vector<std::int32_t>, Send_content, send_content)
};

// Its Init logs (FLogger.Log) the 0-based position of a rule without delay_time. GetList and GetBean
// address the raw rows, empty once loaded; the battle system reads ListResolve.
class T_aiBehaviorContainer : public ResolvedTableContainer<T_aiBehaviorBean, T_aiBehaviorResolve> {
public:
    void Init() override;

    const std::vector<BeanPtr>& GetList() const { return list; }
    BeanPtr GetBean(std::int32_t key) const { return containerdetail::Find(dict, key); }

    const std::vector<ResolvePtr>& ListResolve() const { return listResolve; }
    void SetListResolve(std::vector<ResolvePtr> value) { listResolve = std::move(value); }
    const Map<std::int32_t, ResolvePtr>& DictResolve() const { return dictResolve; }
    void SetDictResolve(Map<std::int32_t, ResolvePtr> value) { dictResolve = std::move(value); }
    const std::vector<BeanPtr>& List() const { return list; }
    void SetList(std::vector<BeanPtr> value) { list = std::move(value); }
    const Map<std::int32_t, BeanPtr>& Dict() const { return dict; }
    void SetDict(Map<std::int32_t, BeanPtr> value) { dict = std::move(value); }

protected:
    // Its Init reads the raw rows.
    bool ResolvesWhileReading() const override { return false; }
};

class T_aiBehaviorOtherBean : public TableRow<T_aiBehaviorOtherBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("num", num);
        v.String("expression", expression);
        v.String("txt", txt);
        v.String("remain_time", remain_time);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Num, num)
    CFG_TEXT(Expression, expression)
    CFG_TEXT(Txt, txt)
    CFG_TEXT(Remain_time, remain_time)
};

// Expression texts by id (from expression, then txt; an id in both fails the table like a repeated key),
// the weights (element 1 of each num pair) and the idle-icon time range.
class T_aiBehaviorOtherResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("num", num);
        v.String("expression", expression);
        v.String("txt", txt);
        v.List("weights", weights);
    }

    static std::shared_ptr<T_aiBehaviorOtherResolve> From(const T_aiBehaviorOtherBean& row) { return Copied<T_aiBehaviorOtherResolve>(row); }
    static void Take(T_aiBehaviorOtherResolve& r, const T_aiBehaviorOtherBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Num, num)
    CFG_TEXT(Expression, expression)
    CFG_TEXT(Txt, txt)
    CFG_VALUE(std::vector<std::int32_t>, Weights, weights)
    // (min, max); (0, 0) for an absent remain_time.
    CFG_VALUE(IntPair, Overtimes, overtimes)

public:
    const Map<std::int32_t, std::string>& ExpressionDict() const { return expressionDict; }

private:
    Map<std::int32_t, std::string> expressionDict;
};

// GetList and GetBean address the raw rows, empty once loaded; the battle system reads GetResolve(1).
class T_aiBehaviorOtherContainer : public ResolvedTableContainer<T_aiBehaviorOtherBean, T_aiBehaviorOtherResolve> {
public:
    const std::vector<BeanPtr>& GetList() const { return list; }
    BeanPtr GetBean(std::int32_t key) const { return containerdetail::Find(dict, key); }
    ResolvePtr GetResolve(std::int32_t id) const { return containerdetail::Find(dictResolve, id); }

protected:
    // GetList and GetBean show the raw rows (those of a failed read among them).
    bool ResolvesWhileReading() const override { return false; }
};
