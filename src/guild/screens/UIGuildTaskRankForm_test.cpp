/*
 * Checks the ranking along the path a player takes: a served task, a tap on the first slot and the
 * ranking the week-task screen opens from it. Share builds the entries, Tap opens the form and
 * Rows reads the visible rows back as text. Order, medals and hidden rows can so be compared as
 * plain strings.
 */
#include "guild/screens/UIGuildTaskRankForm.h"

#include <gtest/gtest.h>

#include "support/guild/screens/WeekTaskTestFixture.h"
#include "ui/framework/CustomResources.h"

namespace UIGuildTaskRankForm_test {

using weektasktest::Task;

// The name is derived from the id, 7 giving "p7", so a row's text tells which player it shows.
std::shared_ptr<GuildTaskContributeInfo> Share(std::int64_t id, std::int32_t contribute) {
    auto entry = std::make_shared<GuildTaskContributeInfo>();
    entry->PlayerId(id);
    entry->Contribute(contribute);
    entry->Info(guildhometest::Face("p" + std::to_string(id)));
    return entry;
}

class UIGuildTaskRankFormTest : public weektasktest::WeekTaskTest {
public:
    // Taps slot 1 showing a task with `players` and returns the ranking it opened.
    UIGuildTaskRankForm& Tap(std::vector<std::shared_ptr<GuildTaskContributeInfo>> players) {
        auto task = Task(11, 1, 5);
        task->Players(std::move(players));
        Serve({task});
        // The explicit refresh puts the task just served into slot 0 before the click hands its
        // players on.
        Open().RefreshTaskItem();
        Slot(0).BgBtn->onClick.Invoke();
        // Throws because gtest's ASSERT macros cannot be used in a function that returns a value.
        if (!Open().GuildTaskRankForm) throw std::runtime_error("no ranking");
        return *Open().GuildTaskRankForm;
    }
    static std::vector<std::string> Rows(const UIGuildTaskRankForm& form) {
        std::vector<std::string> rows;
        for (const auto& row : form.taskRankItems) {
            if (!row->IsShow()) continue;
            const bool medal = row->RankIcon->Owner()->ActiveSelf();
            // A row reads as name, value and then the medal's path or the rank, as in "p4 10 #4".
            rows.push_back(row->Name->GetText() + " " + row->ContibiteValue->GetText() + " " +
                           (medal ? weektasktest::SpritePath(row->RankIcon) : "#" + row->RankIndex->GetText()));
        }
        return rows;
    }
    static std::string Medal(const char* name) { return CustomResources::GetSpriteByName(name)->Path(); }
};

TEST_F(UIGuildTaskRankFormTest, BestFirstThenTheHigherIdWithMedalsForTheFirstThreeAndTheTasksListReordered) {
    tasks->Row(11, 1, {0, 50}, {0, 80});
    // Players 7 and 9 tie at 50; 9 comes first although it was served later, so the higher id
    // decides and not the input order.
    UIGuildTaskRankForm& form = Tap({Share(7, 50), Share(3, 80), Share(9, 50), Share(4, 10)});
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"p3 80 " + Medal("UI/Common/rank_first"),
                                                    "p9 50 " + Medal("UI/Common/rank_second"),
                                                    "p7 50 " + Medal("UI/Common/rank_third"), "p4 10 #4"}));
    // Read from the guild system, which shows that the sort reordered the task's own list and not
    // a copy.
    const auto& players = (*system().weekTasks)[0]->Players();
    EXPECT_EQ(players[0]->PlayerId(), 3);
    EXPECT_EQ(players[2]->PlayerId(), 7);
}

TEST_F(UIGuildTaskRankFormTest, RowsAreKeptAndTheSurplusHidden) {
    tasks->Row(11, 1, {0, 50}, {0, 80});
    std::vector<std::shared_ptr<GuildTaskContributeInfo>> fifteen, twelve;
    for (int i = 0; i < 15; ++i) fifteen.push_back(Share(i + 1, i));
    for (int i = 0; i < 12; ++i) twelve.push_back(Share(i + 1, i));
    UIGuildTaskRankForm& form = Tap(fifteen);
    EXPECT_EQ(form.ShownRows(), 15);
    form.Hide();
    // The second tap reuses the fifteen rows: twelve are filled again, three are hidden and none
    // is removed.
    Tap(twelve);
    EXPECT_EQ(form.taskRankItems.size(), 15u);
    EXPECT_EQ(form.ShownRows(), 12);
    EXPECT_TRUE(form.IsShow());
    // An empty list is still a list, so every row is hidden while the form itself stays open.
    Tap({});
    EXPECT_EQ(form.ShownRows(), 0);
    form.CloseBtn->onClick.Invoke();
    EXPECT_FALSE(form.IsShow());
}

}  // namespace UIGuildTaskRankForm_test
