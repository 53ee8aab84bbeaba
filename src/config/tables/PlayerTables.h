#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// Tables many systems share: player levels, avatars, the account allow-list, function unlocks, the
// lobby's button locks and the miscellaneous settings. Columns in file order.

// One player level, keyed by the level (not a row position); rows ascend.
#define T_expBean_COLUMNS(F) \
    F(Int, Lv, lv)           \
    F(Int, Exp, exp)         \
    F(Int, Spirit, spirit)
TABLE_ROW(T_expBean, std::int32_t, lv);
#undef T_expBean_COLUMNS

class T_expContainer : public TableContainer<T_expBean> {};

// The columns both rows of t_head start with.
#define T_head_COLUMNS(F)        \
    F(Int, Id, id)               \
    F(Int, Type, type)           \
    F(Text, CardId, cardId)      \
    F(Int, Size, size)           \
    F(Int, LimitTime, limitTime) \
    F(Text, Unlock, unlock)

// An avatar. The views fall back to row 1 for an avatar id with no row; the table does not.
#define T_headBean_COLUMNS(F)       \
    T_head_COLUMNS(F)               \
    F(Text, Unlock_txt, unlock_txt)
TABLE_ROW(T_headBean, std::int32_t, id);
#undef T_headBean_COLUMNS

// t_head resolved: unlock keeps its text, with unlockList parsed from it right after.
#define T_headResolve_COLUMNS(F)                                     \
    T_head_COLUMNS(F)                                                \
    F(Value_List, UnlockList, unlockList, std::vector<std::int32_t>) \
    F(Text, Unlock_txt, unlock_txt)
RESOLVED_TABLE_ROW(T_headResolve, T_headBean);
#undef T_headResolve_COLUMNS
#undef T_head_COLUMNS

class T_headContainer : public ResolvedTableContainer<T_headBean, T_headResolve> {};

// The account allow-list, keyed by user id (exact bytes). It only shapes the sign-in screen, and only while
// that screen's allow-list setting is on; the game server decides who may enter a server.
#define T_nameBean_COLUMNS(F) \
    F(Text, Id, id)           \
    F(Int, Value, value)
TABLE_ROW(T_nameBean, std::string, id);
#undef T_nameBean_COLUMNS

class T_nameContainer : public TableContainer<T_nameBean> {};

// A function-unlock condition. A function with no row counts as unlocked.
#define T_functionBean_COLUMNS(F)        \
    F(Int, Id, id)                       \
    F(Text, Name, name)                  \
    F(Int, Type, type)                   \
    F(Int, Value, value)                 \
    F(Int, Lock_type, lock_type)         \
    F(Int, Lock_relation, lock_relation)
TABLE_ROW(T_functionBean, std::int32_t, id);
#undef T_functionBean_COLUMNS

class T_functionContainer : public TableContainer<T_functionBean> {};

// The lock of a lobby button; modelID lists the t_function ids that open it.
#define T_buttonLockBean_COLUMNS(F) \
    F(Int, Id, id)                  \
    F(Text, Reward, reward)         \
    F(Text, ModelID, modelID)       \
    F(Int, Num, num)                \
    F(Text, Icon, icon)
TABLE_ROW(T_buttonLockBean, std::int32_t, id);
#undef T_buttonLockBean_COLUMNS

// t_buttonLock resolved: modelID becomes unlockList in its place; its text is not kept.
#define T_buttonLockResolve_COLUMNS(F)                               \
    F(Int, Id, id)                                                   \
    F(Text, Reward, reward)                                          \
    F(Value_List, UnlockList, unlockList, std::vector<std::int32_t>) \
    F(Int, Num, num)                                                 \
    F(Text, Icon, icon)
RESOLVED_TABLE_ROW(T_buttonLockResolve, T_buttonLockBean);
#undef T_buttonLockResolve_COLUMNS

class T_buttonLockContainer : public ResolvedTableContainer<T_buttonLockBean, T_buttonLockResolve> {};

// One miscellaneous setting, read by its fixed id. Readers parse stringValue themselves, each time.
#define T_globalBean_COLUMNS(F)       \
    F(Int, Id, id)                    \
    F(Text, Describe, describe)       \
    F(Int, IntValue, intValue)        \
    F(Text, StringValue, stringValue)
TABLE_ROW(T_globalBean, std::int32_t, id);
#undef T_globalBean_COLUMNS

// After the rows, Init parses row 81 into the guild honour keys (without their "brul_" prefix), one per
// honour kind. A cell that is not JSON fails the table after every row is in.
class T_globalContainer : public TableContainer<T_globalBean> {
public:
    static constexpr std::int32_t kGuildHonorRow = 81;

    std::vector<std::string> GuildHonor;

    void Init() override;

protected:
    void AfterRows() override { Init(); }
};
