/*
 * Sends the guild requests, answers the guild screens' questions from stored guild state, and
 * resets that state. Requests leave through Send, the time comes from ServerTime and t_global
 * numbers from GlobalInt, so a test can replace the link and the clock without touching the
 * callers. Red points live in DicGuildPoint, and a change made through ChangeGuildType is passed
 * on to the lobby as a single dot. Queries on lists that have not been filled yet answer zero or
 * false instead of reading through null. The unlock test and its tip walk the same lock row of the
 * config tables, and the unlock test falls back to the server's list of unlocked buttons.
 */
#include "guild/LabourUnionSystem.h"

#include <algorithm>

#include "app/core/GameCenter.h"
#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "config/tables/PlayerTables.h"
#include "engine/runtime/WallClock.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/HeartSystem.h"
#include "net/SendThrough.h"
#include "net/hooks/MessageBoxCalls.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "social/ServerTextParams.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "ui/lang/LanguageTool.h"

// This list starts empty but allocated; the other shared lists stay null until something fills
// them, so their readers test for null first.
LabourUnionSystem::LabourUnionSystem() : noCheckGuildInfo(std::make_shared<std::vector<std::shared_ptr<GuildSearchResultInfo>>>()) {}

// The hooks are static and outlive any one system object. Emptying them brings back the main link,
// the wall clock and the heartbeat.
void LabourUnionSystem::ResetStatics() {
    SendHook = nullptr;
    DeviceNowMs = nullptr;
    ServerNow = nullptr;
    LobbyCalls::Reset();
}

// ---- neighbours ----

void LabourUnionSystem::Send(const Message& message) { SendThrough(SendHook, message); }

// Without a heartbeat system the time reads as 0, so a lock with a positive end still counts as
// running.
std::int64_t LabourUnionSystem::ServerTime() {
    if (ServerNow) return ServerNow();
    return GameCenter::heartSystem ? GameCenter::heartSystem->ServerTime() : 0;
}

std::int64_t LabourUnionSystem::DeviceUtcMs() {
    if (DeviceNowMs) return DeviceNowMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(engine::WallClock::UtcNow().time_since_epoch()).count();
}

// A container that is not loaded takes the same path as a missing row, so callers need no null
// test of their own.
std::int32_t LabourUnionSystem::GlobalInt(std::int32_t row) {
    std::shared_ptr<const T_globalBean> bean =
        SrcFactory::t_globalContainer ? SrcFactory::t_globalContainer->GetBean(row) : nullptr;
    if (!bean) {
        FLogger::LogWarning("LabourUnionSystem: t_global row " + std::to_string(row) + " is missing, read as 0");
        return 0;
    }
    return bean->IntValue();
}

void LabourUnionSystem::ShowBox(const std::string& text, bool isWarning) {
    messageboxes::Show("brul_提示", text, isWarning);
}

// Hands over whether any point is lit, so clearing one point leaves the lobby's dot on while
// another is still lit.
void LabourUnionSystem::ShowLobbyGuildTip() const { LobbyCalls::ShowGuildTip(GetDicGuildPointBool()); }

// ---- lifecycle ----

void LabourUnionSystem::ResetPlayerData() {
    // -1 is below every job isComeUpJob accepts, the lowest being 2.
    PlayerJob = -1;
    PlayerDailyContribute = 0;
    PlayerWeeklyContribute = -1;
    PlayerTotalContribute = 0;
    GuildLv = 1;
    ChangeNotice = false;
    ChangeNoticeDes.clear();
}

void LabourUnionSystem::ResetRedPoints() {
    DicGuildPoint.Clear();
    // Points 1 to 4 exist unlit from the start. Any other index is dropped by the Clear and comes
    // back when ChangeGuildType first sets it.
    for (std::int32_t index = 1; index <= 4; ++index) DicGuildPoint.Add(index, false);
}

void LabourUnionSystem::Initialization() {
    mDicGuildFightInfo.Clear();
    ResetPlayerData();
    ResetRedPoints();
    guildInfoForm.reset();
    nowGuildInfo.reset();
    myGuildInfo.reset();
    createGuildForm.reset();
    editorGuildForm.reset();
}

void LabourUnionSystem::UnInitialization() {
    ResetPlayerData();
    // Runs while labourUnionForm is still held, because clearing the chat items also clears those
    // on the home form.
    ClearChatItems();
    guildInfoForm.reset();
    nowGuildInfo.reset();
    myGuildInfo.reset();
    labourUnionForm.reset();
    createGuildForm.reset();
    editorGuildForm.reset();
    LeaveJob = -1;
}

// ---- requests ----

void LabourUnionSystem::SendMemberInfo(std::int64_t guildID) {
    ReqGuildMembersMessage request;
    request.GuildId(guildID);
    Send(request);
}

void LabourUnionSystem::SendNotice(const std::string& strNotice) {
    ReqUpdateGuildInfoMessage request;
    // The update request carries the guild's other settings beside the notice, so they are copied
    // from the own guild's data. Without that data only the notice is filled in.
    if (myGuildInfo) {
        request.GuildId(myGuildInfo->GuildId());
        request.Introduce(myGuildInfo->Introduce());
        if (const auto& brief = myGuildInfo->GuildBriefInfo()) {
            request.Icon(brief->Icon());
            request.JoinMethod(brief->JoinMethod());
            request.Name(brief->GuildName());
        }
    }
    request.Notice(strNotice);
    Send(request);
    // Recorded on sending, without waiting for a reply; ResetPlayerData clears the flag and the
    // text together.
    ChangeNotice = true;
    ChangeNoticeDes = strNotice;
}

void LabourUnionSystem::CancelChallengeMessage() { Send(ReqCancelChallengeMessage()); }

void LabourUnionSystem::ReqGuildHonorRewards() { Send(ReqGuildHonourRewardsMessage()); }

void LabourUnionSystem::ReqGuildHonorRewards(std::int64_t playerId, std::int64_t honorID) {
    ReqGetHonourRewardMessage request;
    request.HonourId(honorID);
    request.PlayerId(playerId);
    Send(request);
    // Only the latest claim is remembered: a second claim overwrites the ids of the first.
    LastSendHonourId = honorID;
    LastSendPlayerId = playerId;
    IsReceiveReward = true;
}

// ---- queries ----

bool LabourUnionSystem::GetDicGuildPointBool() const {
    for (const auto& point : DicGuildPoint) {
        if (point.Value) return true;
    }
    return false;
}

bool LabourUnionSystem::GetGuildType(std::int32_t index) const {
    bool value = false;
    // An index that was never set reads as unlit and is not added by asking.
    return DicGuildPoint.TryGetValue(index, value) && value;
}

void LabourUnionSystem::ChangeGuildType(std::int32_t index, bool flag) {
    // The index operator adds a missing index. The point is stored before the lobby is told, since
    // the tip is worked out from the whole map, and it is kept even when there is no lobby.
    DicGuildPoint[index] = flag;
    if (LobbyCalls::Exists()) ShowLobbyGuildTip();
}

std::int32_t LabourUnionSystem::GetPlayerHonorValue() const {
    std::int32_t sum = 0;
    if (!Player::PlayerData) return sum;
    for (const auto& honor : Player::PlayerData->PlayerHonorList) {
        if (honor) sum += honor->Value();
    }
    return sum;
}

std::int32_t LabourUnionSystem::GetOnlineNum() const {
    if (!guildMembersInfo) return 0;
    return static_cast<std::int32_t>(std::count_if(guildMembersInfo->begin(), guildMembersInfo->end(), [](const auto& m) {
        // Any positive Online value counts, not just 1.
        return m && m->Info() && m->Info()->Online() > 0;
    }));
}

// nowGuildInfo is the guild being viewed, which may be someone else's, so its id must match the
// joined one.
bool LabourUnionSystem::isMyGuild() const {
    return Player::PlayerData && Player::PlayerData->isJoinGuild && nowGuildInfo &&
           nowGuildInfo->GuildId() == Player::PlayerData->joinGuildID;
}

bool LabourUnionSystem::isComeUpJob() const {
    // isMyGuild has already proved nowGuildInfo non-null, so it must stay first in this condition.
    if (!isMyGuild() || !nowGuildInfo->GuildBriefInfo()) return false;
    const std::int32_t method = nowGuildInfo->GuildBriefInfo()->JoinMethod();
    // The job needed is one above the join method: method 1 needs job 2, method 2 needs job 3.
    // Method 0 lets no job through.
    return method >= 1 && PlayerJob >= method + 1;
}

void LabourUnionSystem::AddDicGuildFightInfo(std::int64_t mFightID, engine::Ref<UIGuildFightInfo> info) {
    // The first handle stored under a fight id stays until the map is cleared; later ones are
    // ignored.
    if (!mDicGuildFightInfo.ContainsKey(mFightID)) mDicGuildFightInfo.Add(mFightID, std::move(info));
}

// Returns the stored list itself, so the caller's edits stay. Asking also turns an unset list into
// an empty one.
std::vector<std::int64_t>& LabourUnionSystem::AppliedIds() {
    if (!appliedIds) appliedIds.emplace();
    return *appliedIds;
}

void LabourUnionSystem::ChangeTask() {
    if (!weekTasks || !taskInfo) return;
    for (const auto& task : *weekTasks) {
        // Once marked, the task no longer counts in RefreshGuildTaskTip, which looks for RewardGot
        // 0.
        if (task && task->TaskId() == taskInfo->TaskId()) task->RewardGot(1);
    }
}

void LabourUnionSystem::AfterDeleteMember() {
    // Zero or less means no member was picked for deletion, so nothing is logged or broadcast.
    if (deletePlayer <= 0) return;
    bool removed = false;
    if (guildMembersInfo) {
        const auto at = std::find_if(guildMembersInfo->begin(), guildMembersInfo->end(),
                                     [this](const auto& m) { return m && m->PlayerId() == deletePlayer; });
        if (at != guildMembersInfo->end()) {
            // Erases inside the shared list, so screens holding the same pointer see the member
            // gone.
            guildMembersInfo->erase(at);
            removed = true;
        }
    }
    if (!removed) {
        FLogger::LogError("删除成员出错");
        return;
    }
    BroadcastMembers();
}

void LabourUnionSystem::BroadcastMembers() const {
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshGuildMembers, guildMembersInfo);
}

bool LabourUnionSystem::CanHonorRewardFlag() const {
    if (!mRewardsMessage) return false;
    for (const auto& reward : mRewardsMessage->HonourRewards()) {
        if (!reward) continue;
        if (reward->GotTimes() < reward->CanGetTimes()) return true;
        // A CanGetTimes of -1 can never exceed a count of claims, so the test above misses such a
        // reward and Got decides alone.
        if (reward->CanGetTimes() == -1 && reward->Got() == 0) return true;
    }
    return false;
}

std::int64_t LabourUnionSystem::RewardLockEnd() const {
    // canJoinTime is in milliseconds, the rows in seconds. With canJoinTime 1,700,000,000,000, a
    // lock of 86,400 and a cool-down of 3,600, the lock ends at 1,700,082,800.
    return canJoinTime / 1000 + static_cast<std::int64_t>(GlobalInt(kRewardLockRow)) - GlobalInt(kJoinCoolDownRow);
}

std::optional<std::string> LabourUnionSystem::RewardLockText() const {
    const std::int64_t lockEnd = RewardLockEnd();
    const std::int64_t now = ServerTime();
    if (now >= lockEnd) return std::nullopt;
    // The division drops the remainder: 7,201 seconds left reads as 2 hours, and anything under
    // 3,600 as 0.
    return LanguageTool::GetTextByKey("brul_联盟防刷机制惩罚", static_cast<std::int64_t>((lockEnd - now) / 3600));
}

// Strictly later than the end: in the end second itself this is still false, although
// RewardLockText already gives no text.
bool LabourUnionSystem::CanGetRewardFlag() const { return RewardLockEnd() < ServerTime(); }

bool LabourUnionSystem::RefreshAchiTip() const {
    for (const auto& entry : DicAchi) {
        const auto& achi = entry.Value;
        // The record's time is in milliseconds, while GuildAchievementTimeOut expects seconds.
        if (achi && achi->Got() == 0 && !GuildAchievementTimeOut(achi->Time() / 1000)) return true;
    }
    return false;
}

bool LabourUnionSystem::RefreshGuildTaskTip() const {
    if (!weekTasks) return false;
    return std::any_of(weekTasks->begin(), weekTasks->end(), [](const auto& task) {
        return task && task->RewardGot() == 0 && task->TaskRare() >= task->TaskQuest();
    });
}

// Takes seconds. The last second of the claim period already counts as timed out, and a missing
// row makes the period zero seconds long.
bool LabourUnionSystem::GuildAchievementTimeOut(std::int64_t time) const {
    return ServerTime() >= time + GlobalInt(kHonourClaimSecondsRow);
}

// ---- guild news text ----

Map<std::string, std::string> LabourUnionSystem::GetLampParam(const std::string& lampParameter) const {
    return ParseModelValueParams(lampParameter, ModelDes, ValueDes, "guild news parameters");
}

std::vector<std::string> LabourUnionSystem::GetParams(const Map<std::string, std::string>& args) const {
    return ModelValueTexts(args);
}

std::string LabourUnionSystem::GetLampMessageInfo(const std::string& content, const std::string& LampParameter) const {
    std::vector<std::string> params = GetParams(GetLampParam(LampParameter));
    if (IsWinRateRecord(content)) {
        // Only parameter 1 of a win-rate record is rewritten, for example "625" to "62.5%". The
        // size test comes first because the news may carry fewer parameters. Text that is not a
        // whole number stays as it came, with a warning.
        if (std::optional<std::string> rate = params.size() > 1 ? WinRateShown(params[1]) : std::nullopt) {
            params[1] = std::move(*rate);
        } else {
            FLogger::LogWarning("LabourUnionSystem: the win-rate record " + content +
                                " has no whole parameter 1; shown as received");
        }
    }
    return InterfaceTextWith("brul_" + content, params);
}

// ---- unlock test and tip ----

bool LabourUnionSystem::IsGuildlock() const {
    if (!Player::PlayerData) return false;
    const auto& list = Player::PlayerData->UnLockList;
    return std::find(list.begin(), list.end(), kGuildUnlockButton) != list.end();
}

// True means unlocked here as well. The listed conditions are tried in order, and whenever they do
// not give true the server's record decides through IsGuildlock.
bool LabourUnionSystem::GuildLock() const {
    auto lockRow = SrcFactory::t_buttonLockContainer ? SrcFactory::t_buttonLockContainer->GetBean(kGuildButtonLockRow)
                                                     : nullptr;
    if (!lockRow) return IsGuildlock();
    Map<std::int32_t, bool> relations;
    bool result = false;
    for (const std::int32_t id : lockRow->UnlockList()) {
        auto function = SrcFactory::t_functionContainer ? SrcFactory::t_functionContainer->GetBean(id) : nullptr;
        if (!function) {
            FLogger::LogWarning("LabourUnionSystem: t_function row " + std::to_string(id) + " is missing, skipped");
            continue;
        }
        const std::int32_t rel = function->Lock_relation();
        const bool met = Player::IsFunctionUnlocked(id);
        bool stored = false;
        // A relation seen before: the group stays true only while its conditions are all met. Once
        // they differ, the stored false keeps it false whatever follows.
        if (relations.TryGetValue(rel, stored)) {
            if (stored == met) {
                result = stored;
            } else {
                relations[rel] = false;
                result = false;
            }
            continue;
        }
        relations.Add(rel, met);
        // Overwrites the earlier result, so the last condition reached decides: relation 2 not met
        // followed by relation 3 met gives true.
        result = met;
        // The first condition of relation 1 ends the walk when it fails; the first of any other
        // relation ends it when it is met.
        if (!met && rel == 1) return IsGuildlock();
        if (rel != 1 && met) break;
    }
    return result ? true : IsGuildlock();
}

std::vector<std::string> LabourUnionSystem::GuildTip() const {
    auto lockRow = SrcFactory::t_buttonLockContainer ? SrcFactory::t_buttonLockContainer->GetBean(kGuildButtonLockRow)
                                                     : nullptr;
    if (!lockRow) return {};
    // If none of the listed rows exists, three empty strings are returned, unlike the empty list
    // given without a lock row.
    std::vector<std::string> tip(3);
    const std::size_t cards = Player::PlayerData ? Player::PlayerData->HaveCardList.size() : 0;
    for (const std::int32_t id : lockRow->UnlockList()) {
        auto function = SrcFactory::t_functionContainer ? SrcFactory::t_functionContainer->GetBean(id) : nullptr;
        if (!function) {
            FLogger::LogWarning("LabourUnionSystem: t_function row " + std::to_string(id) + " is missing, skipped");
            continue;
        }
        // Each row found overwrites the one before, so the tip shows the last one's value, in both
        // the first and the third place.
        tip[0] = std::to_string(function->Value());
        tip[1] = std::to_string(cards);
        tip[2] = tip[0];
    }
    return tip;
}

// ---- level ----

void LabourUnionSystem::SetGuildLv(std::int32_t level) {
    // Stored uncapped first, so the level stands when the table is not loaded or sets no cap.
    GuildLv = level;
    if (!SrcFactory::t_unionContainer) return;
    // The last level is row N, N being the row count; an empty table (or no row N) caps nothing.
    const auto count = static_cast<std::int32_t>(SrcFactory::t_unionContainer->GetList().size());
    const auto last = SrcFactory::t_unionContainer->GetBean(count);
    if (last && level >= last->Id()) GuildLv = last->Id();
}
