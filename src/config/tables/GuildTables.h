#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/Container.h"
#include "config/TableCells.h"

// The guild tables. Columns in file order. In their reward cells an entry is [reward type, amount]; type
// 37 names a treasure box, the amount then being a t_boxTreasure id.

// A guild level (ids 1 to the row count).
class T_unionBean : public TableRow<T_unionBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("num", num);
        v.Int("level_up", level_up);
        v.Int("contribute_limit", contribute_limit);
        v.Int("week_task_reward", week_task_reward);
        v.Int("honor_reward", honor_reward);
        v.Int("week_task_num", week_task_num);
        v.Int("week_task_1", week_task_1);
        v.Int("week_task_2", week_task_2);
        v.Int("week_task_3", week_task_3);
        v.Int("week_task_4", week_task_4);
        v.Int("active", active);
        v.String("pic_1", pic_1);
        v.String("pic_2", pic_2);
    }

    CFG_INT(Id, id)
    CFG_INT(Num, num)
    CFG_INT(Level_up, level_up)
    CFG_INT(Contribute_limit, contribute_limit)
    CFG_INT(Week_task_reward, week_task_reward)
    CFG_INT(Honor_reward, honor_reward)
    CFG_INT(Week_task_num, week_task_num)
    CFG_INT(Week_task_1, week_task_1)
    CFG_INT(Week_task_2, week_task_2)
    CFG_INT(Week_task_3, week_task_3)
    CFG_INT(Week_task_4, week_task_4)
    CFG_INT(Active, active)
    CFG_TEXT(Pic_1, pic_1)
    CFG_TEXT(Pic_2, pic_2)
};

class T_unionContainer : public TableContainer<T_unionBean> {};

// A way of contributing to the guild.
class T_unionDevoteNumBean : public TableRow<T_unionDevoteNumBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("content", content);
        v.Int("content_num", content_num);
        v.Int("num", num);
        v.Int("times", times);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Content, content)
    CFG_INT(Content_num, content_num)
    CFG_INT(Num, num)
    CFG_INT(Times, times)
};

class T_unionDevoteNumContainer : public TableContainer<T_unionDevoteNumBean> {};

// A guild icon.
class T_unionPicBean : public TableRow<T_unionPicBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("pic_1", pic_1);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Pic_1, pic_1)
};

class T_unionPicContainer : public TableContainer<T_unionPicBean> {};

// Honour values of a guild rank band; range's first and last elements bound the band.
class T_unionRankBean : public TableRow<T_unionRankBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("range", range);
        v.Int("ladder_match", ladder_match);
        v.Int("week_match", week_match);
        v.Int("box_match", box_match);
        v.Int("gold_match", gold_match);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Range, range)
    CFG_INT(Ladder_match, ladder_match)
    CFG_INT(Week_match, week_match)
    CFG_INT(Box_match, box_match)
    CFG_INT(Gold_match, gold_match)
    CFG_VALUE(std::vector<std::int32_t>, RankList, rankList)

protected:
    void AfterRead() override;
};

class T_unionRankContainer : public TableContainer<T_unionRankBean> {};

// A guild weekly task.
class T_unionWeekTaskBean : public TableRow<T_unionWeekTaskBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("task_id", task_id);
        v.String("task_content", task_content);
        v.Int("quality", quality);
        v.Int("times", times);
        v.Int("floor_times", floor_times);
        v.String("base_reward", base_reward);
        v.String("extra_reward", extra_reward);
        v.Int("goface", goface);
        v.Int("lock_lv", lock_lv);
    }

    CFG_INT(Id, id)
    CFG_INT(Task_id, task_id)
    CFG_TEXT(Task_content, task_content)
    CFG_INT(Quality, quality)
    CFG_INT(Times, times)
    CFG_INT(Floor_times, floor_times)
    CFG_TEXT(Base_reward, base_reward)
    CFG_TEXT(Extra_reward, extra_reward)
    CFG_INT(Goface, goface)
    CFG_INT(Lock_lv, lock_lv)
};

// [reward type, amount] of a reward cell's first entry.
using RewardPair = std::array<std::int32_t, 2>;

// t_unionWeekTask resolved: the first entry of each reward cell; lock_lv is dropped.
class T_unionWeekTaskResolve : public ResolvedRow {
public:
    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.Int("task_id", task_id);
        v.String("task_content", task_content);
        v.Int("quality", quality);
        v.Int("times", times);
        v.Int("floor_times", floor_times);
        PairField(v, "base_reward", base_reward);
        PairField(v, "extra_reward", extra_reward);
        v.Int("goface", goface);
    }

    // Fails (engine::FormatError) on a reward cell that is not JSON, whose top level is not an array, or
    // whose first entry is not an array; the container catches it.
    static std::shared_ptr<T_unionWeekTaskResolve> From(const T_unionWeekTaskBean& row) { return Copied<T_unionWeekTaskResolve>(row); }
    static void Take(T_unionWeekTaskResolve& r, const T_unionWeekTaskBean& row);

    CFG_INT(Id, id)
    CFG_INT(Task_id, task_id)
    CFG_TEXT(Task_content, task_content)
    CFG_INT(Quality, quality)
    CFG_INT(Times, times)
    CFG_INT(Floor_times, floor_times)
    CFG_VALUE(RewardPair, Base_reward, base_reward)
    CFG_VALUE(RewardPair, Extra_reward, extra_reward)
    CFG_INT(Goface, goface)

private:
    // The field kit has no fixed-size arrays: a pair is visited as a two-element list and written back.
    template <class V>
    static void PairField(V& v, std::string_view name, RewardPair& pair) {
        std::vector<std::int32_t> list(pair.begin(), pair.end());
        v.List(name, list);
        for (std::size_t i = 0; i < pair.size(); ++i) pair[i] = i < list.size() ? list[i] : 0;
    }
};

// Resolving stops at the first row whose reward cell fails: the error is logged, the rows before it stay,
// and the load of the table does not fail.
class T_unionWeekTaskContainer : public ResolvedTableContainer<T_unionWeekTaskBean, T_unionWeekTaskResolve> {
public:
    void Init() override;

protected:
    // Its Init reads the raw rows.
    bool ResolvesWhileReading() const override { return false; }
};

// A guild honour; honorRewardList is parsed from honor_reward at read time.
class T_honorShowBean : public TableRow<T_honorShowBean> {
public:
    using KeyType = std::int32_t;
    KeyType TableKey() const { return id; }

    template <class V>
    void Fields(V& v) {
        v.Int("id", id);
        v.String("key", key);
        v.String("discribe", discribe);
        v.Int("whether_active", whether_active);
        v.Int("whether_lamp", whether_lamp);
        v.Int("delay", delay);
        v.Int("whether_honor", whether_honor);
        v.String("honor_reward", honor_reward);
        v.Int("honor_times", honor_times);
    }

    CFG_INT(Id, id)
    CFG_TEXT(Key, key)
    CFG_TEXT(Discribe, discribe)
    CFG_INT(Whether_active, whether_active)
    CFG_INT(Whether_lamp, whether_lamp)
    CFG_INT(Delay, delay)
    CFG_INT(Whether_honor, whether_honor)
    CFG_TEXT(Honor_reward, honor_reward)
    CFG_INT(Honor_times, honor_times)
    CFG_VALUE(IntLists, HonorRewardList, honorRewardList)

protected:
    void AfterRead() override;
};

class T_honorShowContainer : public TableContainer<T_honorShowBean> {};
