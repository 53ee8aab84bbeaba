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

#define T_aiBehaviorBean_COLUMNS(F)     \
    F(Int, Id, id)                      \
    F(Int, Send_time, send_time)        \
    F(Int, Send_id, send_id)            \
    F(Int, Rate, rate)                  \
    F(Text, Delay_time, delay_time)     \
    F(Text, Send_content, send_content)
TABLE_ROW(T_aiBehaviorBean, std::int32_t, id);
#undef T_aiBehaviorBean_COLUMNS

using IntPair = std::array<std::int32_t, 2>;
using DelayPair = std::optional<IntPair>;

// One answer rule: in battle situation Send_time, answering expression Send_id (or none), with chance
// Rate, after a delay drawn from Delay_timeList, one of the expressions of Send_content.
#define T_aiBehaviorResolve_COLUMNS(F)                                   \
    F(Int, Id, id)                                                       \
    F(Int, Send_time, send_time)                                         \
    F(Int, Send_id, send_id)                                             \
    F(Int, Rate, rate)                                                   \
    /* [min, max]; none when the cell is absent or an empty array. */    \
    F(Value, Delay_timeList, delay_timeList, DelayPair)                  \
    F(Value_List, Send_content, send_content, std::vector<std::int32_t>)
class T_aiBehaviorResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_aiBehaviorResolve> From(const T_aiBehaviorBean& row) { return Copied<T_aiBehaviorResolve>(row); }
    static void Take(T_aiBehaviorResolve& r, const T_aiBehaviorBean& row);

    TABLE_COLUMNS(T_aiBehaviorResolve_COLUMNS)
    TABLE_TAKES(T_aiBehaviorResolve_COLUMNS)
};
#undef T_aiBehaviorResolve_COLUMNS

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

#define T_aiBehaviorOtherBean_COLUMNS(F) \
    F(Int, Id, id)                       \
    F(Text, Num, num)                    \
    F(Text, Expression, expression)      \
    F(Text, Txt, txt)                    \
    F(Text, Remain_time, remain_time)
TABLE_ROW(T_aiBehaviorOtherBean, std::int32_t, id);
#undef T_aiBehaviorOtherBean_COLUMNS

// Expression texts by id (from expression, then txt; an id in both fails the table like a repeated key),
// the weights (element 1 of each num pair) and the idle-icon time range.
#define T_aiBehaviorOtherResolve_COLUMNS(F)                    \
    F(Int, Id, id)                                             \
    F(Text, Num, num)                                          \
    F(Text, Expression, expression)                            \
    F(Text, Txt, txt)                                          \
    F(Value_List, Weights, weights, std::vector<std::int32_t>) \
    /* (min, max); (0, 0) for an absent remain_time. */        \
    F(Value, Overtimes, overtimes, IntPair)
class T_aiBehaviorOtherResolve : public ResolvedRow {
public:
    static std::shared_ptr<T_aiBehaviorOtherResolve> From(const T_aiBehaviorOtherBean& row) { return Copied<T_aiBehaviorOtherResolve>(row); }
    static void Take(T_aiBehaviorOtherResolve& r, const T_aiBehaviorOtherBean& row);

    TABLE_COLUMNS(T_aiBehaviorOtherResolve_COLUMNS)

public:
    const Map<std::int32_t, std::string>& ExpressionDict() const { return expressionDict; }

private:
    Map<std::int32_t, std::string> expressionDict;
};
#undef T_aiBehaviorOtherResolve_COLUMNS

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
