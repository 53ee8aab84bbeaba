/*
 * Drives the tournament lobby from the player's side, through entry taps, broadcast events,
 * protocol hook calls and direct calls to the scene, then checks the texts, buttons, emblems and
 * recorded requests that result. A test sets up unlocks, treasury counts, ticket or deck first,
 * opens the lobby with Scene(), and then triggers one refresh or tap per table row. The star-sea
 * flow runs in two steps: entering sends a refresh, and ending the loading sign opens the view.
 * Player data, the battle system and the scene's current instance are reached through statics, so
 * table rows share them and must clear what an earlier row left behind.
 */
#include "pvp/screens/SceneTournament.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/StoredPrefs.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleSystem.h"
#include "app/player/PlayerDataInfo.h"
#include "config/DeckRecord.h"
#include "config/MiscGameData.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/TournamentHook.h"
#include "protocol/match/MatchMessages.h"
#include "net/older/OlderLinkRecords.h"
#include "pvp/screens/RankTourItem.h"
#include "support/pvp/screens/TournamentTestFixture.h"
#include "ui/tool/UITool.h"

namespace SceneTournament_test {

using tournamenttest::Shown;
using tournamenttest::TextOf;

// Adds a deck builder and an entry lookup to the shared tournament fixture. The lookup goes by
// object path, so renaming an entry in the lobby template breaks the tests that use it.
class SceneTournamentTest : public tournamenttest::TournamentTest {
protected:
    // One deck of `cards` cards as the player's only deck.
    static void OneDeck(std::size_t cards) {
        // Replaces the whole deck list, so no earlier deck can satisfy the deck check. The cards
        // are copies of one id because the tests vary their count alone. The group id 31 is what
        // the match request must later carry.
        auto deck = std::make_shared<DeckRecord>();
        deck->GroupId = 31;
        deck->Deck.assign(cards, 1001);
        Player::PlayerData->DeckList = {deck};
        Player::CurrentDeckNumber(0);
    }
    // Finds an entry by its object name under the list. A missing object and an object without a
    // Tournament component both give null, so callers check the result before using it.
    Tournament* Entry(SceneTournament& scene, const char* name) {
        engine::Transform* t = scene.Owner()->GetTransform()->Find(std::string("Canvas/ImageTournamentList/") + name);
        return t != nullptr ? t->Owner()->GetComponent<Tournament>() : nullptr;
    }
};

TEST_F(SceneTournamentTest, TheEntranceOpensTheListOnceAndAsksForTheStarSeaState) {
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(Shown(scene->imageTournamentList));
    EXPECT_FALSE(Shown(scene->imageTournament));
    EXPECT_TRUE(scene->canvas->Owner()->ActiveInHierarchy());
    // Opening the lobby by itself sends one enter request with fight type 3 and one 129203
    // request. Later tests that count 129203 clear the record first for this reason.
    const auto enters = SentOf(120201);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].As<ReqEnterPvpMessage>()->FightType(), 3);
    EXPECT_EQ(SentOf(129203).size(), 1u);
    EXPECT_FALSE(scene->IsPurchaseShow);
    // A second entrance must reuse the kept scene. Counting the components in the world catches a
    // duplicate that a look at Instance() would miss.
    lobby->EnterTourments();
    EXPECT_EQ(engine::SceneObject::FindComponents<SceneTournament>(true).size(), 1u) << "opened once";
    // Before a battle the lobby hides it; hiding never makes one.
    EXPECT_TRUE(AppHook<LobbyNeighbours>::Current().OnHideTournamentList());
    EXPECT_FALSE(scene->canvas->Owner()->ActiveInHierarchy());
}

TEST_F(SceneTournamentTest, EmblemsLoopWhileTheirEventIsUnlocked) {
    // The two rows are opposites, so each emblem is seen both unlocked and locked, and the second
    // row also checks the switch from the state the first one left.
    const struct {
        bool starSea, treasury, box;
    } cases[] = {{true, false, true}, {false, true, false}};
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    // The smallest skeleton that can play: one bone, one slot and an animation named idle, the
    // name the unlocked emblem must loop. Without it the emblems would have no animation to
    // report.
    auto data = engine::SkeletonData::FromJson(engine::Json::parse(R"({"format":"engine-skeleton","version":1,
        "bones":[{"name":"root"}], "slots":[{"name":"body","bone":"root"}],
        "animations":[{"name":"idle","duration":1.0}]})"),
                                               "Skeletons/TournamentEmblem");
    for (engine::SkeletonUi* sg : {scene->m_starOceanSG.TryGet(), scene->m_treasurySG.TryGet(), scene->m_boxTourSG.TryGet()}) {
        ASSERT_NE(sg, nullptr);
        sg->skeletonDataAsset = data;
        sg->Initialize(true);
    }
    for (const auto& c : cases) {
        Functions(c.starSea, c.treasury, c.box);
        scene->RefreshOpenState();
        const std::pair<engine::SkeletonUi*, bool> emblems[] = {
            {scene->m_starOceanSG.TryGet(), c.starSea}, {scene->m_treasurySG.TryGet(), c.treasury}, {scene->m_boxTourSG.TryGet(), c.box}};
        for (const auto& [sg, on] : emblems) {
            // A locked emblem must still have an entry on track 0, holding the empty animation. A
            // cleared track would give null and stop the test here.
            auto entry = sg->AnimationState()->GetCurrent(0);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->IsEmptyAnimation(), !on);
            if (on) {
                EXPECT_EQ(entry->AnimationName(), "idle");
                EXPECT_TRUE(entry->loop);
            }
            EXPECT_EQ(sg->material->GetFloat("_active"), on ? 1.0f : 0.0f);
        }
    }
}

TEST_F(SceneTournamentTest, TheMatchButtonIsGreyWithDashesWhileClosedOrLocked) {
    // With a cap of 3 and one failure, the loss text of the open row is 3 - 1 = 2, the losses
    // still left, while the win text is the plain count 4.
    GameData([](MiscGameData& d) { d.TreasuryDailyLossCap = 3; });
    const struct {
        const char* name;
        bool open, unlocked;
        const char* win;
        const char* lose;
    } cases[] = {
        {"closed", false, true, "<color=#ffffff>-</color>", "<color=#ffffff>-</color>"},
        {"locked", true, false, "<color=#ffffff>-</color>", "<color=#ffffff>-</color>"},
        {"open", true, true, "4", "2"},
    };
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Functions(true, c.unlocked, true);
        Treasury().IsOpen = c.open;
        Treasury().WinCount = 4;
        Treasury().FailCount = 1;
        // The refresh goes through the event, so this also checks that the scene is subscribed to
        // it. The counts are set beforehand because the handler reads them at that moment.
        EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPRefresh);
        engine::Button* button = scene->buttonMatch.TryGet();
        ASSERT_NE(button, nullptr);
        const bool live = c.open && c.unlocked;
        EXPECT_EQ(button->interactable, live);
        const auto* image = button->Owner()->GetComponent<engine::Image>();
        // Grey means that the image uses the shared material from DisColor(). The null check keeps
        // an image without a material from counting as grey if DisColor() gave null as well.
        EXPECT_EQ(image->material != nullptr && image->material == UITool::DisColor(), !live);
        EXPECT_EQ(TextOf(scene->textWin), c.win);
        EXPECT_EQ(TextOf(scene->textLose), c.lose);
    }
}

TEST_F(SceneTournamentTest, TheTreasuryMatchRefusesInOrderAndOtherwiseSearches) {
    GameData([](MiscGameData& d) {
        d.TreasuryDailyLossCap = 3;
        d.TreasuryMaxWins = 12;
    });
    // The rows fix the order of the checks: deck size, then wins, then losses. The row with 29
    // cards breaks all three limits and must get the deck message; 30 cards with 12 wins and 3
    // failures breaks two and must get the top message. The last row sits one below both caps and
    // passes.
    const struct {
        const char* name;
        std::optional<std::size_t> cards;  // none: no deck
        std::int32_t wins, fails;
        const char* refusal;  // none: the search starts
    } cases[] = {
        {"no deck", std::nullopt, 0, 0, "brul_卡牌不足无法挑战"},
        {"29 cards at the caps", 29, 12, 3, "brul_卡牌不足无法挑战"},
        {"at the top", 30, 12, 3, "brul_金库登顶"},
        {"no losses left", 30, 11, 3, "brul_今日可失败次数已用完"},
        {"allowed", 30, 11, 2, nullptr},
    };
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropped per row, so the check for a match request sees what this tap sent and not an
        // earlier one.
        requests->sent.clear();
        if (c.cards) {
            OneDeck(*c.cards);
        } else {
            Player::PlayerData->DeckList.clear();
        }
        Treasury().WinCount = c.wins;
        Treasury().FailCount = c.fails;
        scene->StartTournamentOnClick();
        if (c.refusal != nullptr) {
            ExpectRefusalBox(c.refusal);
            EXPECT_TRUE(SentOf(120202).empty());
            // The box is closed and a frame run before the next row, so the next refusal is read
            // from a fresh box.
            LastBox().PressOk();
            Frames(1);
        } else {
            const auto match = SentOf(120202);
            ASSERT_EQ(match.size(), 1u);
            EXPECT_EQ(match[0].As<ReqMatchPvpMessage>()->FightType(), 3);
            // 31 is the group id set in OneDeck, which shows that the request names the selected
            // deck.
            EXPECT_EQ(match[0].As<ReqMatchPvpMessage>()->CardGroupId(), 31);
        }
    }
}

TEST_F(SceneTournamentTest, ShowingTheTreasuryAtTheLossCapDisablesTheButton) {
    GameData([](MiscGameData& d) { d.TreasuryDailyLossCap = 3; });
    OneDeck(30);
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    // Two failures against a cap of 3 leave one loss, so the button stays on. Three failures use
    // up the cap, and then the win text turns to a dash too, even though the event itself has not
    // closed.
    Treasury().FailCount = 2;
    scene->ShowTournament(TournamentType::TreasuryContest);
    EXPECT_TRUE(scene->buttonMatch->interactable) << "below the cap";
    EXPECT_EQ(TextOf(scene->textName), "brul_金库争夺");
    EXPECT_TRUE(Shown(scene->imageTournament));
    EXPECT_FALSE(Shown(scene->imageTournamentList));
    // Counted before the second ShowTournament call, so it covers a single showing of the
    // treasury.
    EXPECT_EQ(SentOf(126201).size(), 1u);
    Treasury().FailCount = 3;
    scene->ShowTournament(TournamentType::TreasuryContest);
    EXPECT_FALSE(scene->buttonMatch->interactable);
    EXPECT_EQ(TextOf(scene->textWin), "<color=#ffffff>-</color>");
    scene->ShowRule();
    EXPECT_EQ(TextOf(scene->textRule), "brul_金库争夺规则");
    EXPECT_TRUE(Shown(scene->imageRule));
    scene->HideRule();
    EXPECT_TRUE(Shown(scene->imageTournament));
}

TEST_F(SceneTournamentTest, TheTreasuryReminderShowsOncePerAccount) {
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    Tournament* treasury = Entry(*scene, "TreasuryEvent");
    ASSERT_NE(treasury, nullptr);
    const struct {
        const char* account;
        bool reminded;
    } taps[] = {{"ann", true}, {"ann", false}, {"bob", true}};
    // The second tap by ann must stay silent, and bob's tap must show the reminder again, which
    // proves that the flag is kept per account and not per session.
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.account);
        Player::PlayerData->PlayerAccount = tap.account;
        CallLog::Clear();
        treasury->OnClick();
        EXPECT_EQ(LastBox().text == "brul_金库提醒", tap.reminded);
        // The box may be absent, since a tap after the first has no reminder to show, so it is
        // pressed only when there is one.
        if (LastBox()) LastBox().PressOk();
        Frames(1);
        EXPECT_EQ(StoredPrefs::TreasuryReminder(tap.account).Get(), 1);
    }
    EXPECT_EQ(engine::Prefs::GetInt("金库争夺ann", 0), 1) << "the key is the event's name then the account";
}

TEST_F(SceneTournamentTest, LockedEventsExplainTheirThreshold) {
    // Locks the star sea and the treasury and leaves the magic box open, so both taps below must
    // end in a refusal that names the level needed.
    Functions(false, false, true);
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    const std::pair<const char*, const char*> cases[] = {{"TreasuryEvent", "treasury at 2"}, {"StarSeaEvent", "star sea at 2"}};
    for (const auto& [entry, text] : cases) {
        SCOPED_TRACE(entry);
        requests->sent.clear();
        Entry(*scene, entry)->OnClick();
        ExpectRefusalBox(text);
        // A locked star sea must stop before asking for its entry info; the record was cleared
        // above because opening the lobby had already sent that request.
        EXPECT_TRUE(SentOf(129203).empty());
        LastBox().PressOk();
        Frames(1);
    }
}

TEST_F(SceneTournamentTest, AStartAMinuteOrMorePastAsksTheOlderLinkForTheTimes) {
    // A start 59 s back is already enough to ask, and so is one more than an hour back, while a
    // start 120 s ahead sends nothing.
    const struct {
        const char* name;
        std::int32_t offset;  // start minus now, in seconds
        bool asked;
    } cases[] = {
        {"59 s past", -59, true},
        {"1 h 0 min 30 s past", -3630, true},
        {"ahead", 120, false},
    };
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    Tournament* treasury = scene->TreasuryEvent.TryGet();
    ASSERT_NE(treasury, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        olderLink->sent.clear();
        // The flag stays set once a query has gone out, so without this reset the last row would
        // find it true from the row before.
        scene->isSync = false;
        treasury->StartTime = engine::WallClock::UtcNow() + std::chrono::seconds(c.offset);
        treasury->EndTime = treasury->StartTime + std::chrono::minutes(60);
        // A start in the past but the window still open is the open state; shift the window before now.
        if (c.offset < 0) treasury->EndTime = treasury->StartTime;
        scene->RefreshTreasuryState();
        EXPECT_EQ(SentOldLink(), c.asked ? (std::vector<std::pair<std::int32_t, std::int32_t>>{{50044, 0}})
                                         : (std::vector<std::pair<std::int32_t, std::int32_t>>{}));
        EXPECT_EQ(scene->isSync, c.asked);
        // Off in all three rows: a window that has ended and one that has not begun are both
        // closed.
        EXPECT_FALSE(scene->buttonMatch->interactable);
    }
}

TEST_F(SceneTournamentTest, TheStarSeaWithATicketWaitsForItsStateThenOpensTheView) {
    starSea->ticket = {1, 0, 0};
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    // Drops what the opening sent, so the count below belongs to the tap.
    requests->sent.clear();
    Tournament* entry = Entry(*scene, "StarSeaEvent");
    ASSERT_NE(entry, nullptr);
    entry->OnClick();
    EXPECT_EQ(SceneTournament::CurrentTournament, TournamentType::StarSeaExpedition);
    EXPECT_TRUE(scene->IsPurchaseShow);
    EXPECT_EQ(SentOf(129203).size(), 1u);
    // The ticket popup answers the entry info by entering, as the protocol's handler does after a purchase.
    ASSERT_TRUE(Hook<TournamentHook>::Get());
    EXPECT_TRUE(Hook<TournamentHook>::Get()->SendEnterStarSea());
    EXPECT_EQ(starSea->calls, (std::vector<std::string>{"SendRefreshStarOcean"}));
    // Ending the loading sign stands for the arrival of the state answer. The check just before it
    // shows that the view does not open while the answer is pending; opening it also hides the
    // list.
    GameCenter::messageLoadingSystem->EndLoading(129202);
    EXPECT_EQ(starSea->calls, (std::vector<std::string>{"SendRefreshStarOcean", "OpenStarSeaView"}));
    EXPECT_FALSE(Shown(scene->imageTournamentList));
}

TEST_F(SceneTournamentTest, AfterTheDefeatGuideTheStarSeaStateOnlyClearsItsFlag) {
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    GameCenter::battleSystem = std::make_unique<BattleSessionSystem>();
    // The cast holds because the line above stored this very type. The reference points into the
    // object owned by battleSystem, so it must not be used after the reset at the end.
    BattleSystem& battle = static_cast<BattleSessionSystem&>(*GameCenter::battleSystem).Session();
    battle.IsDefeatGuide = true;
    scene->SendEnterStarSea();
    GameCenter::messageLoadingSystem->EndLoading(129202);
    EXPECT_FALSE(battle.IsDefeatGuide);
    EXPECT_EQ(starSea->calls, (std::vector<std::string>{"SendRefreshStarOcean"})) << "no view after the guide";
    EXPECT_TRUE(Shown(scene->imageTournamentList));
    // The battle system is global and would outlive the test, carrying its state into the next
    // one.
    GameCenter::battleSystem.reset();
}

TEST_F(SceneTournamentTest, TheEntryResultIsRefusedWithoutATournamentLobby) {
    // Scene() is deliberately not called here. The hook has to look at the current instance
    // without opening one, and report false when there is none.
    ASSERT_TRUE(Hook<TournamentHook>::Get());
    EXPECT_FALSE(Hook<TournamentHook>::Get()->SendEnterStarSea());
    EXPECT_TRUE(starSea->calls.empty());
    EXPECT_FALSE(SceneTournament::_instance) << "the answer makes no lobby";
}

TEST_F(SceneTournamentTest, TheStarSeaChallengeLineFollowsTheTicket) {
    // The ticket's numbers are told apart by value, not just by being non-zero. A first number of
    // 1 gives the running line, but {2, 3, 0} gives the daily refresh line, and its 3 does not
    // appear as a newbie count. All zeros gives the weekly free line.
    const struct {
        StarSeaTicket ticket;
        const char* text;
    } cases[] = {
        {{1, 0, 0}, "<color=#9af9a7ff>brul_活动进行中</color>"},
        {{0, 2, 0}, "newbie 2"},
        {{0, 0, 1}, "<color=#9af9a7ff>brul_每日早晨8点挑战刷新</color>"},
        {{2, 3, 0}, "<color=#9af9a7ff>brul_每日早晨8点挑战刷新</color>"},
        {{0, 0, 0}, "brul_每周第1次挑战免费"},
    };
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    Tournament* entry = Entry(*scene, "StarSeaEvent");
    ASSERT_NE(entry, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        starSea->ticket = c.ticket;
        EventManager::Instance().Broadcast(UIEventDefine::UIStarPurchase);
        EXPECT_EQ(TextOf(entry->TextChallenge), c.text);
        EXPECT_TRUE(entry->TextChallenge->Enabled());
    }
    // Locked, the line is left alone.
    Functions(false, true, true);
    // The last row already left this same text, and a zero ticket would produce it again, so this
    // check alone cannot tell whether the line was rewritten. The marker text set next can.
    starSea->ticket = {0, 0, 0};
    EventManager::Instance().Broadcast(UIEventDefine::UIStarPurchase);
    EXPECT_EQ(TextOf(entry->TextChallenge), cases[4].text);
    entry->TextChallenge->SetText("unchanged");
    EventManager::Instance().Broadcast(UIEventDefine::UIStarPurchase);
    EXPECT_EQ(TextOf(entry->TextChallenge), "unchanged");
}

// The treasury ranking: a row per entry, at most the hundred places asked for, later rows hidden.
TEST_F(SceneTournamentTest, TheTreasuryRankingShowsAtMostAHundredRows) {
    SceneTournament* scene = Scene();
    ASSERT_NE(scene, nullptr);
    std::vector<std::shared_ptr<LeaderboardUnit>> entries;
    for (int i = 0; i < 150; ++i) {
        auto e = std::make_shared<LeaderboardUnit>();
        e->Name = "t" + std::to_string(i);
        // Integer division lowers the score by one per 20 entries. Entry 99 gets 12 - 99 / 20 = 12
        // - 4 = 8, the value expected in the last row.
        e->Score = 12 - i / 20;
        entries.push_back(e);
    }
    scene->ShowTreasuryRanking(entries);
    ASSERT_EQ(scene->RankList.size(), 100u);
    const RankTourItem* last = scene->RankList.back().TryGet();
    ASSERT_NE(last, nullptr);
    // Ranks are counted from 1, so the entry at index 99 shows place 100; entries 100 to 149 get
    // no row.
    EXPECT_EQ(last->RankText->GetText(), "100");
    EXPECT_EQ(last->NameText->GetText(), "t99");
    EXPECT_EQ(last->winNumText->GetText(), "8");
    EXPECT_EQ(last->Owner()->GetTransform()->Parent(), scene->RankContent->GetTransform());
    // A shorter list reuses the rows already made. Rows 0 to 2 stay visible, and row 3 must still
    // exist in RankList but be switched off, or it would show an entry from the longer list.
    scene->ShowTreasuryRanking({entries.begin(), entries.begin() + 3});
    EXPECT_TRUE(scene->RankList[2]->Owner()->ActiveSelf());
    EXPECT_FALSE(scene->RankList[3]->Owner()->ActiveSelf());
}

}  // namespace SceneTournament_test
