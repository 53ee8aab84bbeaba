/*
 * Stands in for the game systems behind the hooks, so that a test can see what the message
 * handlers did. Building MailGuildQqFakes first builds its base, then puts the fakes into the
 * hooks and registers three event callbacks; destroying it takes the callbacks out again. When a
 * handler calls a hook operation or raises one of those events, a line of text goes to one shared
 * call log, and the payload is usually kept beside it. Tests can thus compare the log for order
 * and arguments, and the kept pointers for identity. Queries such as FindMail answer from values
 * the test sets beforehand and leave no line.
 */
#pragma once

// Recording fakes of the mail, marquee and pack-store hooks and of the operations the mail results,
// friend, chat and duel replies, guild replies and QQ and advert handlers add to the social, guild, popup
// tip, SDK and player hooks; and a recorder of the UI events those handlers raise. Tests only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/EmailHook.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/LampHook.h"
#include "net/hooks/PackShopHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "net/hooks/SdkHook.h"
#include "net/hooks/SocialHook.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "protocol/lamp/LampMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/qq/QQMessages.h"
#include "support/SocialCardsTestFakes.h"

namespace prototest {

// The mail system: a map of known mails that FindMail answers from (a query, so not a call).
class RecordingEmail : public EmailHook {
public:
    // The log is held by reference and not owned, so it must outlive the fake. Fakes given the
    // same log write into it in the order of their calls, which is what lets a test check order
    // across systems.
    explicit RecordingEmail(Calls& c) : calls(c) {}
    void SetEmailInfo(std::shared_ptr<ResMailsMessage> m) override {
        // The size is read before the move below empties the pointer. A null message and an empty
        // list both log "SetEmailInfo list 0"; the entry in messages tells them apart.
        calls.push_back("SetEmailInfo list " + std::to_string(m ? m->Mails().size() : 0));
        messages.push_back(std::move(m));
    }
    void SetEmailInfo(std::shared_ptr<MailInfo> mail) override {
        // Null logs as -1 and is still stored, so a handler that passes no mail shows up in the
        // log instead of crashing the test.
        calls.push_back("SetEmailInfo mail " + std::to_string(mail ? mail->MailId() : -1));
        mails.push_back(std::move(mail));
    }
    std::shared_ptr<MailInfo> FindMail(std::int64_t id) override {
        // Uses find, not the index operator, which would add a null entry for an unknown id and so
        // change the map by asking. An unknown id gives null.
        const auto it = known.find(id);
        return it == known.end() ? nullptr : it->second;
    }
    // Only logs: the known map is left as it is, so after RemoveEmail(7) the log has "RemoveEmail
    // 7" and FindMail(7) still returns the mail.
    void RemoveEmail(std::int64_t id) override { calls.push_back("RemoveEmail " + std::to_string(id)); }

    // A known mail, unread and uncollected.
    std::shared_ptr<MailInfo> Know(std::int64_t id) {
        auto mail = std::make_shared<MailInfo>();
        mail->MailId(id);
        // The map and the caller share one object, so a change a handler makes through FindMail is
        // visible on the pointer returned here. A second Know with the same id puts a new mail in
        // the map, and the earlier pointer is no longer the one FindMail returns.
        known[id] = mail;
        return mail;
    }

    Calls& calls;
    std::map<std::int64_t, std::shared_ptr<MailInfo>> known;
    // Kept as pointers to the base class, in order of arrival. A test can compare them with the
    // message it sent, but needs a cast to read the fields of the derived class.
    std::vector<std::shared_ptr<Message>> messages;
    std::vector<std::shared_ptr<MailInfo>> mails;
};

// The log line carries no detail of the message, so a test that cares about the content has to
// look in messages.
class RecordingLamp : public LampHook {
public:
    explicit RecordingLamp(Calls& c) : calls(c) {}
    void SetLampMessageInfo(std::shared_ptr<ResLampMessage> m) override {
        calls.push_back("SetLampMessageInfo");
        messages.push_back(std::move(m));
    }
    Calls& calls;
    std::vector<std::shared_ptr<Message>> messages;
};

// The operation gets just a number, so the log line holds all there is to check and no payload is
// stored.
class RecordingPackShop : public PackShopHook {
public:
    explicit RecordingPackShop(Calls& c) : calls(c) {}
    void RefreshAdSaleDiscount(std::int32_t id) override {
        calls.push_back("RefreshAdSaleDiscount " + std::to_string(id));
    }
    Calls& calls;
};

// Adds the reply operations to the inherited fake and writes to the log and message list it
// inherits, so old and new operations appear in one sequence.
class RecordingSocialReplies : public RecordingSocial {
public:
    using RecordingSocial::RecordingSocial;
    void OnFriendInfo(std::shared_ptr<ResFriendsMessage> m) override { Note("OnFriendInfo", m); }
    void OnAddFriendResult(std::shared_ptr<ResAddFriendMessage> m) override { Note("OnAddFriendResult", m); }
    void OnFriendInfoChange(std::shared_ptr<ResFriendInfoMessage> m) override { Note("OnFriendInfoChange", m); }
    void OnReadMoreChatMsg(std::shared_ptr<ResReadMoreChatsMessage> m) override {
        // The count is part of the line: three chats give "OnReadMoreChatMsg 3", while a null
        // message and an empty one both give 0.
        Note("OnReadMoreChatMsg " + std::to_string(m ? m->Chats().size() : 0), m);
    }
    void OnRespondsChallengeError(std::shared_ptr<ResRespondsChallengeErrorMessage> m) override {
        Note("OnRespondsChallengeError", m);
    }
    void OnChallengeRefuse(std::shared_ptr<ResRefuseChallengeMessage> m) override { Note("OnChallengeRefuse", m); }
    void OnChallengeCancel(std::shared_ptr<ResCancelChallengeMessage> m) override { Note("OnChallengeCancel", m); }

private:
    // Takes the text as a string because one caller builds it with a count. The message arrives by
    // value as a base pointer, so each typed pointer converts on the way in, and null is stored
    // like any other.
    void Note(const std::string& what, std::shared_ptr<Message> m) {
        calls.push_back(what);
        messages.push_back(std::move(m));
    }
};

// The guild system: message operations keep the message; list operations keep the list they were given.
class RecordingGuildReplies : public RecordingGuild {
public:
    using RecordingGuild::RecordingGuild;
    void GetGuildUpdatingsMessage(std::shared_ptr<ResGuildUpdatingsMessage> m) override {
        Note("GetGuildUpdatingsMessage", m);
    }
    void ResGuildsMsg(std::shared_ptr<ResGuildsMessage> m) override { Note("ResGuildsMsg", m); }
    void ResGuildsOperationResult(std::shared_ptr<ResGuildsOperationResultMessage> m) override {
        // The type is read before the pointer is moved away; null logs as -1.
        calls.push_back("ResGuildsOperationResult " + std::to_string(m ? m->Type() : -1));
        messages.push_back(std::move(m));
    }
    void GetGuildInfo(std::shared_ptr<ResGuildInfoMessage> m) override { Note("GetGuildInfo", m); }
    void RefreshJoinGuild(std::vector<std::shared_ptr<GuildApplicationInfo>> list) override {
        // The size has to be logged before the move on the next line takes the contents. The
        // stored list is replaced on each call, so it shows the last one only, while the log keeps
        // a line for each.
        calls.push_back("RefreshJoinGuild " + std::to_string(list.size()));
        applications = std::move(list);
    }
    void RefresJobChanged(std::shared_ptr<ResJobChangedMessage> m) override { Note("RefresJobChanged", m); }
    void ResKickedMess(std::shared_ptr<ResKickedMessage> m) override { Note("ResKickedMess", m); }
    void GetPlayerGuildInfo(std::shared_ptr<ResPlayerGuildInfoMessage> m) override { Note("GetPlayerGuildInfo", m); }
    void RefreshMembers(std::vector<std::shared_ptr<GuildMemberInfo>> list) override {
        calls.push_back("RefreshMembers " + std::to_string(list.size()));
        members = std::move(list);
    }
    void JoinGuild(std::int64_t id) override { calls.push_back("JoinGuild " + std::to_string(id)); }
    void SetAppliedIds(std::vector<std::int64_t> list) override {
        // Logs the number of ids, not the ids: a list of 5 and 9 gives "SetAppliedIds 2", and the
        // values are read from appliedIds.
        calls.push_back("SetAppliedIds " + std::to_string(list.size()));
        appliedIds = std::move(list);
    }
    void RejectApply(std::int64_t id) override { calls.push_back("RejectApply " + std::to_string(id)); }
    void RefreshWeekTask(std::shared_ptr<ResGuildTasksMessage> m) override { Note("RefreshWeekTask", m); }
    void GetGuildTaskReward(std::shared_ptr<ResGuildTaskRewardMessage> m) override { Note("GetGuildTaskReward", m); }
    void GetGuildHonorList(std::shared_ptr<ResGuildHonourRewardsMessage> m) override { Note("GetGuildHonorList", m); }
    void GetGuildHonorReward(std::shared_ptr<ResGetHonourRewardMessage> m) override { Note("GetGuildHonorReward", m); }
    void ResGuildLvChangeMsg(std::shared_ptr<ResGuildLevelChangeMessage> m) override { Note("ResGuildLvChangeMsg", m); }
    void RefreshContibute(std::shared_ptr<ResPlayerContributeChangeMessage> m) override { Note("RefreshContibute", m); }
    void GuildUpdatingMessage(std::shared_ptr<ResGuildUpdatingMessage> m) override { Note("GuildUpdatingMessage", m); }
    void GetGuildRedPoint(std::shared_ptr<ResGuildRedPointMessage> m) override { Note("GetGuildRedPoint", m); }
    void RefreshHonor(std::shared_ptr<GuildHonorInfo> honor) override {
        calls.push_back("RefreshHonor " + std::to_string(honor ? honor->Type() : -1));
        // Appends, unlike the lists above, so several honour changes in a row can all be checked
        // afterwards.
        honors.push_back(std::move(honor));
    }

    std::vector<std::shared_ptr<GuildApplicationInfo>> applications;
    std::vector<std::shared_ptr<GuildMemberInfo>> members;
    std::vector<std::int64_t> appliedIds;
    std::vector<std::shared_ptr<GuildHonorInfo>> honors;

private:
    void Note(const char* what, std::shared_ptr<Message> m) {
        calls.push_back(what);
        messages.push_back(std::move(m));
    }
};

class RecordingAdsSdk : public RecordingBindSdk {
public:
    using RecordingBindSdk::RecordingBindSdk;
    void RefreshQQInfo(std::shared_ptr<ResQQInfoMessage> m) override {
        calls.push_back("RefreshQQInfo");
        messages.push_back(std::move(m));
    }
    void GetVipReward(std::shared_ptr<ResQQVipAwardResultMessage> m) override {
        // The award count goes into the line, so 2 gives "GetVipReward 2"; null gives -1.
        calls.push_back("GetVipReward " + std::to_string(m ? m->VipAwardTimes() : -1));
        messages.push_back(std::move(m));
    }
    void RefreshAdvertisementPos(std::int32_t pos, std::int32_t packId) override {
        // Both arguments are plain integers that would compile if swapped, so the line keeps them
        // in order: position 3 and pack 12 give "RefreshAdvertisementPos 3 12".
        calls.push_back("RefreshAdvertisementPos " + std::to_string(pos) + " " + std::to_string(packId));
    }
    void ReportAdsError(std::int32_t result) override { calls.push_back("ReportAdsError " + std::to_string(result)); }
    void SetNowAds(std::int32_t pos, std::int32_t packId) override {
        calls.push_back("SetNowAds " + std::to_string(pos) + " " + std::to_string(packId));
    }
    std::vector<std::shared_ptr<Message>> messages;
};

class RecordingActionTips : public RecordingPopupTips {
public:
    using RecordingPopupTips::RecordingPopupTips;
    void SetTipsList(std::shared_ptr<GuildActionInfo> action) override {
        // Logs the type, or -1 for null, and reads it before the move. The action itself is
        // appended to actions for closer checks.
        calls.push_back("SetTipsList " + std::to_string(action ? action->Type() : -1));
        actions.push_back(std::move(action));
    }
    std::vector<std::shared_ptr<GuildActionInfo>> actions;
};

// The player with an honour list of `honorListSize` entries.
class RecordingHonorPlayer : public RecordingPackPlayer {
public:
    using RecordingPackPlayer::RecordingPackPlayer;
    // A query, so it is not logged. The test sets the field before the handler runs; the default
    // of 0 stands for an empty list.
    std::int32_t HonorListSize() override { return honorListSize; }
    std::int32_t honorListSize = 0;
};

// Every fake of SocialCardsFakes with the social, guild, SDK, popup-tip and player fakes above in their
// place and the three new hooks registered; the mail, reward and advert events are recorded on the same
// call log as "UIEmail_Refresh", "UIEmail_Receive_Item <rewards>" and "CloseAds".
struct MailGuildQqFakes : SocialCardsFakes {
    // The base constructor and the member initialisers have finished by now, so the fakes and
    // callbacks exist, and these Set calls come after whatever the base put in the same hooks.
    // Calls to those hooks then reach the objects below.
    MailGuildQqFakes() {
        Hook<SocialHook>::Set(socialReplies);
        Hook<GuildHook>::Set(guildReplies);
        Hook<SdkHook>::Set(adsSdk);
        Hook<PopupTipsHook>::Set(actionTips);
        Hook<PlayerHook>::Set(honorPlayer);
        Hook<EmailHook>::Set(email);
        Hook<LampHook>::Set(lamp);
        Hook<PackShopHook>::Set(packShop);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIEmail_Refresh, mailRefresh);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIEmail_Receive_Item, mailRewards);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::CloseAds, closeAds);
    }
    ~MailGuildQqFakes() {
        // The callbacks capture this, so an event raised after destruction would write to a dead
        // log. This body runs before the members are destroyed, and it must name the same event
        // and callback pairs as the constructor.
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIEmail_Refresh, mailRefresh);
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIEmail_Receive_Item, mailRewards);
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::CloseAds, closeAds);
    }
    // A copy would hold callbacks that still capture the first object, and fakes that still write
    // to the first object's log.
    MailGuildQqFakes(const MailGuildQqFakes&) = delete;
    MailGuildQqFakes& operator=(const MailGuildQqFakes&) = delete;

    // The log is inherited, so it is built before these members and can be bound by reference in
    // their initialisers. The members share that one log.
    std::shared_ptr<RecordingSocialReplies> socialReplies = std::make_shared<RecordingSocialReplies>(calls);
    std::shared_ptr<RecordingGuildReplies> guildReplies = std::make_shared<RecordingGuildReplies>(calls);
    std::shared_ptr<RecordingAdsSdk> adsSdk = std::make_shared<RecordingAdsSdk>(calls);
    std::shared_ptr<RecordingActionTips> actionTips = std::make_shared<RecordingActionTips>(calls);
    std::shared_ptr<RecordingHonorPlayer> honorPlayer = std::make_shared<RecordingHonorPlayer>(calls);
    std::shared_ptr<RecordingEmail> email = std::make_shared<RecordingEmail>(calls);
    std::shared_ptr<RecordingLamp> lamp = std::make_shared<RecordingLamp>(calls);
    std::shared_ptr<RecordingPackShop> packShop = std::make_shared<RecordingPackShop>(calls);
    // The rewards of the last reward event.
    std::vector<std::shared_ptr<Reward>> broadcastRewards;

    Callback<> mailRefresh{[this] { calls.push_back("UIEmail_Refresh"); }};
    // The rewards are copied out, because the event lends them by reference. The copy shares the
    // Reward objects and replaces the one from the event before; two rewards log
    // "UIEmail_Receive_Item 2".
    Callback<std::vector<std::shared_ptr<Reward>>> mailRewards{[this](const std::vector<std::shared_ptr<Reward>>& r) {
        calls.push_back("UIEmail_Receive_Item " + std::to_string(r.size()));
        broadcastRewards = r;
    }};
    Callback<> closeAds{[this] { calls.push_back("CloseAds"); }};
};

}  // namespace prototest
