/*
 * Drives the ladder screen through its match button, its public methods and broadcast events, then
 * checks the messages sent, the box on screen and the state of the widgets. The shared fixture
 * supplies the form, clock, decks and ladder data, and a test changes these before the call that
 * reads them. A match request depends on the monotonic clock and the current deck, while deck
 * rows, lucky races and countdown are redrawn from player and ladder state.
 */
#include "pvp/ladder/UIPVPWorldForm.h"

#include <gtest/gtest.h>

#include <chrono>

#include "app/core/GameMainSystem.h"
#include "app/core/StoredPrefs.h"
#include "cards/screens/BattleDeck.h"
#include "engine/render/Material.h"
#include "engine/runtime/Clock.h"
#include "engine/ui/Selectable.h"
#include "protocol/match/MatchMessages.h"
#include "support/pvp/ladder/WorldFormTestFixture.h"
#include "ui/tool/UITool.h"

namespace UIPVPWorldFormMatch_test {

using worldformtest::Shown;
using worldformtest::TextOf;

class UIPVPWorldFormMatchTest : public worldformtest::WorldFormTest {};

TEST_F(UIPVPWorldFormMatchTest, ASecondPressWithinTwoSecondsIsRefusedWhateverTheTimeOfDay) {
    Decks(2);
    Player::CurrentDeckNumber(1);
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    form->m_matchBtn->onClick.Invoke();
    auto sent = SentOf(ReqMatchPvpMessage::ID);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].As<ReqMatchPvpMessage>()->FightType(), 5);
    EXPECT_EQ(sent[0].As<ReqMatchPvpMessage>()->CardGroupId(), 9001);
    ExpectRefusalBox("");

    // 1.5 s is under the 2.0 s of kMatchGuard, so this press is refused. The UTC jump of three
    // hours must not help it, since the guard counts monotonic seconds.
    clock->Advance(1.5);
    clock->SetUtc(clock->UtcNow() + std::chrono::hours(3));  // the device clock moved on
    form->Match();
    ExpectRefusalBox("brul_操作频繁");
    EXPECT_EQ(SentOf(ReqMatchPvpMessage::ID).size(), 1u);

    // Now 1.5 + 0.6 = 2.1 s have passed since the accepted press. The refused press must not have
    // restarted the guard, or only 0.6 s would count and this one would fail too.
    clock->Advance(0.6);
    clock->SetUtc(clock->UtcNow() - std::chrono::hours(5));  // and back before the first press
    form->Match();
    EXPECT_EQ(SentOf(ReqMatchPvpMessage::ID).size(), 2u);
}

TEST_F(UIPVPWorldFormMatchTest, WithoutADeckToFightWithTheMatchIsRefused) {
    // Two ways to have no usable deck: no decks at all with index 0, and two decks with index 2,
    // one past the last valid index 1.
    for (std::int32_t current : {0, 2}) {
        SCOPED_TRACE(current);
        Decks(current == 0 ? 0 : 2);
        Player::CurrentDeckIndex = current;
        UIPVPWorldForm* form = Form();
        ASSERT_NE(form, nullptr);
        form->Match();
        ExpectRefusalBox("brul_卡组异常");
        EXPECT_TRUE(SentOf(ReqMatchPvpMessage::ID).empty());
        EXPECT_FALSE(form->dtLastMatchTime) << "a refused press starts no guard";
    }
}

TEST_F(UIPVPWorldFormMatchTest, AClosedLadderGreysAndDisablesTheMatchButton) {
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    // The second closed pass proves that the grey state comes back after an open one, and the open
    // pass that the material is cleared again.
    for (bool open : {false, true, false}) {
        SCOPED_TRACE(open);
        Pvp().isOpenRank = open;
        form->Refresh();
        EXPECT_EQ(form->m_matchBtn->IsInteractable(), open);
        auto* image = form->m_matchBtn->Owner()->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->material, open ? nullptr : UITool::DisColor());
    }
}

TEST_F(UIPVPWorldFormMatchTest, DeckRowsAreMadeOnDemandMarkedOnTheirFirstDrawAndHiddenWhenSurplus) {
    // The required combat power and the decks are set before the form is made, because the notice
    // and the rows are checked without another refresh.
    GameData([](MiscGameData& d) { d.PointsMatchRequiredCombatPower = 1200; });
    Decks(3);
    Player::CurrentDeckNumber(1);
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextOf(form->NoticeText), "need 1200");
    ASSERT_EQ(form->DeckList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        BattleDeck* row = form->DeckList[i].TryGet();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Owner()->GetTransform()->LocalScale().x, 0.6f);
        EXPECT_EQ(row->Owner()->GetTransform()->Parent(), form->GroupDeckContent->GetTransform());
        EXPECT_EQ(row->mode, DeckSelectMode::Select);
        EXPECT_EQ(row->DeckIndex, static_cast<std::int32_t>(i));
        EXPECT_EQ(row->deck, Player::PlayerData->DeckList[i]);
    }
    // Drawing the three rows must not move the player's choice away from deck 1.
    EXPECT_EQ(Player::CurrentDeckIndex, 1);

    // With one deck left, row 0 is reused and rows 1 and 2 are only switched off, so DeckList
    // keeps its size of three.
    Decks(1);
    Player::CurrentDeckNumber(0);
    form->RefreshDeck();
    ASSERT_EQ(form->DeckList.size(), 3u) << "rows are never destroyed";
    EXPECT_TRUE(form->DeckList[0]->Owner()->ActiveSelf());
    EXPECT_FALSE(form->DeckList[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(form->DeckList[2]->Owner()->ActiveSelf());
}

TEST_F(UIPVPWorldFormMatchTest, TheLuckyRacesShowOnceKnownWithTheirNoticeOncePerPlayer) {
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    // -1 marks a race that is not known yet, and one unknown race is enough to keep the panel
    // hidden and the stored flag at 0. Race 0 is a real value: it is Empire below.
    for (auto [a, b] : {std::pair{-1, 6}, std::pair{0, -1}}) {
        Pvp().PvpLuckyRace_1 = a;
        Pvp().PvpLuckyRace_2 = b;
        form->RaceRefresh();
        EXPECT_FALSE(Shown(form->RaceObj));
        ExpectRefusalBox("");
        EXPECT_EQ(StoredPrefs::OpenJifenRace(10001).Get(), 0);
    }
    Pvp().PvpLuckyRace_1 = 0;
    Pvp().PvpLuckyRace_2 = 6;
    form->RaceRefresh();
    const modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.title, "brul_提示");
    EXPECT_EQ(box.text, "unlocked 20");
    EXPECT_FALSE(box.warning);
    EXPECT_EQ(box.mode, 1);
    // The notice is closed and a frame run before going on, so that the later check does not meet
    // this box again.
    box.box->CloseWin();
    Frames(1);
    EXPECT_EQ(StoredPrefs::OpenJifenRace(10001).Get(), 1);
    EXPECT_TRUE(Shown(form->RaceObj));
    EXPECT_EQ(TextOf(form->TitleRace1_txt), "Empire");
    EXPECT_EQ(TextOf(form->TitleRace2_txt), "Paradise");
    EXPECT_EQ(TextOf(form->RaceAdd), "lucky 20");
    EXPECT_EQ(TextOf(form->PvpReward), "more 20");
    EXPECT_EQ(form->Race1->sprite, UITool::GetRaceIcon(RaceEnum::Empire));
    EXPECT_EQ(form->TitleRace2->sprite, UITool::GetRaceIcon(RaceEnum::Paradise));

    // The stored flag is already 1 here, so this broadcast covers the "once" of the notice while
    // the races stay visible.
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPRaceRefresh);
    ExpectRefusalBox("");
    EXPECT_TRUE(Shown(form->RaceObj));
}

TEST_F(UIPVPWorldFormMatchTest, InABattleTheRefreshLeavesTheRacesAlone) {
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    Pvp().PvpLuckyRace_1 = 1;
    Pvp().PvpLuckyRace_2 = 2;
    // Both races are known already, so the battle flag alone decides: the same broadcast leaves
    // the panel hidden while it is set and shows it once it is cleared.
    GameCenter::gameMainSystem->IsInBattle = true;
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPJiFenRefresh);
    EXPECT_FALSE(Shown(form->RaceObj));
    GameCenter::gameMainSystem->IsInBattle = false;
    EventManager::Instance().Broadcast(UIEventDefine::UIPVPJiFenRefresh);
    EXPECT_TRUE(Shown(form->RaceObj));
}

TEST_F(UIPVPWorldFormMatchTest, TheSeasonCountdownIsWrittenWhileItIsNotNegative) {
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    // The fraction is cut before formatting: 90061.7 becomes 90061, which is one day, one hour,
    // one minute and one second.
    Pvp().SeasonTime = 90061.7f;
    form->OnFrame(0.0f);
    EXPECT_EQ(TextOf(form->m_endTimeText), UITool::dateWeekTime(static_cast<std::int64_t>(Pvp().SeasonTime)));
    const std::string before = TextOf(form->m_endTimeText);
    // A negative time leaves the last text standing instead of clearing it.
    Pvp().SeasonTime = -1.0f;
    form->OnFrame(0.0f);
    EXPECT_EQ(TextOf(form->m_endTimeText), before);
}

}  // namespace UIPVPWorldFormMatch_test
