/*
 * Drives the PvP lobby screen through the lobby that opens it, then reads back its widgets, the
 * recorded requests and the message boxes. A test first loads small config tables and player
 * values, opens the screen with Screen, and calls a refresh or click method. Tables and player
 * data are global state that the screen reads when it refreshes, so values changed after opening
 * need another refresh before they are checked. Time comes from the fixture's clock, which the
 * tests advance by hand, and a frame is run where the effect arrives later. Many tests loop over a
 * case table on one open screen, so some cases depend on the state the previous one left or clean
 * up after themselves.
 */
#include "pvp/screens/PvpControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/Launcher.h"
#include "app/hooks/PvpHooks.h"
#include "app/player/PlayerSaveData.h"
#include "cards/screens/BattleDeck.h"
#include "config/DeckRecord.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/assets/SkeletonData.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/assets/DataFile.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "protocol/match/MatchMessages.h"
#include "support/pvp/PvpTestFixture.h"
#include "pvp/WeekPVPSystem.h"
#include "pvp/screens/PvpDeck.h"
#include "pvp/screens/weekTour.h"
#include "support/ui/UiTestFixtures.h"

namespace PvpControl_test {

using std::chrono::hours;

// Formatted keys as the tests read them back; every other key shows as itself.
std::vector<uitest::LangRow> Language() {
    std::vector<uitest::LangRow> rows = modestest::FormattedKeys();
    // The number of placeholders decides what a test can see: "training {0} {1} {2}" must come
    // back as "training 2 0 2" when the threshold is 2 and the player has no newcomer wins.
    const std::vector<uitest::LangRow> own = {
        {.key = "brul_世界联赛解锁条件", .en = "world at {0}"},
        {.key = "brul_冠军周赛解锁条件", .en = "week at {0}"},
        {.key = "brul_历练之路解锁条件", .en = "training {0} {1} {2}"},
        {.key = "brul_世界联赛解锁提示", .en = "world tip {0}"},
        {.key = "brul_冠军周赛解锁提示", .en = "week tip {0}"},
        {.key = "brul_历练之路解锁提示", .en = "training tip {0} {1} {2}"},
        {.key = "brul_匹配对手战力上限", .en = "cap {0}"},
        {.key = "brul_进阶奖励提示", .en = "advance {0}"},
        {.key = "brul_匹配预计时间", .en = "expect {0}"},
        {.key = "brul_Bronze", .en = "Bronze"},
        {.key = "brul_Silver", .en = "Silver"},
        {.key = "brul_Gold", .en = "Gold"},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }
// Looks at the whole hierarchy, so an object that is active itself but sits under a hidden parent
// counts as not shown. Tests that care only about the object's own switch use ActiveSelf instead.
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveInHierarchy(); }

// Gives a test a ready lobby with the three entrances open and the helpers that load tables, open
// the screen and read the sent requests. The screen itself isn't opened here, so a test can still
// prepare tables, decks or a camera first.
class PvpControlTest : public pvptest::PVPSystemTest {
protected:
    // The base set-up comes first because the later steps use what it prepares. The thresholds are
    // loaded before any test can open the screen, since the screen reads them to decide its locks.
    void SetUp() override {
        PVPSystemTest::SetUp();
        uitest::LoadLanguageTable(Language());
        LanguageTool::LoadingLanguage();
        Player::EnsureSaveData();
        // A new weekly system replaces the one of the previous test, so an IsOpen or OpenTime set
        // there can't leak into this one.
        GameCenter::weekPVPSystem = std::make_unique<WeekPVPSystem>();
        Functions(0, 0, 0);
        lobby = Lobby();
    }

    // t_function rows 8, 25 and 34 as newcomer-win thresholds: 0 opens an entrance, more locks it while the
    // player has no newcomer wins.
    void Functions(std::int32_t world, std::int32_t week, std::int32_t training,
                   std::vector<T_functionBean> extra = {}) {
        const auto row = [](std::int32_t id, std::int32_t type, std::int32_t value) {
            T_functionBean b;
            b.SetId(id);
            b.SetType(type);
            b.SetValue(value);
            return b;
        };
        std::vector<T_functionBean> rows = {row(8, 31, world), row(25, 31, week), row(34, 31, training)};
        rows.insert(rows.end(), extra.begin(), extra.end());
        // Tests call this again while the screen is open to switch the locks, and follow it with
        // Refresh so that the screen takes up the new thresholds.
        LoadTable(SrcFactory::t_functionContainer, rows);
    }

    // Ladder tiers: [max_exp, star, star_max, reward cell] each, ids from 1.
    struct Tier {
        // Width of the tier in points, not a running total: tiers of 100, 0 and 100 end at 100,
        // 100 and 200 points.
        std::int32_t maxExp;
        // How many stars are lit, while starMax picks the star panel: star 2 of starMax 3 lights
        // star1 and star2 on the three-star panel.
        std::int32_t star;
        std::int32_t starMax;
        // A JSON list of [type, amount] pairs, so "[[0,50],[1,20]]" shows as X50 and X20, and "[]"
        // means no reward.
        std::string reward;
        std::string rank;
    };
    void Tiers(const std::vector<Tier>& tiers) {
        std::vector<T_arenaRankBean> rows;
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            // Ids must run from 1 without gaps, because the tests name tiers by id, as in
            // refreshStar(1) or a best tier of 3 for the third row.
            T_arenaRankBean b;
            b.SetId(static_cast<std::int32_t>(i + 1));
            b.SetMax_exp(tiers[i].maxExp);
            b.SetStar(tiers[i].star);
            b.SetStar_max(tiers[i].starMax);
            b.SetReward(tiers[i].reward);
            b.SetRank(tiers[i].rank);
            rows.push_back(b);
        }
        LoadTable(SrcFactory::t_arenaRankContainer, rows);
    }

    // Training-ground levels: [upgrade, fighting, reward cell] each, ids from 1.
    struct Level {
        // Wins needed to pass this level alone, not a total: with 5 per level, 5 wins put the
        // player at the start of level 2.
        std::int32_t upgrade;
        std::int32_t fighting;
        std::string reward;
    };
    void Levels(const std::vector<Level>& levels) {
        std::vector<T_funMatchBean> rows;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            T_funMatchBean b;
            b.SetId(static_cast<std::int32_t>(i + 1));
            // The screen shows the name and its language key together. No language row exists for
            // "brul_Lv1", so level 1 reads "Lv1 - brul_Lv1".
            b.SetName("Lv" + std::to_string(i + 1));
            b.SetUpgrade(levels[i].upgrade);
            b.SetFighting(levels[i].fighting);
            b.SetReward(levels[i].reward);
            rows.push_back(b);
        }
        LoadTable(SrcFactory::t_funMatchContainer, rows);
    }

    // The PvP lobby as the lobby's PvP button opens it, started.
    PvpControl* Screen() {
        // Showing the form enables the screen, and the frame after it lets the screen start, so
        // tests get it in the state a player would see. It may be called again on a screen that
        // already exists.
        lobby->ShowPVP(true);
        Frames(1);
        PvpControl* screen = PvpControl::Instance.TryGet();
        // A fatal assertion can't be used in a function that returns a value, so this only records
        // the failure. Callers must still assert the pointer before they use it.
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // Gives the three entrance pictures a skeleton holding the animations they play.
    static void Skeletons(PvpControl& screen) {
        // Both animation names are needed, because the world entrance plays "animation" while the
        // weekly and training entrances play "idle".
        auto data = engine::SkeletonData::FromJson(engine::Json::parse(R"({"format":"engine-skeleton","version":1,
            "bones":[{"name":"root"}], "slots":[{"name":"body","bone":"root"}],
            "animations":[{"name":"idle","duration":1.0},{"name":"animation","duration":1.0}]})"),
                                                   "Skeletons/PvpEntrance");
        // The assertion returns from this helper only, and the calling test goes on after it.
        for (engine::SkeletonUi* sg : {screen.LLZDSG.TryGet(), screen.PVPWorldSG.TryGet(), screen.PVPWeekSG.TryGet()}) {
            ASSERT_NE(sg, nullptr);
            sg->skeletonDataAsset = data;
            // Initialised again after the asset is assigned, so that the animation state is built
            // from the new skeleton data.
            sg->Initialize(true);
        }
    }

    // Ids in sending order, which lets a test compare the complete traffic of a showing and not
    // just its counts.
    std::vector<std::int32_t> SentIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& r : Sent()) ids.push_back(r.id);
        return ids;
    }

    // Set in SetUp and not owned here.
    GameMain* lobby = nullptr;
};

// ---- entrances ----

struct EntranceCase {
    // Pointers to members let one loop body check the three entrances, each with its own picture,
    // text and unlock flag.
    const char* name;
    std::int32_t row;
    bool unlocked;
    engine::Ref<engine::SkeletonUi> PvpControl::*sg;
    const char* animation;
    engine::Ref<engine::Text> PvpControl::*text;
    const char* lockedText;
    bool PvpControl::*flag;
};

TEST_F(PvpControlTest, TheScreenDrawsThroughTheLobbysCamera) {
    engine::Canvas* main = lobby->GameMainCanvas.TryGet();
    ASSERT_NE(main, nullptr);
    // The camera is attached to the lobby's canvas before the screen is opened, because the screen
    // is expected to pick it up from there while opening.
    auto* camera = engine::SceneObject::Create("LobbyCamera")->AddComponent<engine::Camera>();
    main->worldCamera = camera;
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    engine::Canvas* own = screen->Owner()->GetComponent<engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->worldCamera.TryGet(), camera);
}

TEST_F(PvpControlTest, EachEntranceShowsItsLockOrItsLoopingAnimation) {
    // Two tiers are needed because the locked weekly text turns its threshold into a tier name:
    // threshold 2 gives the second row, Silver.
    Tiers({{100, 0, 0, "[]", "Bronze"}, {100, 0, 0, "[]", "Silver"}});
    Player::PlayerData->PVP_DanIntegral = 0;
    const EntranceCase cases[] = {
        {"world", 8, true, &PvpControl::PVPWorldSG, "animation", &PvpControl::PointsMatchCountdownTitle, "", &PvpControl::isUnlockWorld},
        {"world", 8, false, &PvpControl::PVPWorldSG, "", &PvpControl::PointsMatchCountdownTitle,
         "<color=#fd979dff>world at 2</color>", &PvpControl::isUnlockWorld},
        {"week", 25, true, &PvpControl::PVPWeekSG, "idle", &PvpControl::PVPWeekLvText, "", &PvpControl::isUnlockWeek},
        {"week", 25, false, &PvpControl::PVPWeekSG, "", &PvpControl::PVPWeekLvText,
         "week at <Color=#fd979dff>Silver</Color>", &PvpControl::isUnlockWeek},
        {"training", 34, true, &PvpControl::LLZDSG, "idle", &PvpControl::LilianLvTxt, "", &PvpControl::isUnlockLLZD},
        {"training", 34, false, &PvpControl::LLZDSG, "", &PvpControl::LilianLvTxt,
         "<color=#fd979dff>training 2 0 2</color>", &PvpControl::isUnlockLLZD},
    };
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The skeletons must be in place before Refresh, since that is the call that starts or empties
    // their animations.
    Skeletons(*screen);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.unlocked ? " unlocked" : " locked"));
        // Only the case's entrance is locked: its threshold of 2 newcomer wins is not met.
        Functions(c.row == 8 && !c.unlocked ? 2 : 0, c.row == 25 && !c.unlocked ? 2 : 0,
                  c.row == 34 && !c.unlocked ? 2 : 0);
        screen->Refresh();
        engine::SkeletonUi* sg = (screen->*c.sg).TryGet();
        // Track 0 holds an entry in both states: a locked entrance plays an empty animation and
        // doesn't leave the track bare, so this assertion holds for every case.
        auto entry = sg->AnimationState()->GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        if (c.unlocked) {
            EXPECT_EQ(entry->AnimationName(), c.animation);
            EXPECT_TRUE(entry->loop);
        } else {
            EXPECT_TRUE(entry->IsEmptyAnimation());
            // The text is compared only for a locked entrance; an unlocked one is judged by its
            // animation, material and flag.
            EXPECT_EQ(TextOf(screen->*c.text), c.lockedText);
        }
        ASSERT_NE(sg->material, nullptr);
        // The material value carries the lock to the picture: 1 draws the entrance active and 0
        // inactive.
        EXPECT_EQ(sg->material->GetFloat("_active"), c.unlocked ? 1.0f : 0.0f);
        EXPECT_EQ(screen->*c.flag, c.unlocked);
    }
}

// A request of 0, a null text or a false panel means that the click must not have that effect, so
// each case also checks what should stay quiet.
struct ClickCase {
    const char* which;
    bool unlocked;
    // What the click does: a request id, a call log entry, the panel, or a box text.
    std::int32_t request;
    const char* logged;
    bool panel;
    const char* box;
};

TEST_F(PvpControlTest, AClickOnAnEntranceOpensItOrExplainsItsLock) {
    Tiers({{100, 0, 0, "[]", "Bronze"}, {100, 0, 0, "[]", "Silver"}});
    // The training panel shows a level row when it opens, so one level must exist for that case.
    Levels({{3, 500, "[[0,10]]"}});
    const ClickCase cases[] = {
        {"世界联赛", true, 121201, nullptr, false, nullptr},
        {"世界联赛", false, 0, nullptr, false, "world tip 2"},
        {"冠军周赛", true, 127201, nullptr, false, nullptr},
        {"冠军周赛", false, 0, nullptr, false, "week tip Silver"},
        {"历练之地", true, 0, nullptr, true, nullptr},
        {"历练之地", false, 0, nullptr, false, "training tip 2 0 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.which) + (c.unlocked ? " unlocked" : " locked"));
        // All three entrances are locked or opened together, because a case clicks just one of
        // them.
        Functions(c.unlocked ? 0 : 2, c.unlocked ? 0 : 2, c.unlocked ? 0 : 2);
        PvpControl* screen = Screen();
        ASSERT_NE(screen, nullptr);
        screen->Refresh();
        // Showing the screen sends requests of its own. Clearing the record after that leaves only
        // what the click causes.
        requests->sent.clear();
        CallLog::Clear();
        screen->OnClick(c.which);
        Frames(1);
        // The ladder asks for its score; the weekly panel opens and asks for the week's wins.
        EXPECT_EQ(SentOf(121201).size(), c.request == 121201 ? 1u : 0u);
        EXPECT_EQ(SentOf(127201).size(), c.request == 127201 ? 1u : 0u);
        // The weekly panel outlives the case that opened it, so both a missing and a hidden panel
        // count as closed.
        const weekTour* week = weekTour::me.TryGet();
        EXPECT_EQ(week != nullptr && week->Owner()->ActiveInHierarchy(), c.request == 127201);
        // Hidden again so that the next case doesn't find it open and take it for the result of
        // its own click.
        if (week != nullptr) lobby->ShowPVPWeekForm(false);
        if (c.logged != nullptr) {
            EXPECT_TRUE(InOrder({c.logged}));
        }
        EXPECT_EQ(Shown(screen->Info), c.panel);
        EXPECT_EQ(Shown(screen->Main), !c.panel);
        if (c.box != nullptr) {
            ExpectRefusalBox(c.box);
        } else {
            EXPECT_FALSE(LastBox());
        }
        // The first back press closes just the panel, which returns the screen to its main view
        // for the next case.
        if (c.panel) screen->OnBackClicked();
    }
}

TEST_F(PvpControlTest, EachShowingEntersTheThreeModesInOrderAndAsksForTheTrainingWins) {
    // Dropped before the screen opens, so the list compared below holds the traffic of exactly one
    // showing.
    requests->sent.clear();
    Screen();
    const std::vector<std::int32_t> once = {120201, 120201, 120201, 125201};
    std::vector<std::int32_t> enters;
    for (const auto& r : SentOf(120201)) enters.push_back(r.As<ReqEnterPvpMessage>()->FightType());
    // The order matters as well as the set: fight type 6 is entered first, then 5, then 4, and the
    // question for the training wins follows them.
    EXPECT_EQ(enters, (std::vector<std::int32_t>{6, 5, 4}));
    EXPECT_EQ(SentIds(), once);
    lobby->ShowPVP(false);
    // The screen is hidden and shown, not made anew. The doubled counts, 6 and 2, prove that the
    // requests belong to showing and not to creation.
    lobby->ShowPVP(true);
    Frames(1);
    EXPECT_EQ(SentOf(120201).size(), 6u);
    EXPECT_EQ(SentOf(125201).size(), 2u);
}

TEST_F(PvpControlTest, BackFirstClosesThePanelThenLeavesTheLobby) {
    // One level row is enough to open the training panel, whose closing is the first half of this
    // test.
    Levels({{3, 500, "[[0,10]]"}});
    Player::SaveData->SignInDays = 0;
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->Refresh();
    EXPECT_TRUE(static_cast<bool>(Launcher::mAction)) << "showing makes back leave the lobby";
    screen->OnClick("历练之地");
    ASSERT_TRUE(Shown(screen->Info));
    screen->OnBackClicked();
    EXPECT_FALSE(Shown(screen->Info));
    EXPECT_TRUE(Shown(screen->Main));
    EXPECT_TRUE(screen->Owner()->ActiveSelf()) << "the first back only closes the panel";
    EXPECT_TRUE(GameCenter::gameMainSystem->IsInPveMap);
    // Guiding is switched on only for the second press, the one that leaves the lobby and must
    // record the tutorial step.
    Tutorial().Guiding(true);
    screen->OnBackClicked();
    EXPECT_FALSE(screen->Owner()->ActiveSelf());
    EXPECT_FALSE(GameCenter::gameMainSystem->IsInPveMap);
    // Leaving has to drop the back action as well, or a later back press would still act on the
    // hidden lobby.
    EXPECT_FALSE(static_cast<bool>(Launcher::mAction));
    EXPECT_EQ(Tutorial().steps.back(), "35 0");
}

TEST_F(PvpControlTest, BeforeABattleThePageAndTheMatchingPanelHide) {
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // Shown by hand, so that the later check proves the hook hides the matching panel and doesn't
    // merely find it hidden.
    screen->GoMatch->SetActive(true);
    EXPECT_TRUE(AppHook<PvpHooks>::Current().BeforeEnterBattle());
    EXPECT_FALSE(Shown(screen->GoPvp));
    EXPECT_FALSE(Shown(screen->GoMatch));
    // Destroyed at once and not at the end of the frame, because the next line already expects the
    // hook to find no screen.
    engine::SceneObject::DestroyImmediate(screen->Owner());
    EXPECT_FALSE(AppHook<PvpHooks>::Current().BeforeEnterBattle()) << "no screen, nothing to hide";
}

// ---- weekly texts ----

struct WeekCase {
    const char* name;
    bool open;
    // Seconds to the end of the round when open, and to the next opening when closed.
    float seconds;
    const char* text;
};

TEST_F(PvpControlTest, TheWeeklyCountdownTakesTwoOrThreeFields) {
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->Refresh();
    // The weekly texts need an unlocked entrance, so a failure here points at the table and not at
    // the countdown.
    ASSERT_TRUE(screen->isUnlockWeek);
    // Below an hour the text has two fields: 2700.5 seconds drop the half and give 45:00. From an
    // hour on it has three: 3900 gives 01:05:00. The last case, 86399, is one second short of a
    // day and still counts down.
    const WeekCase cases[] = {
        {"open, 45 min left", true, 2700.5f, "<color=#9af9a7ff>brul_本轮倒计时 45:00</color>"},
        {"open, exactly 1 h 5 min left", true, 3900, "<color=#9af9a7ff>brul_本轮倒计时 01:05:00</color>"},
        {"closed, 23 h 59 min before", false, 86399, "<color=#fd979dff>brul_下轮倒计时 23:59:59</color>"},
    };
    WeekPVPSystem* week = CurrentWeekSystem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        week->IsOpen = c.open;
        week->OpenTime = c.seconds;
        // Cleared for each case, so the check below shows that this very call set the flag.
        screen->isShowNotWeekTime = false;
        screen->ShowWeekOpenTime();
        EXPECT_EQ(TextOf(screen->PVPWeekLvText), c.text);
        EXPECT_TRUE(screen->isShowNotWeekTime);
    }
}

// The instant matters as well as the zone, because the same zone has another offset in summer than
// in winter.
struct ZoneCase {
    const char* zone;
    std::chrono::system_clock::time_point now;
    // The schedule of Monday's UTC hours 0, 12 and 13 in that zone.
    const char* ranges;
};

// The lobby prints the weekly schedule in local hours, at today's offset of the runtime's zone.
class PvpControlZoneTest : public PvpControlTest, public testing::WithParamInterface<ZoneCase> {
protected:
    // Clock and zone go in through the runtime's configuration, so they are fixed before the
    // screen formats its first time.
    void Configure(engine::RuntimeConfig& config) override {
        clock = std::make_shared<engine::FakeClock>(GetParam().now);
        config.clock = clock;
        config.timeZone = GetParam().zone;
    }
};

TEST_P(PvpControlZoneTest, AFarOpeningShowsTheScheduleOnceUntilTheEntranceIsUnlockedAgain) {
    GameData([](MiscGameData& d) {
        d.WeeklyMatchOpenTime = std::make_shared<LeagueOpenTimeSetting>();
        d.WeeklyMatchOpenTime->OpenTimes.emplace();
        // Given out of order on purpose: the text must sort them. Each slot lasts an hour, so 12
        // and 13 touch and join into 12:00~14:00, while 0 stays alone as 0:00~1:00.
        for (std::int32_t hour : {13, 0, 12}) {
            auto slot = std::make_shared<LeagueOpenTimeSettingItem>();
            slot->OpenDay = 1;
            slot->OpenUtcHour = hour;
            d.WeeklyMatchOpenTime->OpenTimes->push_back(slot);
        }
    });
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->Refresh();
    WeekPVPSystem* week = CurrentWeekSystem();
    week->IsOpen = false;
    // 25 hours is more than a day away, so the schedule replaces the countdown.
    week->OpenTime = 25 * 3600;
    screen->ShowWeekOpenTime();
    const std::string schedule =
        std::string("\n<color=#fd979dff>brul_周赛开放时间为\nbrul_Monday:") + GetParam().ranges + "</color>";
    EXPECT_EQ(TextOf(screen->PVPWeekLvText), schedule);
    // A marker text: if the next call rebuilt the schedule, the marker would be gone.
    screen->PVPWeekLvText->SetText("kept");
    screen->ShowWeekOpenTime();
    EXPECT_EQ(TextOf(screen->PVPWeekLvText), "kept") << "built once while the flag holds";
    // Refresh unlocks the entrance again and clears the flag, which is the way to get the schedule
    // rewritten, for instance after its text was replaced.
    screen->Refresh();
    EXPECT_FALSE(screen->isShowNotWeekTime) << "unlocking clears the flag";
    screen->ShowWeekOpenTime();
    EXPECT_EQ(TextOf(screen->PVPWeekLvText), schedule);
}

// A winter and a summer day, so that New York is met at both of its offsets, UTC-5 and UTC-4.
constexpr std::chrono::sys_days kJanuary = std::chrono::sys_days{std::chrono::year{2026} / 1 / 14};
constexpr std::chrono::sys_days kJuly = std::chrono::sys_days{std::chrono::year{2026} / 7 / 15};

// The UTC hours 0, 12 and 13 shift by the zone: Shanghai at UTC+8 gives 8:00~9:00 and 20:00~22:00,
// New York in winter 19:00~20:00 and 7:00~9:00. The ranges keep the order of the UTC hours. Cases
// are named by index, because a zone name contains a slash, which a test name can't hold.
INSTANTIATE_TEST_SUITE_P(
    Zones, PvpControlZoneTest,
    testing::Values(ZoneCase{"UTC", kJanuary + hours(9), "0:00~1:00 ,12:00~14:00"},
                    ZoneCase{"Asia/Shanghai", kJanuary + hours(9), "8:00~9:00 ,20:00~22:00"},
                    // Summer time: UTC-4, so the first slot falls on the evening before and opens its own range.
                    ZoneCase{"America/New_York", kJuly + hours(9), "20:00~21:00 ,8:00~10:00"},
                    ZoneCase{"America/New_York", kJanuary + hours(9), "19:00~20:00 ,7:00~9:00"}),
    [](const testing::TestParamInfo<ZoneCase>& info) { return std::to_string(info.index); });

// ---- ladder standing ----

TEST_F(PvpControlTest, TheLadderBarIsFullAtTheEndOfATierAndAtATierWithoutWidth) {
    // The points run through the widths one after another: tier 1 covers 0 to 99, tier 2 has no
    // width, and tier 3 starts at 100 and ends at 200.
    Tiers({{100, 1, 3, "[[0,50],[1,20]]", "Bronze"}, {0, 2, 5, "[[13,5]]", "Silver"}, {100, 0, 0, "[]", "Gold"}});
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The bar is drawn by resizing its rectangle, so its width is the progress. It's a lambda
    // because it must be read again after each refresh.
    const auto width = [&] { return screen->ImageRankScoreProgress->Owner()->GetTransform()->AsUiRect()->SizeDelta().x; };
    struct Case {
        std::int32_t points;
        std::int32_t best;
        const char* score;
        float width;
        const char* bestText;
    };
    // The widths use whole-number division: 50 of 100 points give 171 + 18 = 189, and 99 give 338
    // + 18 = 356, against 360 for a full bar. The 18 remains at 0 points, so the bar never
    // vanishes.
    const Case cases[] = {
        {50, 1, "50/ 100", 50 * 342 / 100 + 18, "Bronze"},
        // One point below the next tier: still the first tier, full but one.
        {99, 1, "99/ 100", 99 * 342 / 100 + 18, "Bronze"},
        // The zero-width tier 2 sits at 100 with tier 3 from 100 on, so 100 is tier 3 at its start.
        {100, 0, "0/ 100", 18, ""},
        // Exactly at the end of the last tier: a full bar.
        {200, 3, "100/ 100", 342 + 18, "Gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        Player::PlayerData->PVP_DanIntegral = c.points;
        // The best tier is a row id and is independent of the points, so 0 matches no row.
        Player::PlayerData->PVP_DanBest = c.best;
        screen->RefreshPlayerRank();
        EXPECT_EQ(TextOf(screen->TextRankScore), c.score);
        EXPECT_EQ(width(), c.width);
        EXPECT_EQ(TextOf(screen->HistoryBest), c.bestText) << "a missing best-tier row gives an empty text";
    }
    // A tier whose span is 0 draws a full bar instead of dividing by zero.
    Tiers({{0, 0, 0, "[]", "Bronze"}});
    // Any points lie beyond a tier of width 0, and the bar must come out at 360.
    Player::PlayerData->PVP_DanIntegral = 5;
    screen->RefreshPlayerRank();
    EXPECT_EQ(width(), 342 + 18);
}

TEST_F(PvpControlTest, TierRewardsShowWhatTheRowHolds) {
    Tiers({{100, 1, 3, "[[0,50],[1,20]]", "Bronze"}, {100, 2, 5, "[[13,5]]", "Silver"}});
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // 10 points are in the first tier, whose two rewards fill both icons. 150 points are 50 into
    // the second, which has one.
    Player::PlayerData->PVP_DanIntegral = 10;
    screen->RefreshPlayerRank();
    EXPECT_EQ(TextOf(screen->m_awardName1), "X50");
    EXPECT_EQ(TextOf(screen->m_awardName2), "X20");
    EXPECT_TRUE(screen->m_awardIcon2->Owner()->ActiveSelf());
    Player::PlayerData->PVP_DanIntegral = 150;
    screen->RefreshPlayerRank();
    EXPECT_EQ(TextOf(screen->m_awardName1), "X5");
    // The first tier showed this icon a moment ago, so the check proves that a refresh takes away
    // what the previous tier left.
    EXPECT_FALSE(screen->m_awardIcon2->Owner()->ActiveSelf()) << "a missing reward element hides its icon";
    EXPECT_FALSE(screen->m_awardName2->Owner()->ActiveSelf());
}

TEST_F(PvpControlTest, StarsFollowTheTierRowsMaximum) {
    struct Case {
        std::int32_t starMax;
        std::int32_t star;
        bool panel1;
        bool panel2;
        std::vector<bool> lit;  // star1.. of the shown panel
    };
    // The order of the cases is part of the test: the last one expects the panel and the stars
    // that the five-star case left behind, not its own star count of 1.
    const Case cases[] = {
        {0, 0, false, false, {}},
        {3, 2, true, false, {true, true, false}},
        {5, 4, false, true, {true, true, true, true, false}},
        // 4 is no layout: the panels stay as the previous tier left them.
        {4, 1, false, true, {true, true, true, true, false}},
    };
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starMax);
        Tiers({{100, c.star, c.starMax, "[]", "Bronze"}});
        // Called with the tier id directly, so the player's points play no part.
        screen->refreshStar(1);
        EXPECT_EQ(screen->m_starPanel1->ActiveSelf(), c.panel1);
        EXPECT_EQ(screen->m_starPanel2->ActiveSelf(), c.panel2);
        // With neither panel expected, this falls to the second one, but the list of stars is then
        // empty and the loop doesn't run.
        engine::SceneObject* panel = c.panel1 ? screen->m_starPanel1.TryGet() : screen->m_starPanel2.TryGet();
        for (std::size_t n = 0; n < c.lit.size(); ++n) {
            EXPECT_EQ(panel->GetTransform()->Find("star" + std::to_string(n + 1))->Owner()->ActiveSelf(), c.lit[n]) << n;
        }
    }
}

TEST_F(PvpControlTest, TheTierRewardIsClaimedOnlyWithALastTier) {
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // Claim period 1 against current period 2 leaves a reward open; equal periods mean that it has
    // been taken. Only the missing last tier blocks the first attempt.
    screen->ClaimPeriod = 1;
    screen->CurrentPeriod = 2;
    Player::SaveData->LastRankTier = 0;
    EXPECT_FALSE(screen->canGetAward());
    // The claim checks the conditions itself and doesn't rely on the panel being hidden, so
    // calling it with nothing to claim must send nothing.
    screen->getRankAward();
    EXPECT_TRUE(SentOldLink().empty());
    Player::SaveData->LastRankTier = 3;
    screen->CurrentPeriod = 1;
    EXPECT_FALSE(screen->canGetAward()) << "already claimed this period";
    screen->CurrentPeriod = 2;
    ASSERT_TRUE(screen->canGetAward());
    screen->showAwardPanel(true);
    EXPECT_TRUE(Shown(screen->m_awardPanel));
    screen->getRankAward();
    EXPECT_FALSE(Shown(screen->m_awardPanel));
    // Exactly one message, so neither refused attempt above reached the older link.
    EXPECT_EQ(SentOldLink(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{50170, 0}}));
}

// ---- training ground ----

TEST_F(PvpControlTest, TheLevelRowFollowsTheWinsAndTheTopLevelShowsTheCap) {
    // Thirty levels, because the top level is 30. At 5 wins each, level 30 starts at 145 wins, so
    // 149 wins are 4 into it.
    std::vector<Level> levels(30, Level{5, 1000, "[[0,10]]"});
    // A cap of 1000 is still printed, while 1001 leaves the text empty; level 2 is the one that
    // shows it.
    levels[1].fighting = 1001;
    Levels(levels);
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    struct Case {
        std::int32_t wins;
        const char* level;
        std::int32_t cur;
        const char* progress;
        const char* cap;
    };
    // At the top level the progress text is the fixed 10000/10000, although curWinCount still
    // holds the 4 wins made there.
    const Case cases[] = {
        {3, "Lv1 - brul_Lv1", 3, "3/5", "cap 1000"},
        // Wins exactly at the end of level 1: level 2 from its start.
        {5, "Lv2 - brul_Lv2", 0, "0/5", ""},
        {149, "Lv30 - brul_Lv30", 4, "10000/10000", "cap 1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        Player::PlayerData->YuLeWinTime = c.wins;
        screen->RefrushInfo();
        EXPECT_EQ(TextOf(screen->LLLvTxt), c.level);
        EXPECT_EQ(screen->curWinCount, c.cur);
        EXPECT_EQ(TextOf(screen->LLProgressTxt), c.progress);
        EXPECT_EQ(TextOf(screen->MatchFightMaxTxt), c.cap);
        EXPECT_EQ(TextOf(screen->LLLvUpAwardTxt), "x 10");
    }
    // These two checks rely on the last case being the top level, since they read what it left on
    // the screen.
    EXPECT_FALSE(screen->MatchFightMaxTxt->Enabled()) << "disabled at the top level";
    EXPECT_FALSE(screen->AdvanceRewardBg->ActiveSelf());
}

TEST_F(PvpControlTest, ALevelThatNeedsNoWinsLeavesTheSliderEmptyAndAMissingRewardHidesTheAward) {
    // An upgrade of 0 would be the divisor of the slider's value, and the empty reward cell leaves
    // no first element to show.
    Levels({{0, 500, "[]"}});
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // Moved off 0 first, so that a 0 afterwards shows that the refresh really wrote it.
    screen->LLSld->SetValue(0.5f);
    screen->RefrushInfo();
    EXPECT_EQ(screen->LLSld->value, 0.0f);
    EXPECT_FALSE(screen->LLLvUpAwardImg->Owner()->ActiveSelf());
    EXPECT_FALSE(screen->LLLvUpAwardTxt->Owner()->ActiveSelf());
}

TEST_F(PvpControlTest, DeckRowsAreMadeForMissingDecksAndHiddenBeyondThem) {
    Levels({{5, 500, "[]"}});
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // Three decks, then five, then three again: the list has to grow, reuse its rows and shrink.
    Decks(3);
    screen->RefrushInfo();
    ASSERT_EQ(screen->DeckList.size(), 3u);
    Decks(5);
    // Deck 4 is the last of five, and so out of range as soon as the list goes back to three.
    Player::CurrentDeckNumber(4);
    screen->RefrushInfo();
    ASSERT_EQ(screen->DeckList.size(), 5u) << "two rows made for five decks over three rows";
    for (const auto& row : screen->DeckList) {
        // Old and new rows must look the same, so the scale and the mode are checked on all five
        // and not only on the two made last.
        EXPECT_EQ(row->Owner()->GetTransform()->LocalScale().x, 0.6f);
        EXPECT_EQ(row->mode, DeckSelectMode::Select);
    }
    EXPECT_EQ(screen->DeckList[4]->deck, Player::PlayerData->DeckList[4]);
    Decks(3);
    screen->RefrushInfo();
    EXPECT_EQ(Player::CurrentDeckIndex, 0) << "a current deck beyond the list resets";
    // Rows beyond the decks are hidden but kept in the list, ready for the next growth. Code that
    // walks DeckList must therefore not take its size for the number of decks.
    EXPECT_EQ(screen->DeckList.size(), 5u);
    EXPECT_TRUE(screen->DeckList[2]->Owner()->ActiveSelf());
    EXPECT_FALSE(screen->DeckList[3]->Owner()->ActiveSelf());
    EXPECT_FALSE(screen->DeckList[4]->Owner()->ActiveSelf());
}

// A new deck row is drawn before the current deck is selected on it, so its first draw already marks it.
TEST_F(PvpControlTest, ANewDeckRowMarksTheCurrentDeckOnItsFirstDraw) {
    Levels({{5, 500, "[]"}});
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    int marked = 0;
    // Registered before the refresh that makes the rows, as the event is raised during it.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISelectDeck_Refresh, Callback<>([&marked] { ++marked; }));
    Decks(3);
    Player::CurrentDeckNumber(1);
    screen->RefrushInfo();
    ASSERT_EQ(screen->DeckList.size(), 3u);
    // Three new rows still bring a single selection event, since only the row of the current deck
    // marks itself.
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(Player::CurrentDeckNumber(), 1);
}

// The matching countdown counts whole seconds to its deadline on the monotonic clock, then times out; it
// ends at once in any other state.
TEST_F(PvpControlTest, TheMatchingCountdownCountsToItsDeadlineThenTimesOut) {
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->pvp_state = PvpControl::PVP_Match_State::Matching;
    // The deadline is 2.5 seconds ahead and the text shows whole seconds, so the steps read 2,
    // then 1 with 1.5 left, then the time-out text with 0.5 left.
    screen->_dtMatchTime = engine::Runtime::Current()->GetClock().MonotonicSeconds() + 2.5;
    // The routine runs up to its first wait when it is started, so the first text is there without
    // a frame.
    screen->StartRoutine(screen->UpdateMatchTime());
    EXPECT_EQ(TextOf(screen->TextPvp2), "expect <color=#fff45c>2</color>");
    const char* after[] = {"expect <color=#fff45c>1</color>", "brul_匹配对手超时"};
    for (const char* text : after) {
        // The clock moves first and the frame follows, because the routine resumes only when a
        // frame is run.
        clock->Advance(1.0);
        Frames(1);
        EXPECT_EQ(TextOf(screen->TextPvp2), text);
    }
    EXPECT_EQ(screen->MatchCountdown, 0);
    screen->TextPvp2->SetText("kept");
    // The state is checked before the text is written, so a routine started outside matching ends
    // and leaves the marker alone.
    screen->pvp_state = PvpControl::PVP_Match_State::WaitingForDeck;
    screen->StartRoutine(screen->UpdateMatchTime());
    EXPECT_EQ(TextOf(screen->TextPvp2), "kept");
}

TEST_F(PvpControlTest, ASecondMatchPressWithinTwoSecondsIsRefused) {
    Decks(2);
    Player::CurrentDeckNumber(1);
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->StartMatch_OnClick();
    ASSERT_EQ(SentOf(ReqMatchPvpMessage::ID).size(), 1u);
    // Just inside the guard of 2.0 seconds.
    clock->Advance(1.9);
    screen->StartMatch_OnClick();
    ExpectRefusalBox("brul_操作频繁");
    EXPECT_EQ(SentOf(ReqMatchPvpMessage::ID).size(), 1u);
    // Now 2.1 seconds after the accepted press but only 0.2 after the refused one. That this press
    // succeeds shows that a refusal doesn't restart the guard.
    clock->Advance(0.2);
    screen->StartMatch_OnClick();
    const auto sent = SentOf(ReqMatchPvpMessage::ID);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].As<ReqMatchPvpMessage>()->FightType(), 6);
    // The request carries the group id of the chosen deck, not its position in the list, which is
    // 1.
    EXPECT_EQ(sent[1].As<ReqMatchPvpMessage>()->CardGroupId(), 9001);
}

TEST_F(PvpControlTest, APlayerWithoutDecksIsRefusedWithoutARequest) {
    // With no decks there is no group id to send, so the press must stop at the box before any
    // request is built.
    Decks(0);
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->StartMatch_OnClick();
    ExpectRefusalBox("brul_卡组异常");
    EXPECT_TRUE(SentOf(ReqMatchPvpMessage::ID).empty());
}

TEST_F(PvpControlTest, AbandonHidesTheMatchingPanelAndCancelsOnTheOlderLink) {
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->GoMatch->SetActive(true);
    screen->AbandonPvp_OnClick();
    EXPECT_FALSE(screen->GoMatch->ActiveSelf());
    // The cancel goes out over the older link, so it appears in that link's record and not among
    // the normal requests.
    EXPECT_EQ(SentOldLink(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{10053, 0}}));
}

struct LevelUpCase {
    const char* name;
    // The order of the pairs counts: a card opens its window only when it is the second reward.
    std::vector<std::pair<std::int32_t, std::int32_t>> rewards;  // type, amount (a card's id is 1024)
    bool cardWindow;
    bool single;
    bool doubled;
};

TEST_F(PvpControlTest, LevelUpRewardsPickTheirPopups) {
    // The event reports level 1 while the popups name level 2, so the row after the reported level
    // must exist.
    Levels({{5, 500, "[]"}, {5, 500, "[]"}});
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // A type 2 reward is a card. Another reward followed by a card opens the card window and the
    // single popup, two rewards without a card share the double popup, and one alone takes the
    // single popup. No reward, three rewards or a card in first place open nothing.
    const LevelUpCase cases[] = {
        {"gold then card", {{0, 100}, {2, 1}}, true, true, false},
        {"diamond then card", {{13, 5}, {2, 1}}, true, true, false},
        {"gold and dust", {{0, 100}, {1, 30}}, false, false, true},
        {"one reward", {{1, 30}}, false, true, false},
        {"none", {}, false, false, false},
        {"three", {{0, 1}, {1, 1}, {13, 1}}, false, false, false},
        {"card then gold", {{2, 1}, {0, 1}}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Popups stay open until something closes them, so they are hidden before each case to
        // keep the last result out of this one.
        for (auto* popup : {&screen->lvUpWindow, &screen->funLvUpBonus, &screen->goBonusDouble}) (*popup)->SetActive(false);
        std::vector<std::shared_ptr<Reward>> rewards;
        for (const auto& [type, amount] : c.rewards) {
            auto r = pvptest::RewardOf(type, amount);
            r->RewardId(1024);
            rewards.push_back(r);
        }
        // Sent as an event, not as a direct call, so the test also covers the screen's
        // registration for it.
        EventManager::Instance().Broadcast(UIEventDefine::UIPVPYuLeUp, 1, rewards);
        EXPECT_EQ(Shown(screen->lvUpWindow), c.cardWindow);
        EXPECT_EQ(Shown(screen->funLvUpBonus), c.single);
        EXPECT_EQ(Shown(screen->goBonusDouble), c.doubled);
        if (c.cardWindow) {
            EXPECT_EQ(TextOf(screen->lvUpWindowText), "advance Lv2 - brul_Lv2");
            EXPECT_TRUE(screen->one->ActiveSelf());
            EXPECT_FALSE(screen->two->ActiveSelf());
        }
        if (c.single) {
            // This label is not a field of the screen, so it is found by its path in the template.
            // Renaming a node on that path breaks the lookup.
            auto* label = screen->funLvUpBonus->GetTransform()->Find("ImageWindow/TextBonusLabel1");
            EXPECT_EQ(label->Owner()->GetComponent<engine::Text>()->GetText(), "advance Lv2 - brul_Lv2");
        }
        if (c.doubled) {
            // The expected texts come from the same helpers in Player, so a change of wording
            // there doesn't break this test.
            EXPECT_EQ(TextOf(screen->bonusDoubleText), Player::GoldBonusText(100));
            EXPECT_EQ(TextOf(screen->bonusDoubleText1), Player::DustBonusText(30, 1));
        }
    }
}

// ---- deck rows ----

TEST_F(PvpControlTest, DeckRowsShowTheirRacesAndAClickChoosesOne) {
    Levels({{5, 500, "[]"}});
    Decks(2);
    // Deck 0 has 0 in both places, to show that the same value is treated differently as first and
    // as second race.
    Player::PlayerData->DeckList[0]->Race1 = 0;
    Player::PlayerData->DeckList[0]->Race2 = 0;
    Player::PlayerData->DeckList[1]->Race1 = 2;
    Player::PlayerData->DeckList[1]->Race2 = 3;
    PvpControl* screen = Screen();
    ASSERT_NE(screen, nullptr);
    screen->RefrushInfo();
    std::vector<PvpDeck*> rows;
    for (const auto& row : screen->DeckList) {
        // The row object carries a second component beside BattleDeck. The loop hands it the row's
        // deck and index and redraws it, so that both speak of the same deck.
        auto* deck = row->Owner()->GetComponent<PvpDeck>();
        ASSERT_NE(deck, nullptr);
        deck->deck = row->deck;
        deck->DeckNumber = row->DeckIndex;
        deck->Refresh();
        rows.push_back(deck);
    }
    EXPECT_TRUE(rows[0]->imageDeckRace1->Owner()->ActiveSelf()) << "a first race 0 is shown";
    EXPECT_FALSE(rows[0]->imageDeckRace2->Owner()->ActiveSelf()) << "a second race 0 is not";
    EXPECT_TRUE(rows[1]->imageDeckRace2->Owner()->ActiveSelf());
    // A click on one row changes the current deck and also redraws the other row, which is why
    // both highlights are checked.
    rows[1]->DeckOnClick();
    EXPECT_EQ(Player::CurrentDeckNumber(), 1);
    EXPECT_TRUE(rows[1]->imageHighlight->Owner()->ActiveSelf());
    EXPECT_FALSE(rows[0]->imageHighlight->Owner()->ActiveSelf());
    EXPECT_EQ(rows[1]->textDeckName->fontSize, 44);
    // With -1 the row stands for no deck, so its click takes the highlight from all rows, its own
    // included.
    rows[1]->DeckNumber = -1;
    rows[1]->DeckOnClick();
    EXPECT_FALSE(rows[0]->imageHighlight->Owner()->ActiveSelf());
    EXPECT_FALSE(rows[1]->imageHighlight->Owner()->ActiveSelf()) << "-1 deselects every row";
    // Selecting through the screen must reach the rows too, even from the state where none is
    // highlighted.
    screen->SelectDeck(0);
    EXPECT_TRUE(rows[0]->imageHighlight->Owner()->ActiveSelf());
    EXPECT_EQ(Player::CurrentDeckNumber(), 0);
}

}  // namespace PvpControl_test
