/*
 * Plays the server's mail side for tests by answering requests from an in-memory mailbox. The
 * constructor hooks handlers into the game server, and from then on a connect lists the mailbox
 * while client requests claim, read or delete entries in it. Tests fill the mailbox and tune
 * rewards through the setters, push extra messages over the latest connection, and check what is
 * left through the ids. One mutex guards the mailbox, the reward table, the claim limit and the
 * connection pointer. Replies are built under that lock and sent after it is released.
 */
#include "support/MailPeer.h"

#include <algorithm>

#include "protocol/lamp/LampMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/records/RewardRecords.h"

namespace mailpeer_detail {

// Mails are copied whenever they enter or leave the mailbox, so flags set here never show up in a
// test's own objects or in a message already handed out.
std::shared_ptr<MailInfo> Copy(const MailInfo& mail) { return std::make_shared<MailInfo>(mail); }

// Items is text, and both an empty string and the exact text "[]" mean no attachments. Anything
// else counts as items, even "[ ]" with a space. The claimed flag plays no part here.
bool HasItems(const MailInfo& mail) { return !mail.Items().empty() && mail.Items() != "[]"; }

// One reward per claimed mail: kind 1, the mail id as the amount, so a test can tell whose it is.
std::shared_ptr<Reward> RewardOf(const MailInfo& mail) {
    auto reward = std::make_shared<Reward>();
    reward->RewardType(static_cast<RewardType>(1));
    // The 64-bit id is narrowed to 32 bits, so the amount identifies the mail only while the id
    // fits: mail 7 gives an amount of 7.
    reward->RewardNumber(static_cast<std::int32_t>(mail.MailId()));
    return reward;
}

}  // namespace mailpeer_detail

// The handlers capture this, so the peer has to stay alive for as long as the server can still
// call them.
MailPeer::MailPeer(LocalGameServer& server) : server_(server) {
    using Connection = LocalGameServer::Connection;
    server_.OnConnect([this](Connection& c) {
        ResMailsMessage list;
        {
            // Recording the connection and copying the list happen under one lock. A mail pushed
            // at the same moment is therefore in this list, sent on this connection, or both, but
            // not missed by both.
            std::lock_guard lock(mutex_);
            connection_ = &c;
            std::vector<std::shared_ptr<MailInfo>> copies;
            for (const auto& m : mails_) copies.push_back(mailpeer_detail::Copy(*m));
            list.Mails(std::move(copies));
        }
        c.Send(list);
    });
    server_.On(ReqGetMailItemsMessage::ID, [this](Connection& c, const ServerRequest& r) {
        auto* request = dynamic_cast<const ReqGetMailItemsMessage*>(r.message.get());
        // A message of another type, or none, gives a null cast, and the request is dropped
        // without a reply.
        if (request == nullptr) return;
        ResGetMailItemsMessage reply;
        reply.MailId(request->MailId());
        {
            std::lock_guard lock(mutex_);
            const auto it = std::find_if(mails_.begin(), mails_.end(),
                                         [&](const auto& m) { return m->MailId() == request->MailId(); });
            // An unknown id, a mail without items and a mail already claimed all get result 1 and
            // no rewards. A second claim of the same mail therefore fails.
            if (it == mails_.end() || !mailpeer_detail::HasItems(**it) || (*it)->MailGetItems() == 1) {
                reply.Result(1);
            } else {
                (*it)->MailGetItems(1);
                // A single claim sets only the claimed flag and leaves the read flag alone, unlike
                // the claim-all below.
                reply.Rewards(RewardsOf(**it));
            }
        }
        c.Send(reply);
    });
    server_.On(ReqReadMailMessage::ID, [this](Connection&, const ServerRequest& r) {
        auto* request = dynamic_cast<const ReqReadMailMessage*>(r.message.get());
        if (request == nullptr) return;
        std::lock_guard lock(mutex_);
        // Every mail with the id is marked, and an unknown id changes nothing. No reply is sent in
        // either case.
        for (auto& m : mails_) {
            if (m->MailId() == request->MailId()) m->MailRead(1);
        }
    });
    server_.On(ReqDeleteMailMessage::ID, [this](Connection&, const ServerRequest& r) {
        auto* request = dynamic_cast<const ReqDeleteMailMessage*>(r.message.get());
        if (request == nullptr) return;
        std::lock_guard lock(mutex_);
        // Removes the mail whether or not its items were claimed, and sends no reply.
        std::erase_if(mails_, [&](const auto& m) { return m->MailId() == request->MailId(); });
    });
    server_.On(ReqBatchGetMailItemsMessage::ID, [this](Connection& c, const ServerRequest&) {
        ResBatchGetMailItemsMessage reply;
        {
            std::lock_guard lock(mutex_);
            std::vector<std::int64_t> ids;
            std::vector<std::shared_ptr<Reward>> rewards;
            for (auto& m : mails_) {
                // Counts credited mails only, so skipped ones don't use up the limit. With a limit
                // of 2 and mails A (claimed), B, C and D (claimable), B and C are credited and the
                // loop stops at D, which stays claimable. A limit of 0 credits nothing, and a
                // negative one never stops the loop.
                if (claimAllLimit_ >= 0 && static_cast<std::int32_t>(ids.size()) >= claimAllLimit_) break;
                if (!mailpeer_detail::HasItems(*m) || m->MailGetItems() == 1) continue;
                m->MailGetItems(1);
                m->MailRead(1);
                ids.push_back(m->MailId());
                // RewardsOf returns fresh copies, so moving them out leaves the reward table
                // intact.
                for (auto& reward : RewardsOf(*m)) rewards.push_back(std::move(reward));
            }
            reply.MailId(std::move(ids));
            reply.Rewards(std::move(rewards));
        }
        c.Send(reply);
    });
    server_.On(ReqBatchDeleteMailMessage::ID, [this](Connection& c, const ServerRequest&) {
        ResBatchDeleteMailsMessage reply;
        {
            std::lock_guard lock(mutex_);
            std::vector<std::int64_t> ids;
            // The ids are gathered before the erase, because the reply has to name mails that are
            // gone afterwards. Both steps use the same test, so the reply matches what is removed.
            for (const auto& m : mails_) {
                if (!mailpeer_detail::HasItems(*m)) ids.push_back(m->MailId());
            }
            std::erase_if(mails_, [](const auto& m) { return !mailpeer_detail::HasItems(*m); });
            reply.MailId(std::move(ids));
        }
        c.Send(reply);
    });
}

// Replaces the whole mailbox without sending anything; configured rewards stay in place. The
// pointers must not be null.
void MailPeer::SetMailbox(const std::vector<std::shared_ptr<MailInfo>>& mails) {
    std::lock_guard lock(mutex_);
    mails_.clear();
    for (const auto& m : mails) mails_.push_back(mailpeer_detail::Copy(*m));
}

void MailPeer::SetRewards(std::int64_t mailId, std::vector<std::shared_ptr<Reward>> rewards) {
    std::lock_guard lock(mutex_);
    rewards_[mailId] = std::move(rewards);
}

// Called with the lock held.
std::vector<std::shared_ptr<Reward>> MailPeer::RewardsOf(const MailInfo& mail) const {
    const auto it = rewards_.find(mail.MailId());
    // Only a missing entry falls back to the default reward. An entry with an empty list makes the
    // claim succeed with no rewards.
    if (it == rewards_.end()) return {mailpeer_detail::RewardOf(mail)};
    std::vector<std::shared_ptr<Reward>> copies;
    for (const auto& reward : it->second) copies.push_back(std::make_shared<Reward>(*reward));
    return copies;
}

void MailPeer::SetClaimAllLimit(std::int32_t limit) {
    std::lock_guard lock(mutex_);
    claimAllLimit_ = limit;
}

// The mail joins the mailbox even when nothing can be sent. A false result therefore still leaves
// it claimable and listed on the next connect.
bool MailPeer::PushMail(const std::shared_ptr<MailInfo>& mail) {
    ResAddMailMessage m;
    {
        std::lock_guard lock(mutex_);
        mails_.push_back(mailpeer_detail::Copy(*mail));
    }
    m.Mail(mailpeer_detail::Copy(*mail));
    return SendOnLastConnection(m);
}

// The line is not stored, so without a connection it is lost rather than sent later.
bool MailPeer::PushLamp(const std::string& text) {
    auto lamp = std::make_shared<LampMessageInfo>();
    lamp->LampModel(2);
    lamp->LampContent(text);
    ResLampMessage m;
    m.Lamp(lamp);
    return SendOnLastConnection(m);
}

std::vector<std::int64_t> MailPeer::MailIds() const {
    std::lock_guard lock(mutex_);
    std::vector<std::int64_t> ids;
    for (const auto& m : mails_) ids.push_back(m->MailId());
    return ids;
}

bool MailPeer::SendOnLastConnection(const Message& message) {
    LocalGameServer::Connection* connection = nullptr;
    {
        std::lock_guard lock(mutex_);
        // The pointer is read under the lock but used after its release, so a send doesn't hold up
        // the handlers that need the mailbox.
        connection = connection_;
    }
    return connection != nullptr && connection->Send(message);
}
