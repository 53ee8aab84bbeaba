// The whole catalogue protocol::RegisterAll builds: every response id with its message and handler classes
// (an undefined pair where its frames are dropped silently), and every request id with its class.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/runtime/TypeOf.h"
#include "net/MessageCatalogue.h"
#include "protocol/Protocol.h"

namespace ProtocolCatalogue_test {

// One expected response registration. Rows are compared with the catalogue by position, not looked
// up by id, so the table has to stay in ascending id order. That is not the order in which
// `RegisterAll` calls the modules: cards (104) register after guilds (136), yet their rows come
// near the top.
struct ResponseRow {
    // Thousands give the module and the rest the message within it, with responses numbered from
    // 101: 105108 is module 105, message 108. Gaps are allowed, as 150101 is followed by 150103.
    std::int32_t id;
    // Bare class name without a namespace. It is checked twice for a defined row: against the name
    // stored in the catalogue entry and against the class of the object the factory makes.
    const char* message;
    // Compared with the name stored in the entry and, for a defined row, with what the created
    // handler returns from `ClassName()`.
    const char* handler;
    // False means the id is known by its two names but has neither factory. 105114 is the only
    // such row; giving it a real message and handler means turning its flag to true.
    bool defined;
};

// One expected request registration. It needs no handler name and no `defined` flag: a request
// only has to be created from its id, and that must work for every row.
struct RequestRow {
    // Same numbering as the responses, except that requests count from 201 within their module, so
    // 105201 is the first request of module 105 and cannot collide with the response 105101.
    std::int32_t id;
    // Bare class name, matched letter for letter against the stored name and the created object's
    // class. Renaming a request class therefore means changing its row too.
    const char* message;
};

// clang-format off
const ResponseRow kResponses[] = {
    {100101, "ResHeartMessage", "ResHeartHandler", true},
    {100102, "ResErrorMessage", "ResErrorHandler", true},
    {100103, "ResCrossDayMessage", "ResCrossDayHandler", true},
    {101101, "ResLoginUserSuccessMessage", "ResLoginUserSuccessHandler", true},
    {101102, "ResQuitPlayerMessage", "ResQuitPlayerHandler", true},
    {101103, "ResChangeServerMessage", "ResChangeServerHandler", true},
    {101104, "ResSubstituteMessage", "ResSubstituteHandler", true},
    {102101, "ResPlayerBaseInfoMessage", "ResPlayerBaseInfoHandler", true},
    {102102, "ResPlayerNewbieInfoMessage", "ResPlayerNewbieInfoHandler", true},
    {102103, "ResPlayerHonorMessage", "ResPlayerHonorHandler", true},
    {102104, "ResChangePlayerNameMessage", "ResChangePlayerNameHandler", true},
    {102105, "ResLookOtherMessage", "ResLookOtherHandler", true},
    {104101, "ResCardGroupInfoMessage", "ResCardGroupInfoHandler", true},
    {104102, "ResCardLibInfoMessage", "ResCardLibInfoHandler", true},
    {104103, "ResCreateCardGroupResultMessage", "ResCreateCardGroupResultHandler", true},
    {104104, "ResSetCardGroupNameResultMessage", "ResSetCardGroupNameResultHandler", true},
    {104105, "ResSetCardGroupResultMessage", "ResSetCardGroupResultHandler", true},
    {104106, "ResDeleteCardGroupResultMessage", "ResDeleteCardGroupResultHandler", true},
    {104107, "ResAddCardMessage", "ResAddCardHandler", true},
    {104108, "ResNewCardsMessage", "ResNewCardsHandler", true},
    {104109, "ResCopyCardGroupInfoMessage", "ResCopyCardGroupInfoHandler", true},
    {104110, "ResCardStatisticsMessage", "ResCardStatisticsHandler", true},
    {104111, "ResCardStatisticsListMessage", "ResCardStatisticsListHandler", true},
    {105101, "ResEnterFightMessage", "ResEnterFightHandler", true},
    {105102, "ResBoxerInfoMessage", "ResBoxerInfoHandler", true},
    {105103, "ResRoundInfoMessage", "ResRoundInfoHandler", true},
    {105104, "ResFightResultMessage", "ResFightResultHandler", true},
    {105105, "ResDeployInfoMessage", "ResDeployInfoHandler", true},
    {105106, "ResStartDeployMessage", "ResStartDeployHandler", true},
    {105107, "ResChangeCardInfoMessage", "ResChangeCardInfoHandler", true},
    {105108, "ResFightStepMessage", "ResFightStepHandler", true},
    {105109, "ResReconnectFightMessage", "ResReconnectFightHandler", true},
    {105110, "ResStartRoundMessage", "ResStartRoundHandler", true},
    {105111, "ResStartChangeMessage", "ResStartChangeHandler", true},
    {105112, "ResDeployedMessage", "ResDeployedHandler", true},
    {105113, "ResChangeCardMessage", "ResChangeCardHandler", true},
    {105114, "ResReconectFightFailMessage", "ResReconectFightFailHandler", false},
    {106101, "ResCardPackagesMessage", "ResCardPackagesHandler", true},
    {106102, "ResBuyCardPackageMessage", "ResBuyCardPackageHandler", true},
    {106103, "ResCardPackageTimesMessage", "ResCardPackageTimesHandler", true},
    {106104, "ResCardPointRewardsMessage", "ResCardPointRewardsHandler", true},
    {106105, "ResCardPointRewardMessage", "ResCardPointRewardHandler", true},
    {106106, "ResHalfPackageMessage", "ResHalfPackageHandler", true},
    {106107, "ResUpdatePackageCanbuyMessage", "ResUpdatePackageCanbuyHandler", true},
    {107101, "ResTaskInfoMessage", "ResTaskInfoHandler", true},
    {107102, "ResTaskChangeMessage", "ResTaskChangeHandler", true},
    {107103, "ResTaskRewardMessage", "ResTaskRewardHandler", true},
    {107104, "ResDeleteTaskMessage", "ResDeleteTaskHandler", true},
    {107105, "ResLivenessMessage", "ResLivenessHandler", true},
    {107106, "ResLivenessRewardMessage", "ResLivenessRewardHandler", true},
    {107107, "ResLivenessChangeMessage", "ResLivenessChangeHandler", true},
    {108101, "ResHeadInfoMessage", "ResHeadInfoHandler", true},
    {108102, "ResAddHeadMessage", "ResAddHeadHandler", true},
    {108103, "ResDelHeadMessage", "ResDelHeadHandler", true},
    {108104, "ResSetHeadResultMessage", "ResSetHeadResultHandler", true},
    {109101, "ResSigninInfoMessage", "ResSigninInfoHandler", true},
    {109102, "ResSigninRewardMessage", "ResSigninRewardHandler", true},
    {109103, "ResGetStayRewardResultMessage", "ResGetStayRewardResultHandler", true},
    {110101, "ResCurrencyChangeMessage", "ResCurrencyChangeHandler", true},
    {112101, "ResAddBuffMessage", "ResAddBuffHandler", true},
    {112102, "ResDelBuffMessage", "ResDelBuffHandler", true},
    {112103, "ResBuffMessage", "ResBuffHandler", true},
    {113101, "ResGoodsMessage", "ResGoodsHandler", true},
    {113102, "ResShopRefreshTimesMessage", "ResShopRefreshTimesHandler", true},
    {113103, "ResShopRefreshResultMessage", "ResShopRefreshResultHandler", true},
    {113104, "ResBuyGoodsResultMessage", "ResBuyGoodsResultHandler", true},
    {114101, "ResGiftsMessage", "ResGiftsHandler", true},
    {114102, "ResGiftMessage", "ResGiftHandler", true},
    {114103, "ResGiftRewardMessage", "ResGiftRewardHandler", true},
    {115101, "ResVitalityChangeMessage", "ResVitalityChangeHandler", true},
    {115102, "ResVitalityBalloonMessage", "ResVitalityBalloonHandler", true},
    {115103, "ResVitalityMessage", "ResVitalityHandler", true},
    {115104, "ResBuyVitalityMessage", "ResBuyVitalityHandler", true},
    {116101, "ResMailsMessage", "ResMailsHandler", true},
    {116102, "ResAddMailMessage", "ResAddMailHandler", true},
    {116103, "ResGetMailItemsMessage", "ResGetMailItemsHandler", true},
    {116104, "ResBatchGetMailItemsMessage", "ResBatchGetMailItemsHandler", true},
    {116105, "ResBatchDeleteMailsMessage", "ResBatchDeleteMailsHandler", true},
    {118101, "ResChallengeBattleMessage", "ResChallengeBattleHandler", true},
    {118102, "ResChallengeBattleResultMessage", "ResChallengeBattleResultHandler", true},
    {118103, "ResBattlesMessage", "ResBattlesHandler", true},
    {118104, "ResBuyBattleMessage", "ResBuyBattleHandler", true},
    {118105, "ResDungeonFailTimesMessage", "ResDungeonFailTimesHandler", true},
    {118106, "ResBuyChallengeTimesResultMessage", "ResBuyChallengeTimesResultHandler", true},
    {119101, "ResFightRecordMessage", "ResFightRecordHandler", true},
    {119102, "ResFightRecordListMessage", "ResFightRecordListHandler", true},
    {120101, "ResEnterPvpTimeMessage", "ResEnterPvpTimeHandler", true},
    {120102, "ResEnterPvpMessage", "ResEnterPvpHandler", true},
    {120103, "ResMatchPvpMessage", "ResMatchPvpHandler", true},
    {120104, "ResCancelMatchPvpMessage", "ResCancelMatchPvpHandler", true},
    {121101, "ResJifenScoreMessage", "ResJifenScoreHandler", true},
    {121102, "ResJifenRewardMessage", "ResJifenRewardHandler", true},
    {121103, "ResJifenScoreResetMessage", "ResJifenScoreResetHandler", true},
    {121104, "ResJifenScoreRewardInfoMessage", "ResJifenScoreRewardInfoHandler", true},
    {121105, "ResJifenScoreRewardMessage", "ResJifenScoreRewardHandler", true},
    {121106, "ResJifenInfoMessage", "ResJifenInfoHandler", true},
    {121107, "ResBuyJifenFightTimesResultMessage", "ResBuyJifenFightTimesResultHandler", true},
    {121108, "ResBuyJifenFightTimesInfoMessage", "ResBuyJifenFightTimesInfoHandler", true},
    {122101, "ResLampMessage", "ResLampHandler", true},
    {122102, "ResGuildUpdatingsMessage", "ResGuildUpdatingsHandler", true},
    {123101, "ResRanksMessage", "ResRanksHandler", true},
    {124101, "ResRecordsMessage", "ResRecordsHandler", true},
    {125101, "ResYuleWinTimesMessage", "ResYuleWinTimesHandler", true},
    {125102, "ResYuleRewardMessage", "ResYuleRewardHandler", true},
    {125103, "ResYuleLevelRewardMessage", "ResYuleLevelRewardHandler", true},
    {126101, "ResJinkuWinTimesMessage", "ResJinkuWinTimesHandler", true},
    {126102, "ResJinkuRewardMessage", "ResJinkuRewardHandler", true},
    {126103, "ResJinkuCompleteVictoryRewardMessage", "ResJinkuCompleteVictoryRewardHandler", true},
    {126104, "ResJinkuTurnTimesResultMessage", "ResJinkuTurnTimesResultHandler", true},
    {126105, "ResJinkuGetGoldResultMessage", "ResJinkuGetGoldResultHandler", true},
    {127101, "ResZhousaiWinTimesMessage", "ResZhousaiWinTimesHandler", true},
    {127102, "ResZhousaiRewardMessage", "ResZhousaiRewardHandler", true},
    {128101, "ResMoheWinTimesMessage", "ResMoheWinTimesHandler", true},
    {128102, "ResMoheRewardMessage", "ResMoheRewardHandler", true},
    {128103, "ResMoheCompleteVictoryRewardMessage", "ResMoheCompleteVictoryRewardHandler", true},
    {128104, "ResOpenMoheFailMessage", "ResOpenMoheFailHandler", true},
    {128105, "ResDrawMoheFailMessage", "ResDrawMoheFailHandler", true},
    {128106, "ResSaveMoheFailMessage", "ResSaveMoheFailHandler", true},
    {129101, "ResChallengeXinghaiBarrierMessage", "ResChallengeXinghaiBarrierHandler", true},
    {129102, "ResChallengeXinghaiBarrierResultMessage", "ResChallengeXinghaiBarrierResultHandler", true},
    {129103, "ResXinghaiBarriersMessage", "ResXinghaiBarriersHandler", true},
    {129104, "ResXinghaiEnterInfoMessage", "ResXinghaiEnterInfoHandler", true},
    {129105, "ResXinghaiEnterResultMessage", "ResXinghaiEnterResultHandler", true},
    {130101, "ResFriendsMessage", "ResFriendsHandler", true},
    {130102, "ResAddFriendMessage", "ResAddFriendHandler", true},
    {130103, "ResDelFriendMessage", "ResDelFriendHandler", true},
    {130104, "ResFriendInfoMessage", "ResFriendInfoHandler", true},
    {131101, "ResChatsMessage", "ResChatsHandler", true},
    {131102, "ResChatMessage", "ResChatHandler", true},
    {131103, "ResReadMoreChatsMessage", "ResReadMoreChatsHandler", true},
    {132101, "ResChallengeMessage", "ResChallengeHandler", true},
    {132102, "ResChallengeErrorMessage", "ResChallengeErrorHandler", true},
    {132103, "ResRespondsChallengeErrorMessage", "ResRespondsChallengeErrorHandler", true},
    {132104, "ResChallengeResultMessage", "ResChallengeResultHandler", true},
    {132105, "ResRefuseChallengeMessage", "ResRefuseChallengeHandler", true},
    {132106, "ResCancelChallengeMessage", "ResCancelChallengeHandler", true},
    {132107, "ResChallengeOverdueMessage", "ResChallengeOverdueHandler", true},
    {132108, "ResChallengeFightResultMessage", "ResChallengeFightResultHandler", true},
    {133101, "ResQQInfoMessage", "ResQQInfoHandler", true},
    {133102, "ResQQVipAwardResultMessage", "ResQQVipAwardResultHandler", true},
    {133103, "ResFaceBookInfoMessage", "ResFaceBookInfoHandler", true},
    {133104, "ResFaceBookBindResultMessage", "ResFaceBookBindResultHandler", true},
    {133105, "ResAdvertisementRefreshMessage", "ResAdvertisementRefreshHandler", true},
    {133106, "ResAdvertisementInfoMessage", "ResAdvertisementInfoHandler", true},
    {133107, "ResReadADResultMessage", "ResReadADResultHandler", true},
    {134101, "ResBooksMessage", "ResBooksHandler", true},
    {135101, "ResSumActiveMessage", "ResSumActiveHandler", true},
    {135102, "ResSumActiveRewardMessage", "ResSumActiveRewardHandler", true},
    {136101, "ResGuildsMessage", "ResGuildsHandler", true},
    {136102, "ResGuildsOperationResultMessage", "ResGuildsOperationResultHandler", true},
    {136103, "ResInvitationsMessage", "ResInvitationsHandler", true},
    {136104, "ResGuildInfoMessage", "ResGuildInfoHandler", true},
    {136105, "ResApplicationsMessage", "ResApplicationsHandler", true},
    {136106, "ResJobChangedMessage", "ResJobChangedHandler", true},
    {136107, "ResKickedMessage", "ResKickedHandler", true},
    {136108, "ResPlayerGuildInfoMessage", "ResPlayerGuildInfoHandler", true},
    {136109, "ResMembersInfoMessage", "ResMembersInfoHandler", true},
    {136110, "ResJoinGuildMessage", "ResJoinGuildHandler", true},
    {136111, "ResNewInvitationMessage", "ResNewInvitationHandler", true},
    {136112, "ResGuildTasksMessage", "ResGuildTasksHandler", true},
    {136113, "ResNewApplicationMessage", "ResNewApplicationHandler", true},
    {136114, "ResNewBossNameMessage", "ResNewBossNameHandler", true},
    {136115, "ResGuildTaskRewardMessage", "ResGuildTaskRewardHandler", true},
    {136116, "ResGuildHonourRewardsMessage", "ResGuildHonourRewardsHandler", true},
    {136117, "ResGetHonourRewardMessage", "ResGetHonourRewardHandler", true},
    {136118, "ResGuildLevelChangeMessage", "ResGuildLevelChangeHandler", true},
    {136119, "ResPlayerContributeChangeMessage", "ResPlayerContributeChangeHandler", true},
    {136120, "ResGuildUpdatingMessage", "ResGuildUpdatingHandler", true},
    {136121, "ResAppliedIdsMessage", "ResAppliedIdsHandler", true},
    {136122, "ResContributeRefreshMessage", "ResContributeRefreshHandler", true},
    {136123, "ResRejectedMessage", "ResRejectedHandler", true},
    {136124, "ResGuildRedPointMessage", "ResGuildRedPointHandler", true},
    {136125, "ResPlayerHonorChangeMessage", "ResPlayerHonorChangeHandler", true},
    {136126, "ResGuildActionNoticeMessage", "ResGuildActionNoticeHandler", true},
    {150101, "ResMatchFailedMessage", "ResMatchFailedHandler", true},
    {150103, "ResMatchMessage", "ResMatchHandler", true},
    {150104, "ResJoinFailedMessage", "ResJoinFailedHandler", true},
    {303101, "ResRechargeMessage", "ResRechargeHandler", true},
    {303102, "ResRechargesMessage", "ResRechargesHandler", true},
    {303103, "ResBuyRechargeMessage", "ResBuyRechargeHandler", true},
};

// Ascending by id like the response table, and for the same reason: the test walks both lists side
// by side. The two tables do not cover the same modules. 110, 112, 122 and 150 have responses
// only, and 302 has a request only. Numbering may have gaps here as well; module 136 starts at
// 136202.
const RequestRow kRequests[] = {
    {100201, "ReqHeartMessage"},
    {100202, "ReqStartOnlineMessage"},
    {100203, "ReqStopOnlineMessage"},
    {101201, "ReqLoginUserMessage"},
    {101202, "ReqQuitPlayerMessage"},
    {101203, "ReqSetPlayerNameMessage"},
    {101204, "ReqLoginUserForSDKMessage"},
    {102201, "ReqSetPlayerCountryMessage"},
    {102202, "ReqSetPlayerEmailMessage"},
    {102203, "ReqLoadMainFinishMessage"},
    {102204, "ReqNewRateMessage"},
    {102205, "ReqPlayerHonorMessage"},
    {102206, "ReqChangePlayerNameMessage"},
    {102207, "ReqShareMessage"},
    {102208, "ReqChangeMsgPushMessage"},
    {102209, "ReqUnlockRateMessage"},
    {102210, "ReqLookOtherMessage"},
    {104201, "ReqCreateCardGroupMessage"},
    {104202, "ReqSetCardGroupNameMessage"},
    {104203, "ReqSetCardGroupMessage"},
    {104204, "ReqDeleteCardGroupMessage"},
    {104205, "ReqShowNewCardMessage"},
    {104206, "ReqCopyCardGroupMessage"},
    {104207, "ReqCardStatisticsMessage"},
    {104208, "ReqUnlockRecommendGroupMessage"},
    {105201, "ReqDeployMessage"},
    {105202, "ReqSurrenderMessage"},
    {105203, "ReqPlayFinishMessage"},
    {105204, "ReqChangeCardMessage"},
    {105205, "ReqFightLoadFinishMessage"},
    {105206, "ReqOpponentSurrenderMessage"},
    {105207, "ReqSaveFightLogMessage"},
    {106201, "ReqBuyCardPackageMessage"},
    {106202, "ReqCardPackageTimesMessage"},
    {106203, "ReqCardPointRewardMessage"},
    {107201, "ReqTaskRewardMessage"},
    {107202, "ReqLivenessMessage"},
    {107203, "ReqLivenessRewardMessage"},
    {108201, "ReqSetHeadMessage"},
    {109201, "ReqDealSignMessage"},
    {109202, "ReqGetStayRewardMessage"},
    {113201, "ReqShopRefreshTimesMessage"},
    {113202, "ReqShopRefreshMessage"},
    {113203, "ReqBuyGoodsMessage"},
    {113204, "ReqHotCardShopMessage"},
    {114201, "ReqGiftRewardMessage"},
    {114202, "ReqGiftsMessage"},
    {115201, "ReqGetVitalityBalloonMessage"},
    {115202, "ReqBuyVitalityMessage"},
    {116201, "ReqGetMailItemsMessage"},
    {116202, "ReqReadMailMessage"},
    {116203, "ReqDeleteMailMessage"},
    {116204, "ReqBatchGetMailItemsMessage"},
    {116205, "ReqBatchDeleteMailMessage"},
    {118201, "ReqChallengeBattleMessage"},
    {118202, "ReqEnterBattleMessage"},
    {118203, "ReqBuyBattleMessage"},
    {118204, "ReqDungoenFailTimesMessage"},
    {118205, "ReqBuyChallengeTimeMessage"},
    {119201, "ReqFightRecordListMessage"},
    {119202, "ReqFightRecordMessage"},
    {120201, "ReqEnterPvpMessage"},
    {120202, "ReqMatchPvpMessage"},
    {120203, "ReqCancelMatchPvpMessage"},
    {121201, "ReqJifenScoreMessage"},
    {121202, "ReqJifenScoreRewardInfoMessage"},
    {121203, "ReqJifenScoreRewardMessage"},
    {121204, "ReqBuyJifenFightTimesMessage"},
    {123201, "ReqRanksMessage"},
    {124201, "ReqRecordsMessage"},
    {125201, "ReqYuleWinTimesMessage"},
    {126201, "ReqJinkuWinTimesMessage"},
    {126202, "ReqJinkuTurnTimesMessage"},
    {126203, "ReqJinkuGetGoldMessage"},
    {127201, "ReqZhousaiWinTimesMessage"},
    {128201, "ReqMoheWinTimesMessage"},
    {128202, "ReqMoheOpenMessage"},
    {128203, "ReqMoheDrawMessage"},
    {128204, "ReqMoheSaveMessage"},
    {129201, "ReqChallengeXinghaiBarrierMessage"},
    {129202, "ReqEnterXinghaiMessage"},
    {129203, "ReqXinghaiEnterInfoMessage"},
    {129204, "ReqBuyXinghaiTicketMessage"},
    {130201, "ReqAddFriendMessage"},
    {130202, "ReqAddFriendByNameMessage"},
    {130203, "ReqDelFriendMessage"},
    {131201, "ReqChatMessage"},
    {131202, "ReqReadChatMessage"},
    {131203, "ReqReadMoreChatMessage"},
    {132201, "ReqChallengeMessage"},
    {132202, "ReqRespondsChallengeMessage"},
    {132203, "ReqRefuseChallengeMessage"},
    {132204, "ReqCancelChallengeMessage"},
    {133201, "ReqQQShareMessage"},
    {133202, "ReqQQVipAwardMessage"},
    {133203, "ReqQQInfoMessage"},
    {133204, "ReqBindFaceBookMessage"},
    {133205, "ReqReadAdvertisementMessage"},
    {134201, "ReqBooksYearMessage"},
    {135201, "ReqSumActiveRewardMessage"},
    {136202, "ReqGuildsMessage"},
    {136203, "ReqCreateGuildMessage"},
    {136204, "ReqQuitGuildMessage"},
    {136205, "ReqApplyGuildMessage"},
    {136206, "ReqInviteMessage"},
    {136207, "ReqGuildDetailInfoMessage"},
    {136208, "ReqChangeJobMessage"},
    {136209, "ReqUpdateGuildInfoMessage"},
    {136210, "ReqGuildMembersMessage"},
    {136211, "ReqAgreeApplicationMessage"},
    {136212, "ReqGuildTasksMessage"},
    {136213, "ReqGuildApplicationsMessage"},
    {136214, "ReqNewBossNameMessage"},
    {136215, "ReqGuildTaskRewardMessage"},
    {136216, "ReqGuildHonourRewardsMessage"},
    {136217, "ReqGetHonourRewardMessage"},
    {302201, "ReqGmCommandMessage"},
    {303201, "ReqRechargesMessage"},
    {303202, "ReqBuyRechargeMessage"},
    {303203, "ReqDelRechargeMessage"},
};
// clang-format on

std::string DynamicClassName(const auto& object) { return engine::detail::DemangledName(typeid(object).name()); }

// Each response id keeps its message and handler classes, and its factories make exactly those classes.
TEST(ProtocolCatalogueTest, ResponsesAreTheKnownTable) {
    // A local catalogue starts without whatever other tests may have put into the shared instance.
    // It is declared before `entries`, so it is destroyed after them and outlives the entries that
    // the loop reads.
    MessageCatalogue catalogue;
    // The overload with an argument registers every module unconditionally. The one without would
    // fill the shared instance, and only if that were still empty. This call also runs the closing
    // heartbeat step, which adds the heartbeat messages only when 100101 has no response yet; the
    // table expects that id exactly once.
    protocol::RegisterAll(catalogue);
    const auto entries = catalogue.Responses();
    // Has to stop the test on a mismatch, because the loop is bounded by `entries.size()` and
    // indexes `kResponses` with the same `i`: one extra entry would read past the end of the
    // array. A missing entry would otherwise leave the last rows unchecked. A new response message
    // therefore needs its row here before anything else in this test can pass.
    ASSERT_EQ(entries.size(), std::size(kResponses));
    // Equal sizes alone do not prove equal ids. If 150102 were added and 303103 removed, the count
    // would stay the same, but from the row 150103 on each entry would sit one place off and fail
    // its id check. When a long run of rows fails, look at the first one.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ResponseEntry& entry = *entries[i];
        const ResponseRow& row = kResponses[i];
        // Adds the expected id to each failure reported in this round of the loop. Without it a
        // failed null or flag check would not tell which row it belongs to. It has to come before
        // the first check, and its effect ends with the loop body.
        SCOPED_TRACE(row.id);
        // The id and the two names use EXPECT, so one wrong row reports all its differences and
        // the loop goes on to the rows after it.
        EXPECT_EQ(entry.id, row.id);
        EXPECT_EQ(entry.messageClass, row.message);
        // The names are checked before the undefined row is skipped, so 105114 must still carry
        // both of its class names.
        EXPECT_EQ(entry.handlerClass, row.handler);
        // The flag is matched in both directions: a defined row without a factory fails, and so
        // does an undefined row that has gained one. For 105114 both sides are false. It is an
        // ASSERT because the factory is called a few lines down and must not be null there.
        ASSERT_EQ(entry.makeMessage != nullptr, row.defined);
        // Checked separately from the message factory, so an entry with only one of the two fails
        // whichever way its row is marked.
        ASSERT_EQ(entry.makeHandler != nullptr, row.defined);
        // Nothing can be created for an undefined row, so its check ends with the names and the
        // two missing factories.
        if (!row.defined) continue;
        const auto message = entry.makeMessage();
        // The object is dereferenced next, so a factory that returns null has to end the test
        // here.
        ASSERT_NE(message, nullptr);
        // Asks the created object for its own id. This catches a factory registered under the
        // wrong number, which the check of `entry.id` cannot see because that only reads the
        // entry.
        EXPECT_EQ(message->GetId(), row.id);
        // The factory's return type does not name the concrete class, so the class is read from
        // the object at run time. `DynamicClassName` takes a reference, and `typeid` on a
        // reference to a polymorphic object gives its real class; a null pointer must not get this
        // far. The result is a `std::string`, so the comparison with the row is by text, not by
        // pointer.
        EXPECT_EQ(DynamicClassName(*message), row.message);
        const auto handler = entry.makeHandler();
        ASSERT_NE(handler, nullptr);
        // Unlike the message, the handler is asked for its name instead of being inspected with
        // `typeid`. Together with the check of `entry.handlerClass` this ties three things to one
        // row: the stored name, the factory and the name the handler reports.
        EXPECT_EQ(handler->ClassName(), row.handler);
    }
}

// Each request id keeps its class; the local game server makes a request of exactly that class.
TEST(ProtocolCatalogueTest, RequestsAreTheKnownTable) {
    // Built afresh instead of shared with the response test, so either test can run alone or in
    // any order.
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);
    // Requests are listed apart from responses, so a message registered on the wrong side changes
    // the size of both lists and fails both tests.
    const auto entries = catalogue.Requests();
    // Guards the indexing of `kRequests` in the loop, as the size check does for the responses.
    // Adding a request class to a module means adding its row in id order.
    ASSERT_EQ(entries.size(), std::size(kRequests));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RequestRow& row = kRequests[i];
        // The id is the quickest way back to the row, since the null check below prints no class
        // name.
        SCOPED_TRACE(row.id);
        // Compares the position in the sorted list. The lookup by id is tested separately through
        // `CreateRequest`, so a failure here alone points to a shifted or renumbered row.
        EXPECT_EQ(entries[i]->id, row.id);
        EXPECT_EQ(entries[i]->className, row.message);
        // Goes through the catalogue by id and not through `entries[i]`, so it tests the path from
        // a bare number to a request object. It uses the id of the row, not of the entry: if the
        // two differ, the object made still belongs to the expected id.
        const auto request = catalogue.CreateRequest(row.id);
        // There is no counterpart to the undefined response row: each listed request must produce
        // an object, and the two checks below dereference it.
        ASSERT_NE(request, nullptr);
        // The id travels a full circle: the row's number selects the request, and the object must
        // give the same number back. For 105201 that means a request whose `GetId()` is 105201.
        EXPECT_EQ(request->GetId(), row.id);
        // Compares the real class of the object, not the stored `className`. An entry whose name
        // is right but whose creation makes another class passes the earlier name check and fails
        // here.
        EXPECT_EQ(DynamicClassName(*request), row.message);
    }
}

}  // namespace ProtocolCatalogue_test
