/*
 * Keeps the client's chat state and carries lines between the server and the screens. Outgoing
 * requests leave through the static SendHook; incoming records are checked, filed by chat id and
 * announced through EventManager. World chat is a list of pages, older ones in front and the live
 * page last, and LastChatID marks where the next request for older lines starts. Private lines are
 * kept in two maps, the ids per partner and the records by id, which must change together.
 * InitData empties the state for a new session, and Update has to be called regularly for the
 * cooldowns to run out.
 */
#include "social/SocialSystem.h"

#include <algorithm>
#include <deque>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/SendThrough.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxCalls.h"
#include "social/TextRules.h"
#include "social/WordFilter.h"

// The live page is shared: m_worldChatHistory and the last entry of the page list point to the
// same map, so a line written through one is seen through the other. Code that replaces one must
// replace the other.
SocialSystem::SocialSystem() : m_worldChatHistory(std::make_shared<ChatMap>()) {
    m_worldAllChatHistory.push_back(m_worldChatHistory);
}

void SocialSystem::ResetStatics() {
    SendHook = nullptr;
    LobbyCalls::Reset();
}

// ---- neighbours ----

void SocialSystem::Send(const Message& message) { SendThrough(SendHook, message); }

// Without a tip hook the tip is dropped and the caller carries on.
void SocialSystem::Tip(const std::string& key) {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->ShowMessage(key, FLogger::Args{});
}

void SocialSystem::ShowBox(const std::string& text) { messageboxes::Show("brul_提示", text, true); }

// 0 means that no player data is loaded yet.
std::int64_t SocialSystem::SelfId() { return Player::PlayerData ? Player::PlayerData->PlayerId : 0; }

bool SocialSystem::Busy() { return Player::IsInBattle; }

// The gate for incoming records: callers read Chat() and ShowInfo() without further checks once
// this returns true. The handler's name goes into the log so that a dropped record can be traced
// to its message.
bool SocialSystem::UsableChat(const std::shared_ptr<ClientChatInfo>& chat, const char* where) {
    if (chat && chat->Chat() && chat->ShowInfo()) return true;
    FLogger::LogError(std::string(where) + ": chat record without its line or sender, dropped: " +
                      (chat ? chat->ToString() : std::string("none")));
    return false;
}

// ---- lifecycle ----

void SocialSystem::InitData() {
    m_worldChatHistory = std::make_shared<ChatMap>();
    m_friendSocialMsgHistory.Clear();
    m_friendChatHistory.Clear();
    m_tempFriendList.clear();
    m_unreadChatState.Clear();
    m_worldChallengeHistory.Clear();
    m_challengeWinerMap.Clear();
    m_challengeCD = 0;
    m_battleChallengeCD = 0;
    // The list is rebuilt around the map created above; otherwise its last page would still be the
    // old live one.
    m_worldAllChatHistory.clear();
    m_worldAllChatHistory.push_back(m_worldChatHistory);
    CanRequest = true;
    lastSendChatID = 0;
}

void SocialSystem::Update(float deltaTime) {
    // A timer may end slightly below zero: 0.01 less a frame of 0.016 gives -0.006, and then it
    // stays there. That is why the checks ask for > 0 and not for exactly 0.
    for (float* cd : {&m_challengeCD, &m_battleChallengeCD, &m_worldChatCD, &m_friendChatCD}) {
        if (*cd > 0) *cd -= deltaTime;
    }
}

// ---- sending ----

bool SocialSystem::SendChatMsg(ChatTypeEnum chatType, std::int64_t target, const std::string& content) {
    if (content.empty()) return false;
    if (chatType == ChatTypeEnum::ChatType_World) {
        if (m_friendChatCD > 0) {
            Tip("brul_聊天冷却中");
            return false;
        }
        m_friendChatCD = 2.0f;
    } else if (chatType == ChatTypeEnum::ChatType_Private) {
        if (m_worldChatCD > 0) {
            Tip("brul_聊天冷却中");
            return false;
        }
        // Checked before the cooldown starts, so a line refused for want of a target costs the
        // player no wait.
        if (target == 0) {
            Tip("brul_请选择你要私聊的玩家");
            return false;
        }
        m_worldChatCD = 5.0f;
    }
    // Guild and battle lines come straight here, with no cooldown and no check of the target.
    ReqChatMessage request;
    request.ChatType(static_cast<std::int32_t>(chatType));
    // Each surrogate becomes a star, so "a😀b" leaves as "a**b". Blocked words are not touched
    // here; they are starred on arrival.
    request.Content(TextRules::ReplaceSurrogates(content));
    request.Receiver(target);
    Send(request);
    // True means the request was handed to Send, not that the server took the line.
    return true;
}

// ---- receiving ----

void SocialSystem::OnReceiveChatMsg(std::shared_ptr<ResChatMessage> message) {
    if (!message) return;
    std::shared_ptr<ClientChatInfo> chat = message->Chat();
    if (!UsableChat(chat, "OnReceiveChatMsg")) return;
    std::string ex;
    // The text is replaced inside the shared record before it is filed or broadcast, so the
    // history and the listeners all see the starred version.
    chat->Chat()->Content(WordFilter::ReplaceKeyWordsEx(chat->Chat()->Content(), ex));
    switch (static_cast<ChatTypeEnum>(chat->Chat()->ChatType())) {
    case ChatTypeEnum::ChatType_World:
        // Filed before it is announced, so a screen that reads the history in its handler already
        // finds the line.
        AddWorldMsg(chat);
        EventManager::Instance().Broadcast(UIEventDefine::UISocialReceiveWorldMsg, chat);
        break;
    case ChatTypeEnum::ChatType_Private:
        AddFriendMsg(chat);
        EventManager::Instance().Broadcast(UIEventDefine::UISocialReceiveFriendMsg, chat);
        if (!LobbyCalls::IsSocialVisible()) LobbyCalls::ShowSocialRedPoint(true);
        break;
    case ChatTypeEnum::ChatType_PVP:
        // Battle lines are not kept; listeners get only the sender and the text.
        EventManager::Instance().Broadcast(UIEventDefine::UISocialReceivePVPMsg, chat->Chat()->Sender(),
                                           chat->Chat()->Content());
        break;
    case ChatTypeEnum::ChatType_Guild:
        AppHook<GuildHooks>::Current().ChangeGuildType(6, true);
        EventManager::Instance().Broadcast(UIEventDefine::UIGuildChatInfo, chat);
        break;
    default:
        break;
    }
}

// A chat id that is already on the page has its record replaced, so a line that arrives twice is
// held once.
void SocialSystem::AddWorldMsg(const std::shared_ptr<ClientChatInfo>& chat) {
    (*m_worldChatHistory)[chat->Chat()->ChatId()] = chat;
    // The live page is always the last one.
    auto live = std::find(m_worldAllChatHistory.begin(), m_worldAllChatHistory.end(), m_worldChatHistory);
    if (live != m_worldAllChatHistory.end()) m_worldAllChatHistory.erase(live);
    m_worldAllChatHistory.push_back(m_worldChatHistory);
}

// The oldest entry is the one with the lowest chat id, found by scanning them all: of 30, 12 and
// 25 it removes 12. An empty map is left alone.
void SocialSystem::RemoveOldFriendMsg(Map<std::int64_t, SocialMsgType>& entries) {
    bool any = false;
    std::int64_t smallest = 0;
    for (const auto& pair : entries) {
        if (!any || pair.Key < smallest) smallest = pair.Key;
        any = true;
    }
    if (!any) return;
    const SocialMsgType kind = entries.Item(smallest);
    entries.Remove(smallest);
    // The record goes together with its id; left behind, it could no longer be reached through any
    // partner.
    if (kind == SocialMsgType::SocialMsgChat) m_friendChatHistory.Remove(smallest);
}

void SocialSystem::AddFriendMsg(const std::shared_ptr<ClientChatInfo>& chat) {
    const ChatInfo& line = *chat->Chat();
    const bool fromPartner = line.Sender() != SelfId();
    // Both directions of a conversation land under one key. With 10001 as the own id, a line from
    // 20002 and a line sent to 20002 are both filed under 20002.
    const std::int64_t partner = fromPartner ? line.Sender() : line.Receiver();
    if (!m_friendSocialMsgHistory.ContainsKey(partner)) {
        m_friendSocialMsgHistory.Add(partner, std::make_shared<Map<std::int64_t, SocialMsgType>>());
    }
    auto entries = m_friendSocialMsgHistory.Item(partner);
    // Room is made before the new line goes in, so adding it does not push the count past the
    // limit.
    if (entries->Count() >= m_friendMaxMsgCount) RemoveOldFriendMsg(*entries);
    (*entries)[line.ChatId()] = SocialMsgType::SocialMsgChat;
    m_friendChatHistory[line.ChatId()] = chat;
    // A line of one's own that the server sends back changes no unread mark and creates no
    // temporary friend.
    if (!fromPartner) return;
    // The line filed last decides: one the server marks as read also clears an earlier unread
    // mark.
    UpdateUnreadState(partner, line.Read() == 0);
    // A stranger who writes gets a temporary friend entry built from the sender details in the
    // line. Later lines find that entry, so it is made and announced once.
    if (!FindFriend(partner) && !FindTempFriend(partner)) {
        auto temp = std::make_shared<FriendInfo>();
        temp->FriendId(partner);
        temp->ShowInfo(chat->ShowInfo());
        m_tempFriendList.push_back(temp);
        EventManager::Instance().Broadcast(UIEventDefine::UISocialRefreshFriendInfo);
    }
}

void SocialSystem::OnFriendChatHistory(std::shared_ptr<ResChatsMessage> message) {
    if (!message) return;
    bool firstWorld = true;
    std::int32_t world = 0, privateLines = 0, guildLines = 0;
    for (const auto& chat : message->Chats()) {
        if (!UsableChat(chat, "OnFriendChatHistory")) continue;
        const ChatInfo& line = *chat->Chat();
        switch (static_cast<ChatTypeEnum>(line.ChatType())) {
        case ChatTypeEnum::ChatType_World:
            // Older lines are requested from this id on, so the first world line in the message is
            // taken to be the oldest.
            if (firstWorld) LastChatID = line.ChatId();
            firstWorld = false;
            AddWorldMsg(chat);
            ++world;
            break;
        case ChatTypeEnum::ChatType_Private:
            AddFriendMsg(chat);
            ++privateLines;
            EventManager::Instance().Broadcast(UIEventDefine::UISocialReceiveFriendMsg, chat);
            break;
        case ChatTypeEnum::ChatType_Guild:
            ++guildLines;
            if (!m_guildChatHistory.ContainsKey(line.ChatId())) m_guildChatHistory.Add(line.ChatId(), chat);
            // ChatTimeList gets a time only when the map does, so each send time is listed once. A
            // second line with the same time is kept by its chat id alone.
            if (!m_guildTimeHistory.ContainsKey(line.SendTime())) {
                m_guildTimeHistory.Add(line.SendTime(), chat);
                ChatTimeList.push_back(line.SendTime());
            }
            break;
        default:
            break;
        }
    }
    FLogger::Log("OnFriendChatHistory: filed " + std::to_string(world) + " world, " + std::to_string(privateLines) +
                 " private and " + std::to_string(guildLines) + " guild lines");
    // Checked once after all lines are filed, when the unread marks of all partners are final.
    if (LobbyCalls::Exists() && !LobbyCalls::IsSocialVisible() && isHaveUnread()) LobbyCalls::ShowSocialRedPoint(true);
}

// ---- read-more ----

void SocialSystem::RequestHistoryChats() {
    // Stops a request after a short page, and a repeat for the same starting point. After asking
    // from 500, further calls do nothing until a reply moves LastChatID, say to 480.
    if (!CanRequest || LastChatID == lastSendChatID) return;
    ReqReadMoreChatMessage request;
    request.ChatType(static_cast<std::int32_t>(ChatTypeEnum::ChatType_World));
    request.ChatNum(m_ChatNum);
    request.ChatId(LastChatID);
    Send(request);
    // Ended by EndLoading in OnReadMoreChatMsg.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
    lastSendChatID = LastChatID;
}

void SocialSystem::OnReadMoreChatMsg(std::shared_ptr<ResReadMoreChatsMessage> message) {
    if (!message) return;
    auto lines = std::make_shared<std::vector<std::shared_ptr<ClientChatInfo>>>(std::move(message->Chats()));
    // A full page means there may be more; a shorter one ends the paging. The count is taken
    // before unusable records are skipped, so a broken record does not end it early.
    CanRequest = static_cast<std::int32_t>(lines->size()) == m_ChatNum;
    auto page = std::make_shared<ChatMap>();
    bool first = true;
    for (const auto& chat : *lines) {
        if (!UsableChat(chat, "OnReadMoreChatMsg")) continue;
        (*page)[chat->Chat()->ChatId()] = chat;
        if (first) LastChatID = chat->Chat()->ChatId();
        first = false;
    }
    // Older pages go in front, because ClearWorldMess reads the live page from the back.
    m_worldAllChatHistory.insert(m_worldAllChatHistory.begin(), page);
    EventManager::Instance().Broadcast(UIEventDefine::UISocialReceiveMoreWorldMsg, lines);
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

void SocialSystem::ClearWorldMess() {
    std::deque<std::shared_ptr<ClientChatInfo>> window;
    if (!m_worldAllChatHistory.empty() && m_worldAllChatHistory.back()) {
        for (const auto& pair : *m_worldAllChatHistory.back()) {
            if (static_cast<std::int32_t>(window.size()) > m_worldMaxMsgCount) window.pop_front();
            window.push_back(pair.Value);
        }
    }
    // Sorted by id so that the first line kept is the oldest, which LastChatID needs below.
    std::vector<std::shared_ptr<ClientChatInfo>> kept(window.begin(), window.end());
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->Chat()->ChatId() < b->Chat()->ChatId(); });
    m_worldChatHistory = std::make_shared<ChatMap>();
    for (const auto& chat : kept) (*m_worldChatHistory)[chat->Chat()->ChatId()] = chat;
    m_worldAllChatHistory.clear();
    m_worldAllChatHistory.push_back(m_worldChatHistory);
    // With nothing kept, LastChatID stays as it was. The two resets after it let the next request
    // through, since the older pages that were loaded are gone.
    if (!kept.empty()) LastChatID = kept.front()->Chat()->ChatId();
    CanRequest = true;
    lastSendChatID = 0;
}

// All three are emptied together: a time left in the map would keep its line out of ChatTimeList
// when the history is sent again.
void SocialSystem::ClearGuildMess() {
    m_guildChatHistory.Clear();
    m_guildTimeHistory.Clear();
    ChatTimeList.clear();
}

// ---- per-partner history and unread states ----

std::vector<std::shared_ptr<ClientChatInfo>> SocialSystem::GetFriendChatList(std::int64_t account) const {
    std::vector<std::shared_ptr<ClientChatInfo>> list;
    std::shared_ptr<Map<std::int64_t, SocialMsgType>> entries;
    if (!m_friendSocialMsgHistory.TryGetValue(account, entries) || !entries) return list;
    for (const auto& pair : *entries) {
        if (pair.Value != SocialMsgType::SocialMsgChat) continue;
        std::shared_ptr<ClientChatInfo> chat;
        // An id whose record is gone is skipped, so the list holds no null entries.
        if (m_friendChatHistory.TryGetValue(pair.Key, chat)) list.push_back(chat);
    }
    return list;
}

void SocialSystem::SendReadChat(std::int64_t account, const ChatInfo& chatInfo) {
    // Nothing is sent when the partner has no unread mark, so opening the same chat again makes no
    // new request.
    if (chatInfo.ChatId() <= 0 || !isHaveUnread(account)) return;
    ReqReadChatMessage request;
    request.ChatId(chatInfo.ChatId());
    request.SenderId(account);
    Send(request);
    // The mark is cleared at once, without waiting for an answer from the server.
    UpdateUnreadState(account, false);
}

bool SocialSystem::isHaveUnread(std::int64_t account) const {
    bool unread = false;
    // An unknown partner counts as read, and asking does not add an entry for them.
    return m_unreadChatState.TryGetValue(account, unread) && unread;
}

bool SocialSystem::isHaveUnread() const {
    for (const auto& pair : m_unreadChatState) {
        if (pair.Value) return true;
    }
    return false;
}

void SocialSystem::UpdateUnreadState(std::int64_t account, bool unread) { m_unreadChatState[account] = unread; }
