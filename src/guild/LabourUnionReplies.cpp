// The guild system's handling of the main link's guild replies.

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/json/BoundedJson.h"
#include "foundation/DateTime.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/PopupTipsSystem.h"
#include "guild/screens/UICreateGuildForm.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "guild/screens/UIGuildWeekTaskForm.h"
#include "guild/screens/UILabourUnionForm.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "ui/lang/LanguageTool.h"

namespace labourunionreplies_detail {

// What a failed operation shows: a box with the row's key, nothing, or one of the two computed texts.
enum class ResultShows { Box, Nothing, CoolDown, CreationCost };

// `name` is logged for each row that is looked up, so a result that shows nothing still leaves a
// trace. `key` is read for Box rows alone; the computed texts choose their own keys.
struct ResultRow {
    const char* name;  // the OperationResult name, logged as an error
    const char* key;   // the box's language key (Box only)
    ResultShows shows;
};

// By result code; code 0 is success and has no row.
constexpr std::array<ResultRow, 17> kResults = {{
    {"", "", ResultShows::Nothing},
    {"GUILD_ERROR_CANNOT_FIND", "brul_公会异常检测1_找不到该公会", ResultShows::Box},
    {"FAILED_HAVE_GUILD", "", ResultShows::Nothing},
    {"FAILED_DONT_HAVE_GUILD", "brul_公会异常检测3_不在公会中", ResultShows::Box},
    {"FAILED_TARGET_DOESNT_HAVE_GUILD", "brul_公会异常检测4_对方不在公会中", ResultShows::Box},
    {"FAILED_TARGET_HAVE_GUILD", "brul_公会异常检测5_对方已经在公会中", ResultShows::Box},
    {"GUILD_CREATE_FAILED_NAME_REPEAT", "brul_公会异常检测6_创建公会时公会名已经存在", ResultShows::Box},
    {"FAILED_NOT_IN_SAME_GUILD", "brul_公会异常检测7_和对方不在同一个公会中", ResultShows::Box},
    {"FAILED_PERMISSION_DENIED", "brul_公会异常检测8_权限不足", ResultShows::Box},
    {"FAILED_MEMBER_FULL", "brul_公会异常检测9_公会成员已满", ResultShows::Box},
    {"FAILED_COOL_DOWN", "", ResultShows::CoolDown},
    {"FAILED_MANAGER_FULL", "brul_公会异常检测11_管理员已满", ResultShows::Box},
    {"GUILD_ERROR_NO_THIS_TASK", "brul_公会异常检测12_没有这个任务", ResultShows::Box},
    {"FAILED_TASK_NOT_FINISHED", "brul_公会异常检测13_任务没有完成", ResultShows::Box},
    {"FAILED_CONTRIBUTE_NOT_ENOUGH", "brul_公会异常检测14_贡献不足", ResultShows::Box},
    {"FAILED_OVER_TIME", "brul_公会异常检测15_已超时", ResultShows::Box},
    {"FAILED_COST_NOT_ENOUGH", "", ResultShows::CreationCost},
}};

// By operation type: the box shown when a type that tells failure from success failed (`failureBox`
// empty: none), and whether the box is a warning. Types 0, 2, 6 and 7 tell the two apart.
struct OperationRow {
    // Must not be null: the code tests its first character to see whether there is a box, so a row
    // without one holds an empty string.
    const char* failureBox;
    bool warning;
    // Read for negative results only. Where it is false, a negative result still goes on to
    // OnOperationSucceeded.
    bool tellsFailure;
};

// The index is the operation type. The plain rows for 11 to 18 are there to put the last row at
// index 19, so a row can't be removed or inserted without moving the types after it.
constexpr std::array<OperationRow, 20> kOperations = {{
    {"brul_创建公会失败", true, true},  // 0 create
    {"", true, false},                  // 1 change the information
    {"", true, true},                   // 2 leave
    {"", true, false},                  // 3 apply
    {"", true, false},                  // 4 invite
    {"", true, false},                  // 5 change a job
    {"", true, true},                   // 6 kick
    {"该玩家已加入其他公会", false, true},  // 7 approve: a plain text, not a key
    {"", true, false},                  // 8 week-task reward
    {"", true, false},                  // 9 honour reward
    {"", true, false},                  // 10 joined
    {"", true, false}, {"", true, false}, {"", true, false}, {"", true, false},
    {"", true, false}, {"", true, false}, {"", true, false}, {"", true, false},  // 11-18
    {"", true, false},                  // 19 honour gift error
}};

// Takes over the caller's vector instead of copying it. The result is never null: an empty reply
// becomes an empty list, which differs from the null guildMembersInfo left behind when the player
// leaves a guild.
template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> Shared(std::vector<std::shared_ptr<T>>&& list) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(list));
}

}  // namespace labourunionreplies_detail

namespace lurd = labourunionreplies_detail;

// ---- the operation result ----

void LabourUnionSystem::ResGuildsOperationResult(std::shared_ptr<ResGuildsOperationResultMessage> msg) {
    // Splits a reply three ways. A result of 1 or more is a named error and ends here whatever the
    // operation was. A negative one is a failure only for operations whose row tells failure
    // apart. The rest goes to OnOperationSucceeded. With type 0, result 6 shows the box for a name
    // already in use, -1 the one for a failed creation, and 0 carries on as a success.
    if (!msg) return;
    const std::int32_t type = msg->Type();
    const std::int32_t result = msg->Result();
    FLogger::Log(" ResGuildsOperationResult " + std::to_string(type));
    if (result >= 1) {
        // A code beyond the table, 17 for instance, is logged by number and shows nothing. The
        // check also keeps the index below inside the array.
        if (result >= static_cast<std::int32_t>(lurd::kResults.size())) {
            FLogger::LogError("OperationResult " + std::to_string(result));
            return;
        }
        // The row number is the result code, thanks to the filler at index 0: result 9 finds
        // FAILED_MEMBER_FULL. Inserting a row in the middle would give each later code the wrong
        // text.
        const lurd::ResultRow& row = lurd::kResults[static_cast<std::size_t>(result)];
        FLogger::LogError(row.name);
        switch (row.shows) {
            case lurd::ResultShows::Box:
                ShowBox(row.key);
                break;
            case lurd::ResultShows::CoolDown:
            case lurd::ResultShows::CreationCost: {
                // A text that cannot be made (no table row) shows no box.
                const std::string text = row.shows == lurd::ResultShows::CoolDown ? CoolDownText() : CreationCostText();
                if (!text.empty()) ShowBox(text);
                break;
            }
            case lurd::ResultShows::Nothing:
                break;
        }
        return;
    }
    // Types outside the table end here silently, so a new operation needs a row in kOperations
    // before a case in OnOperationSucceeded can run.
    if (type < 0 || type >= static_cast<std::int32_t>(lurd::kOperations.size())) return;
    const lurd::OperationRow& row = lurd::kOperations[static_cast<std::size_t>(type)];
    if (result < 0 && row.tellsFailure) {
        if (type == 2) FLogger::Log("失败" + std::to_string(result));
        if (type == 6) {
            FLogger::Log("踢出公会成功");
            EventManager::Instance().Broadcast(UIEventDefine::UIGuildMemersCloseHandle);
            EventManager::Instance().Broadcast(UIEventDefine::UIGuildMembersCount);
        }
        if (*row.failureBox != '\0') ShowBox(row.failureBox, row.warning);
        return;
    }
    OnOperationSucceeded(type, result);
}

// Carries out what follows an operation: closing forms, telling screens by event, and asking the
// server again where a list has changed. The result value isn't used. Types without a case, such
// as 11 to 18, have no effect.
void LabourUnionSystem::OnOperationSucceeded(std::int32_t type, std::int32_t) {
    EventManager& events = EventManager::Instance();
    // Used by the job change and the approval, which ask again for the members of the guild on
    // view; 0 when no guild is on view.
    const std::int64_t viewedGuild = nowGuildInfo ? nowGuildInfo->GuildId() : 0;
    switch (type) {
        case 0:
            LobbyCalls::HideSearchGuildForm();
            if (createGuildForm) createGuildForm->Hide();
            if (Player::PlayerData) Player::PlayerData->isJoinGuild = true;
            break;
        case 1:
            // The text comes from ChangeNoticeDes, which has to be set before this reply arrives,
            // and goes out only when the change included the notice.
            if (ChangeNotice) events.Broadcast(UIEventDefine::UIGuildNotice, ChangeNoticeDes);
            FLogger::Log("修改成功");
            break;
        case 2:
            FLogger::Log("成功");
            PlayerLeft();
            break;
        case 3:
            if (guildInfoForm) guildInfoForm->ApplyGuild();
            FLogger::Log("申请成功");
            break;
        case 4:
            FLogger::Log("邀请成功");
            break;
        case 5:
            FLogger::Log("变更职位成功");
            events.Broadcast(UIEventDefine::UIGuildMemersCloseHandle);
            SendMemberInfo(viewedGuild);
            ChangeGuildType(6, true);
            break;
        case 6:
            FLogger::Log("踢出公会成功");
            // AfterDeleteMember runs while deletePlayer is still set; the value is zeroed only
            // afterwards. The screens are told last, when both steps are done.
            AfterDeleteMember();
            deletePlayer = 0;
            events.Broadcast(UIEventDefine::UIGuildMemersCloseHandle);
            events.Broadcast(UIEventDefine::UIGuildMembersCount);
            break;
        case 7:
            FLogger::Log("审核通过");
            // An approved applicant leaves the applications and enters the members, so both lists
            // are asked for again.
            SendMemberInfo(viewedGuild);
            Send(ReqGuildApplicationsMessage());
            events.Broadcast(UIEventDefine::UIGuildMemersCloseHandle);
            events.Broadcast(UIEventDefine::UIGuildMembersCount);
            break;
        case 8:
            FLogger::Log("领取任务奖励");
            events.Broadcast(UIEventDefine::UIGuildGetTaskAward);
            ChangeTask();
            break;
        case 9:
            FLogger::Log("领取荣誉奖励");
            break;
        case 10:
            // Goes further than creating a guild (type 0): after the info and search forms are
            // hidden, the home form is shown if it exists.
            if (guildInfoForm) guildInfoForm->Hide();
            LobbyCalls::HideSearchGuildForm();
            if (labourUnionForm) labourUnionForm->Show();
            if (Player::PlayerData) Player::PlayerData->isJoinGuild = true;
            break;
        case 19:
            ShowBox("brul_公会荣誉之礼错误提示");
            break;
        default:
            break;
    }
}

// Two different waits share one result code, and IsReceiveReward tells them apart. The reward lock
// is reckoned in seconds of server time, the wait before joining in milliseconds of device time,
// so the two must not be mixed. An empty text makes the caller show no box.
std::string LabourUnionSystem::CoolDownText() {
    if (IsReceiveReward) {
        // The flag counts for one result only. Left set, it would make the next refusal to join
        // read as a reward lock.
        IsReceiveReward = false;
        const std::int64_t lockEnd = RewardLockEnd();
        const std::int64_t now = ServerTime();
        if (now >= lockEnd) return {};
        // Whole hours, rounded down: 5400 seconds left give 1, and anything under an hour gives 0.
        return LanguageTool::GetTextByKey("brul_联盟防刷机制惩罚", static_cast<std::int64_t>((lockEnd - now) / 3600));
    }
    const std::int64_t now = DeviceUtcMs();
    // An end time already past is replaced by a full wait from now, with the table's seconds
    // turned into milliseconds: a row of 3600 puts the end 3,600,000 ms ahead. The new end is
    // stored, so a second refusal goes on counting down to the same instant. The cast comes before
    // the multiplication to keep it in 64 bits.
    if (canJoinTime <= now) canJoinTime = now + static_cast<std::int64_t>(GlobalInt(kJoinCoolDownRow)) * 1000;
    // The span between the two instants as local wall times, which differs from their UTC difference only
    // across a daylight-saving change.
    const auto local = [](std::int64_t ms) {
        return DateTime::UnixEpoch().AddTicks(ms * TimeSpan::TicksPerMillisecond).ToLocalTime();
    };
    const TimeSpan left = local(canJoinTime) - local(now);
    // TotalHours spans the whole wait, days included, while Minutes is only the part left over
    // from the last full hour: 25 and a half hours give 25 and 30.
    const auto hours = static_cast<std::int32_t>(left.TotalHours());
    return LanguageTool::GetTextByKey("brul_公会异常检测10_加入公会冷却中", hours, left.Minutes());
}

// Expects a JSON list of pairs and uses the first: [[1, 500]] gives kind 1 and amount 500. A
// missing row and a malformed cell both give no value, but only the malformed cell is logged.
std::optional<LabourUnionSystem::Cost> LabourUnionSystem::CreationCost() {
    auto row = SrcFactory::t_globalContainer ? SrcFactory::t_globalContainer->GetBean(kCreateCostRow) : nullptr;
    if (!row) return std::nullopt;
    const nlohmann::json cost = engine::safejson::Read(row->StringValue(), "guild creation cost cell");
    // The order of the tests matters: each makes the next one valid. Indexing a const JSON array
    // past its end is undefined, so the sizes are checked before the elements are read.
    if (!cost.is_array() || cost.empty() || !cost[0].is_array() || cost[0].size() < 2 ||
        !cost[0][0].is_number_integer() || !cost[0][1].is_number_integer()) {
        FLogger::LogWarning("LabourUnionSystem: t_global row 75 holds no [kind, amount] pair");
        return std::nullopt;
    }
    return Cost{cost[0][0].get<std::int64_t>(), cost[0][1].get<std::int64_t>()};
}

std::string LabourUnionSystem::CreationCostText() {
    const std::optional<Cost> cost = CreationCost();
    if (!cost) return {};
    // Only these three kinds have a text. [[13, 200]] gives the diamond text with 200 in it;
    // another kind gives an empty string, and the caller then shows no box.
    const char* key = cost->kind == 0 ? "brul_创建公会所需金币不足"
                      : cost->kind == 1 ? "brul_创建公会所需粉尘不足"
                      : cost->kind == 13 ? "brul_创建公会所需钻石不足"
                                         : nullptr;
    if (key == nullptr) return {};
    return LanguageTool::GetTextByKey(key, cost->amount);
}

// ---- joining and leaving ----

void LabourUnionSystem::HideInfoAndHome() {
    // The forms are hidden, but the pointers are not cleared here, and either form may be absent.
    if (guildInfoForm) guildInfoForm->Hide();
    if (labourUnionForm) labourUnionForm->Hide();
}

// Follows a successful leave (type 2). Drops what belongs to the membership: job, contributions,
// member list, level, chat items and red points, and stops the running tips.
void LabourUnionSystem::PlayerLeft() {
    HideInfoAndHome();
    if (Player::PlayerData) Player::PlayerData->QuitGuild();
    // -1 stands for having no guild. GetGuildInfo fills in a new membership only from this value,
    // and GuildUpdatingMessage broadcasts no news while it is set.
    PlayerJob = -1;
    PlayerDailyContribute = 0;
    PlayerWeeklyContribute = -1;
    PlayerTotalContribute = 0;
    guildMembersInfo.reset();
    GuildLv = 1;
    // Server time is in seconds and canJoinTime in milliseconds, hence the factor. The present
    // instant means no wait is known; if a join is refused all the same, CoolDownText starts a
    // full one.
    canJoinTime = ServerTime() * 1000;
    ClearChatItems();
    ResetRedPoints();
    if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->StopTips();
}

// Much the same clearing as PlayerLeft, but started by the server. Here the end of the wait comes
// with the message, a box tells the player what happened, and the challenge message is cancelled.
void LabourUnionSystem::ResKickedMess(std::shared_ptr<ResKickedMessage> msg) {
    if (!msg) return;
    FLogger::Log("被踢出工会");
    HideInfoAndHome();
    if (Player::PlayerData) Player::PlayerData->QuitGuild();
    PlayerJob = -1;
    PlayerDailyContribute = 0;
    PlayerWeeklyContribute = 0;
    PlayerTotalContribute = 0;
    guildMembersInfo.reset();
    GuildLv = 1;
    ClearChatItems();
    ResetRedPoints();
    if (Player::PlayerData) Player::PlayerData->isJoinGuild = false;
    ShowBox("brul_踢出公会");
    canJoinTime = msg->CanJoinTime();
    CancelChallengeMessage();
    if (PopupTipsSystem* tips = CurrentPopupTipsSystem()) tips->StopTips();
}

// Stores only the id and the flag; job, level and contributions follow with later replies.
// GetGuildInfo compares joinGuildID with the guild it receives, and that is how it recognises the
// player's own. The ids of guilds applied to are cleared, since the player now has a guild.
void LabourUnionSystem::JoinGuild(std::int64_t guildId) {
    if (Player::PlayerData) {
        Player::PlayerData->joinGuildID = guildId;
        Player::PlayerData->isJoinGuild = true;
    }
    AppliedIds().clear();
    LobbyCalls::HideSearchGuildForm();
    if (guildInfoForm) guildInfoForm->Show();
}

// Removes at most one entry; an id that isn't in the list changes nothing.
void LabourUnionSystem::RejectApply(std::int64_t guildId) {
    auto& ids = AppliedIds();
    const auto at = std::find(ids.begin(), ids.end(), guildId);
    if (at != ids.end()) ids.erase(at);
}

// Only passes the request to the info form and returns its answer, false when there is no form.
// The membership is cleared later, when the server's type 2 result reaches PlayerLeft.
bool LabourUnionSystem::LeaveGuild() { return guildInfoForm && guildInfoForm->LeaveGuild(); }

// Names the guild last received by GetGuildInfo, which need not be the player's own.
std::optional<std::string> LabourUnionSystem::NowGuildName() {
    if (!nowGuildInfo || !nowGuildInfo->GuildBriefInfo()) return std::nullopt;
    return nowGuildInfo->GuildBriefInfo()->GuildName();
}

// ---- the player's guild and guild details ----

void LabourUnionSystem::SetHomeTips() const {
    // Flag 1 belongs to the tasks and flag 2 to the honours. Callers needn't check for the home
    // form, as nothing happens without it.
    if (!labourUnionForm) return;
    labourUnionForm->ShowGuildHonorTip(GetGuildType(2));
    labourUnionForm->ShowGuildTaskTip(GetGuildType(1));
}

// Takes over the player's whole membership from one message. Without a guild (no info, or an id of
// 0 or below) the stored job, contributions and guild stay as they are. The time of the next
// possible join and the action tips are taken in both cases.
void LabourUnionSystem::GetPlayerGuildInfo(std::shared_ptr<ResPlayerGuildInfoMessage> msg) {
    if (!msg) return;
    const std::shared_ptr<GuildInfo>& info = msg->Info();
    PlayerDataInfo* player = Player::PlayerData.get();
    if (!info || info->GuildId() <= 0) {
        // Kept as the game does it: the flag stays, only the id follows the message.
        if (player != nullptr && player->isJoinGuild) player->joinGuildID = info ? info->GuildId() : 0;
    } else {
        if (player != nullptr) {
            player->isJoinGuild = true;
            player->joinGuildID = info->GuildId();
        }
        PlayerGuildImsg = msg;
        WeeklyContribute = PlayerWeeklyContribute = msg->WeeklyContribute();
        DailyContribute = PlayerDailyContribute = msg->DailyContribute();
        myGuildInfo = info;
        PlayerJob = msg->Job();
        PlayerTotalContribute = msg->TotalContribute();
        // A guild without brief info counts as level 1, the same level that leaving a guild
        // restores.
        SetGuildLv(info->GuildBriefInfo() ? info->GuildBriefInfo()->GuildLevel() : 1);
        SendMemberInfo(info->GuildId());
        RefreshLobbyGuildTip();
        SetHomeTips();
    }
    canJoinTime = msg->CanJoinTime();
    // Going through the hook gives these entries the same path as the ones the net handlers
    // deliver; with no hook set they are skipped.
    auto tips = Hook<PopupTipsHook>::Get();
    for (const auto& action : msg->ActionInfos()) {
        if (tips) tips->SetTipsList(action);
    }
}

// The details can be of any guild the player looks at, so nowGuildInfo follows each accepted
// reply, while myGuildInfo changes only if the player is the guild's boss or its id is
// joinGuildID. A reply without brief info is turned away before any state changes, because the
// boss, icon and level are read from it below.
void LabourUnionSystem::GetGuildInfo(std::shared_ptr<ResGuildInfoMessage> msg) {
    if (!msg || !msg->Info()) return;
    std::shared_ptr<GuildInfo> info = msg->Info();
    const std::shared_ptr<GuildBriefInfo>& brief = info->GuildBriefInfo();
    if (!brief) {
        FLogger::LogError("GetGuildInfo: a guild without its brief info, dropped: " + info->ToString());
        return;
    }
    nowGuildInfo = info;
    PlayerDataInfo* player = Player::PlayerData.get();
    const std::int64_t self = player != nullptr ? player->PlayerId : 0;
    const auto becomeMember = [this, &brief](std::int32_t job) {
        // Fills in the membership only for a player who had none. Without this check, looking at
        // the own guild again would set the contributions back to 0 and replace a job the server
        // had sent: a job of 2 stays 2.
        if (PlayerJob != -1) return;
        PlayerJob = job;
        PlayerDailyContribute = 0;
        PlayerWeeklyContribute = 0;
        PlayerTotalContribute = 0;
        SetGuildLv(brief->GuildLevel());
    };
    // From here on there are two paths: anyone but the boss is done inside this block, with job 1
    // if the guild is their own; the code after it runs for the boss alone, with job 3.
    if (brief->BossId() != self) {
        if (player != nullptr && info->GuildId() == player->joinGuildID) {
            becomeMember(1);
            myGuildInfo = info;
            SendMemberInfo(info->GuildId());
        }
        EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, info);
        return;
    }
    if (player != nullptr) player->guildIcon = brief->Icon();
    myGuildInfo = info;
    becomeMember(3);
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, info);
    // Opened only if the player was on the way to the guild home. By now myGuildInfo and the job
    // are set, so the home doesn't open on the previous state.
    if (guildTran == ShowGuildInfoTran::Labour) Open();
    SendMemberInfo(info->GuildId());
}

// ---- lists ----

void LabourUnionSystem::ResGuildsMsg(std::shared_ptr<ResGuildsMessage> msg) {
    if (!msg) return;
    // Builds the list on show from two sources. Entries of type 0 are invitations and collect in
    // inviteGuildInfo, which lasts beyond this reply; the others belong to this reply only.
    // Invitations come first: with A kept from before and a reply of B (type 1) and C (type 0),
    // the list is A, C, B.
    guildInfo.clear();
    // A new list rather than a cleared one: whoever still holds the list from an earlier broadcast
    // keeps it unchanged.
    noCheckGuildInfo = std::make_shared<std::vector<std::shared_ptr<GuildSearchResultInfo>>>();
    guildInfo = std::move(msg->Guilds());
    for (const auto& entry : guildInfo) {
        if (!entry) continue;
        if (entry->Type() != 0) {
            noCheckGuildInfo->push_back(entry);
            continue;
        }
        // The same record object only: a later reply's invitation is a new record and is kept beside it.
        const auto same = std::find(inviteGuildInfo.begin(), inviteGuildInfo.end(), entry);
        if (same != inviteGuildInfo.end()) inviteGuildInfo.erase(same);
        inviteGuildInfo.push_back(entry);
    }
    noCheckGuildInfo->insert(noCheckGuildInfo->begin(), inviteGuildInfo.begin(), inviteGuildInfo.end());
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshGuildList, noCheckGuildInfo);
}

// The reply replaces the whole list instead of merging into it. The parameter is emptied by the
// move, so everything after it has to read guildMembersInfo.
void LabourUnionSystem::RefreshMembers(std::vector<std::shared_ptr<GuildMemberInfo>> members) {
    guildMembersInfo = lurd::Shared(std::move(members));
    BroadcastMembers();
}

// Replaces the pending applications as a whole; listeners receive the same shared list the system
// keeps, not a copy.
void LabourUnionSystem::RefreshJoinGuild(std::vector<std::shared_ptr<GuildApplicationInfo>> applications) {
    WaitJoinMembers = lurd::Shared(std::move(applications));
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshGuildJoinMembers, WaitJoinMembers);
}

void LabourUnionSystem::RefresJobChanged(std::shared_ptr<ResJobChangedMessage> msg) {
    if (!msg) return;
    PlayerJob = msg->Job();
    // LeaveJob is written only while there is no home form; the event goes out either way.
    if (!labourUnionForm) LeaveJob = msg->Job();
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildJobChanged, msg->Job());
    ChangeGuildType(6, true);
}

void LabourUnionSystem::ResGuildLvChangeMsg(std::shared_ptr<ResGuildLevelChangeMessage> msg) {
    if (!msg) return;
    FLogger::Log("工会升级提示");
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildLvChange, msg);
}

// Each figure is kept in two places, written together so that they agree. The lobby tip and the
// home tips are refreshed afterwards, when both hold the new numbers.
void LabourUnionSystem::RefreshContibute(std::shared_ptr<ResPlayerContributeChangeMessage> msg) {
    if (!msg) return;
    DailyContribute = PlayerDailyContribute = msg->DailyContribute();
    WeeklyContribute = PlayerWeeklyContribute = msg->WeeklyContribute();
    RefreshLobbyGuildTip();
    SetHomeTips();
}

// Type 1 clears the daily figures; type 2 clears the daily and the weekly ones. After type 2
// PlayerWeeklyContribute is -1, as after leaving a guild, while WeeklyContribute is 0. Other types
// change nothing.
void LabourUnionSystem::ClearContributeRefresh(std::shared_ptr<ResContributeRefreshMessage> msg) {
    if (!msg) return;
    if (msg->Type() == 1 || msg->Type() == 2) {
        PlayerDailyContribute = 0;
        DailyContribute = 0;
    }
    if (msg->Type() == 2) {
        WeeklyContribute = 0;
        PlayerWeeklyContribute = -1;
    }
}

void LabourUnionSystem::RefreshHonor(std::shared_ptr<GuildHonorInfo> honor) {
    if (!honor || !Player::PlayerData) return;
    auto& list = Player::PlayerData->PlayerHonorList;
    // Honour types count from 1 and the list from 0, so type 1 goes to slot 0. Type 0 gives -1 and
    // is refused below, like a type beyond the end; the list is never grown here.
    const std::int32_t at = honor->Type() - 1;
    if (at < 0 || at >= static_cast<std::int32_t>(list.size())) {
        FLogger::LogWarning("RefreshHonor: honour type " + std::to_string(honor->Type()) + " outside the list");
        return;
    }
    list[static_cast<std::size_t>(at)] = std::move(honor);
    if (labourUnionForm) labourUnionForm->RefreshHonor();
}

void LabourUnionSystem::GetGuildRedPoint(std::shared_ptr<ResGuildRedPointMessage> msg) {
    if (!msg) return;
    // Only raises flags: a position missing from the message keeps its present state. The lobby
    // tip is refreshed once, after the last flag.
    for (const std::int32_t index : msg->Position()) ChangeGuildType(index, true);
    RefreshLobbyGuildTip();
}

// ---- news ----

void LabourUnionSystem::GetGuildUpdatingsMessage(std::shared_ptr<ResGuildUpdatingsMessage> msg) {
    if (!msg) return;
    // Rebuilds the news from nothing, grouped by send time. Both containers are cleared together
    // because the list of times serves as the order of the map's keys. Items sent at 100, 200 and
    // 100 give the times 100 and 200, with two items in the first group.
    mDicMessageInfo.Clear();
    mMessInfoSendTimes.clear();
    for (const auto& item : msg->Updatings()) {
        if (!item) continue;
        std::shared_ptr<std::vector<std::shared_ptr<LampMessageInfo>>> group;
        if (mDicMessageInfo.TryGetValue(item->SendTime(), group) && group) {
            group->push_back(item);
            continue;
        }
        mDicMessageInfo[item->SendTime()] = lurd::Shared(std::vector<std::shared_ptr<LampMessageInfo>>{item});
        // Reached only when a group is made, so each send time is listed once, in order of first
        // appearance.
        mMessInfoSendTimes.push_back(item->SendTime());
    }
}

void LabourUnionSystem::GuildUpdatingMessage(std::shared_ptr<ResGuildUpdatingMessage> msg) {
    if (!msg) return;
    // News reaches the screens only while the player has a guild, but flag 6 is raised in either
    // case. The item isn't added to the groups built by GetGuildUpdatingsMessage.
    if (PlayerJob != -1) EventManager::Instance().Broadcast(UIEventDefine::UIGuildUpdateMeassage, msg->Info());
    ChangeGuildType(6, true);
}

// ---- week tasks and rewards ----

void LabourUnionSystem::RefreshWeekTask(std::shared_ptr<ResGuildTasksMessage> msg) {
    if (!msg) return;
    // Bonuses arrive in tenths: 15 becomes 1.5. The cast comes before the division, which would
    // otherwise drop the fraction.
    taskLevelBonus = static_cast<float>(msg->LevelBonus()) / 10.0f;
    taskNumBonus = static_cast<float>(msg->NumBonus()) / 10.0f;
    // The tasks are moved out of the message, so another holder of it must not count on finding
    // them there.
    weekTasks = lurd::Shared(std::move(msg->Tasks()));
    // The tasks are stored first, so a form that is missing or hidden loses nothing and a visible
    // one redraws from the new list.
    UIGuildWeekTaskForm* form = UIGuildWeekTaskForm::Instance.Get();
    if (form != nullptr && form->IsShow()) form->RefreshTaskItem();
}

void LabourUnionSystem::GetGuildTaskReward(std::shared_ptr<ResGuildTaskRewardMessage> msg) {
    if (!msg) return;
    // Any result other than 0 is a failure and shows the same box; screens hear of the reward only
    // on success.
    if (msg->Result() != 0) {
        ShowBox("brul_领取奖励失败");
        return;
    }
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildTaskReward, msg);
}

void LabourUnionSystem::GetGuildHonorList(std::shared_ptr<ResGuildHonourRewardsMessage> msg) {
    if (!msg) return;
    // The old entries go first, so a reward absent from this reply can't be claimed from the map
    // later.
    DicAchi.Clear();
    for (const auto& reward : msg->HonourRewards()) {
        if (!reward) continue;
        // The key is the reward id followed by the player id: reward 7 of player 42 is "742".
        // GetGuildHonorReward builds the same key, so the two must change together. The map shares
        // its records with the message kept in mRewardsMessage, so a reward marked as claimed
        // there is marked in both.
        DicAchi[std::to_string(reward->Id()) + std::to_string(reward->PlayerId())] = reward;
    }
    mRewardsMessage = msg;
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildHonorList, msg);
}

void LabourUnionSystem::GetGuildHonorReward(std::shared_ptr<ResGetHonourRewardMessage> msg) {
    if (!msg) return;
    // Result 19 ends without a box; any other result except 0 shows the general failure box.
    if (msg->Result() == 19) return;
    if (msg->Result() != 0) {
        ShowBox("brul_领取奖励失败");
        return;
    }
    if (auto boxes = Hook<MessageBoxHook>::Get()) boxes->ShowReward(msg->Rewards(), {}, {}, true);
    // The claimed entry is looked up by the ids remembered in LastSendHonourId and
    // LastSendPlayerId, so these must still be the ones of the claim being answered.
    const std::string key = std::to_string(LastSendHonourId) + std::to_string(LastSendPlayerId);
    std::shared_ptr<GuildAchievementInfo> claimed;
    if (DicAchi.TryGetValue(key, claimed) && claimed) {
        // Changes the shared record itself, so a screen that reads the stored reward list sees the
        // claim without a new list from the server.
        claimed->Got(1);
        claimed->GotTimes(claimed->GotTimes() + 1);
    } else {
        // A newer reward list replaced the claimed entry.
        FLogger::LogWarning("GetGuildHonorReward: the claimed honour reward " + key + " is no longer listed");
    }
    // Sent even if the entry was no longer listed, since the reward was granted. The player id
    // comes first and the honour id second, the reverse of the key's order.
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildHonorReward, LastSendPlayerId, LastSendHonourId);
}
