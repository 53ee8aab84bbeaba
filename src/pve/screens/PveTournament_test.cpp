// The star-sea expedition view in the tournament lobby, opened as the lobby opens it (through the star-sea
// hook after the run's answer), over a run dealt through the protocol's hook: the map of each difficulty,
// the nodes' states and taps, the unlock effect over a stepped clock, the stage description with its
// bosses and races, the challenge checks, the cleared-run tips and the time-up box.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "config/DeckRecord.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyNeighbours.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/tables/PveTables.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "net/HeartSystem.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/OceanStarHook.h"
#include "net/hooks/PurchaseHook.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "pve/OceanStarSystem.h"
#include "pve/PveSetup.h"
#include "pve/screens/PveTournament.h"
#include "pve/screens/Purchase.h"
#include "pvp/screens/TourIcon.h"
#include "support/pvp/screens/TournamentTestFixture.h"
#include "ui/tool/UITool.h"
#include "support/NetHookDoubles.h"

namespace PveTournament_test {

using pveview::PveTourItem;
using pveview::PveTournament;

// The loading overlay's requests, in order.
class CountingOverlay : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t seconds) override { begun.push_back(seconds); }
    void ShowReconnect() override {}
    void HideReconnect() override {}
    void EndLoading() override {}
    std::vector<std::int32_t> begun;
};

enum class Level { Normal = 0, Nightmare = 1, Hell = 2 };

class PveTournamentTest : public tournamenttest::TournamentTest {
protected:
    // Each difficulty's library holds this many stages: "n1".., "m1".., "h1"...
    static constexpr int kStages = 12;

    void SetUp() override {
        TournamentTest::SetUp();
        InstallPve();
        GameCenter::oceanStarSystem = std::make_unique<OceanStarSystem>();
        overlay = std::make_shared<CountingOverlay>();
        Hook<LoadingTipHook>::Set(overlay);
        ServerTime(1000);
        std::vector<T_oceanBean> oceans;
        for (int d = 0; d < 3; ++d) {
            T_oceanBean row;
            row.SetId(d + 1);
            row.SetDifficulty(d);
            row.SetLibrary(d + 1);
            oceans.push_back(row);
        }
        LoadTable(SrcFactory::t_oceanContainer, oceans);
        std::vector<T_oceanlibraryBean> stages;
        for (int d = 0; d < 3; ++d) {
            for (int k = 1; k <= kStages; ++k) {
                T_oceanlibraryBean row;
                row.SetId(Id(static_cast<Level>(d), k));
                row.SetLibrary_id(d + 1);
                row.SetName("stage" + std::to_string(k));
                row.SetIcon("star_isle");
                row.SetPicture(k == 2 ? "[0,501,0,502]" : "[]");
                row.SetReward(k == 3 ? "[]" : "[[1,250]]");
                stages.push_back(row);
            }
        }
        LoadTable(SrcFactory::t_oceanlibraryContainer, stages);
        scene = Scene();
        ASSERT_NE(scene, nullptr);
        EntryInfo(3600);
    }

    static std::string Id(Level level, int k) { return std::string(1, "nmh"[static_cast<int>(level)]) + std::to_string(k); }

    // The entry info as the link hands it over: the run ends `left` seconds from now.
    void EntryInfo(std::int32_t left) {
        auto m = std::make_shared<ResXinghaiEnterInfoMessage>();
        m->NomalCompleteTimes(4);
        m->NightmareCompleteTimes(2);
        m->HellCompleteTimes(1);
        m->RefreshTime(GameCenter::heartSystem->ServerTime() + left);
        Hook<PurchaseHook>::Get()->SetPurchaseInfo(m);
    }

    // The run as the server deals it: `count` stages of the difficulty, `wins` of them beaten.
    static void Deal(Level level, int count, int wins, std::vector<std::int32_t> forbidden = {}) {
        std::vector<std::string> ids;
        for (int k = 1; k <= count; ++k) ids.push_back(Id(level, k));
        auto m = std::make_shared<ResXinghaiBarriersMessage>();
        m->Date(20261229);
        m->WinTimes(wins);
        m->Barriers(std::move(ids));
        m->ForbiddenRaces(std::move(forbidden));
        Hook<OceanStarHook>::Get()->onResXinghaiBarriersHandler(m);
    }

    // The view as the lobby opens it after the enter answer.
    PveTournament& Open(Level level, int count, int wins, std::vector<std::int32_t> forbidden = {}) {
        Deal(level, count, wins, std::move(forbidden));
        AppHook<StarSeaHook>::Current().OpenStarSeaView();
        Frames(1);
        PveTournament* view = PveTournament::Instance();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    static PveTourItem& Node(PveTournament& view, std::size_t i) { return *view.mapList.at(i).TryGet(); }
    // A finger's tap on a stage node: the node's own button.
    static void Tap(PveTourItem& node) {
        engine::Button* button = node.Owner()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << node.Owner()->Name();
        button->onClick.Invoke();
    }
    static bool On(const engine::Ref<engine::Image>& i) { return i && i->Owner()->ActiveSelf(); }
    static bool On(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveSelf(); }
    static std::string T(const engine::Ref<engine::Text>& t) { return tournamenttest::TextOf(t); }
    static engine::Color IconColour(PveTourItem& node) { return node.imageIcon->GetColor(); }

    void TearDown() override {
        DBtools::ResetStatics();
        TournamentTest::TearDown();
    }

    std::shared_ptr<CountingOverlay> overlay;
    SceneTournament* scene = nullptr;
};

TEST_F(PveTournamentTest, EachDifficultyShowsItsMapAndRefreshesItsNodes) {
    struct Case {
        const char* name;
        Level level;
        int stages;
        std::size_t first;  // the first node refreshed
        std::size_t drawn;  // how many nodes it refreshes
        const char* difficulty;
        const char* material;  // "" for none
        bool warns;
    };
    const Case cases[] = {
        {"normal", Level::Normal, 9, 0, 9, "brul_蔚 蓝 星 海", "", false},
        {"nightmare", Level::Nightmare, 11, 9, 11, "brul_噩 梦 星 海", "Shader/ColorChange_Violet", false},
        {"hell", Level::Hell, 11, 20, 11, "brul_地 狱 星 海", "Shader/ColorChange_red", false},
        // Longer than the hell map's 11 nodes: the extra stage has no node (the list ends at 30).
        {"hell run past the nodes", Level::Hell, 12, 20, 11, "brul_地 狱 星 海", "Shader/ColorChange_red", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PveTournament& view = Open(c.level, c.stages, 0);
        ASSERT_EQ(view.mapList.size(), 31u);
        EXPECT_TRUE(view.PveTourCanvas->ActiveSelf());
        EXPECT_FALSE(tournamenttest::Shown(scene->imageTournamentList));
        EXPECT_EQ(view.CheckpointNum, static_cast<std::int32_t>(c.first));
        EXPECT_EQ(view.NormalMap->ActiveSelf(), c.level == Level::Normal);
        EXPECT_EQ(view.NightmareMap->ActiveSelf(), c.level == Level::Nightmare);
        EXPECT_EQ(view.HellMap->ActiveSelf(), c.level == Level::Hell);
        EXPECT_EQ(T(view.DifficultyName), c.difficulty);
        const auto& material = view.NormalStarSeaBackground->material;
        EXPECT_EQ(material ? material->Path() : std::string(), c.material);
        EXPECT_EQ(T(view.TextExplain), "brul_个人荣誉蔚蓝星海: 4 brul_个人荣誉噩梦星海: 2 brul_个人荣誉地狱星海: 1");
        for (std::size_t i = 0; i < c.drawn; ++i) {
            EXPECT_EQ(Node(view, c.first + i).m_starOceanID, Id(c.level, static_cast<int>(i) + 1)) << i;
            EXPECT_EQ(Node(view, c.first + i).index, static_cast<std::int32_t>(i));
        }
        // One redraw warns once for the whole run, and only when the run is longer than its map.
        const int warningsBefore = console->Count(engine::LogKind::Warning);
        view.RefreshStarSea();
        EXPECT_EQ(console->Count(engine::LogKind::Warning), warningsBefore + (c.warns ? 1 : 0));
        view.BackBtnOnClick();
        EXPECT_FALSE(view.PveTourCanvas->ActiveSelf());
        EXPECT_TRUE(tournamenttest::Shown(scene->imageTournamentList));
    }
    // The nightmare run left the normal map's nodes as the normal run drew them.
    EXPECT_EQ(Node(*PveTournament::Instance(), 0).m_starOceanID, "n1");
}

TEST_F(PveTournamentTest, NodesAreBeatenOpenOrLockedByTheWinsAndAnswerTaps) {
    PveTournament& view = Open(Level::Normal, 9, 3);
    struct Case {
        std::size_t node;
        bool flag, boss, pass, lock;
        engine::Color icon;
    };
    const engine::Color locked{0, 0, 0, 0.745f};
    const Case cases[] = {
        {0, true, false, true, false, engine::Color::white},
        {2, true, false, true, false, engine::Color::white},
        {3, false, true, false, false, engine::Color::white},  // RequiredStageCount 3
        {4, false, false, false, true, locked},                // RequiredStageCount 4
        {8, false, false, false, true, locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        PveTourItem& node = Node(view, c.node);
        EXPECT_EQ(On(node.imageFlag), c.flag);
        EXPECT_EQ(On(node.imageBoss), c.boss);
        EXPECT_EQ(node.isPass, c.pass);
        EXPECT_EQ(node.isLock, c.lock);
        EXPECT_EQ(IconColour(node), c.icon);
        EXPECT_EQ(node.imageIcon->sprite ? node.imageIcon->sprite->Path() : "", "Sprites/Islands/star_isle");
    }

    // A locked node tells how many stages open it.
    Tap(Node(view, 4));
    Frames(1);
    const modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.title, "brul_解锁条件");
    EXPECT_EQ(box.text, "brul_完成" + UITool::AddColor("00ff00", "4") + "brul_场");
    EXPECT_TRUE(box.warning);
    EXPECT_EQ(box.mode, 1);
    box.PressOk();
    Frames(1);
    EXPECT_FALSE(On(view.goBattleDesc));

    // A beaten node does nothing; the open one describes its stage.
    Tap(Node(view, 1));
    EXPECT_FALSE(On(view.goBattleDesc));
    Tap(Node(view, 3));
    EXPECT_TRUE(On(view.goBattleDesc));
    EXPECT_EQ(view.CurrentStageId, "n4");
    EXPECT_EQ(view.battleIndex, 3);
    EXPECT_EQ(T(view.battleNameText), "brul_stage4");
    EXPECT_EQ(T(view.battleAwardText), "X250");
}

TEST_F(PveTournamentTest, EveryMapsNodesAnswerTheirTaps) {
    struct Case {
        const char* name;
        Level level;
        int stages;
        std::size_t first;
    };
    const Case cases[] = {
        {"normal", Level::Normal, 9, 0},
        {"nightmare", Level::Nightmare, 11, PveTournament::kNightmareFirst},
        {"hell", Level::Hell, 11, PveTournament::kHellFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PveTournament& view = Open(c.level, c.stages, 0);
        // Every node of the map answers a tap: the first, open one describes its stage; a locked one explains.
        for (int i = 0; i < c.stages; ++i) {
            SCOPED_TRACE(i);
            PveTourItem& node = Node(view, c.first + static_cast<std::size_t>(i));
            view.CloseBattleDesc();
            Tap(node);
            Frames(1);
            if (!node.isLock) {
                EXPECT_TRUE(On(view.goBattleDesc));
                EXPECT_EQ(view.CurrentStageId, Id(c.level, i + 1));
                continue;
            }
            const modestest::BoxView box = LastBox();
            ASSERT_TRUE(box);
            EXPECT_EQ(box.title, "brul_解锁条件");
            EXPECT_FALSE(On(view.goBattleDesc));
            box.PressOk();
            Frames(1);
        }
        EXPECT_FALSE(Node(view, c.first).isLock) << "the first node of a fresh run is open";
        view.BackBtnOnClick();
    }
}

TEST_F(PveTournamentTest, ANodeThatOpensWaitsForItsUnlockEffectAndPlaysItOnce) {
    PveTournament& view = Open(Level::Normal, 9, 3);
    PveTourItem& node = Node(view, 4);
    ASSERT_TRUE(node.isLock);
    // The won battle's answer redraws the map: the node opens but its boss waits, in the colour the
    // locked icon gave it.
    Deal(Level::Normal, 9, 4);
    EXPECT_FALSE(node.isLock);
    EXPECT_TRUE(node.isPlayUnlockEffect);
    EXPECT_TRUE(view.isPlayUnlockEffect);
    EXPECT_FALSE(On(node.imageBoss));
    EXPECT_EQ(node.imageBoss->GetColor(), (engine::Color{0, 0, 0, 0.745f}));
    EXPECT_EQ(IconColour(node), engine::Color::white);
    EXPECT_FALSE(Node(view, 3).isPlayUnlockEffect) << "open before: no effect";

    // Opening the view plays it: the boss shows and both pictures fade to white after 0.2 s, the icon over 1 s.
    view.BackBtnOnClick();
    AppHook<StarSeaHook>::Current().OpenStarSeaView();
    EXPECT_TRUE(On(node.imageBoss));
    EXPECT_FALSE(node.isPlayUnlockEffect);
    EXPECT_FALSE(view.isPlayUnlockEffect);
    engine::ColorTweener& icon = *node.tcImage.TryGet();
    engine::ColorTweener& boss = *node.bossTween.TryGet();
    EXPECT_FLOAT_EQ(icon.delay, 0.2f);
    EXPECT_FLOAT_EQ(boss.delay, 0.2f);
    EXPECT_FLOAT_EQ(icon.duration, 1.0f);
    EXPECT_EQ(boss.to, engine::Color::white);
    Frames(5);  // 1/6 s: still inside the delay
    EXPECT_EQ(icon.Factor(), 0.0f);
    Frames(18);  // 0.77 s: fading
    EXPECT_GT(icon.Factor(), 0.4f);
    EXPECT_LT(icon.Factor(), 0.7f);
    Frames(18);  // 1.37 s: done
    EXPECT_EQ(icon.Factor(), 1.0f);
    EXPECT_EQ(node.imageBoss->GetColor(), engine::Color::white);

    // Opening again plays nothing.
    view.BackBtnOnClick();
    AppHook<StarSeaHook>::Current().OpenStarSeaView();
    Frames(3);
    EXPECT_EQ(icon.Factor(), 1.0f);
    EXPECT_EQ(boss.Factor(), 1.0f);
}

TEST_F(PveTournamentTest, TheDescriptionPlacesBossesAndRacesAndRefusesOnceTheRunIsUp) {
    using playertest::CardDef;
    playertest::Cards({CardDef(11, CardRarity::Common, RaceEnum::Stone), CardDef(12, CardRarity::Common, RaceEnum::WinterGod),
                       CardDef(13, CardRarity::Common, RaceEnum::Zen)});
    Player::PlayerData->HaveCardList = {11, 12, 13};
    PveTournament& view = Open(Level::Normal, 9, 3, {3});

    // Stage 2's pictures (0, 501, 0, 502): two icons side by side.
    view.ShowStageInfo("n2", 1);
    ASSERT_EQ(view.listOldBossImages.size(), 2u);
    const std::pair<float, std::int32_t> bosses[] = {{-200.0f, 501}, {0.0f, 502}};
    for (std::size_t k = 0; k < 2; ++k) {
        engine::SceneObject* icon = view.listOldBossImages[k].TryGet();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetTransform()->Parent(), view.titleBg->Owner()->GetTransform());
        EXPECT_EQ(icon->GetTransform()->LocalPosition().x, bosses[k].first);
        EXPECT_EQ(icon->GetComponent<TourIcon>()->card_id, bosses[k].second);
    }
    // Owned races not forbidden first, then the forbidden one in grey, each copied into the tip.
    EXPECT_EQ(view.RaceList, (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_EQ(view.RaceContent->LocalPosition().y, -40.0f);
    ASSERT_EQ(view.raceIconList.size(), 3u);
    ASSERT_EQ(view.tipRaceIconLis.size(), 3u);
    const std::pair<const char*, bool> races[] = {{"1", false}, {"4", false}, {"3", true}};
    for (std::size_t k = 0; k < 3; ++k) {
        for (const auto* list : {&view.raceIconList, &view.tipRaceIconLis}) {
            engine::SceneObject* icon = (*list)[k].TryGet();
            ASSERT_NE(icon, nullptr);
            auto* image = icon->GetComponent<engine::Image>();
            EXPECT_EQ(image->sprite ? image->sprite->Path() : "",
                      std::string("Sprites/UI/Common/btn_race_img") + races[k].first + "_L");
            EXPECT_EQ(image->material != nullptr, races[k].second);
            EXPECT_EQ(icon->GetTransform()->LocalScale().x, 0.75f);
        }
        EXPECT_EQ(view.raceIconList[k]->GetTransform()->Parent(), view.RaceContent.TryGet());
        EXPECT_EQ(view.tipRaceIconLis[k]->GetTransform()->Parent(), view.TipRaceContent.TryGet());
    }
    // Stage 3 has no pictures and no reward entry: the old icons go, the award reads X0.
    view.ShowStageInfo("n3", 2);
    Frames(1);
    EXPECT_TRUE(view.listOldBossImages.empty());
    EXPECT_EQ(view.titleBg->Owner()->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(T(view.battleAwardText), "X0");
    // A stage the table lacks opens nothing.
    view.CloseBattleDesc();
    view.ShowStageInfo("nowhere", 0);
    EXPECT_FALSE(On(view.goBattleDesc));

    // Half a second before the run's refresh: the time-up box, whose OK closes the view.
    EntryInfo(1);
    GameCenter::heartSystem->Update(500);
    view.ShowStageInfo("n4", 3);
    EXPECT_FALSE(On(view.goBattleDesc));
    Frames(1);
    const modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.title, "brul_提示");
    EXPECT_EQ(box.text, "brul_本次挑战时间已到请重新进入");
    EXPECT_TRUE(view.PveTourCanvas->ActiveSelf());
    box.PressOk();
    Frames(1);
    EXPECT_FALSE(view.PveTourCanvas->ActiveSelf());
    EXPECT_TRUE(tournamenttest::Shown(scene->imageTournamentList));
}

TEST_F(PveTournamentTest, TheChallengeChecksTheDeckBeforeSending) {
    struct Case {
        const char* name;
        int cards;  // -1: no deck at all
        std::int32_t race1, race2;
        const char* box;  // "" for none
        bool tip, sends;
    };
    const Case cases[] = {
        {"29 cards", 29, 1, 2, "brul_参战卡组数量不足", false, false},
        {"no deck", -1, 1, 2, "brul_参战卡组数量不足", false, false},
        {"first race forbidden", 30, 5, 2, "", true, false},
        {"second race forbidden", 30, 1, 5, "", true, false},
        {"second race 0", 30, 1, 0, "", true, false},
        {"a valid deck", 30, 1, 2, "", false, true},
    };
    PveTournament& view = Open(Level::Normal, 9, 3, {5});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests->sent.clear();
        overlay->begun.clear();
        Player::PlayerData->DeckList.clear();
        if (c.cards >= 0) {
            auto deck = std::make_shared<DeckRecord>();
            deck->Deck.assign(static_cast<std::size_t>(c.cards), 11);
            deck->GroupId = 7007;
            deck->Race1 = c.race1;
            deck->Race2 = c.race2;
            Player::PlayerData->DeckList.push_back(deck);
        }
        Player::CurrentDeckNumber(0);
        view.ShowStageInfo("n4", 3);
        view.TipObj->SetActive(false);
        view.RequestEnterBattle();
        Frames(1);
        const modestest::BoxView box = LastBox();
        EXPECT_EQ(box ? box.text : std::string(), c.box);
        if (box) {
            EXPECT_TRUE(box.warning);
            box.PressOk();
            Frames(1);
        }
        EXPECT_EQ(view.TipObj->ActiveSelf(), c.tip);
        const auto sent = SentOf(129201);
        ASSERT_EQ(sent.size(), c.sends ? 1u : 0u);
        EXPECT_EQ(overlay->begun, c.sends ? std::vector<std::int32_t>{3} : std::vector<std::int32_t>{});
        if (c.sends) {
            const auto* m = sent[0].As<ReqChallengeXinghaiBarrierMessage>();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->Date(), 20261229);
            EXPECT_EQ(m->CardGroupId(), 7007);
            EXPECT_EQ(m->ChallengeBarrier(), "n4");
        }
    }
}

TEST_F(PveTournamentTest, AClearedRunTellsOfTheNextGateExceptInHell) {
    struct Case {
        const char* name;
        Level level;
        int stages, wins;
        const char* tip;  // "" for none
    };
    const Case cases[] = {
        {"normal cleared", Level::Normal, 9, 9, "brul_前往噩梦星海的大门将于明日开启"},
        {"nightmare cleared", Level::Nightmare, 11, 11, "brul_前往地狱星海的大门将于明日开启"},
        {"hell cleared", Level::Hell, 11, 11, ""},
        {"normal not cleared", Level::Normal, 9, 8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PveTournament& view = Open(c.level, c.stages, c.wins);
        view.goBonus->SetActive(true);
        EventManager::Instance().Broadcast(UIEventDefine::UIStarOceanUnlock);
        Frames(1);
        EXPECT_FALSE(view.goBonus->ActiveSelf());
        const modestest::BoxView box = LastBox();
        EXPECT_EQ(box ? box.text : std::string(), c.tip);
        if (box) {
            EXPECT_EQ(box.title, "brul_提示");
            box.PressOk();
            Frames(1);
        }
    }
}

TEST_F(PveTournamentTest, AReconnectRedrawsOnlyAShownViewAndABattleClosesTheDescription) {
    PveTournament& view = Open(Level::Normal, 9, 3);
    // A node drawn from the player data refresh takes the system's wins as they are now.
    CurrentOceanStarSystem()->WinTimes = 5;
    view.PveTourCanvas->SetActive(false);
    EventManager::Instance().Broadcast(UIEventDefine::PlayerDataRefresh);
    EXPECT_FALSE(Node(view, 4).isPass) << "hidden: no redraw";
    view.PveTourCanvas->SetActive(true);
    EventManager::Instance().Broadcast(UIEventDefine::PlayerDataRefresh);
    EXPECT_TRUE(Node(view, 4).isPass);

    // The lobby's battle entry hides the description through its neighbours, and the view made itself the
    // lobby's before-battle callback.
    view.ShowStageInfo("n6", 5);
    ASSERT_TRUE(On(view.goBattleDesc));
    EXPECT_TRUE(AppHook<LobbyNeighbours>::Current().GoBattleCloseFace());
    EXPECT_FALSE(On(view.goBattleDesc));
    view.ShowStageInfo("n6", 5);
    GameMain::Instance.TryGet()->battleBeforeCallback.Invoke();
    EXPECT_FALSE(On(view.goBattleDesc));
    EXPECT_TRUE(AppHook<PveHooks>::Current().PveTourCanvasActive());
    AppHook<PveHooks>::Current().HidePveTourCanvas();
    EXPECT_FALSE(view.PveTourCanvas->ActiveSelf());
}

}  // namespace PveTournament_test
