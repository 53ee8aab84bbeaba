#pragma once

// Shared by the week-task tests: the real home screen with its week-task screen opened from the task
// button, tables of levels, tasks and boxes filled in code, and tasks built for the screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/GuildTables.h"
#include "config/tables/TutorialTables.h"
#include "engine/ui/Image.h"
#include "guild/screens/UIGuildWeekTaskForm.h"
#include "guild/screens/UIGuildWeekTaskItemForm.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "support/guild/screens/GuildHomeTestFixture.h"

namespace weektasktest {

// Guild levels added row by row.
class LevelRows : public T_unionContainer {
public:
    using T_unionContainer::AddRow;
};

// The ways to earn contribution, row by row.
class DevoteRows : public T_unionDevoteNumContainer {
public:
    void Row(std::int32_t id, const std::string& content, std::int32_t num) {
        auto row = std::make_shared<T_unionDevoteNumBean>();
        row->SetId(id);
        row->SetContent(content);
        row->SetNum(num);
        AddRow(row);
    }
};

// Takes the rewards as ready RewardPair values and adds through AddResolved, where the other
// tables here use AddRow.
class WeekTaskRows : public T_unionWeekTaskContainer {
public:
    void Row(std::int32_t id, std::int32_t quality, RewardPair base, RewardPair extra, std::int32_t goface = 1) {
        auto row = std::make_shared<T_unionWeekTaskResolve>();
        row->SetId(id);
        row->SetQuality(quality);
        // Id 11 gives "task_11", and SetUp loads a text under "brul_task_11"; a test that shows
        // another id's text has to load it itself.
        row->SetTask_content("task_" + std::to_string(id));
        row->SetBase_reward(base);
        row->SetExtra_reward(extra);
        row->SetGoface(goface);
        AddResolved(row);
    }
};

class BoxRows : public T_boxTreasureContainer {
public:
    // The picture names follow the model, not the id: Row(4, 2) gives "union_box_2_close" and
    // "union_box_2_open", so two ids with one model share their pictures.
    void Row(std::int32_t id, std::int32_t model) {
        auto row = std::make_shared<T_boxTreasureBean>();
        row->SetId(id);
        row->SetModelID(model);
        row->SetPic_close("union_box_" + std::to_string(model) + "_close");
        row->SetPic_open("union_box_" + std::to_string(model) + "_open");
        AddRow(row);
    }
};

// The honour gifts by achievement, row by row.
class HonorRows : public T_honorShowContainer {
public:
    void Row(std::int32_t id, IntLists rewards, std::int32_t honorTimes) {
        auto row = std::make_shared<T_honorShowBean>();
        row->SetId(id);
        row->SetKey("honour_" + std::to_string(id));
        row->SetHonorRewardList(std::move(rewards));
        row->SetHonor_times(honorTimes);
        AddRow(row);
    }
};

// Only the first three values must be given: Task(11, 2, 5) has id 11, rare 2 and quest 5, with
// RewardGot and OverValue at 0.
inline std::shared_ptr<GuildTaskInfo> Task(std::int32_t id, std::int32_t rare, std::int32_t quest, std::int32_t got = 0,
                                           std::int32_t over = 0) {
    auto task = std::make_shared<GuildTaskInfo>();
    task->TaskId(id);
    task->TaskRare(rare);
    task->TaskQuest(quest);
    task->RewardGot(got);
    task->OverValue(over);
    return task;
}

inline std::string SpritePath(const engine::Ref<engine::Image>& image) {
    const engine::Image* target = image.TryGet();
    return target != nullptr && target->sprite ? target->sprite->Path() : "<none>";
}

class WeekTaskTest : public guildhometest::GuildHomeTest {
public:
    // Guild levels 1..5 open 1, 3, 4, 4 and 5 slots; the reward needs a week contribution of 100.
    void SetUp() override {
        // Has to come first: the lines below write into globals and system(), which this class
        // does not set up itself.
        GuildHomeTest::SetUp();
        levels = std::make_shared<LevelRows>();
        SrcFactory::t_unionContainer = levels;
        const std::int32_t slots[] = {1, 3, 4, 4, 5};
        for (std::int32_t level = 1; level <= 5; ++level) {
            auto row = std::make_shared<T_unionBean>();
            row->SetId(level);
            // Level 1 reads slots[0] and level 5 reads slots[4], so the loop's bound and the array
            // must grow together.
            row->SetWeek_task_num(slots[level - 1]);
            row->SetPic_1("union_icon_1");
            row->SetPic_2("union_icon_2");
            levels->AddRow(row);
        }
        globals->Row(69, 100);
        globals->Row(92, 0);
        globals->Row(82, 0);
        globals->Row(83, 300);
        globals->Row(90, 3);
        globals->Row(91, 6);
        tasks = std::make_shared<WeekTaskRows>();
        SrcFactory::t_unionWeekTaskContainer = tasks;
        boxes_ = std::make_shared<BoxRows>();
        SrcFactory::t_boxTreasureContainer = boxes_;
        // Level 2 opens 3 slots by the rows above. The fourth comes with level 3 and the fifth
        // only with level 5, while going from 3 to 4 opens nothing new.
        system().myGuildInfo->GuildBriefInfo()->GuildLevel(2);
        system().myGuildInfo->GuildBriefInfo()->MemberNum(17);
        // Exactly the contribution the reward needs, so a test of the shortfall has to lower it.
        system().WeeklyContribute = 100;
        // Short patterns with numbered places, so a label shows both which text was picked and
        // which values went in.
        Texts({{"brul_公会周任务_解锁条件", "unlocks at {0}"},
               {"brul_公会周任务_解锁后显示", "coming"},
               {"brul_公会周任务_贡献不足提示", "need {0}"},
               {"brul_联盟防刷机制惩罚", "locked {0}h"},
               {"brul_周任务倒计时1", "{0}d {1}h"},
               {"brul_周任务倒计时2", "{0}:{1}:{2}"},
               {"brul_task_11", "win {0}"}});
    }
    void TearDown() override {
        // The hook is static; left set, it could run in a later test after the objects it captured
        // are gone.
        UIGuildWeekTaskItemForm::OpenHook = nullptr;
        SrcFactory::t_unionWeekTaskContainer.reset();
        SrcFactory::t_boxTreasureContainer.reset();
        GuildHomeTest::TearDown();
    }

    // No network is involved: the reply is built here and passed on directly. An empty list makes
    // a reply with no tasks, and both bonuses are 0 unless given.
    void Serve(std::vector<std::shared_ptr<GuildTaskInfo>> list, std::int32_t levelBonus = 0, std::int32_t numBonus = 0) {
        auto m = std::make_shared<ResGuildTasksMessage>();
        m->Tasks(std::move(list));
        m->LevelBonus(levelBonus);
        m->NumBonus(numBonus);
        system().RefreshWeekTask(m);
    }
    // The home screen shown, then its task button.
    UIGuildWeekTaskForm& Open() {
        Home().Show();
        Click("LabourUnionMask/Left/ButtonGroup/UnionTaskBtn");
        UIGuildWeekTaskForm* form = UIGuildWeekTaskForm::Instance.Get();
        // A reference can't stand for a missing screen, so the throw ends the test here with a
        // clear message.
        if (form == nullptr) throw std::runtime_error("the week-task screen did not open");
        return *form;
    }
    // Runs Open again on each call, so two calls click the button twice; keep the reference to
    // look at one slot several times. The index starts at 0, and at() throws when it is out of
    // range.
    UIGuildWeekTaskItemForm& Slot(int i) { return *Open().taskItems.at(static_cast<std::size_t>(i)); }
    // An empty reference counts as inactive, so a false answer alone does not prove that the node
    // exists.
    static bool Active(const engine::Ref<engine::SceneObject>& node) { return node.TryGet() != nullptr && node->ActiveSelf(); }
    static std::string TextOf(const engine::Ref<engine::SceneObject>& node) {
        const engine::SceneObject* n = node.TryGet();
        const auto* text = n != nullptr ? n->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text.TryGet() != nullptr ? text->GetText() : "<none>"; }

    std::shared_ptr<LevelRows> levels;
    std::shared_ptr<WeekTaskRows> tasks;
    std::shared_ptr<BoxRows> boxes_;
};

}  // namespace weektasktest
