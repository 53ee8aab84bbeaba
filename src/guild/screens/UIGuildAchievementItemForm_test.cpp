/*
 * Checks the texts, head sprite, warning and click of an achievement row made from its template.
 * The fixture puts two honour names and two heads into the tables, creates the object under hostA
 * and initialises a form on it. The tests then pass records through Refresh and read the parts
 * back, once per time zone.
 */
#include "guild/screens/UIGuildAchievementItemForm.h"

#include <gtest/gtest.h>

#include "config/tables/PlayerTables.h"
#include "engine/runtime/Runtime.h"
#include "protocol/guild/GuildRecords.h"
#include "support/guild/screens/GuildBrowseTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace UIGuildAchievementItemForm_test {

// 2018-03-07 00:00 UTC.
constexpr std::int64_t kMarch7 = 1'520'380'800'000;

// The default head 2 matches the second head row made in SetUp, hence the expected sprite ending
// in h2.
std::shared_ptr<GuildAchievementInfo> Entry(std::int64_t player, std::int32_t achievement, std::int64_t time,
                                            const std::string& name, std::int32_t head = 2) {
    auto face = std::make_shared<ShowInfo>();
    face->Name(name);
    face->Head(head);
    auto entry = std::make_shared<GuildAchievementInfo>();
    entry->PlayerId(player);
    entry->ShowInfo(face);
    entry->Achievement(achievement);
    entry->Time(time);
    return entry;
}

class HeadRows : public T_headContainer {
public:
    void Row(std::int32_t id, const std::string& card) {
        auto row = std::make_shared<T_headResolve>();
        row->SetId(id);
        row->SetCardId(card);
        AddResolved(row);
    }
};

class AchievementRowTest : public guildbrowsetest::BrowseTest, public ::testing::WithParamInterface<const char*> {
public:
    // The test parameter is the time zone in which the row converts its dates.
    void Configure(engine::RuntimeConfig& config) override { config.timeZone = GetParam(); }
    void SetUp() override {
        BrowseTest::SetUp();
        // Two names make 0 and 1 the valid honours. The texts below are stored under the key the
        // form builds, "brul_" plus the name.
        globals->Row(T_globalContainer::kGuildHonorRow, 0, R"(["荣誉_金库", "荣誉_魔盒"])");
        globals->Init();
        Texts({{"brul_荣誉_金库", "Treasury"}, {"brul_荣誉_魔盒", "Box"}});
        auto heads = std::make_shared<HeadRows>();
        heads->Row(1, "h1");
        heads->Row(2, "h2");
        SrcFactory::t_headContainer = heads;
        engine::SceneObject* made = UITool::CreateObject(
            CustomResources::GetTemplateByName(UIGuildAchievementItemForm::kTemplate), hostA->GetTransform());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use row
        // without checking it.
        ASSERT_NE(made, nullptr);
        row = std::make_shared<UIGuildAchievementItemForm>();
        row->Init(made);
    }
    void TearDown() override {
        // The head table is a static that outlives the fixture, so it is dropped here to keep it
        // out of later tests.
        SrcFactory::t_headContainer.reset();
        BrowseTest::TearDown();
    }
    std::shared_ptr<UIGuildAchievementItemForm> row;
};

TEST_P(AchievementRowTest, TheRowShowsTheEarnerTheHonourAndTheLocalDate) {
    row->Refresh(Entry(31, 1, kMarch7, "Ann"));
    EXPECT_EQ(TextOf(row->Name), "Ann");
    EXPECT_EQ(TextOf(row->Info), "Box");
    // The record's time is midnight UTC, which is 08:00 of the same day in Shanghai, so both zones
    // give this date.
    EXPECT_EQ(TextOf(row->Num), "2018/03/07");
    EXPECT_EQ(SpriteOf(row->HeadIcon), "Sprites/UI/Head/h2");
    EXPECT_EQ(row->playID, 31);
}

TEST_P(AchievementRowTest, AnHonourOutsideTheListGivesAnEmptyNameAndAWarning) {
    // 2 is the first index past the list and -1 lies below it. Each pass first shows a valid
    // honour, so an empty text afterwards proves that the old one was cleared.
    for (const std::int32_t achievement : {2, -1}) {
        row->Refresh(Entry(31, 0, kMarch7, "Ann"));
        ASSERT_EQ(TextOf(row->Info), "Treasury");
        const int before = console->Count(engine::LogKind::Warning);
        row->Refresh(Entry(31, achievement, kMarch7, "Ann"));
        EXPECT_EQ(TextOf(row->Info), "") << achievement;
        EXPECT_EQ(console->Count(engine::LogKind::Warning), before + 1) << achievement;
    }
}

TEST_P(AchievementRowTest, TheHeadOpensTheHallOfHonourOfTheRowsCurrentEarner) {
    row->Refresh(Entry(31, 0, kMarch7, "Ann"));
    row->HeadButton->onClick.Invoke();
    row->Refresh(Entry(47, 0, kMarch7, "Bo"));
    row->HeadButton->onClick.Invoke();
    // Comparing the whole list also proves that each click makes one call, although Refresh ran
    // twice.
    EXPECT_EQ(honorForms, (std::vector<std::int64_t>{31, 47}));
}

INSTANTIATE_TEST_SUITE_P(Zones, AchievementRowTest, ::testing::Values("UTC", "Asia/Shanghai"));

}  // namespace UIGuildAchievementItemForm_test
