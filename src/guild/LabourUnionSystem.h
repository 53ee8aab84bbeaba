#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"
#include "engine/objects/Ref.h"
#include "hashmap/Map.h"
#include "net/hooks/GuildHook.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/lamp/LampMessages.h"
#include "protocol/lamp/LampRecords.h"

class GuildHomeCalls;
class GuildInfo;
class Message;
class UICreateGuildForm;
class UIGuildEditorForm;
class UIGuildFightInfo;
class UIGuildInfoForm;
class UILabourUnionForm;

// The guild logic system (GameCenter.labourUnionSystem): what the client knows of the player's own guild
// and of the guild being viewed, the guild's red points, the join cool-down and the reward lock. The main
// link's guild replies write into it (GuildHook); the guild screens read it. Lists that screens sort or
// edit in place are shared, and the events that hand them out carry the same pointer. Main thread only.
class LabourUnionSystem : public LogicSystem, public GuildHook {
public:
    enum class ShowGuildInfoTran : std::int32_t { Search = 0, Labour = 1, RankList = 2, Honor = 3 };

    template <class T>
    using SharedList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

    // The t_global rows read here.
    static constexpr std::int32_t kRewardContributeRow = 69;
    static constexpr std::int32_t kCreateCostRow = 75;
    static constexpr std::int32_t kHonourClaimSecondsRow = 76;
    static constexpr std::int32_t kJoinCoolDownRow = 82;
    static constexpr std::int32_t kRewardLockRow = 92;
    // t_buttonLock row of the guild button, and the guild button among the server's unlocked buttons.
    static constexpr std::int32_t kGuildButtonLockRow = 12;
    static constexpr std::int32_t kGuildUnlockButton = 11;

    LabourUnionSystem();

    // ---- lifecycle ----
    void Initialization() override;
    void Update(float deltaTime) override;
    void UnInitialization() override;
    void InitLabourUnion();

    // ---- screens ----
    void Open();
    void OpenEditorGuildForm();
    void Close();

    // ---- requests ----
    void SendMemberInfo(std::int64_t guildID);
    void SendNotice(const std::string& strNotice);
    void CancelChallengeMessage();
    void ReqGuildHonorRewards();
    void ReqGuildHonorRewards(std::int64_t playerId, std::int64_t honorID);

    // ---- queries and small commands ----
    bool GetDicGuildPointBool() const;
    bool GetGuildType(std::int32_t index) const;
    void ChangeGuildType(std::int32_t index, bool flag);
    std::int32_t GetPlayerHonorValue() const;
    std::int32_t GetOnlineNum() const;
    bool isMyGuild() const;
    bool isComeUpJob() const;
    // Entries are handles: an entry whose chat item was destroyed reads as empty.
    void AddDicGuildFightInfo(std::int64_t mFightID, engine::Ref<UIGuildFightInfo> info);
    UIGuildFightInfo* GetGuildFightInfo(std::int64_t mFightID) const;
    // The home screen as its panels call it; none before the lobby made it.
    GuildHomeCalls* HomeScreen() const;
    std::vector<std::int64_t>& AppliedIds();
    void AppliedIds(std::vector<std::int64_t> ids) { appliedIds = std::move(ids); }
    void ChangeTask();
    void AfterDeleteMember();
    void ClearChatItems();
    bool CanHonorRewardFlag() const;
    bool CanGetRewardFlag() const;
    bool RefreshAchiTip() const;
    bool RefreshGuildTaskTip() const;
    bool GuildAchievementTimeOut(std::int64_t time) const;
    std::string GetLampMessageInfo(const std::string& content, const std::string& LampParameter) const;
    Map<std::string, std::string> GetLampParam(const std::string& lampParameter) const;
    std::vector<std::string> GetParams(const Map<std::string, std::string>& args) const;
    bool GuildLock() const;
    bool IsGuildlock() const;
    // The three values of the locked-guild tip; none (empty) without the guild button's lock row.
    std::vector<std::string> GuildTip() const;
    void ResGuildBriefInfoMsg(const std::shared_ptr<ResGuildInfoMessage>& msg);
    void ClearPoint() {}
    // The reward lock's end in server seconds (64-bit: the sum can pass 32 bits).
    std::int64_t RewardLockEnd() const;
    // While that lock holds, the penalty's text with the whole hours left; none once it has ended.
    std::optional<std::string> RewardLockText() const;

    // ---- the main link's replies (GuildHook) ----
    void ClearContributeRefresh(std::shared_ptr<ResContributeRefreshMessage> msg) override;
    std::optional<std::string> NowGuildName() override;
    bool LeaveGuild() override;
    void GetGuildUpdatingsMessage(std::shared_ptr<ResGuildUpdatingsMessage> msg) override;
    void ResGuildsMsg(std::shared_ptr<ResGuildsMessage> msg) override;
    void ResGuildsOperationResult(std::shared_ptr<ResGuildsOperationResultMessage> msg) override;
    void GetGuildInfo(std::shared_ptr<ResGuildInfoMessage> msg) override;
    void RefreshJoinGuild(std::vector<std::shared_ptr<GuildApplicationInfo>> applications) override;
    void RefresJobChanged(std::shared_ptr<ResJobChangedMessage> msg) override;
    void ResKickedMess(std::shared_ptr<ResKickedMessage> msg) override;
    void GetPlayerGuildInfo(std::shared_ptr<ResPlayerGuildInfoMessage> msg) override;
    void RefreshMembers(std::vector<std::shared_ptr<GuildMemberInfo>> members) override;
    void JoinGuild(std::int64_t guildId) override;
    void SetAppliedIds(std::vector<std::int64_t> ids) override { AppliedIds(std::move(ids)); }
    void RejectApply(std::int64_t guildId) override;
    void RefreshWeekTask(std::shared_ptr<ResGuildTasksMessage> msg) override;
    void GetGuildTaskReward(std::shared_ptr<ResGuildTaskRewardMessage> msg) override;
    void GetGuildHonorList(std::shared_ptr<ResGuildHonourRewardsMessage> msg) override;
    void GetGuildHonorReward(std::shared_ptr<ResGetHonourRewardMessage> msg) override;
    void ResGuildLvChangeMsg(std::shared_ptr<ResGuildLevelChangeMessage> msg) override;
    void RefreshContibute(std::shared_ptr<ResPlayerContributeChangeMessage> msg) override;
    void GuildUpdatingMessage(std::shared_ptr<ResGuildUpdatingMessage> msg) override;
    void GetGuildRedPoint(std::shared_ptr<ResGuildRedPointMessage> msg) override;
    void RefreshHonor(std::shared_ptr<GuildHonorInfo> honor) override;

    // Where requests go: the main link unless a test records them.
    static inline std::function<void(const Message&)> SendHook;
    // The device's UTC time in milliseconds since 1970; the engine's wall clock unless a test sets it.
    static inline std::function<std::int64_t()> DeviceNowMs;
    // The server time in seconds; the heartbeat's unless a test sets it.
    static inline std::function<std::int64_t()> ServerNow;
    static void ResetStatics();
    // Sends through SendHook or the main link; the guild screens send their requests here too.
    static void Send(const Message& message);
    // A box titled "brul_提示" with the OK button only; the guild screens show their notes here too.
    static void ShowBox(const std::string& text, bool isWarning = true);
    // The server time in seconds (ServerNow or the heartbeat's).
    static std::int64_t ServerTime();
    // The guild creation cost: the first [kind, amount] pair of t_global row 75; none without a pair.
    struct Cost {
        std::int64_t kind = 0;
        std::int64_t amount = 0;
    };
    static std::optional<Cost> CreationCost();

    // ---- state (named as the game names it) ----
    std::int32_t DailyContribute = 0;
    std::int32_t WeeklyContribute = 0;
    std::optional<std::vector<std::int64_t>> appliedIds;
    std::int64_t canJoinTime = 0;
    std::shared_ptr<UILabourUnionForm> labourUnionForm;
    std::shared_ptr<UICreateGuildForm> createGuildForm;
    std::shared_ptr<UIGuildEditorForm> editorGuildForm;
    std::vector<std::shared_ptr<GuildSearchResultInfo>> guildInfo;
    Map<std::int64_t, engine::Ref<UIGuildFightInfo>> mDicGuildFightInfo;
    SharedList<GuildTaskInfo> weekTasks;
    float taskLevelBonus = 0;
    float taskNumBonus = 0;
    std::vector<std::shared_ptr<GuildSearchResultInfo>> inviteGuildInfo;
    SharedList<GuildSearchResultInfo> noCheckGuildInfo;
    SharedList<GuildMemberInfo> guildMembersInfo;
    SharedList<GuildApplicationInfo> WaitJoinMembers;
    std::shared_ptr<UIGuildInfoForm> guildInfoForm;
    std::shared_ptr<GuildInfo> nowGuildInfo;
    std::shared_ptr<GuildInfo> myGuildInfo;
    bool isUpdateTime = false;
    float delay = 0;
    std::shared_ptr<GuildTaskInfo> taskInfo;
    // The week-task slots whose reward can be claimed now; reset and counted by each slot refresh.
    std::int32_t CanGetAwardTaskNum = 0;
    ShowGuildInfoTran guildTran = ShowGuildInfoTran::Search;
    std::int32_t PlayerJob = -1;
    std::int32_t PlayerDailyContribute = -1;
    std::int32_t PlayerWeeklyContribute = -1;
    std::int32_t PlayerTotalContribute = -1;
    std::int32_t GuildLv = 1;
    bool ChangeNotice = false;
    std::string ChangeNoticeDes;
    std::int32_t LeaveJob = -1;
    std::shared_ptr<ResPlayerGuildInfoMessage> PlayerGuildImsg;
    Map<std::int32_t, bool> DicGuildPoint;
    Map<std::int32_t, std::shared_ptr<std::vector<std::shared_ptr<LampMessageInfo>>>> mDicMessageInfo;
    std::vector<std::int32_t> mMessInfoSendTimes;
    bool IsReceiveReward = false;
    std::shared_ptr<ResGuildHonourRewardsMessage> mRewardsMessage;
    Map<std::string, std::shared_ptr<GuildAchievementInfo>> DicAchi;
    std::int64_t LastSendHonourId = 0;
    std::int64_t LastSendPlayerId = 0;
    std::int64_t deletePlayer = 0;
    std::string ModelDes = "MODEL_";
    std::string ValueDes = "VALUE_";

private:
    static std::int64_t DeviceUtcMs();
    // A t_global row's IntValue; 0 with a warning when the row is missing.
    static std::int32_t GlobalInt(std::int32_t row);
    void ShowLobbyGuildTip() const;
    void RefreshLobbyGuildTip() const { ShowLobbyGuildTip(); }
    void SetGuildLv(std::int32_t level);
    void ResetPlayerData();
    void ResetRedPoints();
    void SetHomeTips() const;
    void BroadcastMembers() const;
    void HideInfoAndHome();
    void PlayerLeft();
    void OnOperationSucceeded(std::int32_t type, std::int32_t result);
    std::string CoolDownText();
    static std::string CreationCostText();
};
