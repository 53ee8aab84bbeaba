#pragma once

// Bases for the tests' fakes of the link's and the protocol's hooks: every operation a fake does not
// watch answers as a hook with nothing to report would (no effect, false, zero, empty). The product's
// owners implement every operation themselves; only tests derive from these.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "net/hooks/BuffHook.h"
#include "net/hooks/CardHook.h"
#include "net/hooks/CardPackHook.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/HeadHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/MagicBoxHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "net/hooks/PveHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/SdkHook.h"
#include "net/hooks/SocialHook.h"
#include "net/hooks/TaskHook.h"
#include "net/hooks/TreasuryHook.h"

// MessageBoxHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class MessageBoxHookDouble : public MessageBoxHook {
public:
    void ShowReward(std::vector<std::shared_ptr<Reward>>, std::vector<std::string>, Callback<>, bool) override {}
    void ShowGoToPopup(const std::string&, Callback<>) override {}
};

// LobbyHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class LobbyHookDouble : public LobbyHook {
public:
    void iNewPlayerStep(std::int32_t) override {}
    bool isTreasuryPVPShow() override { return false; }
    void RefreshAccountStatus() override {}
};

// LoadingTipHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class LoadingTipHookDouble : public LoadingTipHook {
public:
    void EndLoading() override {}
    void HideLoadingBattle() override {}
    void ShowMessage(const std::string& /*key*/, FLogger::Args /*args*/) override {}
};

// LoadingTipHook that keeps the seconds of each loading overlay begun and counts the ends.
class LoadingTipRecorder : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t seconds) override { begins.push_back(seconds); }
    void ShowReconnect() override {}
    void HideReconnect() override {}
    void EndLoading() override { ++ends; }
    std::vector<std::int32_t> begins;
    int ends = 0;
};

// GameStateHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class GameStateHookDouble : public GameStateHook {
public:
    void ChangeGameState(std::int32_t) override {}
    std::int32_t CurrentState() override { return -1; }
    void UnloadUnusedAssets() override {}
};

// PlayerHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class PlayerHookDouble : public PlayerHook {
public:
    void Name(const std::string&) override {}
    bool IsInBattle() override { return false; }
    void IsInBattle(bool) override {}
    void EnsureSaveData() override {}
    void InitGuide(std::shared_ptr<ResPlayerNewbieInfoMessage>) override {}
    void PlayerAccount(const std::string&) override {}
    void PlayerId(std::int64_t) override {}
    void Head(std::int32_t) override {}
    void Country(std::int32_t) override {}
    void Gold(std::int32_t) override {}
    void Diamonds(std::int32_t) override {}
    void Dust(std::int32_t) override {}
    void Vitality(std::int32_t) override {}
    void PVE_TotalNum(std::int32_t) override {}
    void MaxPower(std::int32_t) override {}
    void ChangeNameCount(std::int32_t) override {}
    std::int32_t ChangeNameCount() override { return 0; }
    void YuLeWinTime(std::int32_t) override {}
    void PlayerCreatTime(std::int32_t) override {}
    void UnLockList(std::vector<std::int32_t>) override {}
    void PlayerHonorList(std::vector<std::shared_ptr<GuildHonorInfo>>) override {}
    void ClearDeckList() override {}
    void playerHonor(std::shared_ptr<PlayerBriefInfo>) override {}
    std::string Account() override { return {}; }
    void AddPackageNumber(std::int32_t) override {}
    void SetPoints(std::int32_t) override {}
    bool HasSaveData() override { return false; }
    void SetRechargedDiamonds(std::int32_t) override {}
    void SetPayAmount(std::int32_t) override {}
    void SetMiraGemBoxOpenableCount(std::int32_t) override {}
    void SetMiraGemBoxLastCardCount(std::int32_t) override {}
    void SetPlayerFirstCharge(std::int32_t) override {}
    void SetPlayerSecondCharge(std::int32_t) override {}
    void SetTodayBuyEnergyCount(std::int32_t) override {}
    bool HasPlayerData() override { return false; }
    void SetPVP_DanIntegral(std::int32_t) override {}
    void SetPVP_DanBest(std::int32_t) override {}
    std::int32_t HonorListSize() override { return 0; }
};

// SdkHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class SdkHookDouble : public SdkHook {
public:
    void Area(const std::string&) override {}
    void DealThird(const std::string&) override {}
    void LoginEventOnClick() override {}
    void isBindChannel(bool) override {}
    void ChangeQQStaus() override {}
    void RefreshQQInfo(std::shared_ptr<ResQQInfoMessage>) override {}
    void GetVipReward(std::shared_ptr<ResQQVipAwardResultMessage>) override {}
    void RefreshAdvertisementPos(std::int32_t /*pos*/, std::int32_t /*packId*/) override {}
    void ReportAdsError(std::int32_t /*result*/) override {}
    void SetNowAds(std::int32_t /*pos*/, std::int32_t /*packId*/) override {}
    bool isQQVip() override { return false; }
    bool isGetVipReward() override { return false; }
    std::int32_t vipAwardTimes() override { return 0; }
    std::int32_t GetAwardDay() override { return vipAwardTimes() != 0 && !(vipAwardTimes() == 1 && isGetVipReward()) ? 1 : 0; }
    void GoQQVipWay() override {}
};

// PvpHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class PvpHookDouble : public PvpHook {
public:
    void ResEnterPVP(std::shared_ptr<const ResEnterPvpMessage>) override {}
    void onResYuleRewardHandler(std::shared_ptr<const ResYuleRewardMessage>) override {}
    void onResYuleLevelRewardHandler(std::shared_ptr<const ResYuleLevelRewardMessage>) override {}
    void onResJifenScoreHandler(std::shared_ptr<const ResJifenScoreMessage>) override {}
    void OnRewardMessage(std::shared_ptr<const ResJifenRewardMessage>) override {}
    void OnScoreRewardInfoMessage(std::shared_ptr<const ResJifenScoreRewardInfoMessage>) override {}
    void OnScoreRewardMessage(std::shared_ptr<const ResJifenScoreRewardMessage>) override {}
    void OnResJifenRace(std::shared_ptr<const ResJifenInfoMessage>) override {}
    void GetBuyPvpTimesReslut(std::shared_ptr<const ResBuyJifenFightTimesResultMessage>) override {}
    void SetBuyInfo(std::int32_t /*buyTimes*/) override {}
};

// PopupTipsHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class PopupTipsHookDouble : public PopupTipsHook {
public:
    void SetTipsList(std::shared_ptr<GuildActionInfo>) override {}
};

// SocialHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class SocialHookDouble : public SocialHook {
public:
    void OnFriendInfo(std::shared_ptr<ResFriendsMessage>) override {}
    void OnAddFriendResult(std::shared_ptr<ResAddFriendMessage>) override {}
    void OnFriendInfoChange(std::shared_ptr<ResFriendInfoMessage>) override {}
    void OnReadMoreChatMsg(std::shared_ptr<ResReadMoreChatsMessage>) override {}
    void OnRespondsChallengeError(std::shared_ptr<ResRespondsChallengeErrorMessage>) override {}
    void OnChallengeRefuse(std::shared_ptr<ResRefuseChallengeMessage>) override {}
    void OnChallengeCancel(std::shared_ptr<ResCancelChallengeMessage>) override {}
};

// GuildHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class GuildHookDouble : public GuildHook {
public:
    void GetGuildUpdatingsMessage(std::shared_ptr<ResGuildUpdatingsMessage>) override {}
    void ResGuildsMsg(std::shared_ptr<ResGuildsMessage>) override {}
    void ResGuildsOperationResult(std::shared_ptr<ResGuildsOperationResultMessage>) override {}
    void GetGuildInfo(std::shared_ptr<ResGuildInfoMessage>) override {}
    void RefreshJoinGuild(std::vector<std::shared_ptr<GuildApplicationInfo>>) override {}
    void RefresJobChanged(std::shared_ptr<ResJobChangedMessage>) override {}
    void ResKickedMess(std::shared_ptr<ResKickedMessage>) override {}
    void GetPlayerGuildInfo(std::shared_ptr<ResPlayerGuildInfoMessage>) override {}
    void RefreshMembers(std::vector<std::shared_ptr<GuildMemberInfo>>) override {}
    void JoinGuild(std::int64_t /*guildId*/) override {}
    void SetAppliedIds(std::vector<std::int64_t>) override {}
    void RejectApply(std::int64_t /*guildId*/) override {}
    void RefreshWeekTask(std::shared_ptr<ResGuildTasksMessage>) override {}
    void GetGuildTaskReward(std::shared_ptr<ResGuildTaskRewardMessage>) override {}
    void GetGuildHonorList(std::shared_ptr<ResGuildHonourRewardsMessage>) override {}
    void GetGuildHonorReward(std::shared_ptr<ResGetHonourRewardMessage>) override {}
    void ResGuildLvChangeMsg(std::shared_ptr<ResGuildLevelChangeMessage>) override {}
    void RefreshContibute(std::shared_ptr<ResPlayerContributeChangeMessage>) override {}
    void GuildUpdatingMessage(std::shared_ptr<ResGuildUpdatingMessage>) override {}
    void GetGuildRedPoint(std::shared_ptr<ResGuildRedPointMessage>) override {}
    void RefreshHonor(std::shared_ptr<GuildHonorInfo>) override {}
};

// CardHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class CardHookDouble : public CardHook {
public:
    void OnAddCard(std::int32_t /*cardId*/, std::int32_t /*newcard*/) override {}
    void OnReqChangeDeckNameCallback(std::shared_ptr<const ResSetCardGroupNameResultMessage>) override {}
    void OnReqSaveDeckCallback() override {}
    void SetIsSaving(bool) override {}
};

// CardPackHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class CardPackHookDouble : public CardPackHook {
public:
    void BuyPackCallback(std::shared_ptr<const ResBuyCardPackageMessage>) override {}
    void GeHalfPackage(std::vector<std::int32_t> /*packageIds*/) override {}
    void ResUpdatePackageCanbuy(std::shared_ptr<const ResUpdatePackageCanbuyMessage>) override {}
};

// TaskHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class TaskHookDouble : public TaskHook {
public:
    void SetTaskInfo(std::shared_ptr<const ResTaskInfoMessage>) override {}
    void TaskChange(std::shared_ptr<const ResTaskChangeMessage>) override {}
    void TaskRewardMessage(std::shared_ptr<const ResTaskRewardMessage>) override {}
    void LivenessInfoRefresh(std::shared_ptr<const ResLivenessMessage>) override {}
    void GetLivenessRewardCallBack(std::shared_ptr<const ResLivenessRewardMessage>) override {}
};

// HeadHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class HeadHookDouble : public HeadHook {
public:
    void SetPlayerHead(std::int32_t /*headId*/) override {}
    void SetActivationHead(std::shared_ptr<HeadInfo>) override {}
    void RefreshPermanentHead() override {}
};

// BuffHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class BuffHookDouble : public BuffHook {
public:
    void GetBuffSystem(std::shared_ptr<BuffInfo>) override {}
};

// PveHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class PveHookDouble : public PveHook {
public:
    void InitStamina(std::shared_ptr<const ResVitalityMessage>) override {}
    void OnChangeStaminaResult(std::shared_ptr<const ResVitalityChangeMessage>) override {}
    void OnReqBalloon(std::shared_ptr<const ResVitalityBalloonMessage>) override {}
    void PayBattleCallBack(std::shared_ptr<const ResBuyBattleMessage>) override {}
    void ResBuyChallengeTimesResult(std::shared_ptr<const ResBuyChallengeTimesResultMessage>) override {}
};

// TreasuryHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class TreasuryHookDouble : public TreasuryHook {
public:
    void onResJinkuWinTimesHandler(std::shared_ptr<const ResJinkuWinTimesMessage>) override {}
    void onResJinkuRewardHandler(std::shared_ptr<const ResJinkuRewardMessage>) override {}
    void onResJinkuCompleteVictoryRewardHandler(std::shared_ptr<const ResJinkuCompleteVictoryRewardMessage>) override {}
    void onResJinkuTurnTimesResultHandler(std::shared_ptr<const ResJinkuTurnTimesResultMessage>) override {}
    void onResJinkuGetGoldResultHandler(std::shared_ptr<const ResJinkuGetGoldResultMessage>) override {}
};

// MagicBoxHook with the answers of a hook that has nothing to report: no effect, false, zero, empty.
class MagicBoxHookDouble : public MagicBoxHook {
public:
    void onResSaveMoheFailHandler(std::shared_ptr<const ResSaveMoheFailMessage>) override {}
};
