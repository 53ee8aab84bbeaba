#pragma once

// Shared by the tests of the PvP and PvE modes: the lobby's test fixture with the UI framework's real
// persistent dialogs, a language table holding the formatted keys the modes use, the server clock, tables
// written as files and read by each container's own reader, the requests sent decoded through the request
// catalogue, the top message box with its parts and buttons, and recording app hooks (tutorial, SDK marks,
// the older link).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "support/app/lobby/LobbyTestFixture.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/HeartSystem.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "net/SendQueue.h"
#include "support/TableFileWriter.h"
#include "ui/UiSetup.h"
#include "support/ui/dialogs/MessageBoxTestSupport.h"
#include "ui/dialogs/MessageBoxTime.h"
#include "ui/dialogs/MessageBoxWin.h"
#include "ui/lang/LanguageTool.h"
#include "support/hooks/RecordingTutorialHooks.h"
#include "support/hooks/RecordingSdkHooks.h"

namespace modestest {

// The formatted keys of the modes, each shown with its arguments in a form a test can read back. Every
// other key shows as itself, so most assertions name keys.
inline const std::vector<uitest::LangRow>& FormattedKeys() {
    static const std::vector<uitest::LangRow> rows = {
        {.key = "brul_天梯赛_购买挑战次数", .en = "offer {0} {1} {2}"},
        {.key = "brul_活力购买前往充值提示", .en = "recharge {0}"},
        {.key = "brul_天梯赛_购买挑战次数成功", .en = "bought {0}"},
        {.key = "brul_PVP超过奖励次数", .en = "over limit {0}"},
    };
    return rows;
}

// A request as the main link framed it, decoded again through the request catalogue (none for an id the
// catalogue does not know).
struct SentRequest {
    std::int32_t id = 0;
    std::shared_ptr<Message> message;
    // The body as framed, after the 16-byte header.
    std::vector<std::uint8_t> body;

    template <class M>
    const M* As() const {
        return dynamic_cast<const M*>(message.get());
    }
};

class DecodingSendQueue : public SendQueue {
public:
    void Post(std::vector<std::uint8_t> frame) override {
        SentRequest r;
        if (frame.size() < 16) return;
        for (std::size_t i = 8; i < 12; ++i) r.id = (r.id << 8) | frame[i];
        r.body.assign(frame.begin() + 16, frame.end());
        if (auto message = MessageCatalogue::Instance().CreateRequest(r.id)) {
            ByteBuffer body = ByteBuffer::Wrap(std::span<const std::uint8_t>(frame.data() + 16, frame.size() - 16));
            message->ReadBuff(body);
            r.message = std::move(message);
        }
        sent.push_back(std::move(r));
    }
    std::vector<SentRequest> sent;
};

// The top button box as the player sees it.
struct BoxView {
    MessageBoxWin* box = nullptr;
    std::string title;
    std::string text;
    bool warning = false;
    // MessageBoxButtonChoice: 1 OK only, 2 OK and cancel.
    std::int32_t mode = 0;
    std::string okLabel;
    std::string cancelLabel;
    // OK and cancel in swapped places (OK on the right).
    bool swapped = false;

    explicit operator bool() const { return box != nullptr; }
    void PressOk() const {
        if (box) mbtest::Press(mode == 2 ? box->okBtn : box->okBtn2);
    }
    void PressCancel() const {
        if (box) mbtest::Press(box->cancelBtn);
    }
};

// The tutorial form as a switchable stand-in: Guiding(true) makes the form exist and guide. Steps reported
// are kept as "step index".
class RecordingTutorial : public RecordingTutorialHooks {
public:
    RecordingTutorial& Guiding(bool on) {
        formExists = on;
        guide = on;
        return *this;
    }
    void DoGuideUI(std::int32_t step, std::int32_t index) override {
        steps.push_back(std::to_string(step) + " " + std::to_string(index));
    }
    std::vector<std::string> steps;
};

class RecordingSdkMarks : public RecordingSdkHooks {
public:
    void AppFlyer(std::int32_t type, std::vector<std::string> params) override {
        marks.push_back(type);
        parameters.push_back(std::move(params));
    }
    std::vector<std::int32_t> marks;
    std::vector<std::vector<std::string>> parameters;
};

class ModesTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        uitest::LoadLanguageTable(FormattedKeys());
        LanguageTool::LoadingLanguage();
        SetUpPersistentDialogs();
        Networker::Instance().SetSendQueue(requests);
        tutorial = std::make_shared<RecordingTutorial>();
        AppHook<TutorialHooks>::Set(tutorial);
        sdk = std::make_shared<RecordingSdkMarks>();
        AppHook<SdkHooks>::Set(sdk);
        olderLink = std::make_shared<lobbytest::RecordingOlderLink>();
        neighbours->gsLink = olderLink;
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Frames(1);
    }

    void TearDown() override {
        Networker::Instance().SetSendQueue(nullptr);
        SrcFactory::Reset();
        GameDatas::clientGameData.reset();
        LobbyTest::TearDown();
    }

    // ---- the server clock: a heartbeat answer carrying `seconds` ----
    void ServerTime(std::int32_t seconds) {
        ASSERT_NE(GameCenter::heartSystem, nullptr);
        GameCenter::heartSystem->OnHearMsgReceive(seconds);
        ASSERT_EQ(GameCenter::heartSystem->ServerTime(), seconds);
    }

    // ---- tables: the rows written as a table file and read by the container's own reader ----
    template <class C, class Bean>
    static std::shared_ptr<C> LoadTable(std::shared_ptr<C>& field, std::vector<Bean> rows) {
        engine::test::TableFileWriter file;
        file.Header(1, static_cast<std::int32_t>(rows.size()));
        for (Bean& row : rows) file.Row(row);
        ByteBuffer buffer = file.Buffer();
        auto table = std::make_shared<C>();
        table->ReadBuff(buffer);
        field = table;
        return table;
    }
    // The game data's settings, changed by `edit`.
    template <class F>
    static void GameData(F edit) {
        auto data = GameDatas::clientGameData ? std::make_shared<MiscGameData>(*GameDatas::clientGameData)
                                              : std::make_shared<MiscGameData>();
        edit(*data);
        GameDatas::clientGameData = data;
    }

    // ---- what was sent ----
    const std::vector<SentRequest>& Sent() const { return requests->sent; }
    std::vector<SentRequest> SentOf(std::int32_t id) const {
        std::vector<SentRequest> out;
        for (const auto& r : requests->sent) {
            if (r.id == id) out.push_back(r);
        }
        return out;
    }
    const std::vector<std::pair<std::int32_t, std::int32_t>>& SentOldLink() const { return olderLink->sent; }

    // ---- boxes ----
    static BoxView LastBox() {
        BoxView v;
        MessageBoxWin* box = MessageBox::winBox.TryGet();
        if (box == nullptr || box->Owner()->IsDestroyPending() || !box->Owner()->ActiveSelf()) return v;
        v.box = box;
        v.title = mbtest::TextOf(box->title);
        v.text = mbtest::TextOf(box->message);
        v.warning = box->panelBG.TryGet() && box->panelBG.TryGet()->sprite &&
                    box->panelBG.TryGet()->sprite->Path() == std::string("Sprites/") + messagebox::kRedFrame;
        if (mbtest::Shown(box->okBtn) && mbtest::Shown(box->cancelBtn)) {
            v.mode = 2;
            v.okLabel = mbtest::LabelOf(box->okBtn);
            v.cancelLabel = mbtest::LabelOf(box->cancelBtn);
            v.swapped = box->okBtn.TryGet()->GetTransform()->LocalPosition().x > 0;
        } else if (mbtest::Shown(box->okBtn2)) {
            v.mode = 1;
            v.okLabel = mbtest::LabelOf(box->okBtn2);
        }
        return v;
    }
    // The open elapsed-time boxes (a match search's).
    static std::vector<MessageBoxTime*> TimeBoxes() {
        std::vector<MessageBoxTime*> open;
        for (MessageBoxTime* box : engine::SceneObject::FindComponents<MessageBoxTime>()) {
            if (!box->Owner()->IsDestroyPending()) open.push_back(box);
        }
        return open;
    }
    static void Back() { mbtest::DialogStage::Back(); }

    RecordingTutorial& Tutorial() { return *tutorial; }

    // ---- events: "<name>" each time the event is raised ----
    void Listen(UIEventDefine event, const std::string& name) {
        EventManager::Instance().RegisterEventHandle(event, Callback<>([this, name] { events.push_back(name); }));
    }

    std::shared_ptr<DecodingSendQueue> requests = std::make_shared<DecodingSendQueue>();
    std::shared_ptr<RecordingTutorial> tutorial;
    std::shared_ptr<RecordingSdkMarks> sdk;
    std::shared_ptr<lobbytest::RecordingOlderLink> olderLink;
    std::vector<std::string> events;
};

}  // namespace modestest
