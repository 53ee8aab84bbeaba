/*
 * Plays the server side of chat, friend and challenge traffic for a client under test. The
 * constructor installs handlers that cast the incoming request to its message type, build a reply
 * and send it on the connection the request came from. The challenge handler also records the
 * challenge and its connection, and the Send methods later wrap that record in an outcome message.
 * Until a challenge has been recorded, by a client request or by SendChallengeFromOther, the
 * outcome methods return false. The handlers capture this, so the peer must outlive the server's
 * use of them.
 */
#include "support/SocialPeer.h"

#include <chrono>
#include <ctime>

#include "protocol/chat/ChatMessages.h"
#include "protocol/friend/FriendMessages.h"

namespace socialpeer_detail {

// Name is the only part that varies; online state and level are fixed for both players.
std::shared_ptr<ShowInfo> Face(const std::string& name) {
    auto face = std::make_shared<ShowInfo>();
    face->Name(name);
    face->Online(1);
    face->Level(10);
    return face;
}

// Seconds since the Unix epoch narrowed to 32 bits, which holds them until January 2038.
std::int32_t NowSeconds() { return static_cast<std::int32_t>(std::time(nullptr)); }

// Allocates a new ChatInfo and a new face on each call, so no two lines share an object that a
// later change could alter.
std::shared_ptr<ClientChatInfo> Line(std::int64_t id, std::int32_t type, std::int64_t sender, std::int64_t receiver,
                                     const std::string& content, const std::string& senderName) {
    auto chat = std::make_shared<ChatInfo>();
    chat->ChatId(id);
    chat->ChatType(type);
    chat->Sender(sender);
    chat->Receiver(receiver);
    chat->Content(content);
    chat->SendTime(NowSeconds());
    chat->Read(0);
    auto line = std::make_shared<ClientChatInfo>();
    line->Chat(chat);
    line->ShowInfo(Face(senderName));
    return line;
}

}  // namespace socialpeer_detail

SocialPeer::SocialPeer(LocalGameServer& server, std::int64_t self, std::int64_t other, std::string otherName)
    : server_(server), self_(self), other_(other), otherName_(std::move(otherName)) {
    using Connection = LocalGameServer::Connection;
    // The echo names self_ as the sender, so the client gets its own message back under a
    // server-given id. The counter is raised before use, so the first id is 5001.
    server_.On(ReqChatMessage::ID, [this](Connection& c, const ServerRequest& r) {
        auto* request = dynamic_cast<const ReqChatMessage*>(r.message.get());
        if (request == nullptr) return;
        std::int64_t id = 0;
        {
            // The lock covers the counter alone; building and sending the echo happen outside it.
            std::lock_guard lock(mutex_);
            id = ++nextChatId_;
        }
        ResChatMessage echo;
        echo.Chat(socialpeer_detail::Line(id, request->ChatType(), self_, request->Receiver(), request->Content(), "Player1"));
        c.Send(echo);
    });
    server_.On(ReqReadMoreChatMessage::ID, [this](Connection& c, const ServerRequest& r) {
        auto* request = dynamic_cast<const ReqReadMoreChatMessage*>(r.message.get());
        if (request == nullptr) return;
        ResReadMoreChatsMessage reply;
        std::vector<std::shared_ptr<ClientChatInfo>> lines;
        // Ids fall from just below the anchor: anchor 100 with a count of 3 gives 99, 98, 97. A
        // count of zero or less still sends a reply, with an empty list. The count is read again
        // on each pass.
        for (std::int32_t i = 0; i < worldLines_.load(); ++i) {
            lines.push_back(socialpeer_detail::Line(request->ChatId() - 1 - i, 1, other_, 0, "older", otherName_));
        }
        reply.Chats(std::move(lines));
        c.Send(reply);
    });
    // Shared by the add-by-id and add-by-name handlers, which each keep their own copy because
    // this local ends with the constructor. The friend record is filled in whatever the reason is,
    // so a reply with a refusing reason carries one too.
    auto addAnswer = [this](Connection& c, std::int64_t id, const std::string& name) {
        ResAddFriendMessage reply;
        reply.Reason(addReason_.load());
        auto added = std::make_shared<FriendInfo>();
        added->FriendId(id);
        added->ShowInfo(socialpeer_detail::Face(name));
        reply.Friend(added);
        c.Send(reply);
    };
    server_.On(ReqAddFriendMessage::ID, [this, addAnswer](Connection& c, const ServerRequest& r) {
        if (auto* request = dynamic_cast<const ReqAddFriendMessage*>(r.message.get())) {
            // The second player's id gets the real name; a different id gets a placeholder, and
            // the request is still answered.
            addAnswer(c, request->FriendId(), request->FriendId() == other_ ? otherName_ : "someone");
        }
    });
    server_.On(ReqAddFriendByNameMessage::ID, [this, addAnswer](Connection& c, const ServerRequest& r) {
        if (auto* request = dynamic_cast<const ReqAddFriendByNameMessage*>(r.message.get())) {
            // The reverse lookup. With other_ at 2002, otherName_ yields 2002 and a different name
            // yields 2003, so a stranger is never mistaken for the second player.
            addAnswer(c, request->FriendName() == otherName_ ? other_ : other_ + 1, request->FriendName());
        }
    });
    // Confirms whatever id was asked for; no friend list is kept to check it against.
    server_.On(ReqDelFriendMessage::ID, [](Connection& c, const ServerRequest& r) {
        if (auto* request = dynamic_cast<const ReqDelFriendMessage*>(r.message.get())) {
            ResDelFriendMessage reply;
            reply.FriendId(request->FriendId());
            c.Send(reply);
        }
    });
    server_.On(ReqChallengeMessage::ID, [this](Connection& c, const ServerRequest& r) {
        auto* request = dynamic_cast<const ReqChallengeMessage*>(r.message.get());
        if (request == nullptr) return;
        auto challenge = std::make_shared<ChallengeInfo>();
        {
            std::lock_guard lock(mutex_);
            // Raised before use, so the first challenge gets id 701.
            challenge->ChallengeId(++nextChallengeId_);
        }
        challenge->ChallengeType(request->ChallengeType());
        auto sender = std::make_shared<ChallengerInfo>();
        sender->PlayerId(self_);
        auto receiver = std::make_shared<ChallengerInfo>();
        // A receiver of 0 in the request stands for the second player; another value is kept as
        // the receiver's id.
        receiver->PlayerId(request->Receiver() != 0 ? request->Receiver() : other_);
        challenge->Sender(sender);
        challenge->Receiver(receiver);
        challenge->SendTime(socialpeer_detail::NowSeconds());
        auto info = std::make_shared<ClientChallengeInfo>();
        info->Challenge(challenge);
        info->SenderShowInfo(socialpeer_detail::Face("Player1"));
        info->ReceiverShowInfo(socialpeer_detail::Face(otherName_));
        {
            // Record and connection change together under one lock, and before the reply goes out.
            // A test that has seen the reply can then call SendAccept at once and find this
            // challenge, not an earlier one.
            std::lock_guard lock(mutex_);
            lastChallenge_ = info;
            connection_ = &c;
        }
        ResChallengeMessage reply;
        reply.Challenge(info);
        c.Send(reply);
    });
    // Recorded only (the server keeps every request): the acceptance and the refusal.
    server_.On(ReqRespondsChallengeMessage::ID, [](Connection&, const ServerRequest&) {});
    server_.On(ReqRefuseChallengeMessage::ID, [](Connection&, const ServerRequest&) {});
}

// Returns a shared pointer copied under the lock, null before the first challenge. The record
// stays alive for the caller even if a newer challenge replaces it meanwhile.
std::shared_ptr<ClientChallengeInfo> SocialPeer::LastChallenge() const {
    std::lock_guard lock(mutex_);
    return lastChallenge_;
}

// Copies the pointer under the lock and sends after releasing it, so a slow send does not hold up
// handlers that need the mutex.
bool SocialPeer::SendOnLastConnection(const Message& message) {
    LocalGameServer::Connection* connection = nullptr;
    {
        std::lock_guard lock(mutex_);
        connection = connection_;
    }
    if (connection != nullptr) return connection->Send(message);
    // Nothing asked yet: the newest connection.
    const int newest = server_.ConnectionCount();
    // With no connection yet the count would be 0, so 1 is asked for instead. A null result turns
    // into false rather than a send.
    auto accepted = server_.WaitForConnection(newest > 0 ? newest : 1);
    return accepted != nullptr && accepted->Send(message);
}

bool SocialPeer::SendAccept() {
    ResChallengeResultMessage m;
    m.Challenge(LastChallenge());
    // The left side is tested first, so with no recorded challenge nothing is sent and the result
    // is false. The other outcome methods end the same way.
    return m.Challenge() && SendOnLastConnection(m);
}

bool SocialPeer::SendRefuse(std::int32_t reason) {
    ResRefuseChallengeMessage m;
    m.Challenge(LastChallenge());
    m.Reason(reason);
    return m.Challenge() && SendOnLastConnection(m);
}

// Sending an outcome does not clear the record, so a test can send a second outcome for the same
// challenge.
bool SocialPeer::SendCancel() {
    ResCancelChallengeMessage m;
    m.Challenge(LastChallenge());
    return m.Challenge() && SendOnLastConnection(m);
}

bool SocialPeer::SendTimeOut() {
    ResChallengeOverdueMessage m;
    m.Challenge(LastChallenge());
    return m.Challenge() && SendOnLastConnection(m);
}

// Winner and fight id go out as given, with no check against the recorded challenge.
bool SocialPeer::SendFightResult(std::int32_t winner, std::int64_t fightId) {
    ResChallengeFightResultMessage m;
    m.Challenge(LastChallenge());
    m.Winner(winner);
    m.FightId(fightId);
    return m.Challenge() && SendOnLastConnection(m);
}

// The mirror of the client's own challenge: other_ is the sender and self_ the receiver. The id
// comes from the caller and leaves nextChallengeId_ alone, so choose one that does not clash with
// the ids counted up from 701.
bool SocialPeer::SendChallengeFromOther(std::int32_t type, std::int64_t challengeId) {
    auto challenge = std::make_shared<ChallengeInfo>();
    challenge->ChallengeId(challengeId);
    challenge->ChallengeType(type);
    auto sender = std::make_shared<ChallengerInfo>();
    sender->PlayerId(other_);
    auto receiver = std::make_shared<ChallengerInfo>();
    receiver->PlayerId(self_);
    challenge->Sender(sender);
    challenge->Receiver(receiver);
    auto info = std::make_shared<ClientChallengeInfo>();
    info->Challenge(challenge);
    info->SenderShowInfo(socialpeer_detail::Face(otherName_));
    info->ReceiverShowInfo(socialpeer_detail::Face("Player1"));
    {
        // From here the outcome methods speak about this challenge. connection_ is left as it was,
        // so the message goes to the connection of the client's last challenge, or to the newest
        // one if there was none.
        std::lock_guard lock(mutex_);
        lastChallenge_ = info;
    }
    ResChallengeMessage m;
    m.Challenge(info);
    return SendOnLastConnection(m);
}
