#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/NewWorldMap.h"
#include "protocol/book/BookMessages.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/qq/QQMessages.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/ShopHooks.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "app/profile/UIHonorForm.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/objects/UiRect.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "foundation/Timer.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessagePieceResult.h"
#include "ui/framework/UIManager.h"
#include "support/hooks/RecordingBattleViewHooks.h"
#include "support/hooks/RecordingCardHooks.h"
#include "support/hooks/RecordingGuildHooks.h"
#include "support/hooks/RecordingPvpHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace GameMainNavigation_test {

using lobbytest::LobbyInCodeTest;

template <class T>
std::size_t Count() {
    return engine::SceneObject::FindComponents<T>(true).size();
}

std::size_t CountUnder(const engine::Transform* t, const std::string& name) {
    if (t == nullptr) return 0;
    // Instances carry their template's name with "(Clone)".
    const std::string& own = t->Owner()->Name();
    std::size_t n = own == name || own == name + "(Clone)" ? 1 : 0;
    for (const engine::Transform* child : t->Children()) n += CountUnder(child, name);
    return n;
}

// The objects called `name` under the UI root and the lobby (where the openers put their windows).
std::size_t CountNamed(const std::string& name) {
    engine::SceneObject* uiRoot = UIManager::Instance().UIRoot();
    engine::SceneObject* lobby = GameMain::Instance ? GameMain::Instance->Owner() : nullptr;
    return CountUnder(uiRoot != nullptr ? uiRoot->GetTransform() : nullptr, name) +
           CountUnder(lobby != nullptr ? lobby->GetTransform() : nullptr, name);
}

// How often `entry` was recorded.
std::size_t Recorded(const std::string& entry) {
    std::size_t n = 0;
    for (const std::string& e : CallLog::Entries()) n += e == entry ? 1 : 0;
    return n;
}

// The entries that begin with "ShopControl.", in the order they were recorded.
std::vector<std::string> ShopCalls() {
    std::vector<std::string> calls;
    for (const std::string& e : CallLog::Entries()) {
        if (e.rfind("ShopControl.", 0) == 0) calls.push_back(e);
    }
    return calls;
}

// How many recorded entries begin with `prefix`.
std::size_t RecordedStarting(const std::string& prefix) {
    std::size_t n = 0;
    for (const std::string& e : CallLog::Entries()) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

// One opener: how to open it, the screen it must create once and reuse, how many such screens exist, and
// what the main-UI animation must be afterwards (none: the opener leaves it alone).
struct OpenerCase {
    const char* name;
    std::function<void(GameMain&)> open;
    std::function<engine::SceneObject*(GameMain&)> screen;
    std::function<std::size_t()> instances;
    std::optional<bool> animAfter;
};

template <class T>
engine::SceneObject* ObjectOf(const engine::Ref<T>& ref) {
    T* c = ref.TryGet();
    return c != nullptr ? c->Owner() : nullptr;
}

// The object of the first live T, for screens that keep no instance of their own.
template <class T>
engine::SceneObject* FirstObject(GameMain&) {
    auto found = engine::SceneObject::FindComponents<T>(true);
    return found.empty() ? nullptr : found.front()->Owner();
}

template <class T>
engine::SceneObject* InstanceObject(GameMain&) {
    T* c = T::Instance.TryGet();
    return c != nullptr ? c->Owner() : nullptr;
}

// The card manager is the card layer's: the lobby asks the card hooks for it, which here answer one plain
// object, made on the first offer. The calls before it (the lobby's own load found none) are forgotten, so
// the count shows how often the lobby asked once there was one to give.
void OfferCardManager() {
    RecordingCardHooks& cards = RecordingCardHooks::InSlot();
    if (cards.cardManagerObject) return;
    cards.cardManagerObject = engine::SceneObject::CreateUi("UICardManagerForm");
    CallLog::Clear();
}

std::size_t CardManagerOpens() { return Recorded("UIManager.Open CardControl"); }

// The treasury form is the PvP layer's: here the PvP hooks answer one plain object, made on the first ask,
// over the default's record of each ask.
class TreasuryFormOffer : public RecordingPvpHooks {
public:
    engine::SceneObject* OpenTreasuryForm() override {
        RecordingPvpHooks::OpenTreasuryForm();
        if (!form) form = engine::SceneObject::CreateUi("UITreasuryForm");
        return form.TryGet();
    }
    engine::Ref<engine::SceneObject> form;
};

void OfferTreasuryForm() {
    if (dynamic_cast<TreasuryFormOffer*>(&AppHook<PvpHooks>::Current()) == nullptr) {
        AppHook<PvpHooks>::Set(std::make_shared<TreasuryFormOffer>());
        CallLog::Clear();
    }
}

std::size_t TreasuryFormOpens() { return Recorded("UIManager.Open UITreasuryForm"); }

const std::vector<OpenerCase>& Openers() {
    static const std::vector<OpenerCase> cases = {
        {"LoadCardManagerUI",
         [](GameMain& g) {
             OfferCardManager();
             g.LoadCardManagerUI();
         },
         [](GameMain& g) { return g.m_UICardManager.TryGet(); }, &CardManagerOpens, std::nullopt},
        {"EnterDeckManager",
         [](GameMain& g) {
             OfferCardManager();
             g.LoadCardManagerUI();
             g.EnterDeckManager(nullptr);
         },
         [](GameMain& g) { return g.m_UICardManager.TryGet(); }, &CardManagerOpens, false},
        {"ShowRongYu(true)", [](GameMain& g) { g.ShowRongYu(true); }, &FirstObject<UIHonorForm>,
         &Count<UIHonorForm>, false},
        {"ShowRongYu(false)", [](GameMain& g) { g.ShowRongYu(false); }, &FirstObject<UIHonorForm>,
         &Count<UIHonorForm>, true},
        {"ShowTreasuryPVPForm(true)",
         [](GameMain& g) {
             OfferTreasuryForm();
             g.ShowTreasuryPVPForm(true);
         },
         [](GameMain& g) { return g.m_TreasuryPVPForm.TryGet(); }, &TreasuryFormOpens, false},
        {"ShowTreasuryPVPForm(false)",
         [](GameMain& g) {
             OfferTreasuryForm();
             g.ShowTreasuryPVPForm(false);
         },
         [](GameMain& g) { return g.m_TreasuryPVPForm.TryGet(); }, &TreasuryFormOpens, true},
        {"ShowSetUI", [](GameMain& g) { g.ShowSetUI(true); }, [](GameMain& g) { return g.m_setPanel.TryGet(); },
         [] { return CountNamed("UIGameSettingForm"); }, false},
        {"ShowRenameUI", [](GameMain& g) { g.ShowRenameUI(true); },
         [](GameMain& g) { return g.m_renameUI.TryGet(); }, [] { return CountNamed("RenameUI"); }, false},
        {"ShowCardDetail", [](GameMain& g) { g.ShowCardDetail(1001, engine::Vector3(1, 2, 0)); },
         [](GameMain& g) { return g.m_UICardDetail.TryGet(); }, [] { return CountNamed("UIShowCardDetailForm"); },
         std::nullopt},
        {"ShowMessagePieceResult", [](GameMain& g) { g.ShowMessagePieceResult(1001, "m"); },
         [](GameMain& g) { return g.m_MessagePieceResult.TryGet(); }, &Count<MessagePieceResult>, std::nullopt},
    };
    return cases;
}

class OpenerTableTest : public LobbyInCodeTest, public testing::WithParamInterface<OpenerCase> {};

// Each opener makes its screen on the first call and hands back the same one on the second; the main-UI
// animation ends as the opener says, whatever it was before.
TEST_P(OpenerTableTest, CreatesItsScreenOnceAndReusesIt) {
    const OpenerCase& c = GetParam();
    for (bool animBefore : {true, false}) {
        lobby->m_mainUIAnima->SetActive(animBefore);
        c.open(*lobby);
        engine::SceneObject* first = c.screen(*lobby);
        ASSERT_NE(first, nullptr) << c.name;
        EXPECT_EQ(c.instances(), 1u) << c.name;
        EXPECT_EQ(AnimShown(), c.animAfter.value_or(animBefore)) << c.name << " anim before " << animBefore;
        c.open(*lobby);
        EXPECT_EQ(c.screen(*lobby), first) << c.name;
        EXPECT_EQ(c.instances(), 1u) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Openers, OpenerTableTest, testing::ValuesIn(Openers()),
                         [](const testing::TestParamInfo<OpenerCase>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             }
                             return name;
                         });

class NavigationTest : public LobbyInCodeTest {};

// The replay list belongs to the battle presentation layer: the lobby asks its hook to open the list and
// shows the first tab only once the list exists. (That layer's tests check the real list.)
class RecordingReplayList : public RecordingBattleViewHooks {
public:
    void OpenReplayControl() override {
        calls.push_back("open");
        exists = opens;
    }
    bool ReplayExists() override { return exists; }
    void ReplayShow(std::int32_t tab) override { calls.push_back("show " + std::to_string(tab)); }
    bool opens = true;
    bool exists = false;
    std::vector<std::string> calls;
};

TEST_F(NavigationTest, EnterReplayOpensTheListAndShowsTheFirstTabOnlyWhenTheListExists) {
    for (const bool opens : {true, false}) {
        auto list = std::make_shared<RecordingReplayList>();
        list->opens = opens;
        auto previous = AppHook<BattleViewHooks>::Set(list);
        lobby->EnterReplay();
        AppHook<BattleViewHooks>::Set(previous);
        const std::vector<std::string> expected =
            opens ? std::vector<std::string>{"open", "show 0"} : std::vector<std::string>{"open"};
        EXPECT_EQ(list->calls, expected) << "opens " << opens;
    }
}

// The welfare hub belongs to the rewards layer: the lobby asks the task hook for it while it holds none,
// shows it on the opener's page and hides its main animation. (The rewards layer's tests check that the
// real hub is made once and reused.)
TEST_F(NavigationTest, TheWelfareOpenersAskTheHookForTheHubAndShowItOnTheirPage) {
    const struct {
        const char* name;
        std::function<void(GameMain&)> open;
        const char* shown;
    } cases[] = {
        {"OpenUIBoonForm", [](GameMain& g) { g.OpenUIBoonForm(); }, "UIBoonForm.Show 0"},
        {"OpenUICardForm", [](GameMain& g) { g.OpenUICardForm(2); }, "UIBoonForm.Show 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool animBefore : {true, false}) {
            CallLog::Clear();
            lobby->m_mainUIAnima->SetActive(animBefore);
            c.open(*lobby);
            EXPECT_EQ(Recorded("UIManager.Open UIBoonForm"), 1u);
            EXPECT_EQ(Recorded(c.shown), 1u);
            EXPECT_FALSE(AnimShown());
            EXPECT_FALSE(lobby->UIBoonForm) << "no hub without the rewards layer";
        }
    }
}

// The weekly panel is the PvP layer's screen (its own tests make it once and open it on each show); here
// the hook's defaults record: the lobby asks for the panel while it holds none, and opens it only on a show.
TEST_F(NavigationTest, ShowPVPWeekFormAsksTheHookForThePanelAndOpensItOnlyWhenShown) {
    CallLog::Clear();
    lobby->ShowPVPWeekForm(true);
    EXPECT_EQ(Recorded("UIManager.Open weekTour"), 1u);
    EXPECT_EQ(Recorded("weekTour.Open"), 1u);
    EXPECT_FALSE(lobby->m_PVPWeek) << "no panel without the PvP layer";
    lobby->ShowPVPWeekForm(false);
    EXPECT_EQ(Recorded("UIManager.Open weekTour"), 2u) << "asked again while none is held";
    EXPECT_EQ(Recorded("weekTour.Open"), 1u) << "hiding opens nothing";
}

// The leaderboard is the PvP layer's screen (its own tests open it once and show it on the tab); here the
// hook's defaults record, and the lobby shows it on the tab only when one exists.
TEST_F(NavigationTest, EnterRankListOpensTheBoardAndShowsItsTabWhenThereIsOne) {
    lobby->EnterRankList(2);
    EXPECT_EQ(Recorded("UIManager.Open RankListControl"), 1u);
    EXPECT_EQ(RecordedStarting("RankListControl.Show"), 0u);
    RecordingPvpHooks::InSlot().rankListExists = true;
    lobby->EnterRankList(3);
    EXPECT_EQ(Recorded("RankListControl.Show 3"), 1u);
}

// The ladder world form is the PvP layer's screen (its own tests open it once and reuse it); here the
// hook's default only records, and the lobby asks again while it holds none.
TEST_F(NavigationTest, ShowPvpWorldFormAsksTheHookWhileItHoldsNone) {
    lobby->ShowPVPWorldForm(true);
    lobby->LoadPVPWorldForm();
    EXPECT_EQ(Recorded("UIManager.Open UIPVPWorldForm"), 2u);
    EXPECT_EQ(lobby->m_PVPWorldForm.TryGet(), nullptr);
    EXPECT_FALSE(lobby->isPVPWorldShow());
}

// The PvP lobby is the PvP layer's screen (its own tests open it); here the hook's default only records.
TEST_F(NavigationTest, ShowPvpAsksForTheFormShownOrNotAndMarksThePveMap) {
    ASSERT_FALSE(GameCenter::gameMainSystem->IsInPveMap);
    lobby->ShowPVP(false);
    EXPECT_EQ(lobby->m_UIPVPForm.TryGet(), nullptr);
    EXPECT_FALSE(lobby->isPVPShow());
    EXPECT_TRUE(GameCenter::gameMainSystem->IsInPveMap);
    EXPECT_EQ(Recorded("UIManager.Open PvpControl"), 1u);
    EXPECT_EQ(Recorded("PvpControl.Refresh"), 0u) << "a hidden lobby is not refreshed";
    lobby->ShowPVP(true);
    EXPECT_EQ(Recorded("PvpControl.Refresh"), 1u);
}

TEST_F(NavigationTest, HonourOfTheOwnPlayerAsksForTheOwnRecordAndOfAnotherWithTheOverlay) {
    Player::PlayerData->PlayerId = 5000;
    lobby->EnterHonorForm(5000);
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{102205});
    EXPECT_EQ(Recorded("overlay 3"), 0u);

    sent.clear();
    lobby->EnterHonorForm(6000);
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{102210});
    EXPECT_EQ(Recorded("overlay 3"), 1u);
    // The request carries the other player's id.
    ReqLookOtherMessage look;
    std::vector<std::uint8_t> body(sendQueue->frames.back().begin() + 16, sendQueue->frames.back().end());
    EXPECT_EQ(prototest::Decode(body, look), 0);
    EXPECT_EQ(look.PlayerId(), 6000);
    EXPECT_EQ(Count<UIHonorForm>(), 1u);
}

TEST_F(NavigationTest, DiamondShopPageByRequest) {
    struct Case {
        std::int32_t type;
        bool newPlayerOffer;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {3, true, "ShopControl.Show 3"},  {3, false, "ShopControl.Show 3"}, {-1, true, "ShopControl.Show 5"},
        {-1, false, "ShopControl.Show 6"}, {4, false, "ShopControl.Show 4"},
    };
    RecordingShopHooks& shop = RecordingShopHooks::Current();
    shop.shopExists = true;
    for (const Case& c : cases) {
        shop.haveNewPlayer = c.newPlayerOffer;
        CallLog::Clear();
        engine::SceneObject* caller = Child(root, "Caller");
        lobby->EnterDiamondShopObj(caller, c.type, 1);
        EXPECT_EQ(ShopCalls(), (std::vector<std::string>{c.shown, "ShopControl.EnterType 1"}))
            << c.type << " " << c.newPlayerOffer;
        EXPECT_EQ(shop.enterType, 1);
        EXPECT_FALSE(caller->ActiveSelf());
        EXPECT_EQ(Recorded("ScenePVE.Hide"), 0u);
    }
    // Entered from the PvE screen (EnterType 0): that screen is hidden (through the PvE hook, whose real
    // screen the PvE layer's tests drive); the lobby's own root is never hidden.
    lobby->EnterDiamondShopObj(lobby->GameMainCanvasObj.TryGet(), 2, 0);
    EXPECT_EQ(Recorded("ScenePVE.Hide"), 1u);
    EXPECT_TRUE(lobby->GameMainCanvasObj->ActiveSelf());
    EXPECT_EQ(shop.enterType, 0);
}

TEST_F(NavigationTest, ShopOpenersDoNothingWithoutTheShopScreen) {
    engine::SceneObject* caller = Child(root, "Caller");
    CallLog::Clear();
    lobby->EnterShopObj(caller);
    lobby->EnterDiamondShopObj(caller, 3, 0);
    lobby->OnClickAddDiamondBtn();
    EXPECT_TRUE(caller->ActiveSelf());
    EXPECT_EQ(ShopCalls(), std::vector<std::string>{});
    RecordingShopHooks::Current().shopExists = true;
    CallLog::Clear();
    lobby->EnterShop();
    lobby->OnClickAddDiamondBtn();
    lobby->EnterDiamondShop();
    EXPECT_EQ(ShopCalls(), (std::vector<std::string>{"ShopControl.Show 0", "ShopControl.Show 4", "ShopControl.Show 6"}));
}

TEST_F(NavigationTest, GuildButtonLockedShowsTheBoxJoinedAsksForTheGuildElseSearches) {
    RecordingGuildHooks& guild = RecordingGuildHooks::InSlot();
    guild.guildTip = {"7", "12"};
    lobby->OpenUnion();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "提示");
    EXPECT_EQ(boxes->boxes[0].mode, static_cast<std::int32_t>(MessageBoxButtonChoice::Ok));
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{});

    guild.guildUnlocked = true;
    Player::PlayerData->isJoinGuild = true;
    Player::PlayerData->joinGuildID = 0x0102030405060708;
    lobby->OpenUnion();
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{136207});
    ReqGuildDetailInfoMessage detail;
    std::vector<std::uint8_t> body(sendQueue->frames.back().begin() + 16, sendQueue->frames.back().end());
    prototest::Decode(body, detail);
    EXPECT_EQ(detail.GuildId(), 0x0102030405060708);
    EXPECT_EQ(guild.guildTranValue, GuildHooks::Labour);
    EXPECT_EQ(Recorded("LabourUnionSystem.Open"), 1u);

    // The search form is the guild layer's (its tests drive the real one from this button); the default
    // hook only records the opening, so the lobby asks again while it holds none.
    Player::PlayerData->isJoinGuild = false;
    lobby->LoadSearchGuildForm();
    EXPECT_EQ(Recorded("UIManager.Open UISearchGuildForm"), 1u);
    EXPECT_EQ(lobby->searchGuildForm, nullptr);
    lobby->OpenUnion();
    EXPECT_EQ(Recorded("UIManager.Open UISearchGuildForm"), 2u);
    EXPECT_EQ(guild.guildTranValue, GuildHooks::Search);
    EXPECT_EQ(SentIds().size(), 1u);
}

// The treasury form waits for the win counts: the answer within 3 s opens it, a later one does not.
TEST_F(NavigationTest, TreasuryWaitOpensTheFormOnlyWhenTheAnswerComesInTime) {
    // The tournament lobby is the PvP layer's; here the hook's defaults record its calls while one stands in.
    OfferTreasuryForm();
    RecordingPvpHooks::InSlot().tournamentExists = true;
    MessageLoadingSystem& loading = *GameCenter::messageLoadingSystem;
    for (float waited : {2.9f, 3.1f}) {
        CallLog::Clear();
        lobby->ShowTreasuryPVPForm(true);
        ASSERT_NE(lobby->m_TreasuryPVPForm.TryGet(), nullptr);
        lobby->m_TreasuryPVPForm->SetActive(false);
        // The overlay shows after 0.2 s; the rest of the wait is one step.
        loading.Update(0.5f);
        loading.Update(waited - 0.5f);
        loading.EndLoading(126201);
        const bool opened = waited < 3.0f;
        EXPECT_EQ(lobby->isTreasuryPVPShow(), opened) << waited;
        EXPECT_EQ(Recorded("SceneTournament.OnHideTournamentList"), opened ? 1u : 0u) << waited;
        EXPECT_EQ(Recorded("TreasuryPVPSystem.RequestWinTimes"), 1u);
    }
}

TEST_F(NavigationTest, RenameKeepsOneCloseHandlerAndTheBackKeyHidesIt) {
    EventManager& bus = EventManager::Instance();
    const engine::EnumValue key(UIEventDefine::CloseCurrentForm);
    const std::size_t before = bus.HandlerCount(key);
    for (int i = 0; i < 3; ++i) lobby->ShowRenameUI(true);
    EXPECT_EQ(bus.HandlerCount(key), before + 1);
    ASSERT_TRUE(lobby->m_renameUI->ActiveSelf());
    EXPECT_FALSE(AnimShown());
    bus.Broadcast(UIEventDefine::CloseCurrentForm);
    EXPECT_FALSE(lobby->m_renameUI->ActiveSelf());
    EXPECT_TRUE(AnimShown());
    lobby->ShowRenameUI(false);
    EXPECT_EQ(bus.HandlerCount(key), before + 1);
}

TEST_F(NavigationTest, SettingsPanelShowsOnFirstUseAndRegistersTheBackKeyOnlyWhenShown) {
    EventManager& bus = EventManager::Instance();
    const engine::EnumValue key(UIEventDefine::CloseCurrentForm);
    const std::size_t before = bus.HandlerCount(key);
    lobby->ShowSetUI(false);
    ASSERT_NE(lobby->m_setPanel.TryGet(), nullptr);
    EXPECT_TRUE(lobby->m_setPanel->ActiveSelf());
    EXPECT_EQ(bus.HandlerCount(key), before);
    EXPECT_EQ(lobby->m_setPanel->GetTransform()->Parent(), lobby->GameMainCanvas->Owner()->GetTransform());
    lobby->ShowSetUI(false);
    EXPECT_FALSE(lobby->m_setPanel->ActiveSelf());
    lobby->ShowSetUI(true);
    EXPECT_EQ(bus.HandlerCount(key), before + 1);
    bus.Broadcast(UIEventDefine::CloseCurrentForm);
    EXPECT_FALSE(lobby->m_setPanel->ActiveSelf());
    EXPECT_TRUE(AnimShown());
}

TEST_F(NavigationTest, HistoryBookDisablesItsButtonAndStoresTheServerMonth) {
    lobby->bookTimer = std::make_shared<Timer>(1, 2.0f, 0.0f, true);
    // 2026-03-31 23:59:59 UTC.
    SetServerTimeSource([] { return 1775001599; });
    lobby->ShowHistoryBook();
    EXPECT_FALSE(lobby->bookBtn->IsInteractable());
    EXPECT_FALSE(lobby->bookTimer->IsStop());
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{134201});
    EXPECT_EQ(Recorded("UIManager.Open UIHistoryBookForm"), 0u);

    RecordingPvpHooks::InSlot().resBookMsg = true;
    SetServerTimeSource([] { return 1775001600; });  // 2026-04-01 00:00:00 UTC
    lobby->BtnTipList[4]->SetActive(true);
    lobby->ShowHistoryBook();
    EXPECT_EQ(SentIds().size(), 1u);
    // The book is the PvP layer's (its own tests open the real one); the hook's default records the ask.
    EXPECT_EQ(Recorded("UIManager.Open UIHistoryBookForm"), 1u);
    EXPECT_EQ(StoredPrefs::ShowBookTipMonth().Get(), 4);
    EXPECT_FALSE(lobby->BtnTipList[4]->ActiveSelf());
    EXPECT_FALSE(AnimShown());
}

// Keeps the button labels, which the shared recorder drops.
class LabelledBoxes : public apptest::RecordingBoxes {
public:
    void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode,
                     Callback<> onOk, Callback<> onCancel, const std::string& okText,
                     const std::string& cancelText) override {
        labels = {okText, cancelText};
        RecordingBoxes::ShowMessage(title, text, isWarning, mode, std::move(onOk), std::move(onCancel), okText,
                                    cancelText);
    }
    std::vector<std::string> labels;
};

TEST_F(NavigationTest, AdvertBoxPlaysOnOkAndReportsTheRefusalOnCancel) {
    auto labelled = std::make_shared<LabelledBoxes>();
    Hook<MessageBoxHook>::Set(labelled);
    lobby->OnPlayAdBtnClick();
    ASSERT_EQ(labelled->boxes.size(), 1u);
    const apptest::Box& box = labelled->boxes[0];
    EXPECT_EQ(box.title, "brul_广告");
    EXPECT_EQ(box.text, "brul_广告_前往观看弹窗");
    EXPECT_EQ(box.mode, static_cast<std::int32_t>(MessageBoxButtonChoice::OkAndCancel));
    EXPECT_EQ(labelled->labels, (std::vector<std::string>{"brul_广告_前往观看", "brul_取消"}));
    box.onCancel();
    EXPECT_EQ(Recorded("SdkSystem.PutRefuseAds"), 1u);
    EXPECT_EQ(RecordedStarting("StatisticsQuorVan.StartAds"), 0u);
    EXPECT_EQ(lobby->PlayAdsObj->GetTransform()->LocalScale().x, 1.0f);
    box.onOk();
    EXPECT_EQ(lobby->PlayAdsObj->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_EQ(Recorded("StatisticsQuorVan.StartAds 1"), 1u);
}

TEST_F(NavigationTest, CardManagerShowsWithTheCallerToReturnTo) {
    engine::SceneObject* caller = Child(root, "Caller");
    lobby->DeckTipScale = Child(root, "DeckTip");
    OfferCardManager();
    lobby->LoadCardManagerUI();
    lobby->ShowCardManagerUI(caller);
    ASSERT_EQ(lobby->m_UICardManager.TryGet(), RecordingCardHooks::InSlot().cardManagerObject.TryGet());
    EXPECT_EQ(RecordingCardHooks::InSlot().shownLastCavas.TryGet(), caller);
    EXPECT_EQ(Recorded("CardControl.Show"), 1u);
    EXPECT_FALSE(caller->ActiveSelf());
    EXPECT_FALSE(lobby->DeckTipScale->ActiveSelf());
    EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::CardPackage);
    EXPECT_EQ(RecordingCardHooks::InSlot().cardPageValue, CardHooks::CompleteMake);
}

TEST_F(NavigationTest, CardManagerMissingIsSkippedWithAWarning) {
    lobby->m_mainUIAnima->SetActive(true);
    lobby->ShowCardManagerUI(nullptr);
    EXPECT_TRUE(Logged("the card manager has not been created"));
    EXPECT_TRUE(AnimShown());
    EXPECT_EQ(RecordingCardHooks::InSlot().cardPageValue, CardHooks::CompleteMake);
}

TEST_F(NavigationTest, WorldMapSwitchHidesTheMainGroupAndReportsTheTapWhileGuiding) {
    lobby->ShowWorldMapUI(true);  // no world map yet: nothing
    EXPECT_TRUE(lobby->m_mainGroup->ActiveSelf());
    engine::SceneObject* map = Child(root, "WorldMap");
    lobby->m_worldMap = map->AddComponent<NewWorldMap>();
    RecordingTutorialHooks& tutorial = RecordingTutorialHooks::Current();
    tutorial.formExists = true;
    tutorial.guide = true;
    CallLog::Clear();
    lobby->EnterPVE();
    EXPECT_TRUE(map->ActiveSelf());
    EXPECT_FALSE(lobby->m_mainGroup->ActiveSelf());
    EXPECT_TRUE(Logged("触发点击战役"));
    EXPECT_TRUE(Logged("Gamemain添加点"));
    EXPECT_EQ(Recorded("NewWorldMap.Refresh"), 1u);
    EXPECT_EQ(RecordedStarting("UIGuideManagerForm.DoGuideUI"), 1u);
    EXPECT_EQ(Recorded("UIGuideManagerForm.DoGuideUI 1 0"), 1u);
    CallLog::Clear();
    lobby->ShowWorldMapUI(false);
    EXPECT_FALSE(map->ActiveSelf());
    EXPECT_TRUE(lobby->m_mainGroup->ActiveSelf());
    EXPECT_EQ(RecordedStarting("UIGuideManagerForm.DoGuideUI"), 0u);
    EXPECT_EQ(Recorded("NewWorldMap.Refresh"), 0u);
}

}  // namespace GameMainNavigation_test
