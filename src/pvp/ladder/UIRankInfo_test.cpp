/*
 * Draws one rank-list row from hand-built entries and reads back what it shows. The fixture loads
 * small arena, head and guild tables, installs a recording guild hook and creates the row from its
 * template. The builders then make an entry for Refresh or RefreshRecord, and the small readers
 * turn the row's refs into text, sprite paths, scales or shown states. Within a test the same row
 * is drawn again and again, so a later draw must replace the look of the earlier one. The
 * builders' head 7, guild icon 3 and guild level 2 must match rows of the fixture's tables.
 */
#include "pvp/ladder/UIRankInfo.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"

#include <memory>
#include <string>
#include <vector>

#include "app/hooks/GuildHooks.h"
#include "config/tables/GuildTables.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "support/pvp/PvpTestFixture.h"
#include "pvp/RankListSystem.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingGuildHooks.h"

namespace UIRankInfo_test {

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }
// Gives the scene object behind a ref: the ref's own target for a SceneObject, the owner for a
// component. The branch not chosen is discarded at compile time, so a type needs only the members
// that its own branch uses. Null for an unset ref.
template <class T>
engine::SceneObject* ObjectOf(const engine::Ref<T>& r) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return r.TryGet();
    } else {
        return r ? r->Owner() : nullptr;
    }
}
// Reads the object's own active flag, not that of its parents, and counts a missing object as
// hidden.
template <class T>
bool Shown(const engine::Ref<T>& r) {
    return ObjectOf(r) != nullptr && ObjectOf(r)->ActiveSelf();
}
// Reads x alone and dereferences without a null check, so the ref must be set. The checks take 0
// as collapsed and 1 as full size.
template <class T>
float ScaleOf(const engine::Ref<T>& r) {
    return ObjectOf(r)->GetTransform()->LocalScale().x;
}
std::string SpriteOf(const engine::Ref<engine::Image>& i) {
    return i && i->sprite ? i->sprite->Path() : std::string("<none>");
}

// A guild-less player unless `guild` is set.
std::shared_ptr<ShowInfo> Face(const std::string& name, std::int64_t guild = 0) {
    // Guild icon and level are filled even when the guild id is 0, so a guild-less player differs
    // from a member by the id alone.
    auto s = std::make_shared<ShowInfo>();
    s->Name(name);
    s->Head(7);
    s->Country(1);
    s->GuildId(guild);
    s->GuildIcon(3);
    s->GuildLevel(2);
    return s;
}

// The value shown comes from p1 in the ladder, weekly, treasury and guild lists. For a guild row
// `player` carries the guild's id.
std::shared_ptr<RankInfo> Rank(std::int64_t player, std::shared_ptr<ShowInfo> show, std::int64_t p1,
                               std::int64_t p2 = 0) {
    auto r = std::make_shared<RankInfo>();
    r->PlayerId(player);
    r->ShowInfo(std::move(show));
    r->Parameter1(p1);
    r->Parameter2(p2);
    return r;
}

// Sets only the second parameter, which holds the magic-box win rate in tenths of a percent: 625
// shows as 62.5%.
std::shared_ptr<RecordInfo> Record(std::int64_t player, std::shared_ptr<ShowInfo> show, std::int64_t p2) {
    auto r = std::make_shared<RecordInfo>();
    r->PlayerId(player);
    r->ShowInfo(std::move(show));
    r->Parameter2(p2);
    return r;
}

// Gives each test a fresh row and known tables. Three arena tiers, three guild levels, one head
// and one guild picture are enough to reach a normal row, a value above the last row and an id
// without a row.
class UIRankInfoTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        // Every picture a row asks for exists, so the test can read which one it drew.
        engine::AssetCatalog::Current().AnySprite(true);
        // Caps 100, 300, 600; the tiers' stars 0, 3 and 4.
        std::vector<T_arenaRankBean> tiers(3);
        // max_exp holds the width of a tier, not its cap: the widths 100, 200 and 300 add up to
        // the caps 100, 300 and 600.
        const std::int32_t widths[] = {100, 200, 300}, stars[] = {0, 3, 4};
        for (std::int32_t i = 0; i < 3; ++i) {
            auto& t = tiers[static_cast<std::size_t>(i)];
            t.SetId(i + 1);
            t.SetMax_exp(widths[i]);
            t.SetStar(stars[i]);
            t.SetStar_max(5);
            t.SetReward("[]");
            t.SetIcon("rank_" + std::to_string(i + 1));
        }
        LoadTable(SrcFactory::t_arenaRankContainer, tiers);
        T_headBean head;
        head.SetId(7);
        head.SetCardId("h7");
        LoadTable(SrcFactory::t_headContainer, std::vector<T_headBean>{head});
        std::vector<T_unionBean> levels(3);
        // Each level gets its own pair of frame names, so a sprite path tells which level row was
        // used.
        for (std::int32_t i = 0; i < 3; ++i) {
            levels[static_cast<std::size_t>(i)].SetId(i + 1);
            levels[static_cast<std::size_t>(i)].SetPic_1("frame" + std::to_string(i + 1));
            levels[static_cast<std::size_t>(i)].SetPic_2("outer" + std::to_string(i + 1));
        }
        LoadTable(SrcFactory::t_unionContainer, levels);
        T_unionPicBean pic;
        pic.SetId(3);
        pic.SetPic_1("icon3");
        LoadTable(SrcFactory::t_unionPicContainer, std::vector<T_unionPicBean>{pic});
        lobby = Lobby();
        guild = std::make_shared<RecordingGuildHooks>();
        // The hook must be in place before a guild button is clicked; the click test reads
        // guildTranValue from this object.
        AppHook<GuildHooks>::Set(guild);
        // The tables are loaded before the row is made. A fatal failure in the two checks below
        // ends SetUp, and the test body is then not run, so tests can use `row` without a check.
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName("UI/Rank/RankInfo"));
        ASSERT_NE(made, nullptr);
        row = made->GetComponent<UIRankInfo>();
        ASSERT_NE(row, nullptr);
    }

    GameMain* lobby = nullptr;
    std::shared_ptr<RecordingGuildHooks> guild;
    UIRankInfo* row = nullptr;
};

// One expected draw. The member pointers name the page, name text and value text of the list, so a
// single loop can check lists that use different fields.
struct RowCase {
    std::int32_t type;
    std::int32_t position;
    std::int64_t p1, p2;
    engine::Ref<engine::SceneObject> UIRankInfo::*page;
    engine::Ref<engine::Text> UIRankInfo::*name;
    engine::Ref<engine::Text> UIRankInfo::*value;
    const char* shownValue;
};

// The ladder value is the score left over after the caps passed: 450 is past 300 and shows 150. A
// score equal to a cap already counts for the next tier, so 100 shows 0, and 700 shows the 100
// above the last cap of 600.
TEST_F(UIRankInfoTest, EachListDrawsItsPageMedalOrNumberNameAndValue) {
    using R = UIRankInfo;
    const RowCase cases[] = {
        {1, 1, 450, 0, &R::RankTierPage, &R::NameText, &R::RankTierScore, "150"},
        {1, 4, 100, 0, &R::RankTierPage, &R::NameText, &R::RankTierScore, "0"},
        {1, 2, 700, 0, &R::RankTierPage, &R::NameText, &R::RankTierScore, "100"},  // above the last cap
        {1, 3, 600, 0, &R::RankTierPage, &R::NameText, &R::RankTierScore, "0"},
        {2, 2, 17, 0, &R::WeeklyMatchPage, &R::WeeklyMatchName, &R::WeeklyMatchMedal, "17"},
        {2, 4, 3, 0, &R::WeeklyMatchPage, &R::WeeklyMatchName, &R::WeeklyMatchMedal, "3"},
        {4, 3, 12, 0, &R::TreasuryPage, &R::TreasuryName, &R::TreasuryWins, "12"},
        {3, 1, 0, 625, &R::MagicBoxPage, &R::MagicBoxName, &R::MagicBoxWinRate, "62.5%"},
        {3, 4, 0, 1000, &R::MagicBoxPage, &R::MagicBoxName, &R::MagicBoxWinRate, "100.0%"},
    };
    // Listed in full so that each draw is checked for the one page it shows and the four it must
    // hide.
    engine::Ref<engine::SceneObject> UIRankInfo::*pages[] = {&R::RankTierPage, &R::WeeklyMatchPage, &R::MagicBoxPage,
                                                             &R::TreasuryPage, &R::GuildPage};
    const char* medals[] = {"Sprites/UI/Common/rank_first", "Sprites/UI/Common/rank_second",
                            "Sprites/UI/Common/rank_third"};
    // The row is reused: a guild row first, so every player draw must undo its look.
    row->Refresh(Rank(1, Face("guild"), 1), 1, 6);
    for (const RowCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " position " + std::to_string(c.position));
        // The name differs in each case, such as p14 for type 1 at position 4, so a name left over
        // from an earlier draw fails the check.
        const std::string name = "p" + std::to_string(c.type) + std::to_string(c.position);
        // Magic-box entries are records and go through their own method; Refresh does not draw
        // type 3.
        if (c.type == 3) {
            row->RefreshRecord(Record(42, Face(name), c.p2), c.position, c.type);
        } else {
            row->Refresh(Rank(42, Face(name), c.p1, c.p2), c.position, c.type);
        }
        for (auto page : pages) EXPECT_EQ(Shown(row->*page), page == c.page);
        EXPECT_EQ(TextOf(row->*c.name), name);
        EXPECT_EQ(TextOf(row->*c.value), c.shownValue);
        // Positions 1 to 3 show a medal image and later ones a number. The unused one is disabled
        // as a component, so the checks read Enabled and not the object's active flag.
        const bool medal = c.position <= 3;
        EXPECT_EQ(row->Icon->Enabled(), medal);
        EXPECT_EQ(row->RangNum->Enabled(), !medal);
        if (medal) {
            EXPECT_EQ(SpriteOf(row->Icon), medals[c.position - 1]);
        } else {
            EXPECT_EQ(TextOf(row->RangNum), std::to_string(c.position));
        }
        // These parts are what the guild draw before the loop had switched the other way.
        EXPECT_TRUE(Shown(row->rankBG));
        EXPECT_FALSE(Shown(row->guildBG));
        EXPECT_TRUE(Shown(row->HeadImg));
        EXPECT_TRUE(row->Flag->Enabled());
        EXPECT_EQ(ScaleOf(row->headBtn), 1.0f);
        EXPECT_EQ(ScaleOf(row->imageRect), 1.0f);
        EXPECT_EQ(ScaleOf(row->guildBtn), 0.0f);
        EXPECT_EQ(SpriteOf(row->HeadImg), "Sprites/UI/Head/h7");
        EXPECT_EQ(row->playerID, 42);
    }
}

// Covers one score in each tier. 900 lies above the last cap and still takes the third tier's icon
// and stars.
TEST_F(UIRankInfoTest, ALadderRowShowsTheTierIconAndItsStars) {
    struct Case {
        std::int64_t score;
        const char* icon;
        std::size_t stars;
    };
    const Case cases[] = {{50, "rank_1", 0}, {150, "rank_2", 3}, {900, "rank_3", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        row->Refresh(Rank(5, Face("a"), c.score), 9, 1);
        EXPECT_TRUE(Shown(row->RankIcon));
        // The expected sprite is worked out through the same player and tool lookups that other
        // code can call, so the row must agree with them.
        EXPECT_EQ(SpriteOf(row->RankIcon), UITool::GetRankFrame(Player::GetPlayerRankTier(c.score))->Path());
        ASSERT_EQ(row->Stars.size(), 5u);
        // Stars fill from the front: with 3 stars, images 0 to 2 are shown and 3 and 4 are hidden.
        for (std::size_t i = 0; i < row->Stars.size(); ++i) EXPECT_EQ(Shown(row->Stars[i]), i < c.stars) << i;
        EXPECT_EQ(TextOf(row->RankTier), "");
        EXPECT_EQ(TextOf(row->WeekNum), "");
    }
}

// Guild icon 3 picks the picture row with icon3, and guild level 2 picks the level row with frame2
// and outer2. The level number is shown as it is.
TEST_F(UIRankInfoTest, APlayersGuildBadgeOrACollapsedGuildButton) {
    row->Refresh(Rank(5, Face("in a guild", 77), 10), 1, 2);
    EXPECT_EQ(ScaleOf(row->guildInfoBtn), 1.0f);
    EXPECT_EQ(SpriteOf(row->m_guildIcon), "Sprites/UI/union/icon3");
    EXPECT_EQ(SpriteOf(row->m_guildIconFrame), "Sprites/UI/union/frame2");
    EXPECT_EQ(SpriteOf(row->m_iconFrame), "Sprites/UI/union/outer2");
    EXPECT_EQ(TextOf(row->m_lv), "2");
    EXPECT_EQ(row->guildID, 77);

    // The same row now gets a player without a guild: the badge button must collapse and the
    // stored guild id return to 0, or a click would still refer to guild 77.
    row->Refresh(Rank(6, Face("alone"), 10), 1, 2);
    EXPECT_EQ(ScaleOf(row->guildInfoBtn), 0.0f);
    EXPECT_EQ(ScaleOf(row->guildBtn), 0.0f);
    EXPECT_EQ(row->guildID, 0);
}

// A guild row reads the shared entry differently: the player id is the guild's id, Head its
// picture, Level its level, Extend its manager's name and the first parameter its honour.
TEST_F(UIRankInfoTest, AGuildRowCapsItsLevelAtTheTableAndToleratesMissingRows) {
    struct Case {
        std::int32_t level;
        std::int32_t icon;
        const char* shownLevel;
        const char* frame;
        bool iconLogged;
    };
    // With three level rows, level 5 shows as 3 and takes frame3. Picture 99 has no row, which is
    // logged while the level and frame are still drawn.
    const Case cases[] = {{2, 3, "2", "Sprites/UI/union/frame2", false},
                          {5, 3, "3", "Sprites/UI/union/frame3", false},
                          {1, 99, "1", "Sprites/UI/union/frame1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Messages of the case before are dropped, so the log check below speaks for this case
        // only.
        console->Clear();
        auto face = Face("<color=red>Guild</color>");
        face->Level(c.level);
        face->Head(c.icon);
        face->Extend("master");
        row->Refresh(Rank(900, face, 4321), 4, 6);
        EXPECT_TRUE(Shown(row->GuildPage));
        EXPECT_FALSE(Shown(row->RankTierPage));
        EXPECT_FALSE(Shown(row->rankBG));
        EXPECT_TRUE(Shown(row->guildBG));
        EXPECT_FALSE(Shown(row->Icon));
        EXPECT_FALSE(Shown(row->HeadImg));
        EXPECT_FALSE(row->Flag->Enabled());
        EXPECT_EQ(ScaleOf(row->imageRect), 0.0f);
        EXPECT_EQ(ScaleOf(row->headBtn), 0.0f);
        // The two guild buttons have separate uses: guildBtn is full size on a guild row,
        // guildInfoBtn on the row of a player in a guild.
        EXPECT_EQ(ScaleOf(row->guildBtn), 1.0f);
        EXPECT_FALSE(row->guildLVIcon->Enabled());
        EXPECT_EQ(TextOf(row->guildLVNum), "4");
        EXPECT_EQ(TextOf(row->guildLV), c.shownLevel);
        EXPECT_EQ(SpriteOf(row->guildIconFrame), c.frame);
        EXPECT_EQ(TextOf(row->guildName), "<color=red>Guild</color>");
        EXPECT_FALSE(row->guildName->richText);
        EXPECT_EQ(TextOf(row->guildManagerName), "master");
        EXPECT_EQ(TextOf(row->guildHonorNum), "4321");
        EXPECT_EQ(row->guildID, 900);
        EXPECT_EQ(Logged("no t_unionPic row 99"), c.iconLogged);
        if (!c.iconLogged) {
            EXPECT_EQ(SpriteOf(row->guildIcon), "Sprites/UI/union/icon3");
        }
    }
    // No level rows at all: the level shows as received and the frames stay.
    LoadTable(SrcFactory::t_unionContainer, std::vector<T_unionBean>{});
    auto face = Face("g");
    face->Level(4);
    row->Refresh(Rank(900, face, 1), 1, 6);
    EXPECT_EQ(TextOf(row->guildLV), "4");
    EXPECT_TRUE(Logged("no t_union row 4"));
}

// Covers a leading parent step, one in the middle of a path and a backslash. The fixture makes any
// sprite path resolve, so a null sprite here means that the name was refused and not that the
// picture is missing.
TEST_F(UIRankInfoTest, PictureNamesFromTablesThatLeaveTheirFolderAreRefused) {
    for (const char* bad : {"../secret", "x/../../y", "a\\b"}) {
        SCOPED_TRACE(bad);
        T_headBean head;
        head.SetId(7);
        head.SetCardId(bad);
        LoadTable(SrcFactory::t_headContainer, std::vector<T_headBean>{head});
        T_unionPicBean pic;
        pic.SetId(3);
        pic.SetPic_1(bad);
        LoadTable(SrcFactory::t_unionPicContainer, std::vector<T_unionPicBean>{pic});
        // The player needs a guild, or the guild picture would not be drawn and its check would
        // say nothing.
        row->Refresh(Rank(5, Face("a", 77), 10), 1, 2);
        EXPECT_EQ(row->HeadImg->sprite, nullptr);
        EXPECT_EQ(row->m_guildIcon->sprite, nullptr);
        EXPECT_EQ(TextOf(row->WeeklyMatchName), "a") << "the rest of the row is still drawn";
    }
}

// Player and guild names are free text, so rich text must be off on each of these fields;
// otherwise the tags would be taken as formatting and vanish from the name.
TEST_F(UIRankInfoTest, ANameWithTagsShowsAsTyped) {
    for (const auto& text : {row->NameText, row->WeeklyMatchName, row->TreasuryName, row->MagicBoxName,
                             row->guildName, row->guildManagerName}) {
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->richText);
    }
    row->Refresh(Rank(5, Face("<color=red>x</color>"), 10), 1, 1);
    EXPECT_EQ(TextOf(row->NameText), "<color=red>x</color>");
}

// The first draw leaves a weekly row with guild 70. Later calls with a type that their method does
// not draw must leave that look alone and change only the stored ids.
TEST_F(UIRankInfoTest, ATypeTheMethodDoesNotDrawOnlyStoresTheIds) {
    row->Refresh(Rank(5, Face("first", 70), 10), 1, 2);
    // Refresh stores the player before it looks at the type but leaves the guild: type 3 gives
    // player 103 while the guild stays 70 and not 99.
    for (std::int32_t type : {3, 5}) {
        row->Refresh(Rank(100 + type, Face("other", 99), 1), 4, type);
        EXPECT_EQ(row->playerID, 100 + type);
        EXPECT_EQ(row->guildID, 70);
        EXPECT_EQ(TextOf(row->WeeklyMatchName), "first");
        EXPECT_TRUE(Shown(row->WeeklyMatchPage));
    }
    // RefreshRecord stores both ids even for a type it does not draw, so here the guild changes to
    // 88.
    row->RefreshRecord(Record(200, Face("rec", 88), 500), 2, 1);
    EXPECT_EQ(row->playerID, 200);
    EXPECT_EQ(row->guildID, 88);
    EXPECT_TRUE(Shown(row->WeeklyMatchPage));
    EXPECT_FALSE(Shown(row->MagicBoxPage));
}

// Clicks go through the buttons' own events, so the template's binding to the row's methods is
// tested along with the methods.
TEST_F(UIRankInfoTest, TheHeadOpensTheHonoursAndTheGuildButtonsAskForTheGuild) {
    row->Refresh(Rank(5, Face("a", 321), 10), 1, 1);
    // Drops what setup and the draw have logged, so that the form opening found below comes from
    // the click.
    CallLog::Clear();
    row->headBtn->onClick.Invoke();
    EXPECT_TRUE(InOrder({"UIManager.Open UIHonorForm"}));
    const auto look = SentOf(ReqLookOtherMessage::ID);
    ASSERT_EQ(look.size(), 1u);
    EXPECT_EQ(look[0].As<ReqLookOtherMessage>()->PlayerId(), 5);
    for (engine::Ref<engine::Button> button : {row->guildInfoBtn, row->guildBtn}) {
        // Sent messages are cleared and the hook value is set to Search for each button, so the
        // second button cannot pass on what the first one left behind.
        requests->sent.clear();
        guild->guildTranValue = GuildHooks::Search;
        button->onClick.Invoke();
        const auto sent = SentOf(136207);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].As<ReqGuildDetailInfoMessage>()->GuildId(), 321);
        EXPECT_EQ(guild->guildTranValue, GuildHooks::RankList);
    }
}

}  // namespace UIRankInfo_test
