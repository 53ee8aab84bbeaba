/*
 * Replaces the social, guild, card, pack and account systems with fakes that write their calls to
 * one shared log, so a test can read the order of a handler's effects across all of them.
 * Arguments that matter beyond the log text are kept in fields: messages are appended, while whole
 * lists replace the previous one. A few fields work the other way and supply what a fake answers
 * to the handler. SocialCardsFakes builds and registers the set, and several of the classes also
 * serve as bases for fakes in other headers.
 */
#pragma once

// Recording fakes of the social, guild, card, card-pack and card-point hooks, and of the operations the
// handlers of those modules add to the player, SDK, lobby and message-box hooks. Tests only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/cards/CardMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/friend/FriendMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "support/ProtocolTestSupport.h"
#include "support/NetHookDoubles.h"
#include "net/hooks/CardHook.h"
#include "net/hooks/CardPackHook.h"
#include "net/hooks/GuildHook.h"
#include "net/hooks/IntegralHook.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/SdkHook.h"
#include "net/hooks/SocialHook.h"

namespace prototest {

// Each override goes through Keep, so the entries of messages follow this fake's own log lines one
// for one.
class RecordingSocial : public SocialHookDouble {
public:
    explicit RecordingSocial(Calls& c) : calls(c) {}
    void OnChallengeRequest(std::shared_ptr<ResChallengeMessage> m) override { Keep("OnChallengeRequest", m); }
    void OnChallengeError(std::shared_ptr<ResChallengeErrorMessage> m) override { Keep("OnChallengeError", m); }
    void OnChallengeAccept(std::shared_ptr<ResChallengeResultMessage> m) override { Keep("OnChallengeAccept", m); }
    void OnChallengeTimeOut(std::shared_ptr<ResChallengeOverdueMessage> m) override { Keep("OnChallengeTimeOut", m); }
    void OnChallengeFightResult(std::shared_ptr<ResChallengeFightResultMessage> m) override {
        Keep("OnChallengeFightResult", m);
    }
    void OnDelFriend(std::shared_ptr<ResDelFriendMessage> m) override { Keep("OnDelFriend", m); }
    void OnReceiveChatMsg(std::shared_ptr<ResChatMessage> m) override { Keep("OnReceiveChatMsg", m); }
    void OnFriendChatHistory(std::shared_ptr<ResChatsMessage> m) override { Keep("OnFriendChatHistory", m); }
    // A reference to the log shared by all fakes of the test, which must outlive this object.
    Calls& calls;
    std::vector<std::shared_ptr<Message>> messages;

private:
    // Accepts any message class through its Message base and keeps the same object, not a copy.
    // The log line is the bare name, so contents are checked through messages.
    void Keep(const char* what, std::shared_ptr<Message> m) {
        calls.push_back(what);
        messages.push_back(std::move(m));
    }
};

// Both records what handlers do to the guild and answers their questions from guildName and
// hasInfoForm.
class RecordingGuild : public GuildHookDouble {
public:
    explicit RecordingGuild(Calls& c) : calls(c) {}
    void ClearContributeRefresh(std::shared_ptr<ResContributeRefreshMessage> m) override {
        // Logs -1 for a missing message, then keeps the null entry as well. The type must be read
        // before the pointer is moved.
        calls.push_back("ClearContributeRefresh " + std::to_string(m ? m->Type() : -1));
        messages.push_back(std::move(m));
    }
    // A plain query with no log line, so it does not disturb a test that compares the whole log.
    // Setting guildName to nullopt makes it answer with no name.
    std::optional<std::string> NowGuildName() override { return guildName; }
    // The call is logged whatever the answer; a test sets hasInfoForm to false beforehand to drive
    // the handler's other branch.
    bool LeaveGuild() override {
        calls.push_back("LeaveGuild");
        return hasInfoForm;
    }
    Calls& calls;
    std::optional<std::string> guildName = std::string("Hall");
    bool hasInfoForm = true;
    std::vector<std::shared_ptr<Message>> messages;
};

// Operations that carry a message keep it in messages; those that carry a plain number put it in
// the log line instead.
class RecordingCards : public CardHookDouble {
public:
    explicit RecordingCards(Calls& c) : calls(c) {}
    void OnCardGroupInfo(std::shared_ptr<ResCardGroupInfoMessage> m) override { Keep("OnCardGroupInfo", m); }
    void OnCardLibInfo(std::shared_ptr<ResCardLibInfoMessage> m) override { Keep("OnCardLibInfo", m); }
    // Three ids log "OnNewCards 3" and remain in newCards until the next call replaces them.
    void OnNewCards(std::vector<std::int32_t> ids) override {
        calls.push_back("OnNewCards " + std::to_string(ids.size()));
        newCards = std::move(ids);
    }
    void OnCreateReplyArrived(std::int32_t result) override {
        calls.push_back("OnCreateReplyArrived " + std::to_string(result));
    }
    void OnResCreateCardGroup(std::shared_ptr<ResCreateCardGroupResultMessage> m) override {
        Keep("OnResCreateCardGroup", m);
    }
    void OnResRemoveDeckCallback(std::int64_t groupId) override {
        calls.push_back("OnResRemoveDeckCallback " + std::to_string(groupId));
    }
    void OnReqCopyDeckCallback(std::shared_ptr<ResCopyCardGroupInfoMessage> m) override {
        Keep("OnReqCopyDeckCallback", m);
    }
    Calls& calls;
    std::vector<std::int32_t> newCards;
    // Filled just by the operations that use Keep, so its indexes do not line up with all the card
    // lines in the log.
    std::vector<std::shared_ptr<Message>> messages;

private:
    // Same scheme as in RecordingSocial: name to the log, shared pointer to messages, null
    // included.
    void Keep(const char* what, std::shared_ptr<Message> m) {
        calls.push_back(what);
        messages.push_back(std::move(m));
    }
};

// Separates the full list, which SetPackages replaces, from single package records, which
// InitCardPackinfo appends to infos.
class RecordingCardPacks : public CardPackHookDouble {
public:
    explicit RecordingCardPacks(Calls& c) : calls(c) {}
    void SetPackages(std::vector<std::shared_ptr<CardPackageInfo>> list) override {
        // The count is taken before the move, after which list can no longer be relied on to hold
        // the packages.
        calls.push_back("SetPackages " + std::to_string(list.size()));
        packages = std::move(list);
    }
    void SetAdSalePackageId(std::int32_t id) override { calls.push_back("SetAdSalePackageId " + std::to_string(id)); }
    void InitCardPack(std::int32_t id, std::int32_t number) override {
        calls.push_back("InitCardPack " + std::to_string(id) + " " + std::to_string(number));
    }
    // Needs a non-null record, because its id goes into the log. Two calls for the same package
    // leave two entries in infos.
    void InitCardPackinfo(std::shared_ptr<CardPackageInfo> info) override {
        calls.push_back("InitCardPackinfo " + std::to_string(info->PackageId()));
        infos.push_back(std::move(info));
    }
    // Only the package id is recorded; the record itself is not kept, so its other values cannot
    // be checked here.
    void InitCanBuyinfo(std::shared_ptr<CardPackageCanBuyInfo> info) override {
        calls.push_back("InitCanBuyinfo " + std::to_string(info->PackageId()));
    }
    // Logged as id then count: package 4 bought 2 times gives "GetPackPayTimes 4 2".
    void GetPackPayTimes(std::int32_t id, std::int32_t payTimes) override {
        calls.push_back("GetPackPayTimes " + std::to_string(id) + " " + std::to_string(payTimes));
    }
    Calls& calls;
    std::vector<std::shared_ptr<CardPackageInfo>> packages;
    std::vector<std::shared_ptr<CardPackageInfo>> infos;
};

// The reward list and the answer to a claim are kept apart, in rewards and messages.
class RecordingIntegral : public IntegralHook {
public:
    explicit RecordingIntegral(Calls& c) : calls(c) {}
    // Logs the number of entries and replaces the previous list, so an empty answer shows as
    // "SetIntegralRewards 0" with rewards empty.
    void SetIntegralRewards(std::vector<std::shared_ptr<CardPointRewardInfo>> list) override {
        calls.push_back("SetIntegralRewards " + std::to_string(list.size()));
        rewards = std::move(list);
    }
    void ResIntegralRewards(std::shared_ptr<ResCardPointRewardMessage> m) override {
        calls.push_back("ResIntegralRewards");
        messages.push_back(std::move(m));
    }
    Calls& calls;
    std::vector<std::shared_ptr<CardPointRewardInfo>> rewards;
    std::vector<std::shared_ptr<Message>> messages;
};

// The player fake with the pack total and the card points, kept as the player data would keep them.
class RecordingPackPlayer : public RecordingPlayer {
public:
    using RecordingPlayer::RecordingPlayer;
    // Adds to the running total but logs the step: 3 and then 2 leave packageNumber at 5 with the
    // lines "AddPackageNumber 3" and "AddPackageNumber 2".
    void AddPackageNumber(std::int32_t n) override {
        packageNumber += n;
        calls.push_back("AddPackageNumber " + std::to_string(n));
    }
    // Points go to the log alone; no field holds them.
    void SetPoints(std::int32_t n) override { calls.push_back("SetPoints " + std::to_string(n)); }
    std::int32_t packageNumber = 0;
};

// Extends the SDK fake with the channel binding and remembers the last value reported.
class RecordingBindSdk : public RecordingSdk {
public:
    using RecordingSdk::RecordingSdk;
    void isBindChannel(bool bound) override {
        // The parameter hides the field of the same name, so this-> is required; without it the
        // line would assign the parameter to itself.
        this->bound = bound;
        calls.push_back("isBindChannel " + Str(bound));
    }
    // Empty until the first call, which lets a test tell "never reported" from "reported as not
    // bound".
    std::optional<bool> bound;
};

// Adds the account refresh to the lobby fake; its place in the log shows whether it came before or
// after "isBindChannel".
class RecordingAccountLobby : public RecordingLobby {
public:
    using RecordingLobby::RecordingLobby;
    void RefreshAccountStatus() override { calls.push_back("RefreshAccountStatus"); }
};

// Keeps the rewards shown last; the text lines are represented by their number alone.
class RecordingRewardBox : public RecordingBox {
public:
    using RecordingBox::RecordingBox;
    // The callback parameter is unnamed and is never run, so whatever a handler wants done after
    // the reward window closes does not happen under this fake.
    void ShowReward(std::vector<std::shared_ptr<Reward>> list, std::vector<std::string> lines, Callback<>,
                    bool isBuff) override {
        // The line holds the reward count, the text line count and the buff flag, in that order.
        // It is built before list is moved into rewards.
        calls.push_back("ShowReward " + std::to_string(list.size()) + " " + std::to_string(lines.size()) + " " +
                        Str(isBuff));
        rewards = std::move(list);
    }
    std::vector<std::shared_ptr<Reward>> rewards;
};

// Every fake of Fakes, with the player, SDK, lobby and box replaced by the fakes above, and the five
// hooks of these modules registered, all on one call log.
struct SocialCardsFakes : Fakes {
    // The base constructor has finished by now, so for the player, SDK, lobby and box hooks these
    // registrations are the later ones and take effect. The fakes are already built, as member
    // initialisers run before this body.
    SocialCardsFakes() {
        Hook<PlayerHook>::Set(packPlayer);
        Hook<SdkHook>::Set(bindSdk);
        Hook<LobbyHook>::Set(accountLobby);
        Hook<MessageBoxHook>::Set(rewardBox);
        Hook<SocialHook>::Set(social);
        Hook<GuildHook>::Set(guild);
        Hook<CardHook>::Set(cards);
        Hook<CardPackHook>::Set(cardPacks);
        Hook<IntegralHook>::Set(integral);
    }

    // Each fake receives the calls member of Fakes by reference. As a base-class member it is
    // built before these pointers and destroyed after them.
    std::shared_ptr<RecordingPackPlayer> packPlayer = std::make_shared<RecordingPackPlayer>(calls);
    std::shared_ptr<RecordingBindSdk> bindSdk = std::make_shared<RecordingBindSdk>(calls);
    std::shared_ptr<RecordingAccountLobby> accountLobby = std::make_shared<RecordingAccountLobby>(calls);
    std::shared_ptr<RecordingRewardBox> rewardBox = std::make_shared<RecordingRewardBox>(calls);
    std::shared_ptr<RecordingSocial> social = std::make_shared<RecordingSocial>(calls);
    std::shared_ptr<RecordingGuild> guild = std::make_shared<RecordingGuild>(calls);
    std::shared_ptr<RecordingCards> cards = std::make_shared<RecordingCards>(calls);
    std::shared_ptr<RecordingCardPacks> cardPacks = std::make_shared<RecordingCardPacks>(calls);
    std::shared_ptr<RecordingIntegral> integral = std::make_shared<RecordingIntegral>(calls);
};

}  // namespace prototest
