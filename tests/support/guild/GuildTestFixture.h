#pragma once

// Shared by the guild tests: the app's fixture with the guild layer installed, the requests the guild
// system sends, the events it broadcasts, the lobby it touches, tables filled in code and recording
// stand-ins of the guild screens.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "app/lobby/LobbyCalls.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/SceneObject.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "guild/GuildServices.h"
#include "guild/GuildSetup.h"
#include "guild/LabourUnionSystem.h"
#include "guild/PopupTipsSystem.h"
#include "guild/screens/UICreateGuildForm.h"
#include "guild/screens/UIGuildEditorForm.h"
#include "guild/screens/UIGuildFightInfo.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "guild/screens/UIGuildWeekTaskForm.h"
#include "guild/screens/UILabourUnionForm.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "social/SocialSystem.h"
#include "support/app/AppTestFixture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace guildtest {

constexpr std::int64_t kSelf = 1000;

// A request as sent: its id and the guild it names (136210).
struct Sent {
    std::int32_t id = 0;
    std::int64_t guildId = 0;
    bool operator==(const Sent&) const = default;
};

// Copies what a test compares, so the message itself need not outlive the send. Requests other
// than ReqGuildMembersMessage keep guildId 0, which lets a test write them as just {id, 0}.
inline Sent Record(const Message& m) {
    Sent s{m.GetId(), 0};
    if (auto* r = dynamic_cast<const ReqGuildMembersMessage*>(&m)) s.guildId = r->GuildId();
    return s;
}

// Adds reward boxes to what the app's recorder keeps. Each call stores how many rewards it was
// given, not the rewards themselves, so two calls with 3 and 1 rewards leave {3, 1}. buffShown
// holds the flag of the latest call only. The callback is not invoked, so nothing that waits for
// it runs.
class RecordingBoxes : public apptest::RecordingBoxes {
public:
    void ShowReward(std::vector<std::shared_ptr<Reward>> r, std::vector<std::string>, Callback<>, bool buff) override {
        rewards.push_back(r.size());
        buffShown = buff;
    }
    std::vector<std::size_t> rewards;
    bool buffShown = false;
};

// t_global, t_union, t_function and t_buttonLock filled in code.
class GlobalRows : public T_globalContainer {
public:
    void Row(std::int32_t id, std::int32_t intValue, std::string stringValue = "") {
        auto row = std::make_shared<T_globalBean>();
        row->SetId(id);
        row->SetIntValue(intValue);
        row->SetStringValue(std::move(stringValue));
        AddRow(row);
    }
};

class UnionRows : public T_unionContainer {
public:
    // Ids run from 1 to count with no other field set, so Levels(3) gives rows 1, 2 and 3. A count
    // of zero or less adds nothing. A second call starts again at 1 instead of continuing.
    void Levels(std::int32_t count) {
        for (std::int32_t level = 1; level <= count; ++level) {
            auto row = std::make_shared<T_unionBean>();
            row->SetId(level);
            AddRow(row);
        }
    }
};

class FunctionRows : public T_functionContainer {
public:
    // A function met once the player owns `cards` cards (type 4).
    void Row(std::int32_t id, std::int32_t relation, std::int32_t cards) {
        auto row = std::make_shared<T_functionBean>();
        row->SetId(id);
        row->SetType(4);
        row->SetValue(cards);
        row->SetLock_relation(relation);
        AddRow(row);
    }
};

class ButtonLockRows : public T_buttonLockContainer {
public:
    // The row type here is the resolved one, with the unlock list already a vector, so it goes in
    // through AddResolved and not AddRow.
    void Row(std::int32_t id, std::vector<std::int32_t> unlockList) {
        auto row = std::make_shared<T_buttonLockResolve>();
        row->SetId(id);
        row->SetUnlockList(std::move(unlockList));
        AddResolved(row);
    }
};

// The guild screens as the system calls them, each call named in one shared log.
class RecordingHome : public UILabourUnionForm {
public:
    // The log is held by reference and belongs to the caller, so it has to outlive the form.
    explicit RecordingHome(std::vector<std::string>& log) : log_(log) {}
    // The real screen's set-up, events and list stay out of the way.
    void InitEntity() override {}
    void OnInit() override {}
    void OnUpdate(float) override {}
    void OnDestroy() override {}
    void OnShow() override { log_.push_back("home shown"); }
    void OnHide() override { log_.push_back("home hidden"); }
    void RefreshPlayerGuildInfo(const std::shared_ptr<ResPlayerGuildInfoMessage>&) override {
        log_.push_back("home RefreshPlayerGuildInfo");
    }
    void ClearChatObj() override { log_.push_back("home ClearChatObj"); }
    // The flag becomes part of the entry, for example "home honour tip on", so switching the tip
    // on and off again leaves two distinct lines.
    void ShowGuildHonorTip(bool on) override { log_.push_back(std::string("home honour tip ") + (on ? "on" : "off")); }
    void ShowGuildTaskTip(bool on) override { log_.push_back(std::string("home task tip ") + (on ? "on" : "off")); }
    void RefreshHonor() override { log_.push_back("home RefreshHonor"); }

private:
    std::vector<std::string>& log_;
};

class RecordingInfo : public UIGuildInfoForm {
public:
    explicit RecordingInfo(std::vector<std::string>& log) : log_(log) {}
    // The real form's set-up, events and refresh stay out of the way.
    void InitEntity() override {}
    void OnInit() override {}
    void OnDestroy() override {}
    void RefreshGuildInfo(const std::shared_ptr<GuildInfo>&) override {}
    void OnShow() override { log_.push_back("info shown"); }
    void OnHide() override { log_.push_back("info hidden"); }
    void ApplyGuild() override { log_.push_back("info ApplyGuild"); }
    bool LeaveGuild() override {
        log_.push_back("info LeaveGuild");
        return true;
    }

private:
    std::vector<std::string>& log_;
};

// Owns every recorder and every value the hooks read. The hooks and event handlers capture this
// fixture, so they are usable only while it lives.
class GuildTest : public apptest::AppTest {
public:
    // The order matters: the base fixture comes first, then hooks, player and tables, and the
    // system's Initialization at the end, so that whatever it sends or looks up already meets the
    // recorders and the test's data.
    void SetUp() override {
        AppTest::SetUp();
        InstallGuild();
        boxes = std::make_shared<RecordingBoxes>();
        Hook<MessageBoxHook>::Set(boxes);
        // Each request leaves two traces: a Sent record for comparing ids and guilds, and a log
        // entry for comparing order. A member request with id 136210 for guild 5 gives {136210, 5}
        // in sent and "sent 136210" in log.
        LabourUnionSystem::SendHook = [this](const Message& m) {
            sent.push_back(Record(m));
            log.push_back("sent " + std::to_string(m.GetId()));
        };
        // Both clocks read their field at each call, so a test moves time by assigning serverTime
        // or deviceMs, even after SetUp. Moving one does not move the other.
        LabourUnionSystem::ServerNow = [this] { return serverTime; };
        LabourUnionSystem::DeviceNowMs = [this] { return deviceMs; };
        LobbyCalls::Seams.exists = [this] { return lobbyExists; };
        LobbyCalls::Seams.showGuildTip = [this](bool on) { lobbyDots.push_back(on); };
        LobbyCalls::Seams.searchGuildFormShowing = [this] { return searchShowing; };
        // Clearing the flag keeps the two search hooks consistent: once the form has been hidden,
        // searchGuildFormShowing answers false.
        LobbyCalls::Seams.hideSearchGuildForm = [this] {
            searchShowing = false;
            log.push_back("search hidden");
        };
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::PlayerData->PlayerId = kSelf;
        Player::IsInBattle = false;
        // The fixture and the factory share the same container, so rows a test adds later through
        // globals or unions land in the published table. Both tables start empty.
        globals = std::make_shared<GlobalRows>();
        SrcFactory::t_globalContainer = globals;
        unions = std::make_shared<UnionRows>();
        SrcFactory::t_unionContainer = unions;
        GameCenter::labourUnionSystem = std::make_unique<LabourUnionSystem>();
        GameCenter::popupTipsSystem = std::make_unique<PopupTipsSystem>();
        GameCenter::socialSystem = std::make_unique<SocialSystem>();
        system().Initialization();
    }

    // The systems go first, while the tables and the player they may use are still in place, and
    // the base fixture closes last. The function, button lock and language tables are not set up
    // by SetUp, but are released here so that a test which installed them does not pass them on to
    // the next one.
    void TearDown() override {
        GameCenter::labourUnionSystem.reset();
        GameCenter::popupTipsSystem.reset();
        GameCenter::socialSystem.reset();
        SrcFactory::t_globalContainer.reset();
        SrcFactory::t_unionContainer.reset();
        SrcFactory::t_functionContainer.reset();
        SrcFactory::t_buttonLockContainer.reset();
        SrcFactory::t_language_ui.reset();
        LanguageTool::ResetStatics();
        AppTest::TearDown();
    }

    // Returns a reference without a null check, so it may be used only between the creation of the
    // systems in SetUp and their reset in TearDown.
    LabourUnionSystem& system() { return *CurrentLabourUnionSystem(); }
    PopupTipsSystem& tips() { return *CurrentPopupTipsSystem(); }
    SocialSystem& social() { return *GameCenter::System<SocialSystem>(GameCenter::socialSystem); }

    // Records each named event (its argument-less form, or its first argument's presence) in `log`.
    void WatchEvents() {
        auto& events = EventManager::Instance();
        // The handler outlives this helper, so it copies the name pointer instead of referring to
        // the parameter. That works because each call below passes a string literal, which lives
        // for the whole program.
        const auto plain = [&](UIEventDefine id, const char* name) {
            events.RegisterEventHandle(id, Callback<>([this, name] { log.push_back(std::string("event ") + name); }));
        };
        plain(UIEventDefine::UIGuildMemersCloseHandle, "200158");
        plain(UIEventDefine::UIGuildMembersCount, "200159");
        plain(UIEventDefine::UIGuildGetTaskAward, "200160");
        // Besides the log entry, the list itself is kept, so a test can look into what was
        // broadcast. A later broadcast replaces it.
        events.RegisterEventHandle(UIEventDefine::UIRefreshGuildMembers,
                                   Callback<LabourUnionSystem::SharedList<GuildMemberInfo>>(
                                       [this](LabourUnionSystem::SharedList<GuildMemberInfo> l) {
                                           log.push_back("event 200151");
                                           members = l;
                                       }));
        events.RegisterEventHandle(UIEventDefine::UIRefreshGuildList,
                                   Callback<LabourUnionSystem::SharedList<GuildSearchResultInfo>>(
                                       [this](LabourUnionSystem::SharedList<GuildSearchResultInfo> l) {
                                           log.push_back("event 200150");
                                           searchList = l;
                                       }));
        // A null guild is logged with id 0, so clearing the guild shows as "event 200177 0" while
        // guild 77 shows as "event 200177 77".
        events.RegisterEventHandle(UIEventDefine::UIGuildInfoRefresh,
                                   Callback<std::shared_ptr<GuildInfo>>([this](std::shared_ptr<GuildInfo> g) {
                                       log.push_back("event 200177 " + std::to_string(g ? g->GuildId() : 0));
                                   }));
        events.RegisterEventHandle(UIEventDefine::UIGuildNotice, Callback<std::string>([this](std::string notice) {
                                       log.push_back("event 200188 " + notice);
                                   }));
        events.RegisterEventHandle(UIEventDefine::UIGuildJobChanged, Callback<std::int32_t>([this](std::int32_t job) {
                                       log.push_back("event 200189 " + std::to_string(job));
                                   }));
        events.RegisterEventHandle(
            UIEventDefine::UIGuildUpdateMeassage,
            Callback<std::shared_ptr<LampMessageInfo>>([this](std::shared_ptr<LampMessageInfo>) {
                log.push_back("event 200190");
            }));
        // Both arguments go into the entry in order: player 1000 with honour 20 reads "event
        // 200186 1000 20".
        events.RegisterEventHandle(UIEventDefine::UIGuildHonorReward,
                                   Callback<std::int64_t, std::int64_t>([this](std::int64_t player, std::int64_t honour) {
                                       log.push_back("event 200186 " + std::to_string(player) + " " +
                                                     std::to_string(honour));
                                   }));
        events.RegisterEventHandle(
            UIEventDefine::UIGuildTaskReward,
            Callback<std::shared_ptr<ResGuildTaskRewardMessage>>([this](std::shared_ptr<ResGuildTaskRewardMessage>) {
                log.push_back("event 200187");
            }));
    }

    // A screen stand-in with a live object of its own, so that Show and Hide act.
    template <class F>
    std::shared_ptr<F> Screen(bool shown = true) {
        // F must be constructible from the log and have a kFormName, which names the scene object.
        // The form starts on a live object, and for shown = false that object is switched off
        // directly after Init, not through the form's Hide.
        auto form = std::make_shared<F>(log);
        form->Init(engine::SceneObject::Create(std::string(F::kFormName)));
        if (!shown) form->CurrentEntity()->SetActive(false);
        return form;
    }

    // Language texts for the keys (in every column the tests may read).
    static void Texts(const std::vector<std::pair<std::string, std::string>>& rows) {
        // The table has to be loaded before LoadingLanguage, which is what makes the tool take up
        // its texts. The same text fills the cn and en columns, so the result does not depend on
        // which of the two is read.
        std::vector<uitest::LangRow> table;
        for (const auto& [key, text] : rows) table.push_back({.key = key, .cn = text, .en = text});
        uitest::LoadLanguageTable(table);
        LanguageTool::LoadingLanguage();
    }

    // Only the texts, in the order the boxes were recorded, so a test can compare them with a
    // plain list of strings.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes->boxes) texts.push_back(box.text);
        return texts;
    }

    std::shared_ptr<RecordingBoxes> boxes;
    std::shared_ptr<GlobalRows> globals;
    std::shared_ptr<UnionRows> unions;
    std::vector<Sent> sent;
    // Shared by the send hook, the search form hook, the watched events and the screens made by
    // Screen. A test interested in one step can clear it just before that step.
    std::vector<std::string> log;
    // One entry per showGuildTip call, in order, so repeated calls with the same value stay
    // visible.
    std::vector<bool> lobbyDots;
    bool lobbyExists = true;
    bool searchShowing = false;
    std::int64_t serverTime = 1'700'000'000;
    // Starts at 1000 times serverTime, so both clocks begin at the same instant, one counted in
    // milliseconds and the other in seconds.
    std::int64_t deviceMs = 1'700'000'000'000;
    LabourUnionSystem::SharedList<GuildMemberInfo> members;
    LabourUnionSystem::SharedList<GuildSearchResultInfo> searchList;
};

// Records built for the tests.
inline std::shared_ptr<GuildInfo> Guild(std::int64_t id, std::int64_t boss, std::int32_t level = 1) {
    // The id is written to both the brief and the outer record, so code reading either one sees
    // the same guild. Guild(77, 1000) is named "g77", has boss 1000, level 1 and icon 7.
    auto brief = std::make_shared<GuildBriefInfo>();
    brief->GuildId(id);
    brief->BossId(boss);
    brief->GuildLevel(level);
    brief->GuildName("g" + std::to_string(id));
    brief->Icon(7);
    auto info = std::make_shared<GuildInfo>();
    info->GuildId(id);
    info->GuildBriefInfo(brief);
    return info;
}

// The ShowInfo is attached even for the default online value, so code that reads the member's face
// does not meet a null. Its name stays unset.
inline std::shared_ptr<GuildMemberInfo> Member(std::int64_t id, std::int32_t online = 0) {
    auto member = std::make_shared<GuildMemberInfo>();
    member->PlayerId(id);
    auto face = std::make_shared<ShowInfo>();
    face->Online(online);
    member->Info(face);
    return member;
}

inline std::shared_ptr<ResGuildsOperationResultMessage> Operation(std::int32_t type, std::int32_t result) {
    auto m = std::make_shared<ResGuildsOperationResultMessage>();
    m->Type(type);
    m->Result(result);
    return m;
}

}  // namespace guildtest
