/*
 * Checks the guild system through its public methods and through the hooks the lobby uses. Each
 * test fills small config tables or player data, sets the server time where it matters, and
 * compares results, logged warnings and the recorded order of events. The cases sit on the edges
 * of the rules: the second a lock ends, a level equal to the cap, a row that is missing, a list
 * never received. Tests that look for a warning clear the console first, so an earlier message
 * cannot satisfy them.
 */
#include "guild/LabourUnionSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/lobby/LobbyNeighbours.h"
#include "support/guild/GuildTestFixture.h"

namespace LabourUnionSystem_test {

using namespace guildtest;

class LabourUnionSystemTest : public GuildTest {};

TEST_F(LabourUnionSystemTest, TheGuildLevelIsCappedAtTheTablesLastLevel) {
    struct Case {
        std::int32_t rows;
        std::int32_t level;
        std::int32_t expected;
    };
    // Above, below and exactly at the last level, then an empty table, where no last row is found
    // and level 12 stays.
    for (const Case c : {Case{10, 12, 10}, Case{10, 3, 3}, Case{10, 10, 10}, Case{0, 12, 12}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, level " + std::to_string(c.level));
        // A new table for each case, so rows from the case before cannot raise the cap.
        unions = std::make_shared<UnionRows>();
        unions->Levels(c.rows);
        SrcFactory::t_unionContainer = unions;
        auto msg = std::make_shared<ResPlayerGuildInfoMessage>();
        msg->Info(Guild(5, 77, c.level));
        // The level goes in through the server's reply, because the method that caps it is
        // private.
        system().GetPlayerGuildInfo(msg);
        EXPECT_EQ(system().GuildLv, c.expected);
    }
}

TEST_F(LabourUnionSystemTest, TheRewardLockEndsOneSecondAfterItsEnd) {
    globals->Row(LabourUnionSystem::kRewardLockRow, 86'400);
    globals->Row(LabourUnionSystem::kJoinCoolDownRow, 3'600);
    // In milliseconds, unlike the two rows above and the expected end, so the test also covers the
    // conversion.
    system().canJoinTime = 1'700'000'000'000;
    EXPECT_EQ(system().RewardLockEnd(), 1'700'082'800);
    // One second before the end, the end itself and one second after; only the last is free.
    for (const auto& [now, free] : {std::pair<std::int64_t, bool>{1'700'082'799, false}, {1'700'082'800, false},
                                    {1'700'082'801, true}}) {
        serverTime = now;
        EXPECT_EQ(system().CanGetRewardFlag(), free) << now;
    }
    // A claim is refused with the whole hours left until the end itself.
    Texts({{"brul_联盟防刷机制惩罚", "{0} hours"}});
    // 7,201 seconds before the end gives 2 whole hours and 1 second before gives 0. At the end
    // itself there is no text, though the flag above is still false there.
    for (const auto& [now, text] : {std::pair<std::int64_t, std::optional<std::string>>{1'700'075'599, "2 hours"},
                                    {1'700'082'799, "0 hours"}, {1'700'082'800, std::nullopt}}) {
        serverTime = now;
        EXPECT_EQ(system().RewardLockText(), text) << now;
    }
}

TEST_F(LabourUnionSystemTest, AnyRedPointLightsTheDotAndPointsFiveAndSixAreAddedOnFirstSet) {
    EXPECT_EQ(system().DicGuildPoint.Count(), 4);
    EXPECT_FALSE(system().GetDicGuildPointBool());
    // Asking for point 6 must not add it; the count of 5 below comes from setting it.
    EXPECT_FALSE(system().GetGuildType(6));
    system().ChangeGuildType(6, true);
    EXPECT_EQ(system().DicGuildPoint.Count(), 5);
    EXPECT_TRUE(system().GetDicGuildPointBool());
    EXPECT_TRUE(system().GetGuildType(6));
    system().ChangeGuildType(6, false);
    // One entry for each change while the lobby exists, holding the state of all the points
    // together.
    EXPECT_EQ(lobbyDots, (std::vector<bool>{true, false}));
    lobbyExists = false;
    // The point itself is still stored, which the last check reads back through the hook.
    system().ChangeGuildType(2, true);
    EXPECT_EQ(lobbyDots.size(), 2u) << "no lobby, no dot";
    EXPECT_TRUE(AppHook<GuildHooks>::Current().GetDicGuildPointBool()) << "the lobby reads the same points";
}

TEST_F(LabourUnionSystemTest, TheUnlockTestFollowsTheConditionGroups) {
    struct Case {
        const char* name;
        std::vector<std::array<std::int32_t, 2>> functions;  // relation, cards needed
        std::int32_t cardsOwned;
        bool serverUnlocked;
        bool expected;
    };
    // With one card owned, a need of 0 or 1 is met and a need of 5 is not. A case that ends unmet
    // takes its answer from serverUnlocked, which is why the first two differ only in that field.
    const std::vector<Case> cases = {
        {"relation 1 met then not met falls back to the server's record (locked)", {{1, 0}, {1, 5}}, 1, false, false},
        {"the same, unlocked by the server", {{1, 0}, {1, 5}}, 1, true, true},
        {"both of relation 1 met", {{1, 0}, {1, 1}}, 1, false, true},
        {"relation 2 met returns at once", {{2, 0}, {1, 5}}, 1, false, true},
        {"relation 2 not met goes on, the next decides", {{2, 5}, {3, 0}}, 1, false, true},
        {"nothing met", {{2, 5}, {3, 5}}, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto functions = std::make_shared<FunctionRows>();
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < c.functions.size(); ++i) {
            // Ids count up from 100 in list order, and the lock row keeps that order because the
            // result depends on it.
            const auto id = static_cast<std::int32_t>(100 + i);
            functions->Row(id, c.functions[i][0], c.functions[i][1]);
            ids.push_back(id);
        }
        SrcFactory::t_functionContainer = functions;
        auto locks = std::make_shared<ButtonLockRows>();
        locks->Row(LabourUnionSystem::kGuildButtonLockRow, ids);
        SrcFactory::t_buttonLockContainer = locks;
        // Only the number of cards matters here, so every entry has the same value.
        Player::PlayerData->HaveCardList.assign(static_cast<std::size_t>(c.cardsOwned), 1);
        // Button 3 is in both lists, so the locked cases search a list that has entries but lacks
        // the guild's 11.
        Player::PlayerData->UnLockList = c.serverUnlocked ? std::vector<std::int32_t>{3, 11} : std::vector<std::int32_t>{3};
        EXPECT_EQ(system().GuildLock(), c.expected);
    }
}

TEST_F(LabourUnionSystemTest, WithoutTheLockRowOnlyTheServersRecordCountsAndTheTipIsEmpty) {
    // The container is present but has no row 12, so GuildLock goes straight to the server's
    // record.
    SrcFactory::t_buttonLockContainer = std::make_shared<ButtonLockRows>();
    Player::PlayerData->UnLockList = {11};
    EXPECT_TRUE(system().GuildLock());
    Player::PlayerData->UnLockList = {};
    EXPECT_FALSE(system().GuildLock());
    // An empty list, not three empty strings: those would mean the lock row exists.
    EXPECT_TRUE(system().GuildTip().empty());
}

TEST_F(LabourUnionSystemTest, TheTipTakesTheLastRowsValueAndSkipsMissingRows) {
    auto functions = std::make_shared<FunctionRows>();
    functions->Row(1, 1, 10);
    functions->Row(2, 1, 20);
    functions->Row(3, 1, 30);
    SrcFactory::t_functionContainer = functions;
    auto locks = std::make_shared<ButtonLockRows>();
    // Row 99 comes last, where reading it would overwrite the values taken from row 3.
    locks->Row(LabourUnionSystem::kGuildButtonLockRow, {1, 2, 3, 99});
    SrcFactory::t_buttonLockContainer = locks;
    Player::PlayerData->HaveCardList = {1, 2, 3, 4};
    console->Clear();
    // The value of row 3, the four cards owned, then the value of row 3 again.
    EXPECT_EQ(system().GuildTip(), (std::vector<std::string>{"30", "4", "30"}));
    EXPECT_TRUE(Logged("t_function row 99 is missing")) << "an id without its row is skipped, not read";
    // Row 1 already settles this: it is of relation 1 and needs 10 cards, so the walk ends there
    // and the server's record answers.
    EXPECT_FALSE(system().GuildLock()) << "row 99 is skipped here too: 4 cards meet none of the three";
}

TEST_F(LabourUnionSystemTest, NewsParametersKeepOneModelOrValuePerPosition) {
    const Map<std::string, std::string> params = system().GetLampParam(R"({"MODEL_0":"x","VALUE_1":"3"})");
    EXPECT_TRUE(params.ContainsKey("MODEL_0"));
    EXPECT_TRUE(params.ContainsKey("VALUE_1"));
    // Text that cannot be parsed gives an empty map, not an exception.
    EXPECT_EQ(system().GetLampParam("not json").Count(), 0);
}

TEST_F(LabourUnionSystemTest, NewsTextFillsModelKeysAndWinRatesInPercent) {
    Texts({{"brul_跑马灯_魔盒对决_获得最高胜率", "{0} won {1}"}, {"brul_普通", "{0} has {1}"}, {"brul_名字", "Name"}});
    struct Case {
        const char* content;
        const char* parameter;
        const char* shown;
    };
    // The rate comes in tenths of a percent: 625 is 62.5%, 600 loses its zero decimal, and 7 keeps
    // a leading 0. The last case uses an ordinary record, where the same 625 is shown unchanged.
    const std::vector<Case> cases = {
        {"跑马灯_魔盒对决_获得最高胜率", "625", "Name won 62.5%"},
        {"跑马灯_魔盒对决_获得最高胜率", "600", "Name won 60%"},
        {"跑马灯_魔盒对决_获得最高胜率", "7", "Name won 0.7%"},
        {"普通", "625", "Name has 625"},
    };
    for (const Case& c : cases) {
        // The spaces around the model name are deliberate: it must still be found as the text key
        // "brul_名字".
        const std::string parameters = std::string(R"({"MODEL_0":" 名字 ","VALUE_1":")") + c.parameter + "\"}";
        EXPECT_EQ(system().GetLampMessageInfo(c.content, parameters), c.shown) << c.content << " " << c.parameter;
    }
}

TEST_F(LabourUnionSystemTest, AWinRateWithoutAWholeParameterIsLeftAsReceivedWithAWarning) {
    // No parameter 1 at all, then one with a trailing letter, then one with a leading space. A
    // parser that accepted part of the text would let the last two through.
    for (const char* parameter :
         {R"({"VALUE_0":"p"})", R"({"VALUE_0":"p","VALUE_1":"6x"})", R"({"VALUE_0":"p","VALUE_1":" 625"})"}) {
        console->Clear();
        EXPECT_NO_THROW(system().GetLampMessageInfo("跑马灯_魔盒对决_胜率第2", parameter));
        EXPECT_TRUE(Logged("has no whole parameter 1")) << parameter;
    }
}

TEST_F(LabourUnionSystemTest, DeletingAMemberRemovesItOrLogsTheFault) {
    WatchEvents();
    system().RefreshMembers({Member(1), Member(2)});
    // Keeps the pointer from before the deletions, so the later size checks prove the list is
    // edited in place and not replaced.
    const auto list = system().guildMembersInfo;
    // From here the log holds only what AfterDeleteMember causes.
    log.clear();
    // 0 stands for no member picked: the call must change nothing and send no event.
    system().deletePlayer = 0;
    system().AfterDeleteMember();
    EXPECT_EQ(list->size(), 2u);
    EXPECT_TRUE(log.empty());
    system().deletePlayer = 9;
    system().AfterDeleteMember();
    EXPECT_TRUE(Logged("删除成员出错"));
    EXPECT_TRUE(log.empty()) << "an unknown member is not re-broadcast";
    system().deletePlayer = 1;
    system().AfterDeleteMember();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->PlayerId(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"event 200151"}));
    EXPECT_EQ(members, list) << "the event carries the list the system holds";
}

TEST_F(LabourUnionSystemTest, QueriesOnListsNeverReceivedAnswerNothing) {
    EXPECT_EQ(system().GetOnlineNum(), 0);
    EXPECT_FALSE(system().CanHonorRewardFlag());
    EXPECT_FALSE(system().RefreshGuildTaskTip());
    // The second argument is the online value; 1 and 2 count as online, 0 does not.
    system().RefreshMembers({Member(1, 1), Member(2, 0), Member(3, 2)});
    EXPECT_EQ(system().GetOnlineNum(), 2);
}

TEST_F(LabourUnionSystemTest, TheJobRuleForApprovingFollowsTheJoinMethod) {
    struct Case {
        std::int32_t joinMethod;
        std::int32_t job;
        bool own;
        bool expected;
    };
    Player::PlayerData->isJoinGuild = true;
    Player::PlayerData->joinGuildID = 5;
    // Method 0 refuses even job 3. Methods 1 and 2 are each tried at the job needed and one below
    // it. The last case has a sufficient job but views another guild.
    for (const Case c : {Case{0, 3, true, false}, Case{1, 2, true, true}, Case{1, 1, true, false},
                         Case{2, 2, true, false}, Case{2, 3, true, true}, Case{1, 3, false, false}}) {
        // Id 5 equals joinGuildID and 6 does not, which is what makes the viewed guild the
        // player's own or a foreign one.
        system().nowGuildInfo = Guild(c.own ? 5 : 6, 77);
        system().nowGuildInfo->GuildBriefInfo()->JoinMethod(c.joinMethod);
        system().PlayerJob = c.job;
        EXPECT_EQ(system().isComeUpJob(), c.expected) << c.joinMethod << " " << c.job << " " << c.own;
    }
}

TEST_F(LabourUnionSystemTest, AMissingGlobalRowReadsAsZeroWithAWarning) {
    // 5,000 milliseconds are 5 seconds; with both rows read as 0, nothing is added or taken off.
    system().canJoinTime = 5'000;
    console->Clear();
    EXPECT_EQ(system().RewardLockEnd(), 5);
    EXPECT_TRUE(Logged("t_global row 92 is missing"));
}

TEST_F(LabourUnionSystemTest, ClearingTheChatItemsClearsTheHomeFormAndTheSocialGuildHistory) {
    system().labourUnionForm = Screen<RecordingHome>();
    // A null entry is enough, as only the count is checked afterwards.
    social().m_guildChatHistory.Add(1, nullptr);
    system().mMessInfoSendTimes = {1, 2};
    // The handle needs a living component behind it, or the check for a non-null entry before the
    // clearing would fail.
    system().AddDicGuildFightInfo(
        3, engine::Ref<UIGuildFightInfo>(engine::SceneObject::Create("entry")->AddComponent<UIGuildFightInfo>()));
    ASSERT_NE(system().GetGuildFightInfo(3), nullptr);
    system().ClearChatItems();
    EXPECT_EQ(social().m_guildChatHistory.Count(), 0);
    EXPECT_TRUE(system().mMessInfoSendTimes.empty());
    EXPECT_EQ(system().GetGuildFightInfo(3), nullptr);
    // The home form must be told to clear its own chat objects, exactly once.
    EXPECT_EQ(log, (std::vector<std::string>{"home ClearChatObj"}));
}

TEST_F(LabourUnionSystemTest, TheLobbysGuildEntriesReachTheSystem) {
    LobbyNeighbours& lobby = AppHook<LobbyNeighbours>::Current();
    EXPECT_FALSE(lobby.GetDicGuildPointBool());
    system().ChangeGuildType(5, true);
    EXPECT_TRUE(lobby.GetDicGuildPointBool());
    // The return value tells the lobby whether there was a home form to hide.
    EXPECT_FALSE(lobby.HideGuildHome()) << "no home form yet";
    system().labourUnionForm = Screen<RecordingHome>();
    EXPECT_TRUE(lobby.HideGuildHome());
    lobby.OpenLabourUnion();
    lobby.ReqGuildHonorRewards();
    // The order matters: opening refreshes the player's guild data before the home form is shown,
    // and the reward request is sent last.
    EXPECT_EQ(log, (std::vector<std::string>{"home hidden", "home RefreshPlayerGuildInfo", "home shown", "sent 136216"}));
    // The hooks have their own enum, so this checks that its Labour arrives as the system's
    // Labour.
    AppHook<GuildHooks>::Current().guildTran(GuildHooks::Labour);
    EXPECT_EQ(system().guildTran, LabourUnionSystem::ShowGuildInfoTran::Labour);
}

}  // namespace LabourUnionSystem_test
