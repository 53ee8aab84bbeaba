/*
 * A test calls Connect with the mails the peer should hold, makes a screen with Make, and uses
 * Pump to let replies in until a condition holds. What the social layer sends goes through
 * SocialSystem::SendHook onto the loopback link, and Requests reads back what the server recorded.
 * The hub, tables, hooks and lobby seams are static state that SetUp fills and TearDown clears, so
 * a test class that overrides either must call the version here as well.
 */
#pragma once

// What the mailbox screens' tests share: the local game server's mail peer on loopback, the hub's mailbox
// fed by the real reply handlers, a message box fake that keeps the reward popup's OK, and a lobby view
// that records the screens' lobby calls.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "foundation/EventManager.h"
#include "foundation/TimeUtils.h"
#include "foundation/UIEventDefine.h"
#include "net/MessageCatalogue.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/Protocol.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/records/RewardRecords.h"
#include "social/EmailSystem.h"
#include "social/SocialSetup.h"
#include "social/SocialServices.h"
#include "social/SocialSystem.h"
#include "social/screens/MailFormBase.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/MailPeer.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingCardHooks.h"

namespace mailformtest {

// A mail sent `hoursAgo` hours ago; the subject is its title ("mail <id>").
inline std::shared_ptr<MailInfo> Mail(std::int64_t id, std::string items, std::int32_t read = 0,
                                      std::int32_t hoursAgo = 1) {
    auto m = std::make_shared<MailInfo>();
    m->MailId(id);
    m->Items(std::move(items));
    m->MailRead(read);
    // Send times count back in seconds: hoursAgo 2 gives now - 7200, 0 gives now, and a negative
    // value a time still to come.
    m->SendTime(TimeUtils::GetNow() - 3600 * hoursAgo);
    m->MailSubject("mail " + std::to_string(id));
    m->MailContent("body " + std::to_string(id));
    m->Sender("operator");
    return m;
}

// The two amounts are stored as given and not checked against each other, so a test can pair a
// number of 3 with a change of 1.
inline std::shared_ptr<Reward> CardReward(std::int32_t cardId, std::int32_t number, std::int32_t changed) {
    auto r = std::make_shared<Reward>();
    r->RewardType(RewardType::Card);
    r->RewardId(cardId);
    r->RewardNumber(number);
    r->ChangeNumber(changed);
    return r;
}

class Popups : public apptest::RecordingBoxes {
public:
    // The OK action is kept, not run, so the popup counts as open until the test calls rewardOk. A
    // second popup replaces the first one's action, while both sizes stay recorded.
    void ShowReward(std::vector<std::shared_ptr<Reward>> list, std::vector<std::string>, Callback<> onOk, bool) override {
        rewardPopups.push_back(list.size());
        rewardOk = std::move(onOk);
    }
    // One entry for each popup, holding its number of rewards: popups of 3 and then 1 leave {3,
    // 1}.
    std::vector<std::size_t> rewardPopups;
    Callback<> rewardOk;
};

class MailFormTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallSocial();
        Hook<MessageBoxHook>::Set(popups);
        // Each row has the same text for both languages, so expected strings do not depend on
        // which one is selected.
        uitest::LoadLanguageTable({{.key = "brul_卡牌超出上限提示", .cn = "Over the limit: {0}", .en = "Over the limit: {0}"},
                                   {.key = "brul_发件人", .cn = "From", .en = "From"},
                                   {.key = "brul_发件人:", .cn = "Sender: ", .en = "Sender: "},
                                   {.key = "brul_删除邮件", .cn = " until deleted", .en = " until deleted"}});
        LanguageTool::LoadingLanguage();
        GameCenter::emailSystem = std::make_unique<EmailSystem>();
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        playertest::Cards({playertest::CardDef(kCard, CardRarity::Epic)});
        RecordingCardHooks::InSlot().dustByRarity = {0, 5, 20, 100};
        // Borrowed from the hub, so it is fetched after the hub's system is made and must not be
        // used once TearDown has reset that system.
        mailbox = CurrentEmailSystem();
        // Nothing in the fixture sets the flag back, so a test that waits for a later refresh has
        // to clear it first.
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIEmail_Refresh, Callback<>([this] { listed = true; }));

        // The lobby calls share one list of texts, such as "MailTip on", so a test can check their
        // order as well as their arguments.
        LobbyCalls::Seams.showAndHideMailTip = [this](bool b) { lobby.push_back(std::string("MailTip ") + (b ? "on" : "off")); };
        LobbyCalls::Seams.showMainUIAnima = [this](bool b) { lobby.push_back(std::string("MainUIAnima ") + (b ? "on" : "off")); };
        LobbyCalls::Seams.cardPackageShopTip = [this] { lobby.push_back("CardPackageShopTip"); };
        LobbyCalls::Seams.onUnlockFunction = [this] { lobby.push_back("OnUnlockFunction"); };
        // The position is dropped; for kCard the entry reads "ShowCardDetail 11".
        LobbyCalls::Seams.showCardDetail = [this](std::int32_t card, engine::Vector3) {
            lobby.push_back("ShowCardDetail " + std::to_string(card));
        };

        // The messages are registered before the server and the link, which both use this one
        // catalogue, come up.
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        peer = std::make_unique<MailPeer>(*server);
        SocialSystem::SendHook = [this](const Message& m) { link.net.SendMessage(m, m.GetId()); };
    }

    void TearDown() override {
        link.Close();
        // The server's threads may still be answering through the peer: they end with the server.
        server.reset();
        peer.reset();
        // The hook's lambda captures this fixture, so it must not outlive the test.
        SocialSystem::SendHook = nullptr;
        LobbyCalls::Reset();
        GameCenter::emailSystem.reset();
        GameCenter::gameMainSystem.reset();
        AppHook<CardHooks>::Reset();
        SrcFactory::Reset();
        DBtools::ResetStatics();
        Player::ResetStatics();
        AppTest::TearDown();
    }

    // Connects with the peer holding `mails`; true once the listed mailbox has arrived.
    bool Connect(const std::vector<std::shared_ptr<MailInfo>>& mails) {
        // The peer gets its mails before the link opens, so the first list it answers with already
        // holds them.
        peer->SetMailbox(mails);
        if (!link.Connect(*server, catalogue)) return false;
        return Pump([&] { return listed; });
    }
    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    template <class T>
    T* Make(const char* name) {
        // If the template yields no object, the console's entries become test failures that show
        // why. An object without a T also gives null, but adds no failure, so callers check the
        // result.
        engine::SceneObject* o = UITool::CreateObject(CustomResources::GetTemplateByName(name));
        if (o == nullptr) {
            for (const auto& e : console->Entries()) ADD_FAILURE() << e.text;
        }
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }

    // The titles of the rows in list order.
    static std::vector<std::string> RowTitles(const MailFormBase& form) {
        // Rows whose object is gone are skipped, so there can be fewer titles than entries in
        // Objs.
        std::vector<std::string> titles;
        for (const auto& ref : form.Objs) {
            if (engine::SceneObject* row = ref.TryGet()) titles.push_back(row->GetComponent<UIEmailItem>()->ItemTitle->GetText());
        }
        return titles;
    }
    // A dead reference counts as hidden. The test reads the object's own flag, not those of its
    // parents.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o.TryGet() != nullptr && o->ActiveSelf(); }
    // The number of attachment (or card) slots shown.
    static int ShownCount(const std::vector<engine::Ref<engine::SceneObject>>& slots) {
        int n = 0;
        for (const auto& s : slots) n += Shown(s) ? 1 : 0;
        return n;
    }
    // The attachment mark's sprite of a mail's row: 0 unclaimed, 1 claimed, -1 hidden.
    static int GiftMark(MailFormBase& form, std::int64_t mailId) {
        // A mail without a row also gives -1. With the mark visible, any sprite other than
        // MailGift[1] reads as 0.
        UIEmailItem* row = form.RowOf(mailId);
        if (row == nullptr || !row->Itemlift->Owner()->ActiveSelf()) return -1;
        return row->Itemlift->sprite == row->MailGift[1] ? 1 : 0;
    }
    // One counter for each recorded request with this message id, so the size of the result tells
    // how many were sent.
    std::vector<std::int32_t> Requests(std::int32_t id) const {
        std::vector<std::int32_t> counters;
        for (const auto& r : server->RequestsOf(id)) counters.push_back(static_cast<std::int32_t>(r.counter));
        return counters;
    }

    static constexpr std::int32_t kCard = 11;

    std::shared_ptr<Popups> popups = std::make_shared<Popups>();
    EmailSystem* mailbox = nullptr;
    std::vector<std::string> lobby;
    // Declared above the server, which holds its address, so that it is destroyed after it.
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<MailPeer> peer;
    loopbacklink::LoopbackLink link;
    // Set when the mailbox's first list has arrived.
    bool listed = false;
};

}  // namespace mailformtest
