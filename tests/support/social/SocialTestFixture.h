/*
 * Runs a real SocialSystem with its surroundings replaced by recorders, so a test can feed it
 * records and read back what it did. The fixture installs the hooks, the send hook and the lobby
 * seams, sets the player, and initializes the system last. Outgoing requests pass through Record
 * and land in sent as flat copies; tips, boxes, guild calls and statistics land in the lists of
 * their recorders. The builders go the other way and nest the chat, friend and challenge records
 * that the system receives.
 */
#pragma once

// Shared by the social tests: a runtime, recording fakes of the tips, boxes, overlay, guild and SDK hooks,
// the requests the system sends, and builders of the records it receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "support/ConsoleCapture.h"
#include "support/NetHookDoubles.h"
#include "support/ScopedRuntime.h"
#include "support/hooks/RecordingGuildHooks.h"
#include "support/hooks/RecordingSdkHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace socialtest {

// A request as sent: its id and the fields the social requests carry.
struct Sent {
    // Tells which of the fields below carry meaning; those the request does not have keep their
    // zero or empty defaults.
    std::int32_t id = 0;
    std::int32_t chatType = 0;
    std::int64_t receiver = 0;
    std::string content;
    std::int64_t chatId = 0;
    std::int32_t chatNum = 0;
    std::int64_t senderId = 0;
    std::int64_t friendId = 0;
    std::string friendName;
    std::int64_t cardGroupId = 0;
    std::int64_t challengeId = 0;
    std::int32_t challengeType = 0;
    std::int32_t reason = 0;
};

// Copies the fields out by value, so an entry does not depend on the message after the send hook
// returns. The casts are tried in turn and the first match fills its fields; a request of another
// type is recorded with its id alone. A refusal of challenge 7 with reason 2 gives challengeId 7
// and reason 2, while cardGroupId stays 0.
inline Sent Record(const Message& m) {
    Sent s;
    s.id = m.GetId();
    if (auto* r = dynamic_cast<const ReqChatMessage*>(&m)) {
        s.chatType = r->ChatType();
        s.receiver = r->Receiver();
        s.content = r->Content();
    } else if (auto* r = dynamic_cast<const ReqReadChatMessage*>(&m)) {
        s.senderId = r->SenderId();
        s.chatId = r->ChatId();
    } else if (auto* r = dynamic_cast<const ReqReadMoreChatMessage*>(&m)) {
        s.chatType = r->ChatType();
        s.chatId = r->ChatId();
        s.chatNum = r->ChatNum();
    } else if (auto* r = dynamic_cast<const ReqAddFriendMessage*>(&m)) {
        s.friendId = r->FriendId();
    } else if (auto* r = dynamic_cast<const ReqAddFriendByNameMessage*>(&m)) {
        s.friendName = r->FriendName();
    } else if (auto* r = dynamic_cast<const ReqDelFriendMessage*>(&m)) {
        // Adding by id fills the same field, so only the id of the request tells an add from a
        // delete.
        s.friendId = r->FriendId();
    } else if (auto* r = dynamic_cast<const ReqChallengeMessage*>(&m)) {
        s.challengeType = r->ChallengeType();
        s.receiver = r->Receiver();
        s.cardGroupId = r->CardGroupId();
    } else if (auto* r = dynamic_cast<const ReqRespondsChallengeMessage*>(&m)) {
        s.challengeId = r->ChallengeId();
        s.cardGroupId = r->CardGroupId();
    } else if (auto* r = dynamic_cast<const ReqRefuseChallengeMessage*>(&m)) {
        s.challengeId = r->ChallengeId();
        s.reason = r->Reason();
    }
    return s;
}

// Tips and overlay calls go to separate lists, so the order between a tip and an overlay change is
// not kept. Reconnect calls leave no trace.
class RecordingTips : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t seconds) override { overlay.push_back("begin " + std::to_string(seconds)); }
    void EndLoading() override { overlay.push_back("end"); }
    void ShowReconnect() override {}
    void HideReconnect() override {}
    // The arguments are dropped, so tests compare the text key and not the formatted message.
    void ShowMessage(const std::string& key, FLogger::Args) override { tips.push_back(key); }
    std::vector<std::string> tips;
    std::vector<std::string> overlay;
};

class RecordingBoxes : public MessageBoxHookDouble {
public:
    // Joins the box into one string, such as "Title|Text|plain|1" for a box without warning in
    // mode 1. Neither callback is kept or run, so no button press ever follows from a recorded
    // box.
    void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode, Callback<>,
                     Callback<>, const std::string&, const std::string&) override {
        boxes.push_back(title + "|" + text + "|" + (isWarning ? "warning" : "plain") + "|" + std::to_string(mode));
    }
    std::vector<std::string> boxes;
};

class RecordingGuild : public RecordingGuildHooks {
public:
    // Index 3 switched on is recorded as "3 true".
    void ChangeGuildType(std::int32_t index, bool flag) override {
        calls.push_back(std::to_string(index) + (flag ? " true" : " false"));
    }
    std::vector<std::string> calls;
};

class RecordingSdk : public RecordingSdkHooks {
public:
    // Only the type is kept; the parameters are ignored.
    void AppFlyer(std::int32_t type, std::vector<std::string>) override { marks.push_back(type); }
    std::vector<std::int32_t> marks;
};

inline std::shared_ptr<ShowInfo> Face(const std::string& name, std::int32_t level = 1, std::int32_t online = 1) {
    auto face = std::make_shared<ShowInfo>();
    face->Name(name);
    face->Level(level);
    face->Online(online);
    return face;
}

// The sender's face is named after its id, so a line from sender 2000 shows "p2000". The face
// hangs on the outer ClientChatInfo, while ids, content and times sit in the inner ChatInfo.
inline std::shared_ptr<ClientChatInfo> Line(std::int64_t id, SocialSystem::ChatTypeEnum type, std::int64_t sender,
                                            std::int64_t receiver, const std::string& content, std::int32_t sendTime = 0,
                                            std::int32_t read = 0) {
    auto chat = std::make_shared<ChatInfo>();
    chat->ChatId(id);
    chat->ChatType(static_cast<std::int32_t>(type));
    chat->Sender(sender);
    chat->Receiver(receiver);
    chat->Content(content);
    chat->SendTime(sendTime);
    chat->Read(read);
    auto line = std::make_shared<ClientChatInfo>();
    line->Chat(chat);
    line->ShowInfo(Face("p" + std::to_string(sender)));
    return line;
}

// Wraps a line in the message that delivers it; taking the pointer by value lets the result of
// Line be passed straight in.
inline std::shared_ptr<ResChatMessage> Live(std::shared_ptr<ClientChatInfo> line) {
    auto m = std::make_shared<ResChatMessage>();
    m->Chat(std::move(line));
    return m;
}

// The id sits on the friend record itself, while name, level and online state sit in its nested
// face.
inline std::shared_ptr<FriendInfo> Friend(std::int64_t id, const std::string& name, std::int32_t level = 1,
                                          std::int32_t online = 1) {
    auto f = std::make_shared<FriendInfo>();
    f->FriendId(id);
    f->ShowInfo(Face(name, level, online));
    return f;
}

// A challenge record of `type` from `sender` to `receiver`, showing the two faces.
inline std::shared_ptr<ClientChallengeInfo> ChallengeRecord(std::int64_t id, SocialSystem::ChallengeTypeEnum type,
                                                            std::int64_t sender, std::int64_t receiver,
                                                            std::shared_ptr<ShowInfo> senderFace,
                                                            std::shared_ptr<ShowInfo> receiverFace) {
    auto challenge = std::make_shared<ChallengeInfo>();
    challenge->ChallengeId(id);
    challenge->ChallengeType(static_cast<std::int32_t>(type));
    // Each side carries just its player id here; a test that needs more of a challenger has to set
    // it on the returned record.
    auto s = std::make_shared<ChallengerInfo>();
    s->PlayerId(sender);
    auto r = std::make_shared<ChallengerInfo>();
    r->PlayerId(receiver);
    challenge->Sender(s);
    challenge->Receiver(r);
    auto info = std::make_shared<ClientChallengeInfo>();
    info->Challenge(challenge);
    info->SenderShowInfo(std::move(senderFace));
    info->ReceiverShowInfo(std::move(receiverFace));
    return info;
}

// For tests where the faces do not matter: they are always "s" and "r" at level 1 with online 1.
inline std::shared_ptr<ClientChallengeInfo> Challenge(std::int64_t id, SocialSystem::ChallengeTypeEnum type,
                                                      std::int64_t sender, std::int64_t receiver) {
    return ChallengeRecord(id, type, sender, receiver, Face("s"), Face("r"));
}

// SetUp gives this id to the player, so a record with it as sender comes from the player and one
// with it as receiver is addressed to the player.
constexpr std::int64_t kSelf = 1000;

// Members are built in the order declared and destroyed in reverse, so runtime outlives the rest
// and system goes first. The recorders exist before SetUp, which hands the same objects to the
// hooks that the tests later read.
class SocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Capturing starts before the other steps, so what they log can be found with Logged too.
        console = std::make_unique<engine::test::ConsoleCapture>();
        FLogger::isWriteLog = true;
        RegisterSocialStatics();
        Hook<LoadingTipHook>::Set(tips);
        Hook<MessageBoxHook>::Set(boxes);
        AppHook<GuildHooks>::Set(guild);
        AppHook<SdkHooks>::Set(sdk);
        // The challenges ask the tutorial form, a later layer: its recording double (no tutorial).
        AppHook<TutorialHooks>::Set(std::make_shared<RecordingTutorialHooks>());
        SocialSystem::SendHook = [this](const Message& m) { sent.push_back(Record(m)); };
        // The seams read the members at each call, so a test can change lobbyExists or
        // socialVisible midway without installing anything again.
        LobbyCalls::Seams.exists = [this] { return lobbyExists; };
        LobbyCalls::Seams.isSocilaVisible = [this] { return socialVisible; };
        LobbyCalls::Seams.showSocilaRedPoint = [this](bool on) { redPoints.push_back(on); };
        // A new data object for each test, and the statics below are set again, so no values from
        // an earlier test remain.
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::PlayerData->PlayerId = kSelf;
        Player::Name = "me";
        Player::IsInBattle = false;
        // Comes last so that the hooks, the seams and the player are in place for whatever
        // initialization asks of them. Requests sent during it would already be in sent.
        system.Initialization();
    }

    bool Logged(const std::string& part) const { return console->Contains(part); }

    engine::test::ScopedRuntime runtime;
    std::unique_ptr<engine::test::ConsoleCapture> console;
    std::shared_ptr<RecordingTips> tips = std::make_shared<RecordingTips>();
    std::shared_ptr<RecordingBoxes> boxes = std::make_shared<RecordingBoxes>();
    std::shared_ptr<RecordingGuild> guild = std::make_shared<RecordingGuild>();
    std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
    std::vector<Sent> sent;
    bool lobbyExists = true;
    bool socialVisible = false;
    // One entry per call, repeats included, so the last entry is the state most recently asked
    // for.
    std::vector<bool> redPoints;
    SocialSystem system;
};

}  // namespace socialtest
