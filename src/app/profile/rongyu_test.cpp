/*
 * Builds a rongyu panel by hand, with a two-tier rank table and three star rows, then checks which
 * row is shown and which of its stars are lit. The fixture puts the player data and the rank table
 * in place first, because the panel reads them once its object is activated. StarRow and Lit share
 * the child names star1, star2 and so on, so one can read back what the other built.
 */
#include "app/profile/rongyu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/app/AppTestFixture.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/app/profile/ProfileTestSupport.h"

namespace rongyu_test {

using profiletest::Child;

engine::SceneObject* StarRow(engine::SceneObject* parent, const std::string& name, int stars) {
    auto* row = Child(parent, name);
    for (int i = 1; i <= stars; ++i) Child(row, "star" + std::to_string(i));
    return row;
}

// Stops at the first missing number, so the length of the result is also the number of stars in
// the row.
std::vector<bool> Lit(const engine::Ref<engine::SceneObject>& row) {
    std::vector<bool> lit;
    for (int i = 1;; ++i) {
        engine::Transform* star = row->GetTransform()->Find("star" + std::to_string(i));
        if (!star) return lit;
        lit.push_back(star->Owner()->ActiveSelf());
    }
}

class RongyuTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        auto ranks = playertest::Table(SrcFactory::t_arenaRankContainer);
        // Each tuple is the id, the star maximum and the lit stars: tier 2 has 5 stars with 2 lit,
        // so it must choose the five-star row.
        for (auto [id, max, star] : std::vector<std::tuple<int, int, int>>{{1, 3, 1}, {2, 5, 2}}) {
            auto row = std::make_shared<T_arenaRankResolve>();
            row->SetId(id);
            row->SetStar_max(max);
            row->SetStar(star);
            row->SetMax_exp(100 * id);
            row->SetRank("Tier" + std::to_string(id));
            ranks->Put(row);
        }
        object = engine::SceneObject::CreateUi("rongyu");
        // Kept inactive while it is put together, so that showing it in a test is what fills the
        // fields assigned below.
        object->SetActive(false);
        panel = object->AddComponent<rongyu>();
        panel->GoldIncome = Child(object, "gold")->AddComponent<engine::Text>();
        panel->DustIncome = Child(object, "dust")->AddComponent<engine::Text>();
        panel->RankTier = Child(object, "tier")->AddComponent<engine::Text>();
        panel->PVPRank = Child(object, "frame")->AddComponent<engine::Image>();
        panel->m_starPanel1 = StarRow(object, "stars3", 3);
        panel->m_starPanel2 = StarRow(object, "stars5", 5);
        panel->m_starPanel3 = StarRow(object, "stars4", 4);
    }

    engine::SceneObject* object = nullptr;
    rongyu* panel = nullptr;
};

TEST_F(RongyuTest, ShowingFillsBonusesAndTheBestTiersStars) {
    Player::GoldIncomeRatio = 0;
    Player::DustIncomeRatio = 0;
    Player::PlayerData->PVP_DanBest = 2;
    object->SetActive(true);
    EXPECT_EQ(panel->GoldIncome->text, "0%");
    EXPECT_EQ(panel->DustIncome->text, "0%");
    EXPECT_TRUE(panel->m_starPanel2->ActiveSelf());
    EXPECT_FALSE(panel->m_starPanel1->ActiveSelf());
    EXPECT_FALSE(panel->m_starPanel3->ActiveSelf());
    EXPECT_EQ(Lit(panel->m_starPanel2), (std::vector<bool>{true, true, false, false, false}));
}

// Tier 77 is not in the table, so the second RefreshStar must keep the row and the two lit stars
// that tier 2 gave.
TEST_F(RongyuTest, ATierWithoutARowLeavesTheStars) {
    object->SetActive(true);
    panel->RefreshStar(2);
    panel->RefreshStar(77);
    EXPECT_TRUE(panel->m_starPanel2->ActiveSelf());
    EXPECT_EQ(Lit(panel->m_starPanel2), (std::vector<bool>{true, true, false, false, false}));
}

}  // namespace rongyu_test
