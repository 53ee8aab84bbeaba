/*
 * Checks the result panel by playing results through the lobby and stepping frames by hand. The
 * fixture loads a small rank table and two language rows, so expected texts and widths can be
 * worked out from round numbers. Play sets the total and opens the panel, Steps advances the
 * count, and the tests then read the panel's texts, bar and star marks. Since the first step waits
 * as well, a gain of n needs n + 1 steps to finish.
 */
#include "pvp/screens/PvpResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ScopedRuntime.h"
#include "support/pvp/PvpTestFixture.h"
#include "support/ui/UiTestFixtures.h"

namespace PvpResult_test {

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }

class PvpResultTest : public pvptest::PVPSystemTest {
protected:
    // The base fixture is set up first. The language rows must be in the table before
    // LoadingLanguage reads it, or the streak and lucky lines would not have their formats.
    void SetUp() override {
        PVPSystemTest::SetUp();
        std::vector<uitest::LangRow> rows = modestest::FormattedKeys();
        rows.push_back({.key = "brul_天梯赛连胜", .en = "streak {0}"});
        rows.push_back({.key = "brul_天梯赛_幸运种族增加积分", .en = "lucky {0}"});
        uitest::LoadLanguageTable(rows);
        LanguageTool::LoadingLanguage();
        lobby = Lobby();
        // Three tiers of 100 points: the tops are 100, 200 and 300; stars 1, 2 and 3 of rows of 3, 5 and 4.
        std::vector<T_arenaRankBean> tiers(3);
        const std::int32_t starMax[] = {3, 5, 4};
        for (std::int32_t i = 0; i < 3; ++i) {
            auto& row = tiers[static_cast<std::size_t>(i)];
            row.SetId(i + 1);
            row.SetMax_exp(100);
            row.SetStar(i + 1);
            row.SetStar_max(starMax[i]);
            row.SetReward("[]");
        }
        LoadTable(SrcFactory::t_arenaRankContainer, tiers);
    }

    void TearDown() override {
        // One test lowers the static PlayerMaxPVPLevel; resetting it here keeps that limit out of
        // the tests that follow.
        PVPSystem::ResetStatics();
        PVPSystemTest::TearDown();
    }

    // The lobby's road: the points are already added, then the panel plays them.
    PvpResult* Play(std::int32_t total, std::int32_t gained) {
        // `total` includes `gained`, so Play(100, 10) counts from 90 to 100. The result is null if
        // the lobby has no panel, which the tests assert before using it.
        Player::PlayerData->PVP_DanIntegral = total;
        lobby->ShowPVPResult(gained);
        engine::SceneObject* panel = lobby->m_PVPResultForm.TryGet();
        return panel != nullptr ? panel->GetComponent<PvpResult>() : nullptr;
    }

    // Frames of 0.05 s: one count step each, as the steps wait 0.04 s.
    static void Steps(int n) { engine::test::CurrentTestRuntime().StepFrames(n, 0.05); }

    static float BarWidth(const PvpResult& r) {
        return r.imageRankScoreProgress->Owner()->GetTransform()->AsUiRect()->SizeDelta().x;
    }

    GameMain* lobby = nullptr;
};

// A total of 150 lies 50 points into tier 2, whose range starts at 100, hence "50/100" and a bar
// 189 wide.
TEST_F(PvpResultTest, NoGainStillShowsOneStepOfTheOldPoints) {
    PvpResult* r = Play(150, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(TextOf(r->textRankScore), "") << "the first step waits";
    Steps(1);
    EXPECT_EQ(TextOf(r->textRankScore), "50/100");
    EXPECT_EQ(TextOf(r->addValue), "0");
    EXPECT_EQ(BarWidth(*r), 50.0f * 342 / 100 + 18);
    Steps(3);
    EXPECT_EQ(TextOf(r->addValue), "0") << "one step only";
    EXPECT_EQ(Player::PlayerData->PVP_DanIntegral, 150);
}

// Starts at 90, so the first ten steps draw j = 0 to 9 and end at 99. The eleventh reaches 100,
// which is the top of tier 1 and also the start of tier 2.
TEST_F(PvpResultTest, AGainEndingAtTheTierTopChangesTierAtTheLastStep) {
    PvpResult* r = Play(100, 10);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->PlayerRankTier, 1);
    EXPECT_TRUE(r->IsTierUp);
    EXPECT_EQ(TextOf(r->textPlayerRank), "1");
    Steps(10);
    EXPECT_EQ(TextOf(r->textRankScore), "99/100");
    EXPECT_EQ(TextOf(r->textPlayerRank), "1") << "still the old tier one step before";
    Steps(1);
    EXPECT_EQ(TextOf(r->textRankScore), "0/100");
    EXPECT_EQ(TextOf(r->addValue), "10");
    EXPECT_EQ(TextOf(r->textPlayerRank), "2");
    EXPECT_EQ(TextOf(r->textPlayerRank2), "2");
    EXPECT_EQ(r->textPlayerRank->Owner()->GetTransform()->ChildCount(), 1) << "one tier-change effect";
    // Tier 2 has a row of five stars, two of them lit.
    EXPECT_FALSE(r->m_starPanel1->ActiveSelf());
    EXPECT_TRUE(r->m_starPanel2->ActiveSelf());
    EXPECT_TRUE(r->m_starPanel2->GetTransform()->Find("star2")->Owner()->ActiveSelf());
    EXPECT_FALSE(r->m_starPanel2->GetTransform()->Find("star3")->Owner()->ActiveSelf());
    Steps(3);
    EXPECT_EQ(TextOf(r->addValue), "10") << "the count ends at the gain";
}

TEST_F(PvpResultTest, TheTopTierHidesTheProgressAndEmptiesTheStarTexts) {
    // Set before Play because PlayEffect compares the new tier, here 2, with this limit as it
    // starts. The same comparison in RankEffect empties the star texts on the eleventh step.
    PVPSystem::PlayerMaxPVPLevel = 2;
    PvpResult* r = Play(100, 10);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->m_progressPanel->ActiveSelf());
    Steps(11);
    EXPECT_EQ(TextOf(r->textPlayerRank), "");
    EXPECT_EQ(TextOf(r->textPlayerRank2), "");
}

TEST_F(PvpResultTest, TheStreakAndLuckyRaceLinesFollowTheLastResult) {
    T_globalBean row;
    row.SetId(PvpResult::kLuckyRaceRow);
    row.SetIntValue(7);
    LoadTable(SrcFactory::t_globalContainer, std::vector<T_globalBean>{row});
    struct Case {
        std::int32_t streak;
        std::int32_t race;
        const char* win;
        const char* lucky;
    };
    // Streaks of 2 and 3 sit on both sides of the threshold. Race values 0 and -1 both hide the
    // lucky line, as the panel accepts 1 alone.
    const Case cases[] = {{2, 0, nullptr, nullptr}, {3, 1, "streak 3", "lucky 7"}, {0, -1, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streak);
        Pvp().ContinuousWinTimes = c.streak;
        Pvp().AddPVPJiFenRace = c.race;
        PvpResult* r = Play(250, 5);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->winText->Owner()->ActiveSelf(), c.win != nullptr);
        if (c.win != nullptr) {
            EXPECT_EQ(TextOf(r->winText), c.win);
        }
        EXPECT_EQ(r->RaceText->Owner()->ActiveSelf(), c.lucky != nullptr);
        if (c.lucky != nullptr) {
            EXPECT_EQ(TextOf(r->RaceText), c.lucky);
        }
    }
}

TEST_F(PvpResultTest, AnInactivePanelShowsTheEndStateWithoutCounting) {
    PvpResult* r = Play(250, 5);
    ASSERT_NE(r, nullptr);
    // A gain of 5 needs six steps, so ten let the first count finish before the panel is switched
    // off.
    Steps(10);
    r->Owner()->SetActive(false);
    // A marker text: any counting step would overwrite it.
    r->textRankScore->SetText("before");
    // The second result is given to PlayEffect directly, with its 10 points already in the total.
    // It goes from 250 to 260, so both ends lie in tier 3 and the star number is right without a
    // count.
    Player::PlayerData->PVP_DanIntegral = 260;
    r->PlayEffect(10);
    Steps(5);
    EXPECT_EQ(TextOf(r->textRankScore), "before") << "no count-up";
    EXPECT_EQ(r->_newRank, 3);
    EXPECT_EQ(TextOf(r->textPlayerRank), "3");
    // Tier 3 shows its four stars on the third row.
    EXPECT_TRUE(r->m_starPanel3->ActiveSelf());
    EXPECT_FALSE(r->m_starPanel2->ActiveSelf());
    EXPECT_TRUE(r->m_starPanel3->GetTransform()->Find("star3")->Owner()->ActiveSelf());
    EXPECT_FALSE(r->m_starPanel3->GetTransform()->Find("star4")->Owner()->ActiveSelf());
    EXPECT_EQ(Player::PlayerData->PVP_DanIntegral, 260);
}

}  // namespace PvpResult_test
