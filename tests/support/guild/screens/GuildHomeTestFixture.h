/*
 * Drives the real home screen through the guild and social systems, with sending, the deck list
 * and the honour form caught by hooks. SetUp puts the player in guild 77 as its boss, and the
 * screen is created at the first call of Home. The helpers that look up, read or click nodes go
 * through Home, so they open the screen when needed. A test then clicks or broadcasts and checks
 * the recorded requests or the texts and items on the screen. TearDown destroys the screen while
 * the guild system still exists.
 */
#pragma once

// Shared by the guild home screen tests: the guild fixture with the real home screen opened the way the
// lobby opens it, the requests the guild and social systems send, and records built for the screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/LobbyCalls.h"
#include "config/DeckRecord.h"
#include "config/tables/PvpTables.h"
#include "config/tables/TutorialTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "guild/screens/UILabourUnionForm.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "social/SocialSetup.h"
#include "social/SocialSystem.h"
#include "support/guild/GuildTestFixture.h"
#include "support/social/SocialTestFixture.h"
#include "ui/framework/UIManager.h"

namespace guildhometest {

using guildtest::kSelf;

class MatchRows : public T_matchContainer {
public:
    void Row(std::int32_t id, std::int32_t matchingTime) {
        auto row = std::make_shared<T_matchBean>();
        row->SetId(id);
        row->SetMatchingTime(matchingTime);
        AddRow(row);
    }
};

inline std::shared_ptr<ShowInfo> Face(const std::string& name, std::int32_t head = 1) {
    auto face = std::make_shared<ShowInfo>();
    face->Name(name);
    face->Head(head);
    return face;
}

// The sender's face is named after the id, so a line from sender 1000 shows "p1000". The chat type
// is fixed at 4.
inline std::shared_ptr<ClientChatInfo> Chat(std::int64_t id, std::int64_t sender, const std::string& content,
                                            std::int32_t sendTime) {
    auto chat = std::make_shared<ChatInfo>();
    chat->ChatId(id);
    chat->ChatType(4);
    chat->Sender(sender);
    chat->Content(content);
    chat->SendTime(sendTime);
    auto line = std::make_shared<ClientChatInfo>();
    line->Chat(chat);
    line->ShowInfo(Face("p" + std::to_string(sender)));
    return line;
}

// Only the names differ between the two faces, as both use head 1. The type is fixed to a guild
// challenge.
inline std::shared_ptr<ClientChallengeInfo> Challenge(std::int64_t id, std::int64_t sender, std::int64_t receiver,
                                                      const std::string& senderName = "Sam",
                                                      const std::string& receiverName = "Rae") {
    return socialtest::ChallengeRecord(id, SocialSystem::ChallengeTypeEnum::ChallengeType_Guild, sender, receiver,
                                       Face(senderName), Face(receiverName));
}

class GuildHomeTest : public guildtest::GuildTest {
public:
    // The base fixture has to run first, since it creates the systems and the player that are
    // changed here, and its guild send hook is replaced below.
    void SetUp() override {
        GuildTest::SetUp();
        InstallSocial();
        (void)UIManager::Instance();
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        SocialSystem::SendHook = [this](const Message& m) { socialSent.push_back(m.GetId()); };
        // Takes the place of the base fixture's hook: requests still reach sent, but no longer add
        // a "sent" entry to log. Notices and fight types are kept separately because a Sent record
        // holds neither.
        LabourUnionSystem::SendHook = [this](const Message& m) {
            sent.push_back(guildtest::Record(m));
            if (auto* notice = dynamic_cast<const ReqUpdateGuildInfoMessage*>(&m)) notices.push_back(notice->Notice());
            if (auto* record = dynamic_cast<const ReqFightRecordMessage*>(&m)) fightTypes.push_back(record->FightType());
        };
        // The confirm callback is stored, not run, so the test decides when the deck choice is
        // confirmed by invoking deckConfirm.
        LobbyCalls::Seams.showDeckList = [this](engine::SceneObject* anchor, Callback<> confirm) {
            deckAnchors.push_back(anchor);
            deckConfirm = std::move(confirm);
        };
        LobbyCalls::Seams.enterHonorForm = [this](std::int64_t id) { honorForms.push_back(id); };
        matches = std::make_shared<MatchRows>();
        SrcFactory::t_matchContainer = matches;
        Player::PlayerData->isJoinGuild = true;
        Player::PlayerData->joinGuildID = 77;
        system().myGuildInfo = guildtest::Guild(77, kSelf, 1);
        // Both fields point at one record, so a change made through either is seen through the
        // other, as for a player looking at their own guild.
        system().nowGuildInfo = system().myGuildInfo;
    }

    // The screen is destroyed before the base TearDown releases the system that holds it. The null
    // checks cover a test that never opened the screen or already dropped the system.
    void TearDown() override {
        if (LabourUnionSystem* s = CurrentLabourUnionSystem(); s != nullptr && s->labourUnionForm) s->labourUnionForm->Destroy();
        SrcFactory::t_matchContainer.reset();
        SrcFactory::t_headContainer.reset();
        SrcFactory::t_flagContainer.reset();
        GameCenter::gameMainSystem.reset();
        GuildTest::TearDown();
    }

    // The home screen as the lobby makes it: opened through the UI manager and hidden at once.
    UILabourUnionForm& Home() {
        // Created once and then reused, so repeated calls return the same screen. If creation
        // fails, the exception carries the console's entries, which may tell why, instead of a
        // null being dereferenced.
        if (!system().labourUnionForm) system().InitLabourUnion();
        if (!system().labourUnionForm) {
            std::string logged;
            for (const auto& entry : console->Entries()) logged += entry.text + "\n";
            throw std::runtime_error("the home screen could not be opened:\n" + logged);
        }
        return *system().labourUnionForm;
    }

    // A deck to challenge with (group 7001) and the challenge lines' texts, with `more` texts besides.
    void ChallengeDeckAndTexts(const std::vector<std::pair<std::string, std::string>>& more = {}) {
        // Each call adds one more deck to the player's list. The deck has only its group id set.
        auto deck = std::make_shared<DeckRecord>();
        deck->GroupId = 7001;
        Player::PlayerData->DeckList.push_back(deck);
        std::vector<std::pair<std::string, std::string>> rows = {{"brul_公会_取消挑战", "{0} withdrew"},
                                                                 {"brul_挑战超时", "timed out"},
                                                                 {"brul_公会_接受挑战", "{0} took on {1}"},
                                                                 {"brul_公会_发起挑战", "{0} challenges"}};
        rows.insert(rows.end(), more.begin(), more.end());
        Texts(rows);
    }

    engine::SceneObject* At(const std::string& path) {
        engine::Transform* node = Home().CurrentEntity()->GetTransform()->Find(path);
        return node != nullptr ? node->Owner() : nullptr;
    }
    std::string TextAt(const std::string& path) {
        engine::SceneObject* node = At(path);
        engine::Text* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // The node must carry a Button. A missing node records a fatal failure, but the assertion
    // returns from this helper only, so the calling test goes on.
    void Click(const std::string& path) {
        engine::SceneObject* node = At(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // The names of the chat list's items, oldest first.
    std::vector<std::string> Items() {
        // The order is that of the children under the chat content. Without a content node the
        // list is empty.
        std::vector<std::string> names;
        if (engine::Transform* content = Home().ChatContent()) {
            for (engine::Transform* child : content->Children()) names.push_back(child->Owner()->Name());
        }
        return names;
    }
    // Looks at the guild system's requests only; those of the social system are in socialSent.
    bool Sent(std::int32_t id) const {
        for (const auto& s : sent) {
            if (s.id == id) return true;
        }
        return false;
    }
    // The arguments are deduced by value, so a string literal is passed on as a const char*, not
    // as a std::string.
    template <class... A>
    void Broadcast(UIEventDefine id, A... args) {
        EventManager::Instance().Broadcast(id, args...);
    }

    std::shared_ptr<MatchRows> matches;
    std::vector<std::int32_t> socialSent;
    std::vector<std::string> notices;
    std::vector<std::int32_t> fightTypes;
    std::vector<engine::SceneObject*> deckAnchors;
    // Empty until the deck list has been requested; a later request replaces it.
    Callback<> deckConfirm;
    std::vector<std::int64_t> honorForms;
};

}  // namespace guildhometest
