#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/runtime/TypeOf.h"
#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "foundation/HookSlot.h"
#include "net/Handler.h"
#include "net/Message.h"
#include "net/NetStatics.h"

// The services of later libraries that handlers of the link and the protocol call. Each is one small
// interface that its owner registers at start-up (Hook<MessageBoxHook>::Set(...)); tests register
// recording fakes. A handler whose hook is missing logs one error line and does nothing.

// Protocol messages and records that the protocol's handlers hand to the hooks below; defined by the
// protocol library, which net does not link.
class GuildHonorInfo;
class PlayerBriefInfo;
class ResPlayerNewbieInfoMessage;
class Reward;

// The mail, friend, chat, duel, marquee, guild and QQ messages and records that the hooks below take.
class MailInfo;
class ResMailsMessage;
class ResFriendsMessage;
class ResAddFriendMessage;
class ResFriendInfoMessage;
class ResReadMoreChatsMessage;
class ResRespondsChallengeErrorMessage;
class ResRefuseChallengeMessage;
class ResCancelChallengeMessage;
class ResLampMessage;
class ResGuildUpdatingsMessage;
class ResGuildsMessage;
class ResGuildsOperationResultMessage;
class ResGuildInfoMessage;
class ResJobChangedMessage;
class ResKickedMessage;
class ResPlayerGuildInfoMessage;
class ResGuildTasksMessage;
class ResGuildTaskRewardMessage;
class ResGuildHonourRewardsMessage;
class ResGetHonourRewardMessage;
class ResGuildLevelChangeMessage;
class ResPlayerContributeChangeMessage;
class ResGuildUpdatingMessage;
class ResGuildRedPointMessage;
class GuildApplicationInfo;
class GuildMemberInfo;
class GuildActionInfo;
class ResQQInfoMessage;
class ResQQVipAwardResultMessage;

// The UI's message box. `mode` 0 shows no button, 1 one OK button, 2 OK and cancel; title and text are
// language keys (a text that is no key shows as itself); empty button texts show the default texts.
class MessageBoxHook {
public:
    virtual ~MessageBoxHook() = default;
    virtual void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode,
                             Callback<> onOk, Callback<> onCancel, const std::string& okText,
                             const std::string& cancelText) = 0;
    // MessageBox.ShowReward: the reward popup; empty `lines` give the default texts.
    virtual void ShowReward(std::vector<std::shared_ptr<Reward>>, std::vector<std::string>, Callback<>, bool) {}
    // MessageBox.ShowGoToPopup: the go-to popup with its text and the go button's action.
    virtual void ShowGoToPopup(const std::string&, Callback<>) {}
};

// The lobby screen.
class LobbyHook {
public:
    virtual ~LobbyHook() = default;
    // Whether the lobby screen exists.
    virtual bool Exists() = 0;
    // Asks the server for the gift list again after a day change.
    virtual void CrossDayMess() = 0;
    // GameMain.iNewPlayerStep, written by the player record's handler.
    virtual void iNewPlayerStep(std::int32_t) {}
    // Whether the lobby's treasury-match form exists and is shown.
    virtual bool isTreasuryPVPShow() { return false; }
    // GameMain.RefreshAccountStatus: hides the bind-account button and reward form once bound.
    virtual void RefreshAccountStatus() {}
};

// The sign-in flow.
class LoginHook {
public:
    virtual ~LoginHook() = default;
    // Moves to another server and logs in there.
    virtual void ResetLogin(std::int32_t serverId) = 0;
};

// The loading screen and the overlays above it.
class LoadingTipHook {
public:
    virtual ~LoadingTipHook() = default;
    // The loading overlay for `seconds` seconds.
    virtual void BeginLoading(std::int32_t seconds) = 0;
    // The overlay shown while the main link reconnects.
    virtual void ShowReconnect() = 0;
    virtual void HideReconnect() = 0;
    // Stops and hides the loading overlay.
    virtual void EndLoading() {}
    // Hides the battle's loading overlay.
    virtual void HideLoadingBattle() {}
    // A floating tip: the language text of `key` with `args` formatted in (as data, never as a format).
    virtual void ShowMessage(const std::string& /*key*/, FLogger::Args /*args*/) {}
};

// The game's states and systems hub.
class GameStateHook {
public:
    virtual ~GameStateHook() = default;
    // Resets every logic system of the game (GameCenter.ResetSystem).
    virtual void ResetSystem() = 0;
    // Moves the game to the login state.
    virtual void ChangeGameStateToLogin() = 0;

    // The game states by id (GameCaseManager).
    static constexpr std::int32_t kLogin = 0;
    static constexpr std::int32_t kCreate = 1;
    static constexpr std::int32_t kWorld = 2;
    // Switches to the state of `stateId`; nothing when it is the current one.
    virtual void ChangeGameState(std::int32_t) {}
    // The id of the current state, -1 for any state other than login, create and world.
    virtual std::int32_t CurrentState() { return -1; }
    // Unloads the assets nothing uses any more.
    virtual void UnloadUnusedAssets() {}
};

// The player's data.
class PlayerHook {
public:
    virtual ~PlayerHook() = default;
    // Clears the player's data (PlayerDataInfo.ClearInof).
    virtual void ClearInof() = 0;

    // The statics of Player.
    virtual void Name(const std::string&) {}
    virtual bool IsInBattle() { return false; }
    virtual void IsInBattle(bool) {}
    // Puts an empty save record in Player.SaveData when there is none.
    virtual void EnsureSaveData() {}
    // Player.InitGuide: sorts the message's steps and takes the largest as the tutorial step.
    virtual void InitGuide(std::shared_ptr<ResPlayerNewbieInfoMessage>) {}
    // The fields of Player.PlayerData that the login and player records write.
    virtual void PlayerAccount(const std::string&) {}
    virtual void PlayerId(std::int64_t) {}
    virtual void Head(std::int32_t) {}
    virtual void Country(std::int32_t) {}
    virtual void Gold(std::int32_t) {}
    virtual void Diamonds(std::int32_t) {}
    virtual void Dust(std::int32_t) {}
    virtual void Vitality(std::int32_t) {}
    virtual void PVE_TotalNum(std::int32_t) {}
    virtual void MaxPower(std::int32_t) {}
    virtual void ChangeNameCount(std::int32_t) {}
    // The renames left.
    virtual std::int32_t ChangeNameCount() { return 0; }
    // The fun-match wins.
    virtual void YuLeWinTime(std::int32_t) {}
    virtual void PlayerCreatTime(std::int32_t) {}
    // The lists are handed over (moved), not copied.
    virtual void UnLockList(std::vector<std::int32_t>) {}
    virtual void PlayerHonorList(std::vector<std::shared_ptr<GuildHonorInfo>>) {}
    // Empties DeckList when there is one.
    virtual void ClearDeckList() {}
    virtual void playerHonor(std::shared_ptr<PlayerBriefInfo>) {}
    // ClientSetting.Account: the prefix of the account's preference keys.
    virtual std::string Account() { return {}; }
    // PlayerDataInfo.PackageNumber += n: the packs bought in total.
    virtual void AddPackageNumber(std::int32_t) {}
    // PlayerDataInfo.Points: the card points.
    virtual void SetPoints(std::int32_t) {}

    // The recharge figures. Player.SaveData is none until the first base-info reply: the two save-record
    // writers may only be called while HasSaveData() holds.
    virtual bool HasSaveData() { return false; }
    virtual void SetRechargedDiamonds(std::int32_t) {}
    virtual void SetPayAmount(std::int32_t) {}
    // Player.MiraGemBoxOpenableCount and Player.MiraGemBoxLastCardCount.
    virtual void SetMiraGemBoxOpenableCount(std::int32_t) {}
    virtual void SetMiraGemBoxLastCardCount(std::int32_t) {}
    // Player.PlayerFirstCharge and Player.PlayerSecondCharge: the week's guild-honour grade figures.
    virtual void SetPlayerFirstCharge(std::int32_t) {}
    virtual void SetPlayerSecondCharge(std::int32_t) {}
    // The vitality purchases of the day and the ladder standing; whether a player record exists at all
    // (before login it does not, and the season reset then changes nothing).
    virtual void SetTodayBuyEnergyCount(std::int32_t) {}
    virtual bool HasPlayerData() { return false; }
    virtual void SetPVP_DanIntegral(std::int32_t) {}
    virtual void SetPVP_DanBest(std::int32_t) {}
    // The length of PlayerData.PlayerHonorList; the honour change's handler checks its index against it.
    virtual std::int32_t HonorListSize() { return 0; }
};

// The platform SDK bridge.
class SdkHook {
public:
    virtual ~SdkHook() = default;
    // A statistics mark (StatisticsQuorVan.LogMark).
    virtual void LogMark(std::int32_t mark, const std::string& text) = 0;
    // SdkSystem.Area: the account's area code.
    virtual void Area(const std::string&) {}
    // SdkSystem.DealThird: the linked-login JSON of a login reply; an empty text changes nothing.
    virtual void DealThird(const std::string&) {}
    // StatisticsQuorVan.LoginEventOnClick: the login statistics event.
    virtual void LoginEventOnClick() {}
    // SdkSystem.isBindChannel: whether the account is bound to a platform account.
    virtual void isBindChannel(bool) {}

    // SdkSystem.ChangeQQStaus: the player became a QQ member through the membership product.
    virtual void ChangeQQStaus() {}
    // The QQ member state and reward, and the rewarded-video adverts (positions are PlayAdsPosP values).
    virtual void RefreshQQInfo(std::shared_ptr<ResQQInfoMessage>) {}
    // Records the member reward as taken; called only for a successful claim.
    virtual void GetVipReward(std::shared_ptr<ResQQVipAwardResultMessage>) {}
    virtual void RefreshAdvertisementPos(std::int32_t /*pos*/, std::int32_t /*packId*/) {}
    virtual void ReportAdsError(std::int32_t /*result*/) {}
    // SdkSystem.NowAdsPos and NowAdsPackId.
    virtual void SetNowAds(std::int32_t /*pos*/, std::int32_t /*packId*/) {}

    // SdkSystem's QQ member state as the member reward form reads it; the default is "not a member,
    // nothing claimed".
    virtual bool isQQVip() { return false; }
    virtual bool isGetVipReward() { return false; }
    virtual std::int32_t vipAwardTimes() { return 0; }
    // The reward stage: 0 (the first reward) until it is taken, then 1 (the weekly reward).
    virtual std::int32_t GetAwardDay() { return vipAwardTimes() != 0 && !(vipAwardTimes() == 1 && isGetVipReward()) ? 1 : 0; }
    // StatisticsQuorVan.GoQQVipWay: the platform's membership offer.
    virtual void GoQQVipWay() {}
};

// The battle system's message list: battle responses run one at a time in the battle's own order.
class BattleQueueHook {
public:
    virtual ~BattleQueueHook() = default;
    // Takes the handler; the battle system runs its Action() later and then destroys it.
    virtual void Append(std::unique_ptr<Handler> handler) = 0;
};

// The fields of the SDK login request that the reconnect fills; the others stay empty.
struct SdkLoginFields {
    std::string platformName;
    std::int32_t serverId = 0;
    std::string name;
    std::string token;  // a secret: never logged
    std::int32_t reconnect = 0;
    std::string deviceOs;
    std::string device;
    std::string language;
    std::string androidId;
    std::string gaId;
    std::string phone;
};

// What the reconnect needs of the sign-in flow and the client settings, registered by app core.
class ReconnectHost {
public:
    virtual ~ReconnectHost() = default;
    // The login identity: the chosen server, the account and the token the login system holds.
    virtual std::int32_t ServerId() = 0;
    virtual std::string Account() = 0;
    virtual std::string Token() = 0;
    // The device facts of the client settings.
    virtual std::string AndroidId() = 0;
    virtual std::string PhoneModel() = 0;
    virtual std::string OsVersion() = 0;
    virtual std::string LanguageName() = 0;
    virtual std::string AdvertisingId() = 0;
    // The SDK login request (101204) with these fields.
    virtual std::shared_ptr<Message> MakeSdkLoginRequest(const SdkLoginFields& fields) = 0;
};

// The slot of one hook interface H: the client's one slot (HookSlot), under the spelling the link's and the
// protocol's callers use. Owners set it at start-up on the main thread, before the link's threads start;
// reads take no lock. The only link-thread work (the heartbeat answer, the loss report) reads no hook, and
// the battle's two hooks, set while a battle lives, are read on the main thread alone (its frame's battle
// queue and the handlers that queue runs). The slot also goes back empty with the net statics.
template <class H>
class Hook {
public:
    static void Set(std::shared_ptr<H> hook) {
        netdetail::TrackStaticReset(&HookSlot<H>::Reset);
        HookSlot<H>::Set(std::move(hook));
    }
    static std::shared_ptr<H> Get() { return HookSlot<H>::Get(); }
    // The hook, or none after one error line naming `user` and the missing hook.
    static std::shared_ptr<H> Require(std::string_view user) {
        std::shared_ptr<H> hook = HookSlot<H>::Get();
        if (!hook) FLogger::LogError(std::string(user) + ": " + HookSlot<H>::EmptyLine());
        return hook;
    }
};

// ---- Hooks of the battle, PvP, popup-tip and replay systems, called by the protocol's handlers ----

class ResBoxerInfoMessage;
class ResRoundInfoMessage;
class ResReconnectFightMessage;
class ResFightResultMessage;
class ResDeployInfoMessage;
class ResChangeCardInfoMessage;
class ResChangeCardMessage;
class ResDeployedMessage;
class ResJoinFailedMessage;
class ResMatchPvpMessage;
class ResMatchFailedMessage;
class ResMatchMessage;
class ResFightRecordMessage;
class ResFightRecordListMessage;

// The battle system (GameCenter.battleSystem), its client state and its battle screen. Messages are
// shared: the battle may keep them past the handler.
class BattleHook {
public:
    virtual ~BattleHook() = default;
    virtual void InitPlayerInfo(std::shared_ptr<ResBoxerInfoMessage> message) = 0;
    virtual void InitDeployInfo(std::shared_ptr<ResRoundInfoMessage> message) = 0;
    virtual void StartDeploy() = 0;
    virtual void OnReconnectFight(std::shared_ptr<ResReconnectFightMessage> message) = 0;
    virtual void FightResult(std::shared_ptr<ResFightResultMessage> message) = 0;
    virtual void OnDeployRecordReceived(std::shared_ptr<ResDeployInfoMessage> message) = 0;
    virtual void OnChangeCardInfo(std::shared_ptr<ResChangeCardInfoMessage> message) = 0;
    virtual void OnChangeCardHandler(std::shared_ptr<ResChangeCardMessage> message) = 0;
    virtual void OnResDeploye(std::shared_ptr<ResDeployedMessage> message) = 0;
    virtual void OnJoinFailed(std::shared_ptr<ResJoinFailedMessage> message) = 0;
    // Enters the battle scene (GameMain.EnterBattlefield).
    virtual void OnEnterFight() = 0;
    virtual void InitPVPAI() = 0;
    // The battle state's round start: supply, mana and the deploy phase.
    virtual void OnStartRound() = 0;
    // Set while the client re-enters a running battle.
    virtual bool isBattleBreak() = 0;
    virtual void isBattleBreak(bool value) = 0;
    virtual void FightId(std::int64_t fightId) = 0;
    virtual void fightType(std::int32_t type) = 0;
    // A battle player's (index 0 or 1) card change is done.
    virtual void CardChangeDone(std::int32_t playerIndex, bool done) = 0;
    virtual void HasCardChangePhase(bool value) = 0;
    // The battle state's phase (a GamePhase value).
    virtual void CurrentPhase(std::int32_t phase) = 0;
    // Seconds.
    virtual float DeployTimeLeft() = 0;
    virtual void DeployTimeLeft(float seconds) = 0;
    virtual void CardChangeTimeLeft(float seconds) = 0;
    // Whether the battle state is a replay.
    virtual bool IsReplay() = 0;
    // One line of the battle log, joined from its parts as FLogger.Combine joins them.
    virtual void Logdebug(FLogger::Args parts) = 0;
    // The battle screen's waiting mask and its countdown flag.
    virtual void WaitMask(bool shown) = 0;
    virtual void CountdownFlag(bool set) = 0;
    // Leaves the battle for the lobby (BattleUI_Sys.ReturnToMenu).
    virtual void ReturnToMenu() = 0;
};

// The economy and mode messages the PvP systems take (defined by the protocol library).
class ResEnterPvpMessage;
class ResYuleRewardMessage;
class ResYuleLevelRewardMessage;

// The ladder's messages (module 121).
class ResJifenScoreMessage;
class ResJifenRewardMessage;
class ResJifenScoreRewardInfoMessage;
class ResJifenScoreRewardMessage;
class ResJifenInfoMessage;
class ResBuyJifenFightTimesResultMessage;

// The PvP systems.
class PvpHook {
public:
    virtual ~PvpHook() = default;
    // PVPSystem.
    virtual void ResMatchPVP(std::shared_ptr<ResMatchPvpMessage> message) = 0;
    virtual void onResMatchFailedHandler(std::shared_ptr<ResMatchFailedMessage> message) = 0;
    virtual void onResMatchHandler(std::shared_ptr<ResMatchMessage> message) = 0;
    // Asks for the fun-match win counts (125201).
    virtual void RequestYuLeWinTimes() = 0;
    // TreasuryPVPSystem: asks for the treasury-match win counts (126201).
    virtual void RequestWinTimes() = 0;
    // PVPSystem: the points and fun matches' open state, a fun-match battle's result and a new fun-match
    // level.
    virtual void ResEnterPVP(std::shared_ptr<const ResEnterPvpMessage>) {}
    virtual void onResYuleRewardHandler(std::shared_ptr<const ResYuleRewardMessage>) {}
    virtual void onResYuleLevelRewardHandler(std::shared_ptr<const ResYuleLevelRewardMessage>) {}
    // PVPSystem, the ladder. Ladder points arrive as 64-bit values: the owner keeps their low 32 bits
    // through an unsigned conversion (the protocol's LadderPointsLow32). `rewards` and `luckyRaces` come
    // from the server as they are: the owner guards short lists (the first reward, the first two races)
    // before indexing them.
    virtual void onResJifenScoreHandler(std::shared_ptr<const ResJifenScoreMessage>) {}
    virtual void OnRewardMessage(std::shared_ptr<const ResJifenRewardMessage>) {}
    virtual void OnScoreRewardInfoMessage(std::shared_ptr<const ResJifenScoreRewardInfoMessage>) {}
    virtual void OnScoreRewardMessage(std::shared_ptr<const ResJifenScoreRewardMessage>) {}
    virtual void OnResJifenRace(std::shared_ptr<const ResJifenInfoMessage>) {}
    virtual void GetBuyPvpTimesReslut(std::shared_ptr<const ResBuyJifenFightTimesResultMessage>) {}
    // The extra-fight purchases made; the owner bounds it before it indexes the purchase table.
    virtual void SetBuyInfo(std::int32_t /*buyTimes*/) {}
};

// The guild's popup tips.
class PopupTipsHook {
public:
    virtual ~PopupTipsHook() = default;
    // PopupTipsSystem.IsShowTip: whether guild action tips are shown.
    virtual void IsShowTip(bool show) = 0;
    // Queues a guild action notice and starts the popup tips.
    virtual void SetTipsList(std::shared_ptr<GuildActionInfo>) {}
};

// The replay system (BattleVideoSystem).
class ReplayHook {
public:
    virtual ~ReplayHook() = default;
    virtual void OnFightRecord(std::shared_ptr<ResFightRecordMessage> message) = 0;
    virtual void OnFightRecordList(std::shared_ptr<ResFightRecordListMessage> message) = 0;
};

// ---- Hooks of the social, guild, card, card-pack and card-point systems (challenges, friends, chat,
// guilds, decks, packs) ----

class ResChallengeMessage;
class ResChallengeErrorMessage;
class ResChallengeResultMessage;
class ResChallengeOverdueMessage;
class ResChallengeFightResultMessage;
class ResDelFriendMessage;
class ResChatMessage;
class ResChatsMessage;
class ResContributeRefreshMessage;
class ResCardGroupInfoMessage;
class ResCardLibInfoMessage;
class ResCreateCardGroupResultMessage;
class ResCopyCardGroupInfoMessage;
class ResCardPointRewardMessage;
class CardPackageInfo;
class CardPackageCanBuyInfo;
class CardPointRewardInfo;
// deck saving, card grants and pack purchases
class ResSetCardGroupNameResultMessage;
class ResBuyCardPackageMessage;
class ResUpdatePackageCanbuyMessage;

// The social system (SocialSystem): challenges, friends and chat. Messages are shared.
class SocialHook {
public:
    virtual ~SocialHook() = default;
    virtual void OnChallengeRequest(std::shared_ptr<ResChallengeMessage> message) = 0;
    virtual void OnChallengeError(std::shared_ptr<ResChallengeErrorMessage> message) = 0;
    virtual void OnChallengeAccept(std::shared_ptr<ResChallengeResultMessage> message) = 0;
    virtual void OnChallengeTimeOut(std::shared_ptr<ResChallengeOverdueMessage> message) = 0;
    virtual void OnChallengeFightResult(std::shared_ptr<ResChallengeFightResultMessage> message) = 0;
    virtual void OnDelFriend(std::shared_ptr<ResDelFriendMessage> message) = 0;
    virtual void OnReceiveChatMsg(std::shared_ptr<ResChatMessage> message) = 0;
    virtual void OnFriendChatHistory(std::shared_ptr<ResChatsMessage> message) = 0;
    // The friend list, the add-friend reply, one friend's change, older world-chat lines, and the duel
    // accept error, refusal and cancellation.
    virtual void OnFriendInfo(std::shared_ptr<ResFriendsMessage>) {}
    virtual void OnAddFriendResult(std::shared_ptr<ResAddFriendMessage>) {}
    virtual void OnFriendInfoChange(std::shared_ptr<ResFriendInfoMessage>) {}
    virtual void OnReadMoreChatMsg(std::shared_ptr<ResReadMoreChatsMessage>) {}
    virtual void OnRespondsChallengeError(std::shared_ptr<ResRespondsChallengeErrorMessage>) {}
    virtual void OnChallengeRefuse(std::shared_ptr<ResRefuseChallengeMessage>) {}
    virtual void OnChallengeCancel(std::shared_ptr<ResCancelChallengeMessage>) {}
};

// The guild system (LabourUnionSystem) as the protocol's handlers reach it; the lobby's view of the guild
// is the app's GuildHooks.
class GuildHook {
public:
    virtual ~GuildHook() = default;
    virtual void ClearContributeRefresh(std::shared_ptr<ResContributeRefreshMessage> message) = 0;
    // The name of the guild being viewed (nowGuildInfo); none when no guild is viewed.
    virtual std::optional<std::string> NowGuildName() = 0;
    // The info screen's LeaveGuild; false when there is no info screen.
    virtual bool LeaveGuild() = 0;
    // The guild replies and notices. Lists are handed over (moved): the guild system keeps them.
    virtual void GetGuildUpdatingsMessage(std::shared_ptr<ResGuildUpdatingsMessage>) {}
    virtual void ResGuildsMsg(std::shared_ptr<ResGuildsMessage>) {}
    virtual void ResGuildsOperationResult(std::shared_ptr<ResGuildsOperationResultMessage>) {}
    virtual void GetGuildInfo(std::shared_ptr<ResGuildInfoMessage>) {}
    virtual void RefreshJoinGuild(std::vector<std::shared_ptr<GuildApplicationInfo>>) {}
    // Takes `job` as the player's own job whatever `playerId` says; the server enforces guild rights.
    virtual void RefresJobChanged(std::shared_ptr<ResJobChangedMessage>) {}
    virtual void ResKickedMess(std::shared_ptr<ResKickedMessage>) {}
    virtual void GetPlayerGuildInfo(std::shared_ptr<ResPlayerGuildInfoMessage>) {}
    virtual void RefreshMembers(std::vector<std::shared_ptr<GuildMemberInfo>>) {}
    virtual void JoinGuild(std::int64_t /*guildId*/) {}
    // LabourUnionSystem.AppliedIds = the list.
    virtual void SetAppliedIds(std::vector<std::int64_t>) {}
    virtual void RejectApply(std::int64_t /*guildId*/) {}
    virtual void RefreshWeekTask(std::shared_ptr<ResGuildTasksMessage>) {}
    virtual void GetGuildTaskReward(std::shared_ptr<ResGuildTaskRewardMessage>) {}
    virtual void GetGuildHonorList(std::shared_ptr<ResGuildHonourRewardsMessage>) {}
    virtual void GetGuildHonorReward(std::shared_ptr<ResGetHonourRewardMessage>) {}
    virtual void ResGuildLvChangeMsg(std::shared_ptr<ResGuildLevelChangeMessage>) {}
    virtual void RefreshContibute(std::shared_ptr<ResPlayerContributeChangeMessage>) {}
    virtual void GuildUpdatingMessage(std::shared_ptr<ResGuildUpdatingMessage>) {}
    virtual void GetGuildRedPoint(std::shared_ptr<ResGuildRedPointMessage>) {}
    // Replaces entry `type - 1` of the player's honour list. The handler passes only a record whose `type`
    // lies in 1..PlayerHook::HonorListSize(), so the index is always inside the list.
    virtual void RefreshHonor(std::shared_ptr<GuildHonorInfo>) {}
};

// The card system (CardSystem) and the player's decks and collection.
class CardHook {
public:
    virtual ~CardHook() = default;
    // Rebuilds the deck list from the message.
    virtual void OnCardGroupInfo(std::shared_ptr<ResCardGroupInfoMessage> message) = 0;
    // Refills the owned cards from the message.
    virtual void OnCardLibInfo(std::shared_ptr<ResCardLibInfoMessage> message) = 0;
    // Appends the ids to the new-card marks (moved in).
    virtual void OnNewCards(std::vector<std::int32_t> cardIds) = 0;
    // Every create answer, whatever its result: the deck traffic re-arms its create flag here.
    virtual void OnCreateReplyArrived(std::int32_t result) = 0;
    virtual void OnResCreateCardGroup(std::shared_ptr<ResCreateCardGroupResultMessage> message) = 0;
    virtual void OnResRemoveDeckCallback(std::int64_t groupId) = 0;
    virtual void OnReqCopyDeckCallback(std::shared_ptr<ResCopyCardGroupInfoMessage> message) = 0;

    // A card granted by the server; `newcard` 1 shows it as new. The new-card lists are read before the
    // copy is added to the collection.
    virtual void OnAddCard(std::int32_t /*cardId*/, std::int32_t /*newcard*/) {}
    // The answer to a deck rename, whatever its result.
    virtual void OnReqChangeDeckNameCallback(std::shared_ptr<const ResSetCardGroupNameResultMessage>) {}
    // A deck save the server accepted.
    virtual void OnReqSaveDeckCallback() {}
    // CardSystem.isSaving: false again lets the deck editor send a new save.
    virtual void SetIsSaving(bool) {}
};

// The card-pack system (CardPackageSystem). Records are shared with the message.
class CardPackHook {
public:
    virtual ~CardPackHook() = default;
    virtual void SetPackages(std::vector<std::shared_ptr<CardPackageInfo>> packages) = 0;
    virtual void SetAdSalePackageId(std::int32_t packageId) = 0;
    virtual void InitCardPack(std::int32_t packageId, std::int32_t number) = 0;
    // Stores the record by its pack id, replacing an earlier one.
    virtual void InitCardPackinfo(std::shared_ptr<CardPackageInfo> info) = 0;
    virtual void InitCanBuyinfo(std::shared_ptr<CardPackageCanBuyInfo> info) = 0;
    // Sets today's purchase count of the pack.
    virtual void GetPackPayTimes(std::int32_t packageId, std::int32_t payTimes) = 0;

    // A pack purchase's answer, whatever its result (the card points are already written).
    virtual void BuyPackCallback(std::shared_ptr<const ResBuyCardPackageMessage>) {}
    // Today's half-price packages; the list is handed over and replaces the previous one.
    virtual void GeHalfPackage(std::vector<std::int32_t> /*packageIds*/) {}
    // The purchases of one package still allowed, replacing an earlier record of that package.
    virtual void ResUpdatePackageCanbuy(std::shared_ptr<const ResUpdatePackageCanbuyMessage>) {}
};

// The card-point system (IntegralSystem).
class IntegralHook {
public:
    virtual ~IntegralHook() = default;
    virtual void SetIntegralRewards(std::vector<std::shared_ptr<CardPointRewardInfo>> rewards) = 0;
    virtual void ResIntegralRewards(std::shared_ptr<ResCardPointRewardMessage> message) = 0;
};

// ---- Hooks of the task, head, buff, campaign, star-sea and PvP-mode systems, called by the economy and
// mode messages' handlers. Messages are shared and read-only: an owner may keep one past the handler. ----

class ResDeleteTaskMessage;
class ResChallengeBattleResultMessage;
class ResDungeonFailTimesMessage;
class ResZhousaiWinTimesMessage;
class ResZhousaiRewardMessage;
class ResMoheWinTimesMessage;
class ResMoheRewardMessage;
class ResMoheCompleteVictoryRewardMessage;
class ResOpenMoheFailMessage;
class ResDrawMoheFailMessage;
class ResXinghaiBarriersMessage;
class ResChallengeXinghaiBarrierMessage;
class ResChallengeXinghaiBarrierResultMessage;
class ResXinghaiEnterInfoMessage;
// owned heads and account buffs
class HeadInfo;
class BuffInfo;
// vitality, tasks and liveness, campaign progress, treasury match, magic-box save and leaderboards
class ResVitalityChangeMessage;
class ResVitalityBalloonMessage;
class ResVitalityMessage;
class ResTaskInfoMessage;
class ResTaskChangeMessage;
class ResTaskRewardMessage;
class ResLivenessMessage;
class ResLivenessRewardMessage;
class ResBattlesMessage;
class ResBuyBattleMessage;
class ResBuyChallengeTimesResultMessage;
class ResJinkuWinTimesMessage;
class ResJinkuRewardMessage;
class ResJinkuCompleteVictoryRewardMessage;
class ResJinkuTurnTimesResultMessage;
class ResJinkuGetGoldResultMessage;
class ResSaveMoheFailMessage;
class ResRanksMessage;
class ResRecordsMessage;

// The task system (TaskSystem).
class TaskHook {
public:
    virtual ~TaskHook() = default;
    // Drops the message's task from the task and achievement lists.
    virtual void DeleteTask(std::shared_ptr<const ResDeleteTaskMessage> message) = 0;
    // The task state, one task's progress, a claim's answer, the liveness boxes and a box claim's answer.
    // The task and box lists are the server's: the owner checks ids and tier indexes before use.
    virtual void SetTaskInfo(std::shared_ptr<const ResTaskInfoMessage>) {}
    virtual void TaskChange(std::shared_ptr<const ResTaskChangeMessage>) {}
    virtual void TaskRewardMessage(std::shared_ptr<const ResTaskRewardMessage>) {}
    virtual void LivenessInfoRefresh(std::shared_ptr<const ResLivenessMessage>) {}
    virtual void GetLivenessRewardCallBack(std::shared_ptr<const ResLivenessRewardMessage>) {}
};

// The head (avatar) system (HeadSystem).
class HeadHook {
public:
    virtual ~HeadHook() = default;
    // Marks the head as not owned.
    virtual void SetUndoActivationHead(std::int32_t headId) = 0;

    // PlayerDataInfo.Head: the head the player shows.
    virtual void SetPlayerHead(std::int32_t /*headId*/) {}
    // Marks the record's head as owned (permanent when `limit` is 0) and tells the screens.
    virtual void SetActivationHead(std::shared_ptr<HeadInfo>) {}
    // Recolours the head form's items after a head change. The form may be gone (a scene load destroys
    // it): then this writes one warning and does nothing else.
    virtual void RefreshPermanentHead() {}
};

// The account buff system (BuffSystem).
class BuffHook {
public:
    virtual ~BuffHook() = default;
    // Removes the buff from the active buffs, if present, and sums the bonuses again.
    virtual void RemoveBuff(std::int32_t buffId) = 0;

    // Stores the buff under its id (adding or replacing) and sums the bonuses again.
    virtual void GetBuffSystem(std::shared_ptr<BuffInfo>) {}
};

// The campaign's PvE system (PVESystem).
class PveHook {
public:
    virtual ~PveHook() = default;
    virtual void OnChallengeBattleResult(std::shared_ptr<const ResChallengeBattleResultMessage> message) = 0;
    virtual void RefreshFailTimes(std::shared_ptr<const ResDungeonFailTimesMessage> message) = 0;
    // The vitality state (after the day's purchase count is stored), a vitality change, the balloons, a
    // campaign purchase's answer and a portal-attempt purchase's answer.
    virtual void InitStamina(std::shared_ptr<const ResVitalityMessage>) {}
    virtual void OnChangeStaminaResult(std::shared_ptr<const ResVitalityChangeMessage>) {}
    virtual void OnReqBalloon(std::shared_ptr<const ResVitalityBalloonMessage>) {}
    virtual void PayBattleCallBack(std::shared_ptr<const ResBuyBattleMessage>) {}
    virtual void ResBuyChallengeTimesResult(std::shared_ptr<const ResBuyChallengeTimesResultMessage>) {}
};

// The campaign progress (CampaignSystem): the opened campaigns and their stages, as the server lists them.
class CampaignHook {
public:
    virtual ~CampaignHook() = default;
    virtual void OnResBattles(std::shared_ptr<const ResBattlesMessage> message) = 0;
};

// The treasury match system (TreasuryPVPSystem).
class TreasuryHook {
public:
    virtual ~TreasuryHook() = default;
    virtual void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage> message) = 0;
    // The run state, a battle's result, a perfect run, the diamond offer's answer and the coin box's
    // collection. `luckyRaces`, `historyReward` and `rewards` are the server's lists: the owner guards
    // short lists and counts before indexing them.
    virtual void onResJinkuWinTimesHandler(std::shared_ptr<const ResJinkuWinTimesMessage>) {}
    virtual void onResJinkuRewardHandler(std::shared_ptr<const ResJinkuRewardMessage>) {}
    virtual void onResJinkuCompleteVictoryRewardHandler(std::shared_ptr<const ResJinkuCompleteVictoryRewardMessage>) {}
    virtual void onResJinkuTurnTimesResultHandler(std::shared_ptr<const ResJinkuTurnTimesResultMessage>) {}
    virtual void onResJinkuGetGoldResultHandler(std::shared_ptr<const ResJinkuGetGoldResultMessage>) {}
};

// The weekly match system (WeekPVPSystem).
class WeekMatchHook {
public:
    virtual ~WeekMatchHook() = default;
    virtual void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage> message) = 0;
    virtual void onResZhousaiWinTimesHandler(std::shared_ptr<const ResZhousaiWinTimesMessage> message) = 0;
    virtual void onResZhousaiRewardHandler(std::shared_ptr<const ResZhousaiRewardMessage> message) = 0;
};

// The magic-box limited run (MagicBoxPVPSystem).
class MagicBoxHook {
public:
    virtual ~MagicBoxHook() = default;
    virtual void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage> message) = 0;
    virtual void onResMoheWinTimesHandler(std::shared_ptr<const ResMoheWinTimesMessage> message) = 0;
    virtual void onResMoheRewardHandler(std::shared_ptr<const ResMoheRewardMessage> message) = 0;
    virtual void onResMoheCompleteVictoryRewardHandler(
        std::shared_ptr<const ResMoheCompleteVictoryRewardMessage> message) = 0;
    virtual void onResOpenMoheFailMessage(std::shared_ptr<const ResOpenMoheFailMessage> message) = 0;
    virtual void onResDrawMoheFailHandler(std::shared_ptr<const ResDrawMoheFailMessage> message) = 0;
    // The deck save's answer, also on success (`reason` 0).
    virtual void onResSaveMoheFailHandler(std::shared_ptr<const ResSaveMoheFailMessage>) {}
};

// The star-sea system (OceanStarSystem).
class OceanStarHook {
public:
    virtual ~OceanStarHook() = default;
    virtual void onResXinghaiBarriersHandler(std::shared_ptr<const ResXinghaiBarriersMessage> message) = 0;
    virtual void onResChallengeXinghaiBarrierHandler(
        std::shared_ptr<const ResChallengeXinghaiBarrierMessage> message) = 0;
    virtual void onResChallengeXinghaiBarrierResultHandler(
        std::shared_ptr<const ResChallengeXinghaiBarrierResultMessage> message) = 0;
};

// The tournament scene (SceneTournament).
class TournamentHook {
public:
    virtual ~TournamentHook() = default;
    // Enters the star sea; false (and nothing done) when no tournament scene exists.
    virtual bool SendEnterStarSea() = 0;
};

// The tournament scene's star-sea ticket panel (Purchase).
class PurchaseHook {
public:
    virtual ~PurchaseHook() = default;
    virtual void SetPurchaseInfo(std::shared_ptr<const ResXinghaiEnterInfoMessage> message) = 0;
    // The ticket's currency (0 gold, 1 dust, 13 diamonds); none when no panel exists.
    virtual std::optional<std::int32_t> CurrencyType() = 0;
};

// ---- Hooks of the shop, recharge, gift, cumulative-recharge, sign-in and hall-of-fame systems, called by
// the shop, recharge, gift, sign-in and book messages' handlers. Messages are shared and read-only;
// records are the message's own, which an owner may keep. ----

class ResGoodsMessage;
class ResBuyGoodsResultMessage;
class ResRechargeMessage;
class ResBuyRechargeMessage;
class RechargeInfo;
class GiftInfo;
class ResGiftRewardMessage;
class SumRechargeInfo;
class ResSumActiveRewardMessage;
class ResSigninInfoMessage;
class ResSigninRewardMessage;
class ResBooksMessage;

// The shop system (ShopSystem): the refreshable goods shops and the recharge products.
class ShopHook {
public:
    virtual ~ShopHook() = default;
    // A shop's goods, refresh count, next refresh time and all-got flag.
    virtual void SetShopInfo(std::shared_ptr<const ResGoodsMessage> message) = 0;
    // A known shop's refresh count; an unknown shop is ignored.
    virtual void ShopRefreshTimes(std::int32_t shopType, std::int32_t refreshTimes) = 0;
    // A refresh's answer: below 1 stores the count, otherwise shows the failure text.
    virtual void ShopRefreshResult(std::int32_t shopType, std::int32_t refreshTimes, std::int32_t result) = 0;
    virtual void BuyOneCardCallback(std::shared_ptr<const ResBuyGoodsResultMessage> message) = 0;
    // A paid product granted (never the QQ membership product).
    virtual void ResBuyProductOrder(std::shared_ptr<const ResRechargeMessage> message) = 0;
    // The recharge products; the list is handed over and replaces the previous one.
    virtual void SetRechargeInfo(std::vector<std::shared_ptr<RechargeInfo>> recharges) = 0;
    virtual void RefreshPayItemType(std::shared_ptr<const ResBuyRechargeMessage> message) = 0;
};

// The gift system (GiftSystem): month card, week card and the other claimable gifts.
class GiftHook {
public:
    virtual ~GiftHook() = default;
    // Stores the gift under its id (adding or replacing).
    virtual void GetGiftMap(std::shared_ptr<GiftInfo> info) = 0;
    virtual void ShowGiftReward(std::shared_ptr<const ResGiftRewardMessage> message) = 0;
};

// The cumulative-recharge system (BlessSystem).
class BlessHook {
public:
    virtual ~BlessHook() = default;
    // Keeps the state; the owner sorts its claimed rows in place.
    virtual void OnSetSumRechargeInfo(std::shared_ptr<SumRechargeInfo> info) = 0;
    virtual void OnSetReward(std::shared_ptr<const ResSumActiveRewardMessage> message) = 0;
};

// The sign-in system (SignSystem).
class SignHook {
public:
    virtual ~SignHook() = default;
    virtual void GetSignInfo(std::shared_ptr<const ResSigninInfoMessage> message) = 0;
    virtual void ResSignReward(std::shared_ptr<const ResSigninRewardMessage> message) = 0;
};

// The hall-of-fame system (BookSystem).
class BookHook {
public:
    virtual ~BookHook() = default;
    virtual void ResBooksInfo(std::shared_ptr<const ResBooksMessage> message) = 0;
};

// The leaderboards (RankListSystem): a rank list and a record list of one kind, each replacing the
// stored list of that kind. `ranks` and `records` are the server's: the owner guards their length.
class RankListHook {
public:
    virtual ~RankListHook() = default;
    virtual void RefreshRank(std::shared_ptr<const ResRanksMessage> message) = 0;
    virtual void RefreshRecordList(std::shared_ptr<const ResRecordsMessage> message) = 0;
};

// ---- Hooks of the mail, marquee and pack-store systems, called by the mail, marquee and advert handlers ----

// The mail system (EmailSystem). Its id map holds the same MailInfo records the handlers mark.
class EmailHook {
public:
    virtual ~EmailHook() = default;
    // Replaces the mail list with the message's mails.
    virtual void SetEmailInfo(std::shared_ptr<ResMailsMessage> message) = 0;
    // Adds one new mail.
    virtual void SetEmailInfo(std::shared_ptr<MailInfo> mail) = 0;
    // The MailDataMap entry of `mailId`, or none.
    virtual std::shared_ptr<MailInfo> FindMail(std::int64_t mailId) = 0;
    // Takes the mail out of the list and the id map; an unknown id removes nothing.
    virtual void RemoveEmail(std::int64_t mailId) = 0;
};

// The marquee (LampMessagelSystem).
class LampHook {
public:
    virtual ~LampHook() = default;
    virtual void SetLampMessageInfo(std::shared_ptr<ResLampMessage> message) = 0;
};

// The card-pack store (PackShop.Instance); does nothing while no pack store exists.
class PackShopHook {
public:
    virtual ~PackShopHook() = default;
    // Applies the advert discount to the pack and tells the player.
    virtual void RefreshAdSaleDiscount(std::int32_t packId) = 0;
};
