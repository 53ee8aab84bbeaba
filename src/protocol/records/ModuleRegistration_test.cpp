// The registry entries of the fight, match, login, player and replay modules, as protocol::RegisterAll
// makes them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/MessageCatalogue.h"
#include "net/MessagePool.h"
#include "protocol/Protocol.h"
#include "support/ConsoleCapture.h"

namespace ModuleRegistration_test {

// Checks the registry that protocol::RegisterAll fills, looking up listed ids and comparing what
// comes back with literal tables. A response id must lead to an entry whose two class names share
// one stem, whose two factories are set and whose message reports the same id. A request id must
// create a message that reports that id. Every test builds its own catalogue, because registering
// twice into one throws. Two tests go further: one passes ids through MessagePool and watches the
// console, the other runs handlers and expects silence.
TEST(ModuleRegistrationTest, EveryResponseHasItsMessageAndHandler) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    // Each row holds the id and the stem shared by both class names. The loop appends the
    // suffixes, so 100101 with "ResHeart" must be registered as "ResHeartMessage" and
    // "ResHeartHandler". A response whose two classes do not share a stem cannot be listed here.
    const std::vector<std::pair<std::int32_t, std::string>> responses = {
        {100101, "ResHeart"},           {101101, "ResLoginUserSuccess"},
        {101102, "ResQuitPlayer"},      {101104, "ResSubstitute"},
        {102101, "ResPlayerBaseInfo"},  {102102, "ResPlayerNewbieInfo"},
        {102103, "ResPlayerHonor"},     {102105, "ResLookOther"},
        {105101, "ResEnterFight"},      {105102, "ResBoxerInfo"},
        {105103, "ResRoundInfo"},       {105104, "ResFightResult"},
        {105105, "ResDeployInfo"},      {105106, "ResStartDeploy"},
        {105107, "ResChangeCardInfo"},  {105108, "ResFightStep"},
        {105109, "ResReconnectFight"},  {105110, "ResStartRound"},
        {105111, "ResStartChange"},     {105112, "ResDeployed"},
        {105113, "ResChangeCard"},      {119101, "ResFightRecord"},
        {119102, "ResFightRecordList"}, {120103, "ResMatchPvp"},
        {150101, "ResMatchFailed"},     {150103, "ResMatch"},
        {150104, "ResJoinFailed"},
    };
    for (const auto& [id, name] : responses) {
        const ResponseEntry* entry = catalogue.FindResponse(id);
        // ASSERT ends the whole test at the first id without an entry, because the next lines
        // dereference the pointer. The name checks use EXPECT, so one wrong name is reported and
        // the remaining ids are still looked at.
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->messageClass, name + "Message") << id;
        EXPECT_EQ(entry->handlerClass, name + "Handler") << id;
        // An entry can exist with an empty factory, as 105114 does in the next test, so finding
        // the entry is not enough. Both factories are checked before either is called.
        ASSERT_NE(entry->makeMessage, nullptr) << id;
        ASSERT_NE(entry->makeHandler, nullptr) << id;
        // The id is written down twice, once at the registration and once in the message class.
        // This compares the two, so a class registered under a neighbouring number fails here even
        // when its name is right.
        EXPECT_EQ(entry->makeMessage()->GetId(), id);
        EXPECT_NE(entry->makeHandler(), nullptr);
    }
    const std::vector<std::int32_t> requests = {100202, 100203, 101201, 101202, 101203, 101204, 102201, 102202, 102203,
                                                102204, 102205, 102207, 102209, 102210, 105201, 105202, 105203, 105204,
                                                105205, 105206, 105207, 114202, 119201, 119202, 120202};
    // Requests are checked by creation and id only. Their class names are not compared, so two
    // classes that report the same id could be swapped without this loop noticing.
    for (std::int32_t id : requests) {
        auto m = catalogue.CreateRequest(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->GetId(), id);
    }
    // A second registration of any module is refused, so each id has one owner.
    EXPECT_THROW(protocol::RegisterAll(catalogue), engine::ArgumentError);
}

// Tells apart two ways of getting no message: an entry that exists with no message factory, and an
// id with no entry. The pool returns null for both, so the console output is the only difference a
// caller could observe.
TEST(ModuleRegistrationTest, KnownIdsWithoutClasses) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    // 105114 is known without classes: dropped without a line. 150102 has no entry: logged as missing.
    const ResponseEntry* failed = catalogue.FindResponse(105114);
    // The entry itself must be present. Without it 105114 would be in the same state as 150102,
    // and the silent drop checked below could not be told from a missing id.
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->makeMessage, nullptr);
    EXPECT_EQ(catalogue.FindResponse(150102), nullptr);
    MessagePool pool(catalogue);
    // Created after the registration and the pool, so the capture covers just the two lookups that
    // follow.
    engine::test::ConsoleCapture capture;
    EXPECT_EQ(pool.GetMessage(105114), nullptr);
    // The size has to be read before 150102 is looked up, because that lookup writes an error into
    // the same capture and the count would no longer be zero.
    EXPECT_EQ(capture.Size(), 0u);
    EXPECT_EQ(pool.GetMessage(150102), nullptr);
    // The text is matched literally, including the two spaces before "MessageID", and the line
    // must be of the Error kind. Rewording the pool's log line means changing this string and the
    // shorter one in the next test.
    EXPECT_TRUE(capture.Contains("Message Does Not Exist  MessageID = 150102", engine::LogKind::Error));
}

// ---- challenges, friends, chat, account binding, guilds, cards and card packs ----

TEST(ModuleRegistrationTest, SocialGuildAndCardResponsesHaveTheirMessageAndHandler) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    // The rows are grouped by module and then by id, but the order has no effect, as each row is
    // looked up separately. A new response needs one row with the stem alone: writing
    // "ResChatMessage" instead of "ResChat" would make the test expect "ResChatMessageMessage".
    const std::vector<std::pair<std::int32_t, std::string>> responses = {
        {132101, "ResChallenge"},
        {132102, "ResChallengeError"},
        {132104, "ResChallengeResult"},
        {132107, "ResChallengeOverdue"},
        {132108, "ResChallengeFightResult"},
        {130103, "ResDelFriend"},
        {131101, "ResChats"},
        {131102, "ResChat"},
        {133103, "ResFaceBookInfo"},
        {133104, "ResFaceBookBindResult"},
        {136111, "ResNewInvitation"},
        {136113, "ResNewApplication"},
        {136114, "ResNewBossName"},
        {136122, "ResContributeRefresh"},
        {104101, "ResCardGroupInfo"},
        {104102, "ResCardLibInfo"},
        {104103, "ResCreateCardGroupResult"},
        {104106, "ResDeleteCardGroupResult"},
        {104108, "ResNewCards"},
        {104109, "ResCopyCardGroupInfo"},
        {104110, "ResCardStatistics"},
        {104111, "ResCardStatisticsList"},
        {106101, "ResCardPackages"},
        {106103, "ResCardPackageTimes"},
        {106104, "ResCardPointRewards"},
        {106105, "ResCardPointReward"},
    };
    for (const auto& [id, name] : responses) {
        const ResponseEntry* entry = catalogue.FindResponse(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->messageClass, name + "Message") << id;
        EXPECT_EQ(entry->handlerClass, name + "Handler") << id;
        ASSERT_NE(entry->makeMessage, nullptr) << id;
        // Only the presence of the handler factory is checked in this loop; it is not called. The
        // tests that also expect makeHandler() to be non-null cover the call for their own ids.
        ASSERT_NE(entry->makeHandler, nullptr) << id;
        EXPECT_EQ(entry->makeMessage()->GetId(), id);
    }
    // The withdrawn-challenge answer is registered with its handler by the duel replies.
    const ResponseEntry* cancel = catalogue.FindResponse(132106);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->handlerClass, "ResCancelChallengeHandler");
    MessagePool pool(catalogue);
    engine::test::ConsoleCapture capture;
    // Goes through the pool and not just the catalogue, which shows that the registered entry is
    // enough for the pool to produce a message for 132106.
    EXPECT_NE(pool.GetMessage(132106), nullptr);
    // Searches for the opening words of the pool's missing-id error without an id, so such a line
    // for any id would fail the test, while unrelated output would not.
    EXPECT_FALSE(capture.Contains("Message Does Not Exist"));
}

// The two notices the client takes no action on are decoded and handled without a call or a line.
TEST(ModuleRegistrationTest, InvitationAndApplicationNoticesActOnNothing) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    for (std::int32_t id : {136111, 136113}) {
        const ResponseEntry* entry = catalogue.FindResponse(id);
        ASSERT_NE(entry, nullptr) << id;
        auto handler = entry->makeHandler();
        // The handler is given its message before Action runs, in the order the handler needs if
        // it reads that message. The message is a newly made one with no fields filled in, so this
        // covers the notices in their default state.
        handler->message(entry->makeMessage());
        // Created inside the loop and after the message is handed over, so each id starts from an
        // empty capture and only output from Action is counted.
        engine::test::ConsoleCapture capture;
        handler->Action();
        EXPECT_EQ(capture.Size(), 0u) << id;
    }
}

// The economy, campaign, star-sea and PvP-mode modules: each response once with its handler, every
// request decodable by the local game server.
TEST(ModuleRegistrationTest, EconomyAndModeModules) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    const std::vector<std::pair<std::int32_t, std::string>> responses = {
        {102104, "ResChangePlayerName"},
        {107104, "ResDeleteTask"},
        {108103, "ResDelHead"},
        {110101, "ResCurrencyChange"},
        {112102, "ResDelBuff"},
        {118101, "ResChallengeBattle"},
        {118102, "ResChallengeBattleResult"},
        {118105, "ResDungeonFailTimes"},
        {120101, "ResEnterPvpTime"},
        {120102, "ResEnterPvp"},
        {120104, "ResCancelMatchPvp"},
        {125101, "ResYuleWinTimes"},
        {125102, "ResYuleReward"},
        {125103, "ResYuleLevelReward"},
        {127101, "ResZhousaiWinTimes"},
        {127102, "ResZhousaiReward"},
        {128101, "ResMoheWinTimes"},
        {128102, "ResMoheReward"},
        {128103, "ResMoheCompleteVictoryReward"},
        {128104, "ResOpenMoheFail"},
        {128105, "ResDrawMoheFail"},
        {129101, "ResChallengeXinghaiBarrier"},
        {129102, "ResChallengeXinghaiBarrierResult"},
        {129103, "ResXinghaiBarriers"},
        {129104, "ResXinghaiEnterInfo"},
        {129105, "ResXinghaiEnterResult"},
    };
    for (const auto& [id, name] : responses) {
        const ResponseEntry* entry = catalogue.FindResponse(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->messageClass, name + "Message") << id;
        EXPECT_EQ(entry->handlerClass, name + "Handler") << id;
        ASSERT_NE(entry->makeMessage, nullptr) << id;
        ASSERT_NE(entry->makeHandler, nullptr) << id;
        EXPECT_EQ(entry->makeMessage()->GetId(), id);
    }
    // The stamina state has its handler since the vitality module's handlers landed (see the test below).
    EXPECT_NE(catalogue.FindResponse(115103), nullptr);
    const std::vector<std::int32_t> requests = {102206, 102208, 109201, 109202, 113203, 113204, 114201, 115201,
                                                115202, 118201, 118202, 118203, 118204, 118205, 120201, 120203,
                                                121201, 121202, 121203, 121204, 126202, 126203, 129201, 129202,
                                                129204, 303202, 303203};
    // A null result means that no request class is registered under the id, and ASSERT stops
    // before the dereference. The streamed id names the failing number, which the loop would
    // otherwise hide.
    for (std::int32_t id : requests) {
        auto m = catalogue.CreateRequest(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->GetId(), id);
    }
    // Two classes share 118204; the server decodes it as the one the client sends.
    ASSERT_NE(catalogue.FindRequest(118204), nullptr);
    // The class name is the only thing that can settle this, since both classes report 118204 and
    // the id check above passes for either. The spelling "Dungoen" is the real class name and must
    // stay as it is; "ReqDungeonFailTimesMessage" is the other class.
    EXPECT_EQ(catalogue.FindRequest(118204)->className, "ReqDungoenFailTimesMessage");
}

// Deck saving, card grants, packs, shops, recharge, gifts, cumulative recharge, sign-in, heads, buffs and
// books: each response once with its handler (303103 too), every request decodable by the local game
// server.
TEST(ModuleRegistrationTest, ShopCardsAndWelfareModules) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    const std::vector<std::pair<std::int32_t, std::string>> responses = {
        {104104, "ResSetCardGroupNameResult"},
        {104105, "ResSetCardGroupResult"},
        {104107, "ResAddCard"},
        {106102, "ResBuyCardPackage"},
        {106106, "ResHalfPackage"},
        {106107, "ResUpdatePackageCanbuy"},
        {108101, "ResHeadInfo"},
        {108102, "ResAddHead"},
        {108104, "ResSetHeadResult"},
        {109101, "ResSigninInfo"},
        {109102, "ResSigninReward"},
        {109103, "ResGetStayRewardResult"},
        {112101, "ResAddBuff"},
        {112103, "ResBuff"},
        {113101, "ResGoods"},
        {113102, "ResShopRefreshTimes"},
        {113103, "ResShopRefreshResult"},
        {113104, "ResBuyGoodsResult"},
        {114101, "ResGifts"},
        {114102, "ResGift"},
        {114103, "ResGiftReward"},
        {134101, "ResBooks"},
        {135101, "ResSumActive"},
        {135102, "ResSumActiveReward"},
        {303101, "ResRecharge"},
        {303102, "ResRecharges"},
        {303103, "ResBuyRecharge"},
    };
    for (const auto& [id, name] : responses) {
        const ResponseEntry* entry = catalogue.FindResponse(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->messageClass, name + "Message") << id;
        EXPECT_EQ(entry->handlerClass, name + "Handler") << id;
        ASSERT_NE(entry->makeMessage, nullptr) << id;
        ASSERT_NE(entry->makeHandler, nullptr) << id;
        EXPECT_EQ(entry->makeMessage()->GetId(), id);
        // Calls the handler factory as well, so a handler that cannot be built shows up here and
        // not when the first such response arrives.
        EXPECT_NE(entry->makeHandler(), nullptr);
    }
    const std::vector<std::int32_t> requests = {104202, 104203, 104205, 104208, 108201, 113201, 113202, 135201, 303201};
    for (std::int32_t id : requests) {
        auto m = catalogue.CreateRequest(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->GetId(), id);
    }
}

// ---- vitality, tasks and liveness, campaign progress, the ladder, the treasury, side modes and leaderboards ----

TEST(ModuleRegistrationTest, VitalityTasksCampaignLadderTreasurySideModesAndLeaderboards) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    // Ids of one module may be split between tests: 118103, 118104 and 118106 are here, while
    // 118101, 118102 and 118105 are in the economy test. Look through all the tables before
    // deciding that an id is not covered.
    const std::vector<std::pair<std::int32_t, std::string>> responses = {
        {115101, "ResVitalityChange"},
        {115102, "ResVitalityBalloon"},
        {115103, "ResVitality"},
        {115104, "ResBuyVitality"},
        {107101, "ResTaskInfo"},
        {107102, "ResTaskChange"},
        {107103, "ResTaskReward"},
        {107105, "ResLiveness"},
        {107106, "ResLivenessReward"},
        {107107, "ResLivenessChange"},
        {118103, "ResBattles"},
        {118104, "ResBuyBattle"},
        {118106, "ResBuyChallengeTimesResult"},
        {121101, "ResJifenScore"},
        {121102, "ResJifenReward"},
        {121103, "ResJifenScoreReset"},
        {121104, "ResJifenScoreRewardInfo"},
        {121105, "ResJifenScoreReward"},
        {121106, "ResJifenInfo"},
        {121107, "ResBuyJifenFightTimesResult"},
        {121108, "ResBuyJifenFightTimesInfo"},
        {126101, "ResJinkuWinTimes"},
        {126102, "ResJinkuReward"},
        {126103, "ResJinkuCompleteVictoryReward"},
        {126104, "ResJinkuTurnTimesResult"},
        {126105, "ResJinkuGetGoldResult"},
        {128106, "ResSaveMoheFail"},
        {123101, "ResRanks"},
        {124101, "ResRecords"},
    };
    for (const auto& [id, name] : responses) {
        const ResponseEntry* entry = catalogue.FindResponse(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->messageClass, name + "Message") << id;
        EXPECT_EQ(entry->handlerClass, name + "Handler") << id;
        ASSERT_NE(entry->makeMessage, nullptr) << id;
        ASSERT_NE(entry->makeHandler, nullptr) << id;
        EXPECT_EQ(entry->makeMessage()->GetId(), id);
        EXPECT_NE(entry->makeHandler(), nullptr);
    }
    const std::vector<std::int32_t> requests = {107201, 107202, 107203, 123201, 124201, 125201, 126201,
                                                127201, 128201, 128202, 128203, 128204, 129203};
    // Each pass makes a new message and drops it at the end of the pass, so no request depends on
    // the one before it.
    for (std::int32_t id : requests) {
        auto m = catalogue.CreateRequest(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->GetId(), id);
    }
}


// ---- mail results, friend, chat and duel replies, the marquee, guild replies, QQ and adverts ----

TEST(ModuleRegistrationTest, MailGuildQqResponsesOnceWithTheirHandlersAndEveryRequest) {
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    // 132106 is also looked up in the social test, which checks its path through the pool. Here it
    // gets the full comparison of names, factories and id, so a rename of its classes has to be
    // followed in both places.
    const std::vector<std::pair<std::int32_t, std::string>> responses = {
        {116101, "ResMails"},
        {116102, "ResAddMail"},
        {116103, "ResGetMailItems"},
        {116104, "ResBatchGetMailItems"},
        {116105, "ResBatchDeleteMails"},
        {130101, "ResFriends"},
        {130102, "ResAddFriend"},
        {130104, "ResFriendInfo"},
        {131103, "ResReadMoreChats"},
        {132103, "ResRespondsChallengeError"},
        {132105, "ResRefuseChallenge"},
        {132106, "ResCancelChallenge"},
        {122101, "ResLamp"},
        {122102, "ResGuildUpdatings"},
        {136101, "ResGuilds"},
        {136102, "ResGuildsOperationResult"},
        {136103, "ResInvitations"},
        {136104, "ResGuildInfo"},
        {136105, "ResApplications"},
        {136106, "ResJobChanged"},
        {136107, "ResKicked"},
        {136108, "ResPlayerGuildInfo"},
        {136109, "ResMembersInfo"},
        {136110, "ResJoinGuild"},
        {136121, "ResAppliedIds"},
        {136123, "ResRejected"},
        {136112, "ResGuildTasks"},
        {136115, "ResGuildTaskReward"},
        {136116, "ResGuildHonourRewards"},
        {136117, "ResGetHonourReward"},
        {136118, "ResGuildLevelChange"},
        {136119, "ResPlayerContributeChange"},
        {136120, "ResGuildUpdating"},
        {136124, "ResGuildRedPoint"},
        {136125, "ResPlayerHonorChange"},
        {136126, "ResGuildActionNotice"},
        {133101, "ResQQInfo"},
        {133102, "ResQQVipAwardResult"},
        {133105, "ResAdvertisementRefresh"},
        {133106, "ResAdvertisementInfo"},
        {133107, "ResReadADResult"},
    };
    // The id is streamed into the checks because all rows share the same source lines; without it
    // a failure would not say which of the responses broke.
    for (const auto& [id, name] : responses) {
        const ResponseEntry* entry = catalogue.FindResponse(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->messageClass, name + "Message") << id;
        EXPECT_EQ(entry->handlerClass, name + "Handler") << id;
        ASSERT_NE(entry->makeMessage, nullptr) << id;
        ASSERT_NE(entry->makeHandler, nullptr) << id;
        EXPECT_EQ(entry->makeMessage()->GetId(), id);
    }
    const std::vector<std::int32_t> requests = {116202, 131202, 131203, 132202, 132203, 136204,
                                                136209, 136214, 133201, 133202, 133203, 133205};
    for (std::int32_t id : requests) {
        auto m = catalogue.CreateRequest(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(m->GetId(), id);
    }
}

}  // namespace ModuleRegistration_test
