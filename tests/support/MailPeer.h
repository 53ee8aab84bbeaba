#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "protocol/mail/MailRecords.h"
#include "protocol/records/RewardRecords.h"
#include "support/LocalGameServer.h"

// The mail side of the local game server: a mailbox that it lists on connect (116101), extends with pushed
// mails (116102) and marquee lines (122101), and that the client's mail requests read, claim and delete.
// Thread-safe: the answers run on the server's connection threads, the test's calls on its own.
class MailPeer {
public:
    explicit MailPeer(LocalGameServer& server);

    // The mails listed on the next connect; the peer keeps its own copies.
    void SetMailbox(const std::vector<std::shared_ptr<MailInfo>>& mails);
    // At most this many mails are credited by a claim-all (116204); the rest stay claimable. -1: all.
    void SetClaimAllLimit(std::int32_t limit);
    // What a claim of the mail credits; without this, one reward of kind 1 with the mail id as its amount.
    void SetRewards(std::int64_t mailId, std::vector<std::shared_ptr<Reward>> rewards);

    // Pushes on the last connection: one new mail (116102) and one marquee line of plain text (122101).
    bool PushMail(const std::shared_ptr<MailInfo>& mail);
    bool PushLamp(const std::string& text);

    // The ids of the mails the peer still holds, in mailbox order.
    std::vector<std::int64_t> MailIds() const;

private:
    bool SendOnLastConnection(const Message& message);

    LocalGameServer& server_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<MailInfo>> mails_;
    std::vector<std::shared_ptr<Reward>> RewardsOf(const MailInfo& mail) const;

    std::int32_t claimAllLimit_ = -1;
    std::map<std::int64_t, std::vector<std::shared_ptr<Reward>>> rewards_;
    LocalGameServer::Connection* connection_ = nullptr;
};
