#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "protocol/challenge/ChallengeMessages.h"
#include "support/LocalGameServer.h"

// The social side of the local game server: chat echoes and world history, friend answers, and a second
// player for challenges. Installs its answers on the server it is given; thread-safe (the answers run on
// the server's connection threads, the test's calls on its own).
class SocialPeer {
public:
    // `self` is the client's player id; `other` the second player's, with `otherName`.
    SocialPeer(LocalGameServer& server, std::int64_t self, std::int64_t other, std::string otherName);

    // Lines answered to a read-more request (131203), with falling ids below its anchor.
    void SetWorldLines(std::int32_t count) { worldLines_.store(count); }
    // The reason of the add-friend answer (130102) to 130201 and 130202.
    void SetAddFriendReason(std::int32_t reason) { addReason_.store(reason); }

    // The second player's answers about the last challenge (132101 sent for the client's 132201): 132104
    // accepted, 132105 refused (with the reason), 132106 cancelled, 132107 expired, 132108 decided.
    bool SendAccept();
    bool SendRefuse(std::int32_t reason);
    bool SendCancel();
    bool SendTimeOut();
    bool SendFightResult(std::int32_t winner, std::int64_t fightId);
    // A challenge of `type` from the second player to the client (132101), as a new record.
    bool SendChallengeFromOther(std::int32_t type, std::int64_t challengeId);

private:
    std::shared_ptr<ClientChallengeInfo> LastChallenge() const;
    bool SendOnLastConnection(const Message& message);

    LocalGameServer& server_;
    const std::int64_t self_;
    const std::int64_t other_;
    const std::string otherName_;
    std::atomic<std::int32_t> worldLines_{0};
    std::atomic<std::int32_t> addReason_{0};
    mutable std::mutex mutex_;
    std::int64_t nextChatId_ = 5000;
    std::int64_t nextChallengeId_ = 700;
    std::shared_ptr<ClientChallengeInfo> lastChallenge_;
    LocalGameServer::Connection* connection_ = nullptr;
};
