#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/LogicSystem.h"
#include "hashmap/Map.h"
#include "net/hooks/EmailHook.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/mail/MailRecords.h"

// One attachment of a mail: its reward kind (2 a card), amount and, for a card, the card id.
struct MailReward {
    std::int32_t type = 0;
    std::int32_t num = 0;
    std::int32_t cardId = 0;
    friend bool operator==(const MailReward&, const MailReward&) = default;
};

// The player's mailbox (GameCenter.emailSystem): the server's mails in display order and by id, their
// display texts, attachments and expiry, and the lobby's mail badge. The records are shared with the reply
// handlers and the mail forms, which set their read and claimed flags. Main thread only.
class EmailSystem : public LogicSystem, public EmailHook {
public:
    static constexpr std::int32_t kKeepDays = 30;
    // The attachments read of one mail: the mail form shows four, and a reply listing thousands would only
    // cost every sort and badge check a walk over them.
    static constexpr std::size_t kMaxAttachments = 64;

    // ---- the reply handlers' entry points ----
    void SetEmailInfo(std::shared_ptr<ResMailsMessage> message) override;
    void SetEmailInfo(std::shared_ptr<MailInfo> mail) override;
    std::shared_ptr<MailInfo> FindMail(std::int64_t mailId) override;
    void RemoveEmail(std::int64_t mailID) override;

    // ---- queries; an id not in the mailbox gives empty texts, no attachments, model 0 ----
    std::string GetEmailTitle(std::int64_t mailID);
    // Also marks the mail read.
    std::string GetEmailContent(std::int64_t mailID);
    std::string GetEmailAddresser(std::int64_t mailID, bool IsModelMail);
    std::int32_t GetEmailModel(std::int64_t mailID);
    // The day the mail expires, "yyyy-MM-dd".
    std::string GetExpireTiem(std::int64_t mailID);
    // The attachments; a card attachment keeps its card id only when that card exists.
    std::vector<MailReward> GetMailRewardList(std::int64_t mailID);
    // The attachments as the record lists them (the first kMaxAttachments; bad ones skipped).
    static std::vector<MailReward> GetMailRewardInfo(const MailInfo& info);
    Map<std::string, std::string> GetEmailParam(std::int64_t mailID);
    std::vector<std::string> GetParams(const Map<std::string, std::string>& args) const;

    // Whether the lobby's mail badge shows (marks attachment-less mails claimed on the way).
    bool UpdateMailTips();
    // Whether delete-all warrants its warning.
    bool HaveMailItemTips() const;
    void Update() override {}

    // Negative puts x first: attachments first, then unclaimed, unread, newest.
    static std::int32_t EmailSortFunc(const MailInfo& x, const MailInfo& y);
    static bool HasExpired(const MailInfo& mail);

    std::vector<std::shared_ptr<MailInfo>> MailDatas;
    Map<std::int64_t, std::shared_ptr<MailInfo>> MailDataMap;
    const std::string ModelDes = "MODEL_";
    const std::string ValueDes = "VALUE_";

private:
    std::shared_ptr<MailInfo> Find(std::int64_t mailID) const;
    std::string MailText(const std::string& key, const std::vector<std::string>& args) const;
    // Logs, once when a mail arrives, what is wrong with its attachments.
    static void ReportAttachments(const MailInfo& mail);
    void SortAndIndex();
    void BroadcastChanged();
};
