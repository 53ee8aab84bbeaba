/*
 * Sends the player's challenge requests and turns the main link's challenge replies into UI
 * events, tips and stored state. New challenges and acceptances first look up the current deck's
 * group id and send nothing without one. Replies with a challenge record pass UsableChallenge
 * before the record is read. Guild challenges then mostly go to the guild screens through
 * PassToGuild, while friend and world ones go through ShowChallengeState or EndUnplayed. World
 * records are kept in m_worldChallengeHistory, winners in m_challengeWinerMap. Whether Busy() is
 * tested before or after PassToGuild decides what the guild screens still hear during a battle.
 */
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "social/SocialSystem.h"

namespace socialchallenges_detail {

// Both conditions must hold, so a tutorial form that is open but not guiding does not block
// challenge requests.
bool InTutorial() {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    return tutorial.HasTutorialForm() && tutorial.isGuide();
}

// Dereferences Challenge() unchecked, as IsWorld does, so the record must already have passed
// UsableChallenge.
bool IsGuild(const ClientChallengeInfo& info) {
    return info.Challenge()->ChallengeType() == static_cast<std::int32_t>(SocialSystem::ChallengeTypeEnum::ChallengeType_Guild);
}

bool IsWorld(const ClientChallengeInfo& info) {
    return info.Challenge()->ChallengeType() == static_cast<std::int32_t>(SocialSystem::ChallengeTypeEnum::ChallengeType_World);
}

// A guild challenge belongs to the guild screens: it goes to them as `event` with `payload`.
template <class P>
bool PassToGuild(const ClientChallengeInfo& info, UIEventDefine event, const P& payload) {
    // True means the challenge has been handed over and the caller skips its friend and world
    // handling. The payload type follows the caller: the fight result passes its whole message,
    // the others the record, and handlers register for that type.
    if (!IsGuild(info)) return false;
    EventManager::Instance().Broadcast(event, payload);
    return true;
}

}  // namespace socialchallenges_detail

bool SocialSystem::UsableChallenge(const std::shared_ptr<ClientChallengeInfo>& info, const char* where) {
    // Each test guards the dereference in the next. Both sides are required even for a world
    // challenge, because EndUnplayed may read either player id.
    if (info && info->Challenge() && info->Challenge()->Sender() && info->Challenge()->Receiver()) return true;
    FLogger::LogError(std::string(where) + ": challenge record without its challenge or sides, dropped: " +
                      (info ? info->ToString() : std::string("none")));
    return false;
}

// Writes groupId only on success, so callers return on false instead of sending the 0 they started
// with.
bool SocialSystem::CurrentGroupId(std::int64_t& groupId) {
    const auto& data = Player::PlayerData;
    const std::int32_t index = Player::CurrentDeckNumber();
    // Catches missing player data, an index outside the list and a null slot. With two decks,
    // index 1 passes and index 2 is refused.
    if (!data || index < 0 || static_cast<std::size_t>(index) >= data->DeckList.size() || !data->DeckList[static_cast<std::size_t>(index)]) {
        FLogger::LogError("The current deck " + std::to_string(index) + " is not in the deck list; nothing sent");
        return false;
    }
    groupId = data->DeckList[static_cast<std::size_t>(index)]->GroupId;
    return true;
}

// ---- requests ----

void SocialSystem::SendChallengeMsg(std::int64_t challengeAccount) {
    // Account 0 names no single opponent and makes a world challenge; another account makes a
    // friend challenge. Guild challenges have their own entry point because the account alone
    // could not tell them apart.
    SendChallengeOfType(challengeAccount, challengeAccount != 0 ? ChallengeTypeEnum::ChallengeType_Friend
                                                                : ChallengeTypeEnum::ChallengeType_World);
}

void SocialSystem::SendGuildChallengeMsg(std::int64_t challengeAccount) {
    SendChallengeOfType(challengeAccount, ChallengeTypeEnum::ChallengeType_Guild);
}

// Arms no cool-down: that happens in OnChallengeRequest, when the request comes back with this
// player as sender.
void SocialSystem::SendChallengeOfType(std::int64_t challengeAccount, ChallengeTypeEnum type) {
    std::int64_t groupId = 0;
    if (!CurrentGroupId(groupId)) return;
    ReqChallengeMessage request;
    request.CardGroupId(groupId);
    request.Receiver(challengeAccount);
    request.ChallengeType(static_cast<std::int32_t>(type));
    Send(request);
}

void SocialSystem::SendAcceptChallengeMsg(std::int64_t challengeID) {
    std::int64_t groupId = 0;
    // Accepting commits a deck just as challenging does, so without a usable one the acceptance is
    // not sent.
    if (!CurrentGroupId(groupId)) return;
    ReqRespondsChallengeMessage request;
    request.CardGroupId(groupId);
    request.ChallengeId(challengeID);
    Send(request);
}

void SocialSystem::SendRefuseChallengeMsg(std::int64_t challengeID, std::int32_t reason) {
    // Ids of 0 or below are dropped silently. Reason 1 is the one OnChallengeRequest sends when it
    // declines by itself, and OnChallengeRefuse gives it a tip of its own.
    if (challengeID <= 0) return;
    ReqRefuseChallengeMessage request;
    request.ChallengeId(challengeID);
    request.Reason(reason);
    Send(request);
}

// The id is ignored: the request goes out as constructed and names no challenge.
void SocialSystem::SendCancelChallengeMsg(std::int64_t) { Send(ReqCancelChallengeMessage()); }

// -1 means no result is stored. Winner 0 is a real value, so callers must compare with -1 and not
// test for zero. Guild results are not stored here and also give -1.
std::int32_t SocialSystem::getChallengeResult(std::int64_t challengeID) const {
    std::int32_t winner = -1;
    return m_challengeWinerMap.TryGetValue(challengeID, winner) ? winner : -1;
}

void SocialSystem::UpdateChallengeMsg(const std::shared_ptr<ClientChallengeInfo>& info) {
    const std::int64_t id = info->Challenge()->ChallengeId();
    // An unknown id is logged but not rejected: the assignment below adds the record, so an
    // acceptance whose request was never stored still enters the history.
    if (!m_worldChallengeHistory.ContainsKey(id)) {
        FLogger::LogError("UpdateChallengeMsg can not find ChallengeID = " + std::to_string(id));
    }
    m_worldChallengeHistory[id] = info;
}

void SocialSystem::ShowChallengeState(const std::shared_ptr<ClientChallengeInfo>& info, ChallengeStateEnum state) {
    // The history is updated before the broadcast, so a handler that looks the challenge up finds
    // the new record.
    if (socialchallenges_detail::IsWorld(*info)) UpdateChallengeMsg(info);
    EventManager::Instance().Broadcast(UIEventDefine::UISocialReceiveChallenge, info, state);
}

// The two tips are tested separately against this player's id, and a null key skips its side. The
// event goes out whichever side this player is on and carries only the challenge id.
void SocialSystem::EndUnplayed(const ClientChallengeInfo& info, const char* senderTip, const char* receiverTip) {
    if (senderTip != nullptr && info.Challenge()->Sender()->PlayerId() == SelfId()) Tip(senderTip);
    if (receiverTip != nullptr && info.Challenge()->Receiver()->PlayerId() == SelfId()) Tip(receiverTip);
    EventManager::Instance().Broadcast(UIEventDefine::UISocialCancelChallenge, info.Challenge()->ChallengeId());
}

// ---- replies ----

void SocialSystem::OnChallengeRequest(std::shared_ptr<ResChallengeMessage> message) {
    if (!message || !UsableChallenge(message->Challenge(), "OnChallengeRequest")) return;
    const std::shared_ptr<ClientChallengeInfo> info = message->Challenge();
    // The guild check comes before Busy(), so guild requests reach their screens during a battle
    // and are not declined automatically.
    if (!socialchallenges_detail::PassToGuild(*info, UIEventDefine::UIGuildChallenge, info)) {
        if (Busy() || socialchallenges_detail::InTutorial()) {
            // A busy player declines at once instead of leaving the challenge open. Nothing is
            // stored or shown, and the return also skips the log line.
            SendRefuseChallengeMsg(info->Challenge()->ChallengeId(), 1);
            return;
        }
        if (socialchallenges_detail::IsWorld(*info)) m_worldChallengeHistory[info->Challenge()->ChallengeId()] = info;
        EventManager::Instance().Broadcast(UIEventDefine::UISocialReceiveChallenge, info,
                                           ChallengeStateEnum::ChallengeStateRequest);
        // Cool-downs start on the player's own request coming back, not on sending, so a request
        // that gets no such reply costs no waiting time.
        if (info->Challenge()->Sender()->PlayerId() == SelfId()) {
            m_challengeCD = m_challengeMaxCDTime;
            m_battleChallengeCD = m_battleChallengeCDTime;
        }
    }
    FLogger::Log("OnChallengeRequest receive msg:");
}

void SocialSystem::OnChallengeAccept(std::shared_ptr<ResChallengeResultMessage> message) {
    if (!message || !UsableChallenge(message->Challenge(), "OnChallengeAccept")) return;
    // Tested before PassToGuild, unlike in OnChallengeRequest, so during a battle a guild
    // acceptance is dropped too.
    if (Busy()) return;
    const std::shared_ptr<ClientChallengeInfo> info = message->Challenge();
    if (!socialchallenges_detail::PassToGuild(*info, UIEventDefine::UIGuildAccpetChallenge, info)) {
        ShowChallengeState(info, ChallengeStateEnum::ChallengeStateAccepted);
    }
    FLogger::Log("OnChallengeAccept receive msg State = :");
}

// Has no Busy() test, so results are recorded and shown even while the player is in battle.
void SocialSystem::OnChallengeFightResult(std::shared_ptr<ResChallengeFightResultMessage> message) {
    if (!message || !UsableChallenge(message->Challenge(), "OnChallengeFightResult")) return;
    const std::shared_ptr<ClientChallengeInfo> info = message->Challenge();
    if (!socialchallenges_detail::PassToGuild(*info, UIEventDefine::UIGuildChallengeOver, message)) {
        // The winner is stored before the broadcast so that screens told the challenge is over can
        // already read it through getChallengeResult. Friend results are stored too, although only
        // world records enter the history.
        m_challengeWinerMap[info->Challenge()->ChallengeId()] = message->Winner();
        ShowChallengeState(info, ChallengeStateEnum::ChallengeStateOver);
    }
    FLogger::Log("OnChallengeFightResult receive msg:");
}

void SocialSystem::OnChallengeTimeOut(std::shared_ptr<ResChallengeOverdueMessage> message) {
    if (!message || !UsableChallenge(message->Challenge(), "OnChallengeTimeOut")) return;
    const std::shared_ptr<ClientChallengeInfo> info = message->Challenge();
    // PassToGuild runs first in the condition, so the guild screens are told even when the player
    // is busy; either way the rest is skipped, log line included.
    if (socialchallenges_detail::PassToGuild(*info, UIEventDefine::UITimeOutGuildChallenge, info) || Busy()) return;
    // Passes no side tips because the single tip below is shown to sender and receiver alike.
    EndUnplayed(*info, nullptr, nullptr);
    Tip("brul_对战提示_请求取消");
    FLogger::Log("OnChallengeTimeOut receive msg:");
}

void SocialSystem::OnChallengeCancel(std::shared_ptr<ResCancelChallengeMessage> message) {
    if (!message || !UsableChallenge(message->Challenge(), "OnChallengeCancel")) return;
    const std::shared_ptr<ClientChallengeInfo> info = message->Challenge();
    if (socialchallenges_detail::PassToGuild(*info, UIEventDefine::UICancelGuildChallenge, info) || Busy()) return;
    EndUnplayed(*info, "brul_对战提示_挑战主动取消", "brul_对战提示_挑战被取消");
    FLogger::Log("OnChallengeCancel receive msg:");
}

void SocialSystem::OnChallengeRefuse(std::shared_ptr<ResRefuseChallengeMessage> message) {
    if (!message || !UsableChallenge(message->Challenge(), "OnChallengeRefuse")) return;
    // Refusals have no guild branch: a refused guild challenge goes through EndUnplayed like the
    // others.
    if (Busy()) return;
    EndUnplayed(*message->Challenge(),
                message->Reason() == 1 ? "brul_对战提示_被挑战者在战斗中" : "brul_对战提示_挑战被拒绝",
                "brul_对战提示_挑战主动拒绝");
    FLogger::Log("OnChallengeRefuse receive msg:");
}

void SocialSystem::OnChallengeError(std::shared_ptr<ResChallengeErrorMessage> message) {
    if (!message) return;
    // The position in the table is the reason code, so entries must keep their order. Reasons 0
    // and 1 have no tip.
    static const char* const kTips[] = {nullptr,
                                        nullptr,
                                        "brul_对战提示_套牌不合法",
                                        "brul_对战提示_没有该玩家",
                                        "brul_对战提示_挑战者已经在挑战中",
                                        "brul_对战提示_被挑战者已经在挑战中",
                                        "brul_对战提示_被挑战者已经在被挑战中",
                                        "brul_对战提示_对方不在线",
                                        "brul_对战提示_战斗已经开始",
                                        "brul_对战提示_挑战已经取消",
                                        "brul_对战提示_错误的被挑战者"};
    const std::int32_t reason = message->Reason();
    // The range is checked before the lookup: reason 7 shows its tip, reason 11 lies past the last
    // index, 10, and shows none. The log line below is written in both cases.
    if (reason >= 0 && reason < static_cast<std::int32_t>(std::size(kTips)) && kTips[reason] != nullptr) Tip(kTips[reason]);
    FLogger::LogError("ResChallengeErrorMessage error = " + std::to_string(reason) + " State = " +
                      std::to_string(message->State()));
}

void SocialSystem::OnRespondsChallengeError(std::shared_ptr<ResRespondsChallengeErrorMessage> message) {
    if (!message) return;
    // A separate table because the codes differ: reason 1 has a tip here but none in
    // OnChallengeError. Reasons 1 to 3 give tips, and others are only logged.
    static const char* const kTips[] = {nullptr, "brul_对战提示_状态错误", "brul_对战提示_套牌不合法",
                                        "brul_对战提示_没有该玩家"};
    const std::int32_t reason = message->Reason();
    if (reason >= 0 && reason < static_cast<std::int32_t>(std::size(kTips)) && kTips[reason] != nullptr) Tip(kTips[reason]);
    FLogger::LogError("ResRespondsChallengeErrorMessage error = " + std::to_string(reason) + " State = " +
                      std::to_string(message->State()));
}
