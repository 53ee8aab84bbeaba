#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResAddFriendMessage;
class ResCancelChallengeMessage;
class ResChallengeErrorMessage;
class ResChallengeFightResultMessage;
class ResChallengeMessage;
class ResChallengeOverdueMessage;
class ResChallengeResultMessage;
class ResChatMessage;
class ResChatsMessage;
class ResDelFriendMessage;
class ResFriendInfoMessage;
class ResFriendsMessage;
class ResReadMoreChatsMessage;
class ResRefuseChallengeMessage;
class ResRespondsChallengeErrorMessage;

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
    virtual void OnFriendInfo(std::shared_ptr<ResFriendsMessage>) = 0;
    virtual void OnAddFriendResult(std::shared_ptr<ResAddFriendMessage>) = 0;
    virtual void OnFriendInfoChange(std::shared_ptr<ResFriendInfoMessage>) = 0;
    virtual void OnReadMoreChatMsg(std::shared_ptr<ResReadMoreChatsMessage>) = 0;
    virtual void OnRespondsChallengeError(std::shared_ptr<ResRespondsChallengeErrorMessage>) = 0;
    virtual void OnChallengeRefuse(std::shared_ptr<ResRefuseChallengeMessage>) = 0;
    virtual void OnChallengeCancel(std::shared_ptr<ResCancelChallengeMessage>) = 0;
};
