/*
 * Keeps the player's mails sorted and indexed, and turns their raw fields into texts, rewards and
 * dates. Mails arrive through the two SetEmailInfo overloads, which report bad attachments, drop
 * expired mails, rebuild the list and the id map together in SortAndIndex, and broadcast the
 * refresh and the badge state. The queries look a mail up in the map, while the badge and
 * delete-all checks walk the list. Attachments are not cached: they are parsed from the record's
 * text again at each read. Both containers point to the same records, so a flag set through one
 * shows in the other.
 */
#include "social/EmailSystem.h"

#include <algorithm>
#include <charconv>
#include <span>

#include <nlohmann/json.hpp>

#include "config/DBtools.h"
#include "engine/json/BoundedJson.h"
#include "engine/runtime/Boxed.h"
#include "foundation/CompositeFormat.h"
#include "foundation/DateTime.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/TimeUtils.h"
#include "foundation/UIEventDefine.h"
#include "social/ServerTextParams.h"
#include "ui/lang/LanguageTool.h"

namespace emailsystem_detail {

// A mail's attachments as read, and what was wrong with them in one line (empty when nothing was).
struct Attachments {
    std::vector<MailReward> rewards;
    std::string problem;
    // The text was refused whole (past the depth or size limit), not merely holding bad entries.
    bool refused = false;
};

// Reads the attachments silently: the mailbox reports a mail's problem once, when the mail arrives, not at
// every sort and badge check that reads them again.
Attachments ReadAttachments(const MailInfo& info);

// An attachment element as decimal text: a JSON string or number both read, anything else does not.
bool ElementNumber(const nlohmann::json& element, std::int32_t& out) {
    // Both forms go through one text parse, so "5" and 5 read alike. The number must fill the
    // whole text and fit 32 bits: "5x", an empty string, 1.5 and 3000000000 are refused.
    std::string text;
    if (element.is_string()) {
        text = element.get<std::string>();
    } else if (element.is_number_integer()) {
        text = element.dump();
    } else {
        return false;
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

Attachments ReadAttachments(const MailInfo& info) {
    Attachments out;
    const std::string source = "mail " + std::to_string(info.MailId()) + " attachments";
    nlohmann::json node;
    try {
        node = engine::safejson::Parse(info.Items(), source);
    } catch (const engine::safejson::JsonRefused& e) {
        // Text that is not JSON is a mail without attachments; only a refusal past the limits is a fault.
        if (e.reason() != engine::safejson::JsonRefused::Reason::Syntax) {
            out.problem = e.what();
            out.refused = true;
        }
        return out;
    }
    if (!node.is_array()) return out;
    // Entries past the cap are neither parsed nor counted as bad; 20000 bad entries give a count
    // of 64.
    const std::size_t read = std::min(node.size(), EmailSystem::kMaxAttachments);
    std::size_t bad = 0;
    std::string firstBad;
    for (std::size_t i = 0; i < read; ++i) {
        const nlohmann::json& entry = node[i];
        MailReward reward;
        // The shape is tested first, so the first two elements exist when they are read. The third
        // is read only from an entry of exactly three; otherwise cardId stays 0.
        const bool shaped = entry.is_array() && entry.size() >= 2;
        if (!shaped || !ElementNumber(entry[0], reward.type) || !ElementNumber(entry[1], reward.num) ||
            (entry.size() == 3 && !ElementNumber(entry[2], reward.cardId))) {
            // Only the first bad entry is quoted, and cut short, so the report stays one line
            // however many there are.
            if (bad++ == 0) firstBad = engine::safejson::Excerpt(entry, 80);
            continue;
        }
        out.rewards.push_back(reward);
    }
    if (bad > 0) {
        out.problem = "mail " + std::to_string(info.MailId()) + " has " + std::to_string(bad) + " bad attachment" +
                      (bad == 1 ? "" : "s") + " (the first " + firstBad + "); skipped";
    }
    if (node.size() > read) {
        // Both problems can hold for one mail and are joined into the same line.
        if (!out.problem.empty()) out.problem += "; ";
        out.problem += "mail " + std::to_string(info.MailId()) + " lists " + std::to_string(node.size()) +
                       " attachments; only the first " + std::to_string(read) + " are read";
    }
    return out;
}

// The moment the mail stops being kept, in the device's zone.
DateTime ExpiryOf(const MailInfo& mail) {
    // The send time is in seconds and goes to GetTime as text; a value that cannot be converted
    // throws, which both callers catch.
    return TimeUtils::GetTime(std::to_string(mail.SendTime())).AddDays(EmailSystem::kKeepDays);
}

// The sort's keys of one mail, computed once per sort so the attachments are parsed once.
struct SortKey {
    bool hasItems = false;
    bool claimed = false;
    bool read = false;
    std::int32_t sendTime = 0;

    static SortKey Of(const MailInfo& m) {
        return SortKey{!EmailSystem::GetMailRewardInfo(m).empty(), m.MailGetItems() == 1, m.MailRead() == 1,
                       m.SendTime()};
    }
};

// The first key that differs decides, so a claimable mail from last week still precedes a claimed
// one from today. Send time counts only between mails alike in the other three keys.
std::int32_t CompareKeys(const SortKey& x, const SortKey& y) {
    if (x.hasItems != y.hasItems) return x.hasItems ? -1 : 1;
    if (x.claimed != y.claimed) return x.claimed ? 1 : -1;
    if (x.read != y.read) return x.read ? 1 : -1;
    if (x.sendTime != y.sendTime) return x.sendTime > y.sendTime ? -1 : 1;
    return 0;
}

}  // namespace emailsystem_detail

using emailsystem_detail::SortKey;

// Parses both mails' attachments on each call; SortAndIndex compares prepared keys instead.
std::int32_t EmailSystem::EmailSortFunc(const MailInfo& x, const MailInfo& y) {
    return emailsystem_detail::CompareKeys(SortKey::Of(x), SortKey::Of(y));
}

bool EmailSystem::HasExpired(const MailInfo& mail) {
    try {
        // The test is strict: a mail is still kept at the exact moment its thirty days end.
        return emailsystem_detail::ExpiryOf(mail) < DateTime::Now();
    } catch (const std::exception& e) {
        FLogger::LogWarning("EmailSystem: mail " + std::to_string(mail.MailId()) + " has no usable send time (" +
                            e.what() + "); kept");
        // A send time that cannot be read keeps the mail, so the player does not lose its
        // attachments over it.
        return false;
    }
}

void EmailSystem::ReportAttachments(const MailInfo& mail) {
    const emailsystem_detail::Attachments read = emailsystem_detail::ReadAttachments(mail);
    // Text refused for depth or size is logged as an error; bad or surplus entries only as a
    // warning, since the remaining rewards are still usable.
    if (read.refused) {
        FLogger::LogError("EmailSystem: " + read.problem);
    } else if (!read.problem.empty()) {
        FLogger::LogWarning("EmailSystem: " + read.problem);
    }
}

void EmailSystem::SetEmailInfo(std::shared_ptr<ResMailsMessage> message) {
    // The message replaces the whole mailbox. A null one therefore empties it, and the listeners
    // are still told.
    MailDatas.clear();
    if (message) {
        for (const auto& mail : message->Mails()) {
            if (mail) ReportAttachments(*mail);
            if (mail && !HasExpired(*mail)) MailDatas.push_back(mail);
        }
        // Expired mails too: the server's records are shared and marked as the original does.
        for (const auto& mail : message->Mails()) {
            // This must come before the sort, which uses the claimed flag as a key: mails without
            // rewards then all count as claimed and are ordered by read state and time.
            if (mail && GetMailRewardInfo(*mail).empty()) mail->MailGetItems(1);
        }
    }
    SortAndIndex();
    BroadcastChanged();
}

void EmailSystem::SetEmailInfo(std::shared_ptr<MailInfo> mail) {
    if (!mail) {
        FLogger::LogError("EmailInfo Is Null");
    } else {
        ReportAttachments(*mail);
        // An expired mail leaves the list as it was, so there is no sort and no broadcast. A null
        // mail, by contrast, is logged and still goes through both.
        if (HasExpired(*mail)) return;
        // An id already in the mailbox is not checked here; SortAndIndex drops the duplicate.
        MailDatas.push_back(std::move(mail));
    }
    SortAndIndex();
    BroadcastChanged();
}

std::shared_ptr<MailInfo> EmailSystem::FindMail(std::int64_t mailId) { return Find(mailId); }

void EmailSystem::RemoveEmail(std::int64_t mailID) {
    for (auto it = MailDatas.rbegin(); it != MailDatas.rend(); ++it) {
        if ((*it)->MailId() == mailID) {
            // A reverse iterator's base is one past its element, so the next one's base is the
            // element itself. The erase invalidates the iterator, hence the break.
            MailDatas.erase(std::next(it).base());
            break;
        }
    }
    // List and map must lose the mail together. Nothing is broadcast, so the caller has to refresh
    // the views.
    MailDataMap.Remove(mailID);
}

void EmailSystem::SortAndIndex() {
    std::vector<std::pair<SortKey, std::shared_ptr<MailInfo>>> keyed;
    keyed.reserve(MailDatas.size());
    // std::move is only a cast here; the pointer is taken inside emplace_back, after the key has
    // been computed from it. MailDatas holds empty pointers from then until it is cleared below.
    for (auto& mail : MailDatas) keyed.emplace_back(SortKey::Of(*mail), std::move(mail));
    // Stability keeps mails with equal keys in their earlier order, so a refresh does not shuffle
    // them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return emailsystem_detail::CompareKeys(a.first, b.first) < 0;
    });
    MailDatas.clear();
    MailDataMap.Clear();
    for (auto& entry : keyed) {
        // Of two mails with one id, the one sorted first stays. With an unclaimed gift and a plain
        // mail both numbered 7, the gift is kept.
        if (MailDataMap.ContainsKey(entry.second->MailId())) continue;
        // The map takes its copy first, because the next line moves the pointer out of the entry.
        MailDataMap.Add(entry.second->MailId(), entry.second);
        MailDatas.push_back(std::move(entry.second));
    }
}

void EmailSystem::BroadcastChanged() {
    EventManager::Instance().Broadcast(UIEventDefine::UIEmail_Refresh);
    // The badge is computed after the refresh listeners have run, so it reflects flags they
    // changed.
    EventManager::Instance().Broadcast(UIEventDefine::UIEmail_Tips, UpdateMailTips());
}

std::shared_ptr<MailInfo> EmailSystem::Find(std::int64_t mailID) const {
    std::shared_ptr<MailInfo> mail;
    return MailDataMap.TryGetValue(mailID, mail) ? mail : nullptr;
}

std::string EmailSystem::MailText(const std::string& key, const std::vector<std::string>& args) const {
    std::vector<engine::Boxed> boxed;
    boxed.reserve(args.size());
    for (const std::string& arg : args) boxed.push_back(formatdetail::Box(arg));
    // Arguments are applied only when there is one, so a template keeps its placeholders otherwise.
    return LanguageTool::MailTextOf(key, LanguageTool::CurrentLanguage(), std::span<const engine::Boxed>(boxed),
                                    !boxed.empty());
}

std::string EmailSystem::GetEmailTitle(std::int64_t mailID) {
    auto mail = Find(mailID);
    if (!mail) return {};
    // Models other than 0 take the title from the text table, while content and sender do so only
    // for model 1 and are empty for the rest.
    if (mail->MailModel() == 0) return LanguageTool::parseLanguage(mail->MailSubject());
    return MailText(mail->MailSubject(), GetParams(GetEmailParam(mailID)));
}

std::string EmailSystem::GetEmailContent(std::int64_t mailID) {
    auto mail = Find(mailID);
    if (!mail) return {};
    // The flag is set before the model is looked at, so a mail whose model yields no text is
    // marked read too.
    mail->MailRead(1);
    if (mail->MailModel() == 0) return LanguageTool::parseLanguage(mail->MailContent());
    if (mail->MailModel() == 1) return MailText(mail->MailContent(), GetParams(GetEmailParam(mailID)));
    return {};
}

// The flag argument is ignored; the record's own model decides.
std::string EmailSystem::GetEmailAddresser(std::int64_t mailID, bool /*IsModelMail*/) {
    auto mail = Find(mailID);
    if (!mail) return {};
    if (mail->MailModel() == 0) return LanguageTool::parseLanguage(mail->Sender());
    if (mail->MailModel() == 1) return MailText(mail->Sender(), GetParams(GetEmailParam(mailID)));
    return {};
}

std::int32_t EmailSystem::GetEmailModel(std::int64_t mailID) {
    auto mail = Find(mailID);
    return mail ? mail->MailModel() : 0;
}

std::string EmailSystem::GetExpireTiem(std::int64_t mailID) {
    auto mail = Find(mailID);
    if (!mail) return {};
    try {
        return emailsystem_detail::ExpiryOf(*mail).ToString("yyyy-MM-dd");
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<MailReward> EmailSystem::GetMailRewardInfo(const MailInfo& info) {
    // The problem text is dropped here because ReportAttachments has already logged it on arrival.
    return emailsystem_detail::ReadAttachments(info).rewards;
}

std::vector<MailReward> EmailSystem::GetMailRewardList(std::int64_t mailID) {
    auto mail = Find(mailID);
    if (!mail) return {};
    std::vector<MailReward> rewards = GetMailRewardInfo(*mail);
    for (MailReward& reward : rewards) {
        // The reward itself stays, with its type and amount: [2,1,8] becomes {2,1,0} when card 8
        // does not exist.
        if (reward.cardId != 0 && !DBtools::GetCardMod(reward.cardId)) reward.cardId = 0;
    }
    return rewards;
}

Map<std::string, std::string> EmailSystem::GetEmailParam(std::int64_t mailID) {
    auto mail = Find(mailID);
    if (!mail) return {};
    return ParseModelValueParams(mail->MailParams(), ModelDes, ValueDes,
                                 "mail " + std::to_string(mailID) + " parameters");
}

std::vector<std::string> EmailSystem::GetParams(const Map<std::string, std::string>& args) const {
    std::vector<std::string> params;
    params.reserve(static_cast<std::size_t>(args.Count()));
    for (const auto& entry : args) {
        // A MODEL entry's value is itself a text key and is looked up; other values are used
        // literally. The map's order decides which placeholder each one fills.
        if (entry.Key.find("MODEL") != std::string::npos) {
            params.push_back(LanguageTool::GetMailTextByKey(entry.Value));
        } else {
            params.push_back(entry.Value);
        }
    }
    return params;
}

bool EmailSystem::UpdateMailTips() {
    for (const auto& mail : MailDatas) {
        if (GetMailRewardInfo(*mail).empty()) mail->MailGetItems(1);
        // The walk ends at the first unread or unclaimed mail, so reward-less mails behind it are
        // not marked until a later walk gets that far.
        if (mail->MailRead() == 0 || mail->MailGetItems() == 0) return true;
    }
    return false;
}

bool EmailSystem::HaveMailItemTips() const {
    return std::any_of(MailDatas.begin(), MailDatas.end(), [](const auto& mail) {
        // Claimed attachments count too, so this can be true while the badge is off. Unlike
        // UpdateMailTips, it changes no flags.
        return !GetMailRewardInfo(*mail).empty() || mail->MailGetItems() == 0 || mail->MailRead() == 0;
    });
}
