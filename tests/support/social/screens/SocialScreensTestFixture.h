#pragma once

// Tests only: the lobby built in code with the social layer installed, the hub's social system whose
// requests are recorded, recording tips, a message box for the timed popups, and the social form made by
// the lobby's opener.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "engine/templates/TemplateBuilder.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/ScrollView.h"
#include "net/hooks/LoadingTipHook.h"
#include "social/SocialSetup.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "support/social/SocialTestFixture.h"
#include "social/screens/UIFriendForm.h"
#include "social/screens/UISocialForm.h"
#include "social/screens/UIWorldForm.h"
#include "ui/dialogs/MessageBox.h"
#include "support/hooks/RecordingCardHooks.h"

namespace socialscreenstest {

using socialtest::kSelf;
using State = SocialSystem::ChallengeStateEnum;
using ChatType = SocialSystem::ChatTypeEnum;
using Page = SocialSystem::SocialPageEum;

// The floating tips with their arguments ("key 12").
class ArgTips : public socialtest::RecordingTips {
public:
    void ShowMessage(const std::string& key, FLogger::Args args) override {
        std::string line = key;
        for (const auto& a : args) line += " " + a.ToString();
        tips.push_back(line);
    }
};

// A deck list whose skip toggle the test sets; the hook's default keeps the action the list is shown with.
class TestCards : public RecordingCardHooks {
public:
    bool DeckSelectHideToggleOn() override { return skip; }
    void setHideToggle(bool visible) override { toggles.push_back(visible); }
    bool skip = false;
    std::vector<bool> toggles;
};

class SocialScreensTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        InstallSocial();
        MessageBox::SetUp();
        Hook<LoadingTipHook>::Set(tips);
        AppHook<CardHooks>::Set(cards);
        GameCenter::socialSystem = std::make_unique<SocialSystem>();
        System().Initialization();
        SocialSystem::SendHook = [this](const Message& m) { requests.push_back(socialtest::Record(m)); };
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::PlayerData->PlayerId = kSelf;
        Player::IsInBattle = false;
        engine::TemplateBuilder deckTemplate("Templates/UI/SocialDeckSelectTest");
        deckTemplate.Root("DeckSelect").Rect(engine::Stretch);
        lobby->templateDeckSelect = deckTemplate.Build();
    }

    // Picks a deck in the open deck list: the confirm action the list was shown with runs.
    bool PickDeck() {
        if (!cards->deckSelectCall) return false;
        Callback<> confirm = std::move(cards->deckSelectCall);
        cards->deckSelectCall = Callback<>();
        confirm();
        return true;
    }
    // The player's current deck, so challenge requests carry its id.
    static void CurrentDeck(std::int64_t groupId) {
        auto deck = std::make_shared<DeckRecord>();
        deck->GroupId = groupId;
        Player::PlayerData->DeckList = {deck};
        Player::CurrentDeckNumber(0);
    }

    void TearDown() override {
        SocialSystem::ResetStatics();
        GameCenter::socialSystem.reset();
        LobbyInCodeTest::TearDown();
    }

    SocialSystem& System() { return *CurrentSocialSystem(); }

    // Opens the social form through the lobby, as the lobby's chat button does.
    UISocialForm& Open() {
        lobby->ShowSocialUI(true);
        UISocialForm* form = SocialForm();
        if (form == nullptr) {
            for (const auto& e : console->Entries()) ADD_FAILURE() << e.text;
        }
        EXPECT_NE(form, nullptr);
        return *form;
    }
    UISocialForm* SocialForm() {
        return lobby->m_socialForm.TryGet();
    }
    UIWorldForm& World() { return *SocialForm()->m_worldForm; }
    UIFriendForm& Friends() { return *SocialForm()->m_friendForm; }

    // The ids of the requests sent, in order, and how many of one id.
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const auto& r : requests) ids.push_back(r.id);
        return ids;
    }
    std::size_t Sent(std::int32_t id) const {
        std::size_t n = 0;
        for (const auto& r : requests) n += r.id == id ? 1 : 0;
        return n;
    }
    bool Tipped(const std::string& key) const {
        for (const auto& t : tips->tips) {
            if (t == key) return true;
        }
        return false;
    }

    // The names of the live children of `area`, in order.
    static std::vector<std::string> Names(engine::Transform* area) {
        std::vector<std::string> names;
        for (int i = 0; i < area->ChildCount(); ++i) {
            engine::SceneObject* child = area->GetChild(i)->Owner();
            if (!engine::RefBase(child).IsDestroyPending()) names.push_back(child->Name());
        }
        return names;
    }

    // A live line received from the server, as the main link's handler passes it on.
    void Receive(std::shared_ptr<ClientChatInfo> line) { System().OnReceiveChatMsg(socialtest::Live(std::move(line))); }

    std::shared_ptr<ArgTips> tips = std::make_shared<ArgTips>();
    std::shared_ptr<TestCards> cards = std::make_shared<TestCards>();
    std::vector<socialtest::Sent> requests;
};

}  // namespace socialscreenstest
