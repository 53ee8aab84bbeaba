/*
 * Drives the magic-box panel through its buttons, events and older-link handlers, then checks the
 * visible texts, the messages sent and the save data. The fixture loads language, settings, cost
 * tables and the clock before it builds the scene, and each test then changes the run through
 * `box()` or the player's purse through `Player::PlayerData`. Sent messages pile up during a test,
 * so the table-driven tests count them before acting and compare afterwards. Message boxes are
 * closed between cases so that `LastBox` does not find an old one.
 */
#include "pvp/magic_box/BoxTour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerSaveData.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PvpTables.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/older/OlderCodec.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/records/RewardRecords.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/magic_box/BoxDeckbd.h"
#include "support/pvp/screens/TournamentTestFixture.h"

namespace BoxTour_test {

using tournamenttest::Shown;
using tournamenttest::TextOf;

// The magic-box panel on the tournament screen, over the run's settings (3 losses, 12 wins, 15 packs, open
// at 12 and 20 UTC), the entry costs of t_boxMatch row 1 and a multiplier row, in a UTC+8 zone.
class BoxTourTest : public tournamenttest::TournamentTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        TournamentTest::Configure(config);
        // The zone is eight hours ahead of UTC, so the opening hours 12 and 20 UTC appear as 20:00
        // and 4:00 local time.
        config.timeZone = "Asia/Shanghai";
    }

    void SetUp() override {
        TournamentTest::SetUp();
        std::vector<uitest::LangRow> rows = modestest::FormattedKeys();
        // Each placeholder is moved to the end of its text, so a formatted message reads as its
        // key, a space and the argument. For example, `brul_魔盒解锁卡牌数量达到{0}` with 2 becomes
        // `brul_魔盒解锁卡牌数量达到 2`.
        for (const char* key : {"brul_魔盒解锁卡牌数量达到{0}", "brul_活力不足无法报名魔盒对决", "brul_金币不足无法报名魔盒对决",
                                "brul_钻石不足无法报名魔盒对决", "brul_魔盒胜场奖励加倍宝箱提示", "brul_匹配预计时间",
                                "brul_活动开启倒计时{0}", "brul_魔盒赛前2败提示{0}", "brul_魔盒多倍奖励"}) {
            std::string shown = key;
            if (const auto at = shown.find("{0}"); at != std::string::npos) shown.erase(at, 3);
            rows.push_back({.key = key, .en = shown + " {0}"});
        }
        uitest::LoadLanguageTable(rows);
        LanguageTool::LoadingLanguage();
        GameData([](MiscGameData& d) {
            auto run = std::make_shared<MiscGameData::MeteorBoutConfig>();
            run->EntryVitality = 10;
            run->AllowedLosses = 3;
            run->MaxWins = 12;
            run->PacksToOpen = 15;
            run->OpenUtcHours = std::vector<std::int32_t>{12, 20};
            run->GoldPerWin = 50;
            d.MeteorBoutSettings = run;
            // Three seconds keep the matchmaking countdown short enough to be stepped through
            // frame by frame.
            d.WeeklyMatchMatchingTimeLimit = 3;
        });
        T_boxMatchBean entry;
        entry.SetId(1);
        // Each inner pair is a kind and an amount. This entry costs 200 gold and 10 vitality; the
        // second one costs 20 diamonds and 12 vitality.
        entry.SetEnter1("[[[0,200],[8,10]]]");
        entry.SetEnter2("[[[13,20],[8,12]]]");
        LoadTable(SrcFactory::t_boxMatchContainer, std::vector<T_boxMatchBean>{entry});
        BoxMatchRandomTimesBean mul;
        // The row's id and its factor differ on purpose in the checks below: the panel's text
        // shows the factor 3, while the sign-up message carries the id 4.
        mul.SetId(4);
        mul.SetCost("[[13,30],[8,5]]");
        mul.SetTimes(3);
        LoadTable(SrcFactory::t_boxMatchRandomTimesContainer, std::vector<BoxMatchRandomTimesBean>{mul});
        // The purse covers either entry and the multiplier, so a test that wants a refusal has to
        // lower an amount itself.
        Player::PlayerData->Gold = 1000;
        Player::PlayerData->Diamonds = 100;
        Player::PlayerData->Vitality = 100;
        // 21:00 UTC lies outside both opening hours and is already 05:00 of the next day in local
        // time.
        clock->SetUtc(std::chrono::sys_days{std::chrono::year{2026} / 1 / 7} + std::chrono::hours{21});
        Scene();
        // `BoxTour::me` is read only after the scene is built, and the assertion stops a test from
        // running with a null panel.
        panel = BoxTour::me.TryGet();
        ASSERT_NE(panel, nullptr);
        box().IsJoined = false;
    }

    // Dereferences without a check, so it may be used only once the scene has provided a current
    // system.
    MagicBoxPVPSystem& box() { return *CurrentMagicBoxSystem(); }

    // A run ready to match: joined, 20 cards, all 15 packs opened, nothing waiting, open.
    void ReadyRun() {
        box().IsJoined = true;
        box().IsOpen = true;
        box().CardsInBox.assign(20, 1001);
        box().NewCardsInBox.clear();
        box().OpenBoxCount = 15;
        // Three wins of 12 and one loss of 3 keep the run inside both limits.
        box().WinTimes = 3;
        box().FailTimes = 1;
    }

    // Returns only the fight types sent from index `from` on, so a caller that noted the count
    // beforehand sees just its own requests.
    std::vector<std::int32_t> EnterTypes(std::size_t from) {
        std::vector<std::int32_t> types;
        const auto sent = SentOf(ReqEnterPvpMessage::ID);
        for (std::size_t i = from; i < sent.size(); ++i) types.push_back(sent[i].As<ReqEnterPvpMessage>()->FightType());
        return types;
    }

    void Press(const engine::Ref<engine::Button>& b) {
        // A failed assertion leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(b);
        b->onClick.Invoke();
    }

    // The top box shows `text`; it is closed.
    void ExpectBox(const std::string& text) {
        const auto shown = LastBox();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown.text, text);
        // Closing the box and running a frame clears the way for the next case's `LastBox`.
        shown.box->CloseWin();
        Frames(1);
    }

    BoxTour* panel = nullptr;
};

// Opening asks for the mode and the run; a run with some packs opened reminds the player to build the deck.
TEST_F(BoxTourTest, OpeningAsksForTheRunAndRemindsOfAnUnbuiltDeck) {
    // The cases sit at the edges of "some but not all": 0 and 15 packs give no reminder, 7 and 14
    // do.
    const struct {
        std::int32_t opened;
        bool reminded;
    } cases[] = {{0, false}, {7, true}, {14, true}, {15, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        const std::size_t enters = SentOf(ReqEnterPvpMessage::ID).size();
        const std::size_t runs = SentOf(ReqMoheWinTimesMessage::ID).size();
        box().OpenBoxCount = c.opened;
        panel->Open();
        EXPECT_EQ(EnterTypes(enters), std::vector<std::int32_t>{7});
        EXPECT_EQ(SentOf(ReqMoheWinTimesMessage::ID).size(), runs + 1);
        EXPECT_TRUE(Shown(panel->MagicBoxWholeView));
        const auto shown = LastBox();
        // The text is read only when a box exists. A box with another text does not count as the
        // reminder.
        EXPECT_EQ(static_cast<bool>(shown) && shown.text == "brul_魔盒未组卡提示", c.reminded);
        if (shown) {
            shown.box->CloseWin();
            Frames(1);
        }
        // Leaves the panel so that the next case opens it afresh.
        panel->Back();
    }
}

TEST_F(BoxTourTest, ALockedRunOnlyAsksForTheModeAndNamesTheUnlock) {
    // These flags lock the mode. The request for the mode still goes out, but the one for the run
    // does not, and the view stays hidden.
    Functions(true, true, false);
    const std::size_t enters = SentOf(ReqEnterPvpMessage::ID).size();
    const std::size_t runs = SentOf(ReqMoheWinTimesMessage::ID).size();
    panel->Open();
    EXPECT_EQ(EnterTypes(enters), std::vector<std::int32_t>{7});
    EXPECT_EQ(SentOf(ReqMoheWinTimesMessage::ID).size(), runs);
    EXPECT_FALSE(Shown(panel->MagicBoxWholeView));
    ExpectRefusalBox("brul_魔盒解锁卡牌数量达到 2");
    // While locked, the refresh hides the opening hours and shows the prompt in their place.
    panel->RefreshIsOpen();
    EXPECT_FALSE(panel->BoxTourOpenTime->Owner()->ActiveSelf());
    EXPECT_TRUE(panel->textPrompt->Owner()->ActiveSelf());
}

// The box counts the lives down from three and the dial shows the wins, both snapped on a first refresh.
TEST_F(BoxTourTest, TheAnimationsSnapToTheLivesAndWins) {
    // The state's name counts losses while the `生命` parameter counts lives left: two losses of
    // three give `lost_02` and 1. A player who has not joined has no lives, hence `lost_03` and 0.
    const struct {
        bool joined;
        std::int32_t wins, losses;
        const char* lost;
        const char* win;
    } cases[] = {{true, 0, 0, "lost_00", "win_00"}, {true, 5, 2, "lost_02", "win_05"}, {false, 0, 0, "lost_03", "win_00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lost);
        box().IsJoined = c.joined;
        box().WinTimes = c.wins;
        box().FailTimes = c.losses;
        // Set again for each case, because otherwise only the first case would be a first refresh.
        panel->AnimationNotInitialised = true;
        panel->Refresh();
        EXPECT_TRUE(panel->MagicBoxAnimation->CurrentState(0).IsName(c.lost)) << panel->MagicBoxAnimation->CurrentState(0).name;
        EXPECT_TRUE(panel->StarDialAnimation->CurrentState(0).IsName(c.win)) << panel->StarDialAnimation->CurrentState(0).name;
        EXPECT_EQ(panel->MagicBoxAnimation->GetInteger("生命"), c.joined ? 3 - c.losses : 0);
        EXPECT_EQ(TextOf(panel->Wins), std::to_string(c.wins) + "/12");
    }
}

// Closed: the next opening's local hour, a day on when the day's hours have passed; a listed current hour
// is in progress; no hours give no text.
TEST_F(BoxTourTest, TheOpeningHoursShowTheNextLocalHour) {
    using namespace std::chrono;
    // At 21:00 UTC both hours have passed, so the next opening is 12 UTC tomorrow, 20:00 local. At
    // 15:00 UTC the next is 20 UTC, 4:00 local. At 12:30 UTC the listed hour 12 is still running.
    const sys_days day = sys_days{year{2026} / 1 / 7};
    const struct {
        system_clock::time_point now;
        std::vector<std::int32_t> hours;
        const char* text;
    } cases[] = {
        {day + 21h, {12, 20}, "<color=#fd979dff>brul_开放时间  20:00-21:00</color>"},
        {day + 15h, {12, 20}, "<color=#fd979dff>brul_开放时间  4:00-5:00</color>"},
        {day + 12h + 30min, {12, 20}, "<color=#9af9a7ff>brul_活动进行中</color>"},
        {day + 21h, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clock->SetUtc(c.now);
        GameData([&c](MiscGameData& d) { d.MeteorBoutSettings->OpenUtcHours = c.hours; });
        panel->InitBoxOpenTime(false);
        EXPECT_EQ(TextOf(panel->BoxTourOpenTime), c.text);
    }
    // The countdown runs to today's local hour of the next opening (20:00 local, 12 UTC), here 15 h away.
    clock->SetUtc(day + 21h);
    GameData([](MiscGameData& d) { d.MeteorBoutSettings->OpenUtcHours = std::vector<std::int32_t>{12, 20}; });
    panel->InitBoxOpenTime(false);
    panel->ShowOpenPeriods();
    // The clock stands at 05:00 local time, and 20:00 on that same local day is 15 hours later.
    EXPECT_EQ(TextOf(panel->Countdown), "brul_活动开启倒计时 15:00:00");
}

// A free entry skips the cost panel and its checks; the diamond option still chooses entry kind 3.
TEST_F(BoxTourTest, AFreeEntrySignsUpAtOnceWithTheChosenKind) {
    panel->Open();
    box().FreeTimes = 1;
    // The diamond entry normally costs 20, so a sign-up with none proves that the cost checks were
    // skipped.
    Player::PlayerData->Diamonds = 0;
    panel->m_diamondTog->SetIsOn(true);
    Press(panel->SignUpButton);
    EXPECT_FALSE(Shown(panel->m_inputPowerPanel));
    const auto sent = SentOf(ReqMoheOpenMessage::ID);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].As<ReqMoheOpenMessage>()->OpenType(), 3);
    // No multiplier was chosen, so the message carries 0.
    EXPECT_EQ(sent[0].As<ReqMoheOpenMessage>()->RewardTimes(), 0);
    EXPECT_TRUE(box().MagicNewJoined);
}

// The costs are checked in order, each refusal naming the amount missing; the multiplier on its own.
TEST_F(BoxTourTest, TheEntryCostsAreCheckedBeforeTheSignUp) {
    panel->Open();
    // With no free entry left, the press opens the cost panel instead of signing up at once. The
    // next id, 4, selects the multiplier row loaded in `SetUp`.
    box().FreeTimes = 0;
    box().RewardMulTimes = 0;
    box().NextRewardTimesId = 4;
    Press(panel->SignUpButton);
    ASSERT_TRUE(Shown(panel->m_inputPowerPanel));
    EXPECT_EQ(TextOf(panel->m_CritText), "30brul_钻石+5brul_体力brul_魔盒多倍奖励 3");
    // Each refusal case falls one short of a cost: 9 vitality for 10, 199 gold for 200, 11
    // vitality for 12, 29 diamonds for 30. The two accepted cases hold exactly the 30 diamonds of
    // the multiplier, and exactly the 20 diamonds and 12 vitality of the diamond entry.
    const struct {
        const char* name;
        bool diamond, crit;
        std::int32_t gold, diamonds, vitality;
        const char* refusal;
        std::int32_t kind, multiplier;
    } cases[] = {
        {"gold, too little vitality", false, false, 1000, 0, 9, "brul_活力不足无法报名魔盒对决 10", 0, 0},
        {"gold, too little gold", false, false, 199, 0, 100, "brul_金币不足无法报名魔盒对决 200", 0, 0},
        {"diamonds, too little vitality", true, false, 0, 100, 11, "brul_活力不足无法报名魔盒对决 12", 0, 0},
        {"multiplier, too few diamonds", false, true, 1000, 29, 100, "brul_钻石不足无法报名魔盒对决 30", 0, 0},
        {"gold and multiplier", false, true, 1000, 30, 100, "", 0, 4},
        {"diamonds", true, false, 0, 20, 12, "", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three toggles are set in every case, since the panel keeps its choices from the case
        // before.
        panel->m_diamondTog->SetIsOn(c.diamond);
        panel->m_goldTog->SetIsOn(!c.diamond);
        panel->m_CritTog->SetIsOn(c.crit);
        Player::PlayerData->Gold = c.gold;
        Player::PlayerData->Diamonds = c.diamonds;
        Player::PlayerData->Vitality = c.vitality;
        const std::size_t before = SentOf(ReqMoheOpenMessage::ID).size();
        Press(panel->m_inputPowerBtn);
        const auto sent = SentOf(ReqMoheOpenMessage::ID);
        if (*c.refusal != '\0') {
            // A refused press must send nothing, so the count stays where it was.
            EXPECT_EQ(sent.size(), before);
            ExpectBox(c.refusal);
        } else {
            ASSERT_EQ(sent.size(), before + 1);
            EXPECT_EQ(sent.back().As<ReqMoheOpenMessage>()->OpenType(), c.kind);
            EXPECT_EQ(sent.back().As<ReqMoheOpenMessage>()->RewardTimes(), c.multiplier);
        }
    }
    // Without its row the multiplier is not checked; the server's refusal still applies.
    SrcFactory::t_boxMatchRandomTimesContainer = std::make_shared<BoxMatchRandomTimesContainer>();
    // With the row present, 0 diamonds would be refused for the multiplier's 30. The press now
    // goes through and still sends the id 4.
    Player::PlayerData->Diamonds = 0;
    Player::PlayerData->Gold = 1000;
    panel->m_diamondTog->SetIsOn(false);
    panel->m_goldTog->SetIsOn(true);
    panel->m_CritTog->SetIsOn(true);
    const std::size_t before = SentOf(ReqMoheOpenMessage::ID).size();
    Press(panel->m_inputPowerBtn);
    ASSERT_EQ(SentOf(ReqMoheOpenMessage::ID).size(), before + 1);
    EXPECT_EQ(SentOf(ReqMoheOpenMessage::ID).back().As<ReqMoheOpenMessage>()->RewardTimes(), 4);
}

// Between the sign-up animation and the deck builder the panel refuses to close.
TEST_F(BoxTourTest, ClosingWaitsForTheDeckBuilderAfterASignUp) {
    panel->Open();
    box().IsJoined = true;
    EventManager::Instance().Broadcast(UIEventDefine::UIMagicBoxJoin);
    // Two flags hold the panel open: `Animating` for the length of the animation, and `isWaitSign`
    // from the sign-up until the deck builder opens.
    EXPECT_TRUE(panel->isWaitSign);
    EXPECT_TRUE(panel->Animating);
    panel->CloseCanvas();
    EXPECT_TRUE(Shown(panel->MagicBoxWholeView));
    // Long enough for the animation to end and the explanation box to appear.
    Frames(110);
    EXPECT_FALSE(panel->Animating);
    const auto shown = LastBox();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown.text, "brul_限制赛_报名成功后说明");
    panel->CloseCanvas();
    EXPECT_TRUE(Shown(panel->MagicBoxWholeView)) << "still waiting for the builder";
    // Accepting the explanation opens the deck builder, which releases the second flag and lets
    // the next close succeed.
    shown.PressOk();
    Frames(1);
    EXPECT_FALSE(panel->isWaitSign);
    ASSERT_TRUE(panel->DeckBuilder);
    EXPECT_TRUE(panel->DeckBuilder->Owner()->ActiveSelf());
    panel->CloseCanvas();
    EXPECT_FALSE(Shown(panel->MagicBoxWholeView));

    // The builder reached another way (its own open) lets the panel close too.
    panel->Open();
    // The flag is raised by hand here, without a sign-up, to show that the builder's own `Open`
    // clears it.
    panel->isWaitSign = true;
    panel->DeckBuilder->Open();
    EXPECT_FALSE(panel->isWaitSign);
}

// The match button needs a complete run; each missing condition disables it. Pressed, it asks for type 7.
TEST_F(BoxTourTest, TheMatchNeedsACompleteOpenRun) {
    const struct {
        const char* name;
        // Changes one thing in an otherwise ready run. `ReadyRun` is called before each use, so
        // exactly one condition differs at a time.
        void (*spoil)(MagicBoxPVPSystem&);
    } cases[] = {
        {"ready", [](MagicBoxPVPSystem&) {}},
        {"19 cards", [](MagicBoxPVPSystem& b) { b.CardsInBox.pop_back(); }},
        {"closed", [](MagicBoxPVPSystem& b) { b.IsOpen = false; }},
        {"cards waiting", [](MagicBoxPVPSystem& b) { b.NewCardsInBox = {1002}; }},
        {"a pack left", [](MagicBoxPVPSystem& b) { b.OpenBoxCount = 14; }},
        {"won out", [](MagicBoxPVPSystem& b) { b.WinTimes = 12; }},
        {"two losses", [](MagicBoxPVPSystem& b) { b.FailTimes = 2; }},
    };
    panel->Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyRun();
        c.spoil(box());
        // A raised flag would make the refresh start the chest's closing wait, so it is lowered
        // before the button is checked.
        panel->ChestOpening = false;
        panel->Refresh();
        // Two losses are still below the allowed three, so that case has to stay ready like the
        // untouched run.
        const bool ready = std::string(c.name) == "ready" || std::string(c.name) == "two losses";
        EXPECT_EQ(panel->StartMatchButton->interactable, ready);
        const auto* image = panel->StartMatchButton->Owner()->GetComponent<engine::Image>();
        // The button's look follows its state: an enabled button has no special material, a
        // disabled one does.
        EXPECT_EQ(image->material == nullptr, ready);
    }
    ReadyRun();
    panel->Refresh();
    Press(panel->StartMatchButton);
    Press(panel->StartMatchButton);
    auto sent = SentOf(ReqMatchPvpMessage::ID);
    ASSERT_EQ(sent.size(), 1u) << "the second press falls in the cool-down";
    EXPECT_EQ(sent[0].As<ReqMatchPvpMessage>()->FightType(), 7);
    EXPECT_EQ(sent[0].As<ReqMatchPvpMessage>()->CardGroupId(), 0);
    // Cancelling is sent over the older link, although the match request itself was a newer
    // message.
    panel->CancelMatchClick();
    EXPECT_EQ(SentOldLink().back(), (std::pair<std::int32_t, std::int32_t>{50118, 0}));
}

// Three chest rewards one after another, a card among them; the run is closed only at the win limit.
TEST_F(BoxTourTest, TheChestShowsEachRewardAndClosesAWonOutRun) {
    panel->Open();
    auto card = pvptest::RewardOf(2, 1);
    // The panel fills a card reward's tile from this id, so the reward needs one besides its type
    // and amount.
    card->RewardId(1001);
    EventManager::Instance().Broadcast(UIEventDefine::UIMagicBoxVictory,
                                       std::vector<std::shared_ptr<Reward>>{pvptest::RewardOf(0, 100), pvptest::RewardOf(13, 5), card});
    ASSERT_TRUE(Shown(panel->TotalRewardPanel));
    EXPECT_EQ(TextOf(panel->CloseButtonLabel), "brul_继续开启");
    // The count excludes the reward on show: of three, two are left while the gold is visible.
    EXPECT_EQ(TextOf(panel->NextDes), "brul_魔盒胜场奖励加倍宝箱提示 2");
    EXPECT_TRUE(Shown(panel->GoldPrize));
    Press(panel->CloseButton);
    EXPECT_EQ(TextOf(panel->PrizeCount), "x5");
    EXPECT_TRUE(Shown(panel->DiamondPrize));
    // The gold prize has to disappear when the diamonds are shown, since both use the same panel.
    EXPECT_FALSE(Shown(panel->GoldPrize));
    Press(panel->CloseButton);
    EXPECT_EQ(TextOf(panel->CloseButtonLabel), "brul_确定");
    EXPECT_EQ(TextOf(panel->NextDes), "");
    EXPECT_EQ(TextOf(panel->PrizeCount), "");
    EXPECT_TRUE(Shown(panel->CardPrize));
    // The queue is already empty at this press, so the panel closes instead of showing another
    // reward.
    Press(panel->CloseButton);
    EXPECT_FALSE(Shown(panel->TotalRewardPanel));

    const struct {
        // The limit is 12 wins: with 5 the closing wait ends and the run stays, with 12 the wins
        // return to 0 and the perfect-run count rises by one.
        std::int32_t wins;
        bool cleared;
    } cases[] = {{5, false}, {12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        box().IsJoined = true;
        box().WinTimes = c.wins;
        box().FailTimes = 0;
        const std::int32_t perfect = Player::SaveData->LimitedPerfectRuns;
        // The raised flag makes the refresh start the chest's closing wait, seen in `Animating`;
        // the frames below outlast it.
        panel->ChestOpening = true;
        panel->Refresh();
        EXPECT_TRUE(panel->Animating);
        Frames(80);
        EXPECT_FALSE(panel->Animating);
        EXPECT_EQ(box().WinTimes, c.cleared ? 0 : c.wins);
        EXPECT_EQ(Player::SaveData->LimitedPerfectRuns, perfect + (c.cleared ? 1 : 0));
    }
}

// The older link's matchmaking answers: searching counts down to the time-out, a match remembers the page,
// anything else names its word.
TEST_F(BoxTourTest, TheMatchmakingAnswersOfTheOlderLink) {
    panel->Open();
    // 4 is the answer for entering the search, and 0, used further down, the one for a match
    // found.
    panel->OnLimitedMatchmakingResult(VornNet::Encode<std::int32_t>(4));
    ASSERT_TRUE(Shown(panel->MatchingInfoWindow));
    EXPECT_EQ(TextOf(panel->MatchingInfo), "brul_搜索对手");
    std::vector<std::string> seen;
    // Sampling every frame and keeping only changes would reveal a skipped or repeated second. The
    // limit of 150 frames ends the loop even if the time-out text never comes.
    for (int i = 0; i < 150 && TextOf(panel->MatchCountdown) != "brul_匹配对手超时"; ++i) {
        if (seen.empty() || seen.back() != TextOf(panel->MatchCountdown)) seen.push_back(TextOf(panel->MatchCountdown));
        Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"brul_匹配预计时间 <color=#fff45c>3</color>", "brul_匹配预计时间 <color=#fff45c>2</color>",
                                              "brul_匹配预计时间 <color=#fff45c>1</color>"}));
    EXPECT_EQ(TextOf(panel->MatchCountdown), "brul_匹配对手超时");

    panel->OnLimitedMatchmakingResult(VornNet::Encode<std::int32_t>(0));
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::MeteorBout);
    EXPECT_FALSE(Shown(panel->MagicBoxWholeView));
    EXPECT_FALSE(Shown(panel->MatchingInfoWindow));

    // The first three values have a word in the result table; 42 lies beyond its end and shows as
    // digits.
    const struct {
        std::int32_t value;
        const char* key;
    } cases[] = {{3, "brul_匹配限制赛结果_赛事未开放"}, {1, "brul_匹配限制赛结果_超时"}, {10, "brul_匹配限制赛结果_未参赛"},
                 {42, "brul_匹配限制赛结果_42"}};
    for (const auto& c : cases) {
        panel->OnLimitedMatchmakingResult(VornNet::Encode<std::int32_t>(c.value));
        ExpectBox(c.key);
    }
    // A body that is no value is logged and changes nothing.
    panel->OnLimitedMatchmakingResult(std::string("\xff\xff", 2));
    // Decoding fails before an answer is chosen, so no box opens. The earlier boxes were closed by
    // `ExpectBox`, so an empty result really refers to this message.
    EXPECT_FALSE(LastBox());
}

// A battle of the run: a win pays the gold per win and shows it; a loss counts and shows the tip.
TEST_F(BoxTourTest, ABattleResultOfTheOlderLinkPaysOrCountsTheLoss) {
    panel->Open();
    const std::int32_t gold = Player::PlayerData->Gold;
    panel->OnBattleResult(VornNet::Encode<bool>(true));
    // 50 is the gold per win set in `SetUp`.
    EXPECT_EQ(Player::PlayerData->Gold, gold + 50);
    EXPECT_EQ(Player::SaveData->LimitedRunWins, 1);
    EXPECT_TRUE(Shown(panel->PerMatchRewardPanel));
    // `OnBattleResult` counts the loss in the save data, so the run's own count is set by hand
    // before the tip is shown.
    box().FailTimes = 1;
    panel->OnBattleResult(VornNet::Encode<bool>(false));
    EXPECT_EQ(Player::SaveData->LimitedLosses, 1);
    EXPECT_TRUE(Shown(panel->FailTip));
    EXPECT_EQ(TextOf(panel->FailTipText), "brul_魔盒赛前2败提示 1");
    // Ending the run clears both saved counters, which the win and the loss above had each raised
    // to 1.
    panel->HandleLimitedMatchEnd();
    EXPECT_EQ(Player::SaveData->LimitedLosses, 0);
    EXPECT_EQ(Player::SaveData->LimitedRunWins, 0);
}

}  // namespace BoxTour_test
