#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"
#include "hashmap/Map.h"
#include "net/hooks/SocialHook.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/challenge/ChallengeRecords.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/chat/ChatRecords.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/friend/FriendRecords.h"

class Message;

// The logic system of chat, friends and challenges (GameCenter.socialSystem). Fed by the main link's
// handlers through SocialHook, it drives the screens through UI events and sends requests on the main
// link. Records are shared with the forms that show them. Main thread only.
class SocialSystem : public LogicSystem, public SocialHook {
public:
    enum class ChatTypeEnum : std::int32_t { ChatType_World = 1, ChatType_Private = 2, ChatType_PVP = 3, ChatType_Guild = 4 };
    enum class SocialMsgType : std::int32_t { SocialMsgChat = 0, SocialMsgChallenge = 1 };
    enum class SocialPageEum : std::int32_t { socialNull = 0, SocialPageWorld = 1, SocialPageFriend = 2, SocialPageGuild = 3 };
    enum class AddFriendResult : std::int32_t {
        Success = 0,
        CannotAddSelf = 1,
        AlreadyFriend = 2,
        FriendListFull = 3,
        PlayerNotFound = 4,
        BadName = 5,
    };
    enum class ChallengeTypeEnum : std::int32_t { ChallengeType_World = 1, ChallengeType_Friend = 2, ChallengeType_Guild = 3 };
    enum class ChallengeStateEnum : std::int32_t { ChallengeStateRequest = 0, ChallengeStateAccepted = 1, ChallengeStateOver = 2 };

    static constexpr std::int32_t m_worldMaxMsgCount = 30;
    static constexpr std::int32_t m_friendMaxMsgCount = 30;
    static constexpr std::int32_t m_GuildMaxMsgCount = 50;
    static constexpr std::int32_t m_GuildHistoryCount = 30;
    static constexpr float m_challengeMaxCDTime = 30.0f;
    static constexpr float m_battleChallengeCDTime = 30.0f;
    static constexpr std::int32_t m_friendChallengeTime = 60;

    using ChatMap = Map<std::int64_t, std::shared_ptr<ClientChatInfo>>;

    SocialSystem();

    // ---- lifecycle ----
    void Initialization() override { InitData(); }
    void Update(float deltaTime) override;
    void InitData();

    // ---- chat ----
    bool SendChatMsg(ChatTypeEnum chatType, std::int64_t target, const std::string& content);
    void RequestHistoryChats();
    void ClearWorldMess();
    void ClearGuildMess();
    std::vector<std::shared_ptr<ClientChatInfo>> GetFriendChatList(std::int64_t account) const;
    void SendReadChat(std::int64_t account, const ChatInfo& chatInfo);
    bool isHaveUnread(std::int64_t account) const;
    bool isHaveUnread() const;
    void UpdateUnreadState(std::int64_t account, bool unread);
    ChatMap& GetworldChatHistory() { return *m_worldChatHistory; }
    ChatMap& GetGuildChatHistory() { return m_guildChatHistory; }
    std::vector<std::shared_ptr<ChatMap>>& GetWorldAllChatHistory() { return m_worldAllChatHistory; }
    Map<std::int32_t, std::shared_ptr<ClientChatInfo>>& GuildTimeHistory() { return m_guildTimeHistory; }
    void InitNet() {}
    void SetLastMess() {}
    void RemoveOldWorldMsg() {}
    void AddGuildMsg() {}

    // ---- friends ----
    std::shared_ptr<FriendInfo> FindFriend(std::int64_t account) const;
    std::shared_ptr<FriendInfo> FindTempFriend(std::int64_t account) const;
    std::shared_ptr<FriendInfo> FindFriendByName(const std::string& name) const;
    std::vector<std::shared_ptr<FriendInfo>> GetFriendList() const;
    std::vector<std::shared_ptr<FriendInfo>>& GetTempFriendList() { return m_tempFriendList; }
    void DelTempFriend(std::int64_t account);
    void AddFriendByAccount(std::int64_t account);
    void AddFriendByName(const std::string& name);
    void DelFriend(std::int64_t account);
    // The tip key of an add-friend code: "brul_添加好友提示_" and the code's key word.
    static std::string AddFriendTipKey(std::int32_t reason);

    // ---- challenges ----
    void SendChallengeMsg(std::int64_t challengeAccount);
    void SendGuildChallengeMsg(std::int64_t challengeAccount);
    void SendAcceptChallengeMsg(std::int64_t challengeID);
    void SendRefuseChallengeMsg(std::int64_t challengeID, std::int32_t reason);
    void SendCancelChallengeMsg(std::int64_t challengeID);
    std::int32_t getChallengeResult(std::int64_t challengeID) const;
    float ChallengeCD() const { return m_challengeCD; }
    float BattleChallengeCD() const { return m_battleChallengeCD; }
    Map<std::int64_t, std::shared_ptr<ClientChallengeInfo>>& WorldChallengeHistory() { return m_worldChallengeHistory; }

    // ---- the main link's replies (SocialHook) ----
    void OnChallengeRequest(std::shared_ptr<ResChallengeMessage> message) override;
    void OnChallengeError(std::shared_ptr<ResChallengeErrorMessage> message) override;
    void OnChallengeAccept(std::shared_ptr<ResChallengeResultMessage> message) override;
    void OnChallengeTimeOut(std::shared_ptr<ResChallengeOverdueMessage> message) override;
    void OnChallengeFightResult(std::shared_ptr<ResChallengeFightResultMessage> message) override;
    void OnDelFriend(std::shared_ptr<ResDelFriendMessage> message) override;
    void OnReceiveChatMsg(std::shared_ptr<ResChatMessage> message) override;
    void OnFriendChatHistory(std::shared_ptr<ResChatsMessage> message) override;
    void OnFriendInfo(std::shared_ptr<ResFriendsMessage> message) override;
    void OnAddFriendResult(std::shared_ptr<ResAddFriendMessage> message) override;
    void OnFriendInfoChange(std::shared_ptr<ResFriendInfoMessage> message) override;
    void OnReadMoreChatMsg(std::shared_ptr<ResReadMoreChatsMessage> message) override;
    void OnRespondsChallengeError(std::shared_ptr<ResRespondsChallengeErrorMessage> message) override;
    void OnChallengeRefuse(std::shared_ptr<ResRefuseChallengeMessage> message) override;
    void OnChallengeCancel(std::shared_ptr<ResCancelChallengeMessage> message) override;

    // Where requests go: the main link unless a test records them.
    static inline std::function<void(const Message&)> SendHook;
    // Sends through SendHook or the main link; the mailbox screens send their requests here too.
    static void Send(const Message& message);
    // The lobby as the system sees it; empty members read GameMain.Instance.
    static void ResetStatics();

    // ---- state (named as the game names it) ----
    std::shared_ptr<ChatMap> m_worldChatHistory;
    std::vector<std::shared_ptr<ChatMap>> m_worldAllChatHistory;
    ChatMap m_guildChatHistory;
    Map<std::int32_t, std::shared_ptr<ClientChatInfo>> m_guildTimeHistory;
    std::vector<std::int32_t> ChatTimeList;
    Map<std::int64_t, std::shared_ptr<Map<std::int64_t, SocialMsgType>>> m_friendSocialMsgHistory;
    ChatMap m_friendChatHistory;
    Map<std::int64_t, bool> m_unreadChatState;
    float m_worldChatCD = 0;   // the private channel's cool-down
    float m_friendChatCD = 0;  // the world channel's cool-down
    std::int32_t m_ChatNum = 20;
    std::int64_t LastChatID = 0;
    std::int64_t lastSendChatID = 0;
    bool CanRequest = true;

    std::vector<std::shared_ptr<FriendInfo>> m_tempFriendList;

    Map<std::int64_t, std::shared_ptr<ClientChallengeInfo>> m_worldChallengeHistory;
    Map<std::int64_t, std::int32_t> m_challengeWinerMap;
    float m_challengeCD = 0;
    float m_battleChallengeCD = 0;

private:
    static void Tip(const std::string& key);
    static void ShowBox(const std::string& text);
    static std::int64_t SelfId();
    static bool Busy();

    void AddWorldMsg(const std::shared_ptr<ClientChatInfo>& chat);
    void AddFriendMsg(const std::shared_ptr<ClientChatInfo>& chat);
    void RemoveOldFriendMsg(Map<std::int64_t, SocialMsgType>& entries);
    void UpdateChallengeMsg(const std::shared_ptr<ClientChallengeInfo>& info);
    void SendChallengeOfType(std::int64_t challengeAccount, ChallengeTypeEnum type);
    // A friend or world challenge in `state`: a world one is kept in the history, and the screens are told.
    void ShowChallengeState(const std::shared_ptr<ClientChallengeInfo>& info, ChallengeStateEnum state);
    // A challenge that ends unplayed: the sender and the receiver each see their tip (none: no tip), then the
    // screens drop it.
    static void EndUnplayed(const ClientChallengeInfo& info, const char* senderTip, const char* receiverTip);
    // The current deck's GroupId; none (with an error line) when the deck index is outside the list.
    static bool CurrentGroupId(std::int64_t& groupId);
    // A chat record without its line or face, a challenge record without its challenge or sides: logged,
    // and false.
    static bool UsableChat(const std::shared_ptr<ClientChatInfo>& chat, const char* where);
    static bool UsableChallenge(const std::shared_ptr<ClientChallengeInfo>& info, const char* where);
};
