#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/LoadingSystem.h"
#include "app/core/LogicSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/GameMain.h"
#include "support/app/lobby/LobbyTestFixture.h"
#include "engine/templates/TemplateBuilder.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "battle/BattleServices.h"
#include "config/SrcFactory.h"
#include "config/tables/PveTables.h"
#include "engine/input/InputDriver.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "support/engine/ui/UiTestSupport.h"
#include "engine/ui/Canvas.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/records/RewardRecords.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingPvpHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace GameMainBattle_test {

using lobbytest::LobbyTest;

// A table filled in memory.
template <class C>
struct Rows : C {
    // The base class depends on the template parameter, so AddRow has to be reached through this->
    // to be found at all. Being a member, Put also lets a test add rows from outside the
    // container.
    void Put(const typename C::BeanPtr& row) { this->AddRow(row); }
};

// The reward stays at its default values, because the tests look at how many rewards a popup gets
// and not at what is in them.
std::shared_ptr<Reward> OneReward() { return std::make_shared<Reward>(); }

// Common ground for the battle tests: a lobby that has finished loading, a stub battle system and
// a log that starts empty.
class BattleReturnTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Installed before the lobby opens, so that the lobby never runs without a battle system.
        // The first test casts it back to the stub to read its counter.
        GameCenter::battleSystem = std::make_unique<StubBattleSystem>();
        lobby = Open();
        // A fatal failure here ends SetUp, and the framework then skips the test body, so no test
        // goes on with a null lobby.
        ASSERT_NE(lobby, nullptr);
        Frames(6);  // started and loaded
        // The points match cases store their "race seen" flag under this same id, 10001. With
        // another id here the lobby would look up a different flag.
        Player::PlayerData->PlayerId = 10001;
        // Comes last so that entries written while the lobby opened and loaded cannot satisfy a
        // test's check, or spoil one that expects an entry to be absent.
        CallLog::Clear();
    }

    // The two tables are static and are filled by the PVE dungeon case. Left in place, they would
    // still be there for later tests, so they are dropped before the base fixture tears down.
    void TearDown() override {
        SrcFactory::t_pveContainer.reset();
        SrcFactory::t_campaignmapContainer.reset();
        LobbyTest::TearDown();
    }

    // The page is set immediately before the exit because a completed exit resets it to None; a
    // second return to a page has to go through here again.
    void Return(PreBattlePageKind page) {
        GameCenter::gameMainSystem->PreBattlePage = page;
        lobby->ExitBattle();
    }

    // An index at or past the end of the log means that the entry was not found. The entry has to
    // be given whole, arguments included, as in "UIGuideManagerForm.DoGuide 4 0".
    bool Has(const std::string& entry) const { return IndexOf(entry) < CallLog::Entries().size(); }

    // A stand-in screen of T under the lobby, as its layer would create it.
    template <class T>
    T* MakeScreen(const char* name) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        return o->AddComponent<T>();
    }

    GameMain* lobby = nullptr;
};

TEST_F(BattleReturnTest, EnterBattleHidesTheLobbyAndReplacesTheBattleView) {
    GameCenter::gameMainSystem->IsInBattle = false;
    // Start from a value other than the expected one, so that BattleDropReconnect further down can
    // only come from the entry.
    UITool::isReset = ReconnectCase::None;
    lobby->EnterBattle();

    EXPECT_TRUE(GameCenter::gameMainSystem->IsInBattle);
    EXPECT_FALSE(lobby->GameMainCanvas->Owner()->ActiveSelf());
    EXPECT_FALSE(lobby->canvasBonus->Owner()->ActiveSelf());
    EXPECT_EQ(UITool::isReset, ReconnectCase::BattleDropReconnect);
    EXPECT_TRUE(
        InOrder({"MessageTipControl.showLoadingBattle", "AudioPlayer.Stop 2", "MessageTipControl.EndLoading"}));
    // Keeps a handle to the first view, since the lobby's own field moves on to the second one at
    // the next entry.
    engine::Ref<engine::SceneObject> first = lobby->PreLoadBattle;
    ASSERT_NE(first.TryGet(), nullptr);

    // A second entry without a return replaces the view.
    lobby->EnterBattle();
    // One frame passes before the old view is checked, so its removal may finish after EnterBattle
    // has returned.
    Frames(1);
    EXPECT_FALSE(first.Alive());
    ASSERT_NE(lobby->PreLoadBattle.TryGet(), nullptr);

    lobby->ExitBattle();
    Frames(1);
    EXPECT_FALSE(GameCenter::gameMainSystem->IsInBattle);
    EXPECT_TRUE(lobby->GameMainCanvas->Owner()->ActiveSelf());
    EXPECT_TRUE(lobby->canvasBonus->Owner()->ActiveSelf());
    EXPECT_EQ(lobby->PreLoadBattle.TryGet(), nullptr);
    // Two entries and one exit give one uninitialization: replacing the view on the second entry
    // does not shut the battle system down.
    EXPECT_EQ(static_cast<StubBattleSystem*>(GameCenter::battleSystem.get())->uninitializations, 1);
}

// Goes through BattleServices instead of the lobby pointer, which shows that the battle side's
// enter and exit calls are wired to this lobby.
TEST_F(BattleReturnTest, TheBattleEntersAndLeavesThroughTheLobby) {
    BattleServices::Current().EnterBattlefield();
    EXPECT_TRUE(GameCenter::gameMainSystem->IsInBattle);
    EXPECT_NE(lobby->PreLoadBattle.TryGet(), nullptr);
    BattleServices::Current().ExitBattle();
    EXPECT_FALSE(GameCenter::gameMainSystem->IsInBattle);
    EXPECT_EQ(lobby->PreLoadBattle.TryGet(), nullptr);
}

TEST_F(BattleReturnTest, ScreensOpenAtEntryAreClosedAndThePvpScreenIsToldOnAMatch) {
    // These three screens are declared present and the PvE tournament is not, so the test covers
    // both closing a screen and skipping a missing one.
    RecordingPvpHooks::InSlot().tournamentExists = true;
    RecordingPvpHooks::InSlot().pvpControlExists = true;
    RecordingPvpHooks::InSlot().boxTourExists = true;
    UITool::ReturnToTutorial = true;
    lobby->EnterBattlefield();
    EXPECT_FALSE(UITool::ReturnToTutorial);
    // Counts entries instead of asking whether one is there, because hiding the list twice would
    // be an error too.
    EXPECT_EQ(std::count(CallLog::Entries().begin(), CallLog::Entries().end(), "SceneTournament.OnHideTournamentList"), 1);
    EXPECT_TRUE(Has("PvpControl.BeforeEnterBattle"));
    // The screen must close before the battle is entered, hence an order check and not two
    // separate lookups.
    EXPECT_TRUE(InOrder({"BoxTour.CloseBoxTour", "GameMain.EnterBattle"}));
    EXPECT_FALSE(Has("PveTournament.GoBattleCloseFace")) << "a screen that does not exist is skipped";

    // The replay list enters the same way through its event.
    CallLog::Clear();
    // The log was emptied just before this; otherwise the entry left by the direct call above
    // would pass the check without the event being handled.
    EventManager::Instance().Broadcast(UIEventDefine::UIBattleVideo);
    EXPECT_TRUE(Has("GameMain.EnterBattle"));
}

// One row of the page table. Both functions take the base fixture because the derived one needs
// this struct as its parameter type and so can only be defined after it.
struct PageCase {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters and digits.
    const char* name;
    PreBattlePageKind page;
    // Runs after the page is stored and before the exit, so it can prepare rewards, tables and
    // hooks that the exit will read.
    std::function<void(BattleReturnTest&)> arrange;
    std::function<void(BattleReturnTest&)> check;
};

// Runs the page table. The table's lambdas are not members of the fixture and cannot reach its
// protected parts, so these public methods pass them on.
class PageTableTest : public BattleReturnTest, public ::testing::WithParamInterface<PageCase> {
public:
    GameMain* Lobby() { return lobby; }
    lobbytest::RecordingNeighbours& N() { return *neighbours; }
    bool Logs(const std::string& entry) const { return Has(entry); }
};

TEST_P(PageTableTest, ReopensThePageTheBattleWasStartedFrom) {
    const PageCase& c = GetParam();
    GameCenter::gameMainSystem->PreBattlePage = c.page;
    c.arrange(*this);
    lobby->ExitBattle();
    // The page is used up by the return whatever it was, so a later exit does not open it again.
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::None);
    c.check(*this);
}

// The lobby and the hook of the case's test.
GameMain& L(BattleReturnTest& t) { return *static_cast<PageTableTest&>(t).Lobby(); }
// The downcast is unchecked. It holds because the table's functions are called from the
// PageTableTest body alone, with that very object.
lobbytest::RecordingNeighbours& N(BattleReturnTest& t) { return static_cast<PageTableTest&>(t).N(); }
bool Logs(BattleReturnTest& t, const std::string& e) { return static_cast<PageTableTest&>(t).Logs(e); }

// One row per page, with extra rows where rewards, stored flags or absent screens change what the
// return does.
const PageCase kPages[] = {
    {"FunMatchWithoutRewards", PreBattlePageKind::FunMatch,
     [](BattleReturnTest&) { Player::PlayerData->PVP_NewbieWin = 4; },
     [](BattleReturnTest& t) {
         // The exit itself raises the count, here from 4 to 5.
         EXPECT_EQ(Player::PlayerData->PVP_NewbieWin, 5);
         EXPECT_TRUE(N(t).popups.empty());
         EXPECT_TRUE(Logs(t, "PvpControl.Refresh")) << "the PvP lobby is shown";
     }},
    {"FunMatchWithRewards", PreBattlePageKind::FunMatch,
     [](BattleReturnTest& t) {
         // Two rewards with one text: the popup must report 2 rewards and carry exactly that text,
         // so the two lists need not have the same length.
         N(t).YuLeReward = {OneReward(), OneReward()};
         N(t).YuLeString = {"brul_娱乐赛胜利"};
         RecordingTutorialHooks::Current().formExists = true;
         RecordingTutorialHooks::Current().guide = true;
     },
     [](BattleReturnTest& t) {
         // Fatal on purpose, since the lines below index the first popup.
         ASSERT_EQ(N(t).popups.size(), 1u);
         EXPECT_EQ(N(t).popups[0].rewards, 2u);
         EXPECT_EQ(N(t).popups[0].texts, (std::vector<std::string>{"brul_娱乐赛胜利"}));
         EXPECT_FALSE(Logs(t, "UIGuideManagerForm.DoGuideUI 18 0")) << "reported on OK only";
         N(t).popups[0].onOk.Invoke();
         // The lists are emptied by OK, not by opening the popup. Left filled, they would be there
         // again at the next return.
         EXPECT_TRUE(N(t).YuLeReward.empty());
         EXPECT_TRUE(N(t).YuLeString.empty());
         EXPECT_TRUE(Logs(t, "UIGuideManagerForm.DoGuideUI 18 0"));
     }},
    {"PointsMatchWithTheRaceUnseen", PreBattlePageKind::PointsMatch,
     [](BattleReturnTest&) {
         // 0 means not yet seen, so the return asks for a race refresh. The next case stores 1 and
         // expects none, while the world form opens in both.
         StoredPrefs::OpenJifenRace(10001).Set(0);
         Player::PlayerData->PVP_RankWin = 0;
     },
     [](BattleReturnTest& t) {
         EXPECT_TRUE(Logs(t, "PVPSystem.RaceRefresh"));
         EXPECT_EQ(Player::PlayerData->PVP_RankWin, 1);
         EXPECT_TRUE(Logs(t, "PvpControl.Refresh")) << "the PvP lobby is shown";
         EXPECT_TRUE(Logs(t, "UIManager.Open UIPVPWorldForm")) << "then the ladder world form";
     }},
    {"PointsMatchWithTheRaceSeen", PreBattlePageKind::PointsMatch,
     [](BattleReturnTest&) { StoredPrefs::OpenJifenRace(10001).Set(1); },
     [](BattleReturnTest& t) {
         EXPECT_FALSE(Logs(t, "PVPSystem.RaceRefresh"));
         EXPECT_TRUE(Logs(t, "UIManager.Open UIPVPWorldForm"));
     }},
    {"PveDungeonStage", PreBattlePageKind::PVE,
     [](BattleReturnTest& t) {
         // The last stage is stored per account, so the account has to be set to the same "acc-1"
         // that keys the value below.
         ClientSetting::Account = "acc-1";
         StoredPrefs::LastMapID("acc-1").Set("3_12");
         auto stages = std::make_shared<Rows<T_pveContainer>>();
         auto stage = std::make_shared<T_pveBean>();
         stage->SetId("3_12");
         // Links the stage to its map. The stored "3_12" finds this row, its camp id 3 finds the
         // map row, and that row is marked as a dungeon with barrier "3_1", which gives the
         // expected entry "RefreshCopyMap 3 3_1".
         stage->SetCampId(3);
         stages->Put(stage);
         SrcFactory::t_pveContainer = stages;
         auto maps = std::make_shared<Rows<T_campaignmapContainer>>();
         auto map = std::make_shared<T_campaignmapBean>();
         map->SetId(3);
         map->SetIsDungeon(1);
         map->SetRelationBarrier("3_1");
         maps->Put(map);
         SrcFactory::t_campaignmapContainer = maps;
         // Amount and type come back as the first two numbers of "WarMap.GrantReward 50 2 0".
         N(t).GoldReward = 50;
         N(t).CampaignRewardType = 2;
     },
     [](BattleReturnTest&) {
         const auto& log = CallLog::Entries();
         const auto shown = std::find(log.begin(), log.end(), "ScenePVE.Show false");
         // Each search starts where the previous one stopped, so the entries must appear in this
         // order. A missing entry yields the end of the log, from which the later searches find
         // nothing either, and the checks fail.
         const auto dungeon = std::find(shown, log.end(), "UIWorldMapScene.RefreshCopyMap 3 3_1");
         EXPECT_NE(dungeon, log.end());
         const auto gold = std::find(dungeon, log.end(), "WarMap.RefreshGold");
         EXPECT_NE(std::find(gold, log.end(), "WarMap.GrantReward 50 2 0"), log.end());
     }},
    {"PveWithoutAStoredStage", PreBattlePageKind::PVE,
     [](BattleReturnTest&) {
         // An account of its own, for which no last stage is stored here. The return then has no
         // dungeon to reopen but still refreshes the gold.
         ClientSetting::Account = "acc-2";
     },
     [](BattleReturnTest&) {
         const auto& log = CallLog::Entries();
         // Searches inside the entry because its arguments are unknown; a whole-entry lookup would
         // miss a call made with other numbers.
         for (const auto& entry : log) EXPECT_EQ(entry.find("RefreshCopyMap"), std::string::npos);
         EXPECT_NE(std::find(log.begin(), log.end(), "WarMap.RefreshGold"), log.end());
         // Position 0 makes this a test for the start of the entry. No gold reward was arranged,
         // so no grant may follow, whatever its arguments.
         for (const auto& entry : log) EXPECT_EQ(entry.rfind("WarMap.GrantReward", 0), std::string::npos);
     }},
    {"Treasury", PreBattlePageKind::Treasury, [](BattleReturnTest&) {},
     // The form is the PvP layer's: the hook's defaults record its opening and the win-count request.
     [](BattleReturnTest& t) {
         EXPECT_TRUE(Logs(t, "UIManager.Open UITreasuryForm"));
         EXPECT_TRUE(Logs(t, "TreasuryPVPSystem.RequestWinTimes"));
     }},
    {"StarSea", PreBattlePageKind::StarSea,
     [](BattleReturnTest& t) {
         N(t).OceanStarWinReward = {OneReward()};
         // Listens in the place of the real receiver and writes to the log, which makes the moment
         // of the broadcast visible to the check.
         EventManager::Instance().RegisterEventHandle(UIEventDefine::UIStarOceanUnlock,
                                                      Callback<>([] { CallLog::Add("UIStarOceanUnlock heard"); }));
     },
     [](BattleReturnTest& t) {
         ASSERT_EQ(N(t).popups.size(), 1u);
         EXPECT_TRUE(N(t).popups[0].texts.empty());
         // Checked before and after OK: the unlock event belongs to the confirmation, not to the
         // popup's appearance.
         EXPECT_FALSE(Logs(t, "UIStarOceanUnlock heard"));
         N(t).popups[0].onOk.Invoke();
         EXPECT_TRUE(Logs(t, "UIStarOceanUnlock heard"));
         EXPECT_TRUE(N(t).OceanStarWinReward.empty());
     }},
    {"WeeklyMatch", PreBattlePageKind::WeeklyMatch, [](BattleReturnTest& t) { L(t).ShowPVPWeekForm(false); },
     [](BattleReturnTest& t) {
         EXPECT_TRUE(Logs(t, "PvpControl.Refresh")) << "the PvP lobby is shown";
         // The weekly panel is the PvP layer's: the hook's defaults record the two calls, in this order.
         const auto& log = CallLog::Entries();
         const auto back = std::find(log.begin(), log.end(), "weekTour.ReturnToEventView");
         ASSERT_NE(back, log.end());
         EXPECT_NE(std::find(back, log.end(), "weekTour.SettleWeeklyBattle"), log.end());
     }},
    {"MagicBoxSingle", PreBattlePageKind::MeteorBout,
     [](BattleReturnTest& t) {
         N(t).MagicBoxWinReward = {OneReward()};
         // With a factor of 1 the popup carries no text. The next case uses 3 and gets one text,
         // built from the language key with 3 filled in.
         N(t).CurMul = 1;
         RecordingPvpHooks::InSlot().boxTourExists = true;
         RecordingPvpHooks::InSlot().tournamentExists = true;
     },
     [](BattleReturnTest& t) {
         EXPECT_TRUE(Logs(t, "SceneTournament.canvas shown"));
         EXPECT_TRUE(Logs(t, "BoxTour.Open"));
         ASSERT_EQ(N(t).popups.size(), 1u);
         EXPECT_TRUE(N(t).popups[0].texts.empty());
         N(t).popups[0].onOk.Invoke();
         EXPECT_TRUE(N(t).MagicBoxWinReward.empty());
     }},
    {"MagicBoxTripled", PreBattlePageKind::MeteorBout,
     [](BattleReturnTest& t) {
         N(t).MagicBoxWinReward = {OneReward()};
         N(t).CurMul = 3;
         RecordingPvpHooks::InSlot().boxTourExists = true;
         RecordingPvpHooks::InSlot().tournamentExists = true;
     },
     [](BattleReturnTest& t) {
         ASSERT_EQ(N(t).popups.size(), 1u);
         EXPECT_EQ(N(t).popups[0].texts,
                   (std::vector<std::string>{LanguageTool::GetTextByKey("brul_魔盒胜场奖励加倍提示", 3)}));
     }},
    {"MagicBoxWithoutItsScreens", PreBattlePageKind::MeteorBout,
     [](BattleReturnTest& t) { N(t).MagicBoxWinReward = {OneReward()}; },
     [](BattleReturnTest& t) {
         // The hooks report no screens in this case, so nothing is opened, yet the popup must not
         // depend on them.
         EXPECT_FALSE(Logs(t, "BoxTour.Open"));
         EXPECT_EQ(N(t).popups.size(), 1u) << "the reward still shows";
     }},
    {"GuildChallenge", PreBattlePageKind::GuildChallenge, [](BattleReturnTest&) {},
     [](BattleReturnTest& t) { EXPECT_TRUE(Logs(t, "LabourUnionSystem.Open")); }},
    {"NoPage", PreBattlePageKind::None, [](BattleReturnTest&) {},
     [](BattleReturnTest& t) {
         EXPECT_FALSE(Logs(t, "PvpControl.Refresh"));
         EXPECT_TRUE(N(t).popups.empty());
     }},
};

// Names each test after its row, so a failure reads as ".../Treasury" instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Pages, PageTableTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleReturnTest, MagicBoxReturnWithoutItsScreensWarns) {
    // The same situation as the row without screens, looked at from the log messages: the return
    // carries on but leaves one warning per absent screen.
    neighbours->MagicBoxWinReward = {OneReward()};
    Return(PreBattlePageKind::MeteorBout);
    EXPECT_TRUE(Logged("no tournament screen on the magic-box return"));
    EXPECT_TRUE(Logged("no magic-box run view on the magic-box return"));
}

TEST_F(BattleReturnTest, LostTutorialBattleKeepsThePageAndTheCallback) {
    int runs = 0;
    lobby->AddOverBattleOver(Callback<>([&runs] { ++runs; }));
    // Makes the exit count as a lost tutorial battle, which stops it before the page is reopened,
    // the callback is run or the tutorial is told.
    neighbours->defeatGuide = true;
    Return(PreBattlePageKind::FunMatch);
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::FunMatch);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(Has("PvpControl.Refresh")) << "the PvP lobby is not shown";
    EXPECT_FALSE(Has("UIGuideManagerForm.DoGuide 4 0"));

    // The real return runs it once; a later return runs nothing.
    neighbours->defeatGuide = false;
    // Sets no page: FunMatch is still stored from the interrupted return, and that is why the PvP
    // lobby appears now.
    lobby->ExitBattle();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Has("PvpControl.Refresh")) << "the PvP lobby is shown";
    lobby->ExitBattle();
    // Still 1, because the callback is dropped once it has run.
    EXPECT_EQ(runs, 1);

    // A newer registration replaces an older one.
    int older = 0;
    int newer = 0;
    lobby->AddOverBattleOver(Callback<>([&older] { ++older; }));
    lobby->AddOverBattleOver(Callback<>([&newer] { ++newer; }));
    // The lobby holds a single callback, so the second registration overwrites the first, which
    // then never runs.
    lobby->ExitBattle();
    EXPECT_EQ(older, 0);
    EXPECT_EQ(newer, 1);
}

TEST_F(BattleReturnTest, WithATutorialTheExitIsReportedAndNoSignInAwardShows) {
    // The sign-in record is only looked at for being there.
    auto owner = std::make_shared<int>(0);
    // The aliasing constructor yields a non-null pointer of the message type that shares ownership
    // of the int, so the int is what gets deleted. No message exists behind it, and nothing may
    // read through the pointer.
    GameCenter::gameMainSystem->signInfo =
        std::shared_ptr<ResSigninRewardMessage>(owner, reinterpret_cast<ResSigninRewardMessage*>(owner.get()));
    GameCenter::gameMainSystem->IsInPveMap = false;
    // The form is the rewards layer's: the lobby hands its template to the task hook, which records.
    engine::TemplateBuilder signTemplate("Templates/UI/SignCanvasTest");
    signTemplate.Root("SignCanvas").Rect(engine::Stretch);
    lobby->templateSignForm = signTemplate.Build();
    const auto created = [] {
        const auto& log = CallLog::Entries();
        // Counts over the whole log, which is not cleared between the two exits. The totals are
        // therefore 0 after the first and 1 after the second.
        return std::count(log.begin(), log.end(), std::string("UISignControlForm.Create"));
    };
    RecordingTutorialHooks::Current().formExists = true;
    lobby->ExitBattle();
    // 4 and then 99 is the order in which the tutorial must hear of the exit.
    EXPECT_TRUE(InOrder({"UIGuideManagerForm.DoGuide 4 0", "UIGuideManagerForm.DoGuideUI 99 0"}));
    EXPECT_EQ(created(), 0);

    RecordingTutorialHooks::Current().formExists = false;
    lobby->ExitBattle();
    EXPECT_EQ(created(), 1) << "without a tutorial the award shows";
}

TEST_F(BattleReturnTest, RejoinAfterAReconnectGoesOutOnTheOlderLink) {
    auto link = std::make_shared<lobbytest::RecordingOlderLink>();
    // No link has been set by the test yet. The call must pass quietly, and the count of one
    // further down shows that its message is not kept and sent later.
    lobby->OnBattleReconnectHandshakeDone(engine::Boxed());
    neighbours->gsLink = link;
    lobby->OnBattleReconnectHandshakeDone(engine::Boxed());
    ASSERT_EQ(link->sent.size(), 1u);
    EXPECT_EQ(link->sent[0], std::make_pair(GameMain::C2S_RejoinBattleAfterDisconnect, 1));
}

// The way into the lobby shows the loading screen on the top layer, and it runs its bar down by itself for
// about 3 s. A battle that begins sooner (a fresh player's first battle, a match found at once) must not
// open under it: a finger's press on the battle's hand card reaches the card.
TEST_F(BattleReturnTest, ABattleThatBeginsWhileTheWayInLoadingScreenRunsIsNotCoveredByIt) {
    LoadingSystem& loading = *GameCenter::loadingSystem;
    loading.Open();
    loading.SetProgress(0.05f);
    Frames(2);
    // Without this the later check that the loading screen is gone would also pass if it had never
    // been up.
    ASSERT_TRUE(loading.IsLoadingShow());

    lobby->EnterBattle();
    // The battle's own view, with a card of the hand at the screen's centre.
    engine::Canvas* battle = engine::uitest::MakeCanvas("BattleView");
    engine::Image* card = engine::uitest::MakeImage(battle->Owner(), "HandCard", {0, 0}, {120, 160});
    int pressed = 0;
    // The counter tells a press that reached the card from one that ended on something lying over
    // it.
    card->Owner()->AddComponent<engine::Button>()->onClick.AddListener([&pressed] { ++pressed; }).Release();
    Frames(1);
    EXPECT_FALSE(loading.IsLoadingShow());

    // Asks where the card really is on the screen, so the test does not rely on a particular
    // resolution or canvas scale.
    const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(card->Owner());
    ASSERT_TRUE(at.has_value());
    engine::UiInput* events = engine::UiInput::Current();
    ASSERT_NE(events, nullptr);
    const engine::SceneObject* top = events->HitTestTop(*at).Object();
    // Checked ahead of the press so that a failure names the object in front, which a press count
    // of 0 would not reveal.
    EXPECT_EQ(top, card->Owner()) << "in front: " << (top ? top->Name() : "nothing");
    engine::InputDriver finger(Rt());
    // Press and release go through the input driver, the path of a real finger, and not through
    // the button's event directly.
    finger.Press(*at);
    finger.Release();
    EXPECT_EQ(pressed, 1);

    // Nothing of it comes back while the battle runs.
    Frames(120);
    // Looked at again after 120 more frames, since the first check would miss a loading screen
    // that shows itself again later.
    EXPECT_FALSE(loading.IsLoadingShow());
}

}  // namespace GameMainBattle_test
