/*
 * Checks a replay row inside a real list panel, from the record given to Refresh through to the
 * texts, pictures and messages that result. The fixture opens the lobby, loads small tables and
 * placeholder pictures whose names the tests can compare, and takes the panel's first row. Most
 * tests refill that same row case after case, so they also show that nothing from the previous
 * record remains where it matters. The hooks record requested materials, and the fixture's sent
 * messages reveal what the head buttons asked for.
 */
#include "battle_view/replay/ReplayItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/lobby/GameMain.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/player/PlayerMessages.h"
#include "support/battle_view/replay/ReplayTestFixture.h"
#include "support/hooks/RecordingCardUiHooks.h"

namespace ReplayItem_test {

using namespace replaytest;

// The marker for an unset reference differs from an empty text, so a missing widget cannot pass
// for a blank one.
std::string TextOf(const engine::Ref<engine::Text>& t) { return t.TryGet() ? t->GetText() : "<none>"; }
std::string PictureOf(const engine::Ref<engine::Image>& i) {
    return i.TryGet() && i->sprite ? i->sprite->Path() : "<none>";
}
// Returns -1 for a missing transform because 0 is a real result, the scale of a hidden mark.
float ScaleOf(const engine::Ref<engine::Transform>& t) { return t.TryGet() ? t->LocalScale().x : -1; }

class ReplayRowTest : public ReplayTest {
protected:
    void SetUp() override {
        ReplayTest::SetUp();
        lobby = Open();
        // The frames run before the flag list is replaced below, so the test's flags are put in
        // place after the lobby has started.
        Frames(6);
        // Three flags, whose slanted pictures live under "guoqi/".
        lobby->FlagSprites.clear();
        for (const char* flag : {"f0", "f1", "f2"}) {
            // The list's sprites lie in a different folder from the registered pictures, so the
            // flag checks pass only if the row looks the picture up by name and does not use the
            // list's sprite directly.
            lobby->FlagSprites.push_back(std::make_shared<engine::Sprite>(std::string("Sprites/flags/") + flag));
            Picture(std::string("Sprites/guoqi/") + flag);
        }
        // Only ids 1 and 5 exist, which leaves 0 and 42 to exercise the fallback to row 1.
        T_headBean first;
        first.SetId(1);
        first.SetCardId("head_default");
        T_headBean fifth;
        fifth.SetId(5);
        fifth.SetCardId("head_five");
        LoadTable(SrcFactory::t_headContainer, std::vector<T_headBean>{first, fifth});
        Picture("Sprites/UI/Head/head_default");
        Picture("Sprites/UI/Head/head_five");
        std::vector<T_arenaRankBean> tiers;
        for (std::int32_t id = 1; id <= 2; ++id) {
            T_arenaRankBean tier;
            tier.SetId(id);
            // Grade 1 has no stars and grade 2 has three, which the points match case expects as
            // "brul_0" and "brul_3".
            tier.SetStar(id == 2 ? 3 : 0);
            tier.SetReward("[]");
            tiers.push_back(tier);
        }
        LoadTable(SrcFactory::t_arenaRankContainer, tiers);
        for (int race = 1; race <= 9; ++race) Picture("Sprites/UI/Common/btn_race_img" + std::to_string(race) + "_L");
        // Records each requested name and returns a new material, so a gold icon ends up with a
        // non-null material and any other icon with none.
        RecordingCardUiHooks::InSlot().materials = [this](const std::string& name) {
            materials.push_back(name);
            return std::make_shared<engine::Material>();
        };
        ReplayControl& panel = Panel();
        panel.SceneCanvas->SetActive(true);
        // A plain pointer to a row the panel holds; the tests use it while that panel exists.
        row = panel.replayList[0].Get();
    }

    static void Picture(const std::string& path) {
        auto& catalog = engine::AssetCatalog::Current();
        // A path already in the catalog is kept, so SetUp can run for every test without
        // registering it twice.
        if (!catalog.Exists(path, engine::Sprite::kKind)) catalog.Register(path, std::make_shared<engine::Sprite>(path));
    }

    GameMain* lobby = nullptr;
    ReplayItem* row = nullptr;
    // Names of the requested gold materials, in the order of the requests.
    std::vector<std::string> materials;
};

// Each case gives the kind, the two packed figures, the index of the one panel that must be
// active, and a check of that panel's own widgets.
TEST_F(ReplayRowTest, EachKindShowsItsPanelAndFigures) {
    const struct {
        const char* name;
        std::int32_t kind;
        std::int32_t param1, param2;
        std::size_t panel;
        std::function<void(ReplayItem&)> check;
    } cases[] = {
        {"weekly", 4, 1203, 45, 2,
         [](ReplayItem& r) {
             // 1203 splits into 12 and 3; 45 splits into 0 and 45, so a figure below 100 has no
             // wins last week.
             EXPECT_EQ(TextOf(r.winnertNum), "last week 12");
             EXPECT_EQ(TextOf(r.winnertNum2), "this week 3");
             EXPECT_EQ(TextOf(r.loserNum), "last week 0");
             EXPECT_EQ(TextOf(r.loserNum2), "this week 45");
             EXPECT_EQ(PictureOf(r.WeekwinnerRace1), "Sprites/UI/Common/btn_race_img1_L");
         }},
        {"meteor below and at 500", 7, 499, 500, 1,
         [](ReplayItem& r) {
             // 499 and 500 lie on either side of the limit for showing a rate, while their last
             // two digits, 99 and 0, appear in both cases.
             EXPECT_EQ(TextOf(r.winnertValue), "brul_魔盒对决无胜率数据");
             EXPECT_EQ(TextOf(r.loserValue), "rate 0.5%");
             EXPECT_EQ(TextOf(r.winnertValue2), "meteor wins 99");
             EXPECT_EQ(TextOf(r.loserValue2), "meteor wins 0");
         }},
        {"meteor rate", 7, 56712, 100000, 1,
         [](ReplayItem& r) {
             // 56712 gives 567, then 56.7, with the digits 12 left as wins. 100000 gives 100 with
             // no decimal part in the text.
             EXPECT_EQ(TextOf(r.winnertValue), "rate 56.7%");
             EXPECT_EQ(TextOf(r.loserValue), "rate 100%");
             EXPECT_EQ(TextOf(r.winnertValue2), "meteor wins 12");
         }},
        {"points match", 5, 1203, 7, 0,
         [](ReplayItem& r) {
             EXPECT_EQ(TextOf(r.winnerGrade), "brul_3");
             EXPECT_EQ(TextOf(r.loserGrade), "brul_0");
             std::size_t stars = 0;
             // Counts the lit stars; the loser's must all be dark, since grade 1 has none.
             for (const auto& s : r.winnerStars) stars += s->ActiveSelf() ? 1 : 0;
             EXPECT_EQ(stars, 3u);
             for (const auto& s : r.loserStars) EXPECT_FALSE(s->ActiveSelf());
             EXPECT_EQ(TextOf(r.winnerFightValue), "1203");
             EXPECT_EQ(TextOf(r.loserFightValue), "7");
             EXPECT_EQ(PictureOf(r.winnerRace1), "Sprites/UI/Common/btn_race_img1_L");
         }},
    };
    for (const auto& c : cases) {
        auto record = Record(9, 0, c.kind);
        record->Param1(c.param1);
        record->Param2(c.param2);
        // Grades are set for every kind, though only the points match panel displays them.
        record->Boxer1()->ShowInfo()->DuanGrade(2);
        record->Boxer2()->ShowInfo()->DuanGrade(1);
        row->Refresh(record, c.kind);
        // An assertion that stops the test, because the loop below indexes three panels.
        ASSERT_EQ(row->PlayItems.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(row->PlayItems[i]->ActiveSelf(), i == c.panel) << c.name << " " << i;
        EXPECT_EQ(TextOf(row->winnerName), "win9") << c.name;
        EXPECT_EQ(TextOf(row->loserName), "lose9") << c.name;
        // The fixture derives ids from the record number: record 9 has winner 109 and loser 209.
        EXPECT_EQ(row->winnerPlayerID, 109) << c.name;
        EXPECT_EQ(row->loserPlayerID, 209) << c.name;
        EXPECT_TRUE(row->Owner()->ActiveSelf()) << c.name;
        SCOPED_TRACE(c.name);
        c.check(*row);
    }
}

// Varies the winner alone; the loser stays as the fixture makes it. Non-gold cases follow the gold
// one, so they also prove that the material and the mark are reset.
TEST_F(ReplayRowTest, RaceIconsFlagsAndHeadsFollowTheBoxer) {
    const struct {
        const char* name;
        std::int32_t race1, race2, allGold, country, head;
        bool secondShown;
        const char* flag;
        const char* headPicture;
    } cases[] = {
        {"two races", 3, 4, 0, 1, 5, true, "f1", "head_five"},
        {"same race twice", 3, 3, 0, 2, 1, false, "f2", "head_default"},
        {"no second race", 3, -1, 0, 0, 1, false, "f0", "head_default"},
        {"second race out of range", 3, 120, 0, 0, 1, false, "f0", "head_default"},
        {"all gold", 3, 4, 1, 0, 1, true, "f0", "head_default"},
        {"flag past the list", 3, 4, 0, 99, 1, true, "f0", "head_default"},
        {"negative flag", 3, 4, 0, -1, 1, true, "f0", "head_default"},
        {"flag at the list's length", 3, 4, 0, 3, 1, true, "f0", "head_default"},
        {"head without a row", 3, 4, 0, 0, 42, true, "f0", "head_default"},
        {"head 0", 3, 4, 0, 0, 0, true, "f0", "head_default"},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the list compared below holds this case's requests alone.
        materials.clear();
        auto record = Record(3, 0, 5);
        auto winner = Boxer(1, "w", c.country, c.head, c.race1, c.race2, c.allGold);
        record->Boxer1(winner);
        row->Refresh(record, 5);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureOf(row->winnerRace1), "Sprites/UI/Common/btn_race_img3_L");
        EXPECT_EQ(row->winnerRace2->Owner()->ActiveSelf(), c.secondShown);
        EXPECT_EQ(row->winnerRace2->Enabled(), c.secondShown);
        // The picture is compared only when shown, since hiding the second icon leaves its old
        // sprite in place.
        if (c.secondShown) {
            EXPECT_EQ(PictureOf(row->winnerRace2), "Sprites/UI/Common/btn_race_img" + std::to_string(c.race2) + "_L");
        }
        const bool gold = c.allGold == 1;
        // Exact comparison works because the row sets the scale from the same float literals.
        EXPECT_EQ(ScaleOf(row->winnerTwinkle1), gold ? 0.7f : 0.0f);
        EXPECT_EQ(row->winnerRace1->material != nullptr, gold);
        if (gold) {
            // The first race is requested before the second, and the loser, not being gold, adds
            // no names.
            EXPECT_EQ(materials, (std::vector<std::string>{"BattleRace3_L", "BattleRace4_L"}));
            EXPECT_EQ(ScaleOf(row->winnerTwinkle2), 0.7f);
        }
        EXPECT_EQ(PictureOf(row->winnerCountry), std::string("Sprites/guoqi/") + c.flag);
        EXPECT_EQ(PictureOf(row->winnerHeadIcon), std::string("Sprites/UI/Head/") + c.headPicture);
    }
}

TEST_F(ReplayRowTest, TheAgeTextCountsMinutesHoursAndDaysAndCallsAFutureTimeJustNow) {
    // The ages are counted back from the fixture's clock, so the cases can sit exactly on the
    // limits, such as 59 and 60 seconds or 47 and 48 hours.
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                 clock->UtcNow().time_since_epoch()).count();
    const struct {
        std::int64_t age;
        std::string text;
    } cases[] = {
        {59 * 60 + 59, "59brul_分钟前"}, {60, "1brul_分钟前"},         {59, "brul_刚刚"},
        {-30, "brul_刚刚"},              {3 * 3600 + 59, "3brul_小时前"}, {24 * 3600, "1brul_天前"},
        {47 * 3600, "1brul_天前"},       {48 * 3600, "2brul_天前"},
    };
    for (const auto& c : cases) {
        row->Refresh(Record(1, static_cast<std::int32_t>(now - c.age)), 5);
        EXPECT_EQ(TextOf(row->timeText), c.text) << c.age;
    }
}

TEST_F(ReplayRowTest, TheHeadButtonsLookUpTheirOwnBoxer) {
    row->Refresh(Record(4, 0), 5);
    // A shown row wires its buttons on its first frame.
    Frames(1);
    row->winnerHeadBtn->onClick.Invoke();
    row->loserHeadBtn->onClick.Invoke();
    std::vector<std::int64_t> ids;
    for (const auto& r : SentOf(102210)) {
        if (const auto* look = r.As<ReqLookOtherMessage>()) ids.push_back(look->PlayerId());
    }
    // Record 4 has players 104 and 204, and the order matches the clicks: winner first, then
    // loser.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{104, 204}));
}

}  // namespace ReplayItem_test
