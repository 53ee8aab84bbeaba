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
class T_expBean : public TableRow<T_expBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return lv; }

    template <class V>
    void Fields(V& v) {
        v.Int("lv", lv);
        v.Int("exp", exp);
        v.Int("spirit", spirit);
    }

    CFG_INT(Lv, lv)
    CFG_INT(Exp, exp)
    CFG_INT(Spirit, spirit)
};

class T_expContainer : public TableContainer<T_expBean> {};

// An avatar. The views fall back to row 1 for an avatar id with no row; the table does not.
class T_headBean : public TableRow<T_headBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("type", type);
        v.String("cardId", cardId);
        v.Int("size", size);
        v.Int("limitTime", limitTime);
        v.String("unlock", unlock);
        v.String("unlock_txt", unlock_txt);
    }

    CFG_INT(Id, id)
    CFG_INT(Type, type)
    CFG_TEXT(CardId, cardId)
    CFG_INT(Size, size)
    CFG_INT(LimitTime, limitTime)
    CFG_TEXT(Unlock, unlock)
    CFG_TEXT(Unlock_txt, unlock_txt)
};

// t_head resolved: unlock keeps its text, with unlockList parsed from it right after.
class T_headResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("type", type);
        v.String("cardId", cardId);
        v.Int("size", size);
        v.Int("limitTime", limitTime);
        v.String("unlock", unlock);
        v.List("unlockList", unlockList);
        v.String("unlock_txt", unlock_txt);
    }

    static std::shared_ptr<T_headResolve> From(const T_headBean& row) { return Copied<T_headResolve>(row); }
    static void Take(T_headResolve& r, T_headBean& row);

    CFG_INT(Id, id)
    CFG_INT(Type, type)
    CFG_TEXT(CardId, cardId)
    CFG_INT(Size, size)
    CFG_INT(LimitTime, limitTime)
    CFG_TEXT(Unlock, unlock)
    CFG_VALUE(std::vector<std::int32_t>, UnlockList, unlockList)
    CFG_TEXT(Unlock_txt, unlock_txt)
};

class T_headContainer : public ResolvedTableContainer<T_headBean, T_headResolve> {};

// The account allow-list, keyed by user id (exact bytes). It only shapes the sign-in screen, and only while
// that screen's allow-list setting is on; the game server decides who may enter a server.
class T_nameBean : public TableRow<T_nameBean> {
public:
    using KeyType = std::string;
    const KeyType& TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.String("id", id);
        v.Int("value", value);
    }

    CFG_TEXT(Id, id)
    CFG_INT(Value, value)
};

class T_nameContainer : public TableContainer<T_nameBean> {};

// A function-unlock condition. A function with no row counts as unlocked.
class T_functionBean : public TableRow<T_functionBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("name", name);
        v.Int("type", type);
        v.Int("value", value);
        v.Int("lock_type", lock_type);
        v.Int("lock_relation", lock_relation);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Name, name)
    CFG_INT(Type, type)
    CFG_INT(Value, value)
    CFG_INT(Lock_type, lock_type)
    CFG_INT(Lock_relation, lock_relation)
};

class T_functionContainer : public TableContainer<T_functionBean> {};

// The lock of a lobby button; modelID lists the t_function ids that open it.
class T_buttonLockBean : public TableRow<T_buttonLockBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("reward", reward);
        v.String("modelID", modelID);
        v.Int("num", num);
        v.String("icon", icon);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Reward, reward)
    CFG_TEXT(ModelID, modelID)
    CFG_INT(Num, num)
    CFG_TEXT(Icon, icon)
};

// t_buttonLock resolved: modelID becomes unlockList in its place; its text is not kept.
class T_buttonLockResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("reward", reward);
        v.List("unlockList", unlockList);
        v.Int("num", num);
        v.String("icon", icon);
    }

    static std::shared_ptr<T_buttonLockResolve> From(const T_buttonLockBean& row) { return Copied<T_buttonLockResolve>(row); }
    static void Take(T_buttonLockResolve& r, T_buttonLockBean& row);

    CFG_INT(Id, id)
    CFG_TEXT(Reward, reward)
    CFG_VALUE(std::vector<std::int32_t>, UnlockList, unlockList)
    CFG_INT(Num, num)
    CFG_TEXT(Icon, icon)
};

class T_buttonLockContainer : public ResolvedTableContainer<T_buttonLockBean, T_buttonLockResolve> {};

// One miscellaneous setting, read by its fixed id. Readers parse stringValue themselves, each time.
class T_globalBean : public TableRow<T_globalBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("describe", describe);
        v.Int("intValue", intValue);
        v.String("stringValue", stringValue);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Describe, describe)
    CFG_INT(IntValue, intValue)
    CFG_TEXT(StringValue, stringValue)
};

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
