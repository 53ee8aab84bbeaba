/*
 * Opens the treasury form through the same hook the lobby uses, and checks what its widgets show
 * and which requests go out. The fixture prepares language rows, reward steps, limits, decks and
 * the lobby; the tests then write the state of a run straight into the hub's TreasuryPVPSystem,
 * open the form with Form() and read widgets, message boxes and recorded requests. State changed
 * after the form is open reaches the widgets through Refresh, an event or a direct call on the
 * form. The tests move time themselves, with clock->Advance and Frames.
 */
#include "pvp/treasury/UITreasuryForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PvpHooks.h"
#include "app/player/Player.h"
#include "config/tables/PvpTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/match/MatchMessages.h"
#include "pvp/TreasuryPVPSystem.h"
#include "pvp/treasury/TreasuryFormParts.h"
#include "pvp/treasury/UIRangeRandomGenerator.h"
#include "support/pvp/PvpTestFixture.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/anim/UITextChangeValue.h"
#include "ui/framework/UIManager.h"
#include "ui/tool/UITool.h"

namespace UITreasuryForm_test {

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }
// Asks for activity in the hierarchy, so an object under an inactive parent counts as hidden even
// when its own flag is on.
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
// The grey state is a swapped material: the button is grey when its image holds the very material
// UITool::DisColor() returns. The null check keeps an image without a material from matching if
// DisColor() should return null too.
bool Grey(const engine::Ref<engine::Button>& b) {
    auto* image = b ? b->Owner()->GetComponent<engine::Image>() : nullptr;
    return image != nullptr && image->material != nullptr && image->material == UITool::DisColor();
}

// The treasury form as the lobby's hook opens it, over twelve steps of 100 gold, a cap of three losses and
// twelve wins, and two decks.
class UITreasuryFormTest : public pvptest::PVPSystemTest {
protected:
    // The base fixture runs first so that it cannot overwrite what is filled in here. Lobby()
    // comes last, when the tables, limits, decks and the treasury system are in place.
    void SetUp() override {
        PVPSystemTest::SetUp();
        std::vector<uitest::LangRow> rows = modestest::FormattedKeys();
        // The {0} is filled by the form: 250 gold gives "yesterday 250" here, and five wins give
        // "wins 5" from the row below.
        rows.push_back({.key = "brul_UI_MessageBox_TreasuryPVP_YeserdayReward", .en = "yesterday {0}"});
        rows.push_back({.key = "brul_UI_MessageBox_TreasuryPVP_WinCount", .en = "wins {0}"});
        uitest::LoadLanguageTable(rows);
        LanguageTool::LoadingLanguage();
        GameCenter::treasurePVPSystem = std::make_unique<TreasuryPVPSystem>();
        Steps(std::vector<std::int32_t>(12, 100));
        GameData([](MiscGameData& d) {
            d.TreasuryMaxWins = 12;
            d.TreasuryDailyLossCap = 3;
        });
        Decks(2);
        Player::CurrentDeckNumber(0);
        Lobby();
    }

    void TearDown() override {
        // GoldIncomeRatio is static on Player and the win panel test sets it to 10; left there, it
        // could leak into tests that run later.
        Player::GoldIncomeRatio = 0;
        PVPSystemTest::TearDown();
    }

    // t_goldMatchReward rows 1, 2, … with these golds; the last two carry an addition.
    void Steps(const std::vector<std::int32_t>& golds) {
        std::vector<T_goldMatchRewardBean> rows;
        for (std::size_t i = 0; i < golds.size(); ++i) {
            T_goldMatchRewardBean row;
            // Ids start at 1 while the loop index starts at 0, so index 3 is step 4. A gold of 100
            // makes the reward cell [[0,100]].
            row.SetId(static_cast<std::int32_t>(i + 1));
            row.SetReward("[[0," + std::to_string(golds[i]) + "]]");
            // True for the last two rows, indexes 10 and 11 of twelve. Written as a sum because
            // size() - 2 is unsigned and would wrap round for a list shorter than two.
            row.SetAddition(i + 2 >= golds.size() ? "[[0,10]]" : "[]");
            rows.push_back(row);
        }
        LoadTable(SrcFactory::t_goldMatchRewardContainer, rows);
    }

    // Dereferences without a check, as SetUp has put a system into the hub before a test body
    // runs.
    TreasuryPVPSystem& T() { return *CurrentTreasurySystem(); }

    // Opens the form, activates it, refreshes it from the system's present state and lets one
    // frame pass. State set before this call is therefore already drawn. A fatal ASSERT cannot be
    // used in a function that returns a value, so a failure is recorded with EXPECT and callers
    // stop on the null with their own ASSERT.
    UITreasuryForm* Form() {
        engine::SceneObject* made = AppHook<PvpHooks>::Current().OpenTreasuryForm();
        UITreasuryForm* form = made != nullptr ? made->GetComponent<UITreasuryForm>() : nullptr;
        EXPECT_NE(form, nullptr);
        if (form != nullptr) {
            made->SetActive(true);
            form->Refresh();
        }
        Frames(1);
        return form;
    }

    // The index counts from 0. Style 1 reads the first gold label and any other number the second,
    // whether or not that style is the visible one.
    static std::string StepGold(UITreasuryForm& form, std::size_t index, int style) {
        const auto parts = treasuryform_parts::AwardItem::Of(form.m_awardMap.at(index).first.TryGet());
        return TextOf(style == 1 ? parts.Gold1 : parts.Gold2);
    }

    std::vector<modestest::SentRequest> Matches() { return SentOf(ReqMatchPvpMessage::ID); }
};

// Twelve steps of 100 with four won and 10 %: the won steps show what they paid, the others 110, 880 are left.
TEST_F(UITreasuryFormTest, TheStepsShowTheirGoldAndTheGoldLeft) {
    T().WinCount = 4;
    T().curRewardAddition = 10;
    // Keyed by step number: steps 1 to 4 paid 71 to 74, which the loop below expects as 71 + i.
    // The values differ from one another and from 110, so a step that reads the wrong row or the
    // wrong source is caught.
    for (std::int32_t step = 1; step <= 4; ++step) T().HistoryReward[step] = 70 + step;
    UITreasuryForm* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->m_awardMap.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const std::string want = i < 4 ? std::to_string(71 + i) : "110";
        EXPECT_EQ(StepGold(*form, i, 1), want);
        EXPECT_EQ(StepGold(*form, i, 2), want);
        const auto parts = treasuryform_parts::AwardItem::Of(form->m_awardMap[i].first.TryGet());
        // The first style on the last step and on steps with an addition, the marker everywhere but the last.
        EXPECT_EQ(Shown(parts.Style1), i >= 10);
        EXPECT_EQ(Shown(parts.Style2), i < 10);
        // Index 10 has an addition and is not the last step, so it alone carries the marker; index
        // 11 shows the first style without it.
        EXPECT_EQ(Shown(parts.Mark), i == 10);
    }
    EXPECT_EQ(TextOf(form->m_leaveCoinText), "880");
    EXPECT_EQ(TextOf(form->m_addPercentText), "10%");
    // The argument is used in place of the current addition of 10: the eight steps left come to 8
    // × 130 = 1040 at 30 %, against the 8 × 110 = 880 on the label.
    EXPECT_EQ(form->getTotalLeaveCoin(30), 8 * 130);

    // The top: a full bar, nothing left, and the match refused.
    T().WinCount = 12;
    form->Refresh();
    // The full bar is checked against its parent's measured width less 20, so the test does not
    // depend on a fixed layout width.
    const float parentWidth = form->m_progressImage->GetTransform()->Parent()->AsUiRect()->GetRect().width;
    EXPECT_FLOAT_EQ(form->m_progressImage->GetTransform()->AsUiRect()->SizeDelta().x, parentWidth - 20);
    EXPECT_EQ(form->getTotalLeaveCoin(10), 0);
    form->Match();
    ExpectRefusalBox("brul_金库登顶");
    EXPECT_TRUE(Matches().empty());
    // A negative count from the server counts every step.
    T().WinCount = -3;
    // -3 is treated like no win at all: 12 × 100 = 1200, not the 1500 that 12 - (-3) steps would
    // give.
    EXPECT_EQ(form->getTotalLeaveCoin(0), 1200);
}

// The coin box: collectable with gold and three losses, twelve wins, no win yet or the day over; otherwise
// its button explains. Collecting sends 126203.
TEST_F(UITreasuryFormTest, TheCoinBoxIsCollectableOnlyAtTheEndOfARun) {
    // The rows sit at the edges of the rule: 0, 1, 11 and 12 wins, and 2 or 3 losses against the
    // cap of three. The last row is a finished run with an empty box, which gets another
    // explanation than a run still going on.
    const struct {
        const char* name;
        std::int32_t coins, wins, losses;
        bool collectable;
        const char* explanation;
    } cases[] = {
        {"three losses while open", 300, 5, 3, true, ""},
        {"twelve wins", 300, 12, 0, true, ""},
        {"no win yet", 300, 0, 1, true, ""},
        {"mid-run", 300, 5, 2, false, "brul_UI_MessageBox_TreasuryPVP_CoinIconTips"},
        {"one win", 300, 1, 0, false, "brul_UI_MessageBox_TreasuryPVP_CoinIconTips"},
        {"eleven wins", 300, 11, 2, false, "brul_UI_MessageBox_TreasuryPVP_CoinIconTips"},
        {"empty after losses", 0, 5, 3, false, "brul_UI_MessageBox_Treasury_CoinGeted"},
    };
    UITreasuryForm* form = Form();
    ASSERT_NE(form, nullptr);
    // The day stays open for all rows, so what makes a box collectable here is its gold, wins and
    // losses, not the end of the day.
    T().IsOpen = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        T().CoinBoxCount = c.coins;
        T().WinCount = c.wins;
        T().FailCount = c.losses;
        form->Refresh();
        EXPECT_EQ(form->canGetCoin(), c.collectable);
        EXPECT_EQ(Grey(form->m_openBox), !c.collectable);
        // Requests pile up over the rows, so a press is judged by the difference: one more when
        // collectable, none otherwise.
        const std::size_t before = SentOf(ReqJinkuGetGoldMessage::ID).size();
        form->m_openBox->onClick.Invoke();
        EXPECT_EQ(SentOf(ReqJinkuGetGoldMessage::ID).size(), before + (c.collectable ? 1 : 0));
        if (!c.collectable) {
            const auto box = LastBox();
            ASSERT_TRUE(box);
            EXPECT_EQ(box.text, c.explanation);
            // The box is closed and a frame run so that the next row starts without it on the
            // screen.
            box.box->CloseWin();
            Frames(1);
        }
    }
}

// Gold from an earlier day and no win: the match button offers to collect it instead of matching.
TEST_F(UITreasuryFormTest, GoldOfAnEarlierDayIsCollectedBeforeAMatch) {
    T().IsOpen = true;
    // WinCount is left alone: gold in the box before the first win is what marks it as left from
    // an earlier day.
    T().CoinBoxCount = 250;
    UITreasuryForm* form = Form();
    ASSERT_NE(form, nullptr);
    form->m_matchBtn->onClick.Invoke();
    const auto box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.text, "yesterday 250");
    EXPECT_TRUE(box.warning);
    EXPECT_EQ(box.okLabel, "brul_领取");
    // OK sends the collect request and nothing else; the same press does not also start a match.
    box.PressOk();
    Frames(1);
    EXPECT_EQ(SentOf(ReqJinkuGetGoldMessage::ID).size(), 1u);
    EXPECT_TRUE(Matches().empty());
}

// A second press within 2 s is refused; after 2 s the match goes out again with the current deck.
TEST_F(UITreasuryFormTest, TheMatchIsGuardedAndCarriesTheCurrentDeck) {
    T().IsOpen = true;
    T().WinCount = 3;
    Player::CurrentDeckNumber(1);
    UITreasuryForm* form = Form();
    ASSERT_NE(form, nullptr);
    // Both presses happen at the same clock time, so the second meets the guard and a single
    // request is recorded.
    form->Match();
    form->Match();
    ExpectRefusalBox("brul_操作频繁");
    auto sent = Matches();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_NE(sent[0].As<ReqMatchPvpMessage>(), nullptr);
    EXPECT_EQ(sent[0].As<ReqMatchPvpMessage>()->FightType(), 3);
    // The message carries the id of the chosen deck, 9001, and not its number in the list, 1.
    EXPECT_EQ(sent[0].As<ReqMatchPvpMessage>()->CardGroupId(), 9001);
    // Exactly 2.0 s is enough: the limit itself already lets the match through.
    clock->Advance(2.0);
    form->Match();
    EXPECT_EQ(Matches().size(), 2u);

    // The refusals in their order: no deck, then the loss cap.
    clock->Advance(2.0);
    T().FailCount = 3;
    form->Match();
    ExpectRefusalBox("brul_今日可失败次数已用完");
    // The losses stay at three while the decks are removed, so getting the deck box shows that the
    // deck is checked before the loss cap.
    Player::PlayerData->DeckList.clear();
    form->Match();
    ExpectRefusalBox("brul_卡组异常");
    EXPECT_EQ(Matches().size(), 2u);
}

// With a cap of three, each loss fades the last life still shown.
TEST_F(UITreasuryFormTest, LossesFadeTheLivesFromTheLast) {
    const struct {
        std::int32_t losses;
        std::vector<bool> faded;
    } cases[] = {{0, {false, false, false}}, {1, {false, false, true}}, {2, {false, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.losses);
        T().FailCount = c.losses;
        // A fresh form: the fades only ever run forwards.
        if (auto* old = UIManager::Instance().Get<UITreasuryForm>()) {
            engine::SceneObject::Destroy(old->Owner());
            Frames(1);
        }
        UITreasuryForm* form = Form();
        ASSERT_NE(form, nullptr);
        // Forty frames give the fades time to end; the alpha is then compared with a small margin
        // instead of exact zero.
        Frames(40);
        for (std::size_t i = 0; i < 3; ++i) {
            // The objects are named from 1: after one loss life3 (index 2) is gone, after two
            // life2 as well.
            engine::Transform* life = form->m_lifePanel->GetTransform()->Find("life" + std::to_string(i + 1));
            ASSERT_NE(life, nullptr);
            const float alpha = life->Owner()->GetComponent<engine::Image>()->color.a;
            EXPECT_EQ(alpha < 0.01f, c.faded[i]) << "life" << i + 1 << " alpha " << alpha;
        }
    }
}

// The first draw of a new deck row marks the current deck (the row is selectable by then).
TEST_F(UITreasuryFormTest, ANewDeckRowMarksTheCurrentDeckOnItsFirstDraw) {
    int marked = 0;
    // Registered before the form opens, because the event is raised while the rows are first drawn
    // and a later handler would miss it.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISelectDeck_Refresh, Callback<>([&marked] { ++marked; }));
    Player::CurrentDeckNumber(1);
    UITreasuryForm* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->DeckList.size(), 2u);
    EXPECT_GE(marked, 1);
    EXPECT_EQ(Player::CurrentDeckNumber(), 1);
}

// The win panel: the lucky share only with the race addition, the shop bonus over win and lucky share.
TEST_F(UITreasuryFormTest, TheWinPanelSplitsTheWinIntoItsShares) {
    const struct {
        bool race;
        const char* lucky;
        const char* shop;
    } cases[] = {{true, "20", "12"}, {false, "0", "10"}};
    UITreasuryForm* form = Form();
    ASSERT_NE(form, nullptr);
    // A percentage. With the race addition the lucky share is 20 % of 100 = 20 and the shop bonus
    // 10 % of 100 + 20 = 12; without it they are 0 and 10 % of 100 = 10.
    Player::GoldIncomeRatio = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.race);
        T().WinCount = 5;
        T().WinReward = 100;
        T().LuckPercent = 20;
        T().IsRaceAddition = c.race;
        EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPWin);
        ASSERT_TRUE(Shown(form->m_winPanel));
        engine::SceneObject* panel = form->m_winPanel.TryGet();
        EXPECT_EQ(TextOf(treasuryform_parts::Part<engine::Text>(panel, "WinCount")), "wins 5");
        EXPECT_EQ(TextOf(treasuryform_parts::Part<engine::Text>(panel, "LuckyReward")), c.lucky);
        EXPECT_EQ(TextOf(treasuryform_parts::Part<engine::Text>(panel, "ShopReward")), c.shop);
        // The win stays at 100 in both rows: the shares are shown beside it and are not added to
        // it.
        EXPECT_EQ(TextOf(treasuryform_parts::Part<engine::Text>(panel, "WinReward")), "100");
        // Closing the panel here means that the next row finds it shown only if the event opened
        // it again.
        form->CloseWinReward();
        EXPECT_FALSE(Shown(form->m_winPanel));
    }
}

// The re-roll: never after three losses; declining twice tells the form once.
TEST_F(UITreasuryFormTest, TheReRollIsOfferedBeforeTheCapAndDeclinedOnce) {
    // Counts the event over the whole test, so the final 1 also shows that neither the win nor
    // opening the re-roll raised it.
    int additions = 0;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UITreasuryPVPAdditionRefresh,
        Callback<std::int32_t, std::int32_t, bool>([&additions](std::int32_t, std::int32_t, bool) { ++additions; }));
    UITreasuryForm* form = Form();
    ASSERT_NE(form, nullptr);
    T().WinCount = 4;
    T().WinReward = 100;
    T().WinDiamondCost = 50;
    T().WinRewardAddition = 20;
    T().WinRewardTimes = 2;
    T().isFirstShowDiamond = true;
    T().FailCount = 3;
    EventManager::Instance().Broadcast(UIEventDefine::UITreasuryPVPWin);
    form->CloseWinReward();
    EXPECT_FALSE(Shown(form->m_blessPanel)) << "no re-roll after three losses";
    EXPECT_TRUE(form->isShowWinAnimation);

    // Below the cap the offer appears. Of twelve steps 12 - 4 = 8 are left at 100 gold each, so
    // the 20 % addition is worth 8 × 20 = 160, and doubled by WinRewardTimes to 40 % it is worth
    // 320.
    T().FailCount = 2;
    form->ShowBlessUI();
    ASSERT_TRUE(Shown(form->m_blessPanel));
    engine::SceneObject* panel = form->m_blessPanel.TryGet();
    EXPECT_EQ(TextOf(treasuryform_parts::Part<engine::Text>(panel, "OkBtn/Label")), "50");
    EXPECT_EQ(TextOf(treasuryform_parts::Part<engine::Text>(panel, "PercentGold")), std::to_string(8 * 20));
    EXPECT_EQ(TextOf(treasuryform_parts::Part<engine::Text>(panel, "DiamondGold")), std::to_string(8 * 40));
    treasuryform_parts::Part<engine::Button>(panel, "CancelBtn")->onClick.Invoke();
    EXPECT_FALSE(Shown(form->m_blessPanel));
    // The button has already declined; this second call must not raise the event again.
    form->CancelDiamond();
    EXPECT_EQ(additions, 1);
}

// A re-roll from 10 % to 30 %: the steps not won roll from 110 to 130, the gold left rolls, and both bursts start.
TEST_F(UITreasuryFormTest, ANewAdditionRollsTheStepsNotWonAndStartsTheBursts) {
    T().WinCount = 4;
    T().curRewardAddition = 10;
    T().LastCoinBoxCount = 100;
    T().CoinBoxCount = 250;
    UITreasuryForm* form = Form();
    ASSERT_NE(form, nullptr);
    // Set by hand, as closing the win panel leaves it; RefreshAdditon uses it up, and it reads
    // false further down.
    form->isShowWinAnimation = true;
    T().curRewardAddition = 30;
    // The system already holds the new 30 %, so the old percentage is passed in to give the rolls
    // their starting values.
    form->RefreshAdditon(10, 30, true);
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const auto parts = treasuryform_parts::AwardItem::Of(form->m_awardMap[i].first.TryGet());
        const UITextChangeValue* roll = treasuryform_parts::RollOf(parts.Gold2);
        ASSERT_NE(roll, nullptr);
        // Won steps carry a roll too, but they show what was paid, so their end values are not
        // tied to the percentage.
        if (i < 4) continue;
        EXPECT_EQ(roll->startValue, 110);
        EXPECT_EQ(roll->endValue, 130);
    }
    const UITextChangeValue* left = treasuryform_parts::RollOf(form->m_lastCount);
    ASSERT_NE(left, nullptr);
    // Eight steps left: 8 × 110 = 880 before the re-roll and 8 × 130 = 1040 after it.
    EXPECT_EQ(std::make_tuple(left->startValue, left->endValue), std::make_tuple(880, 1040));
    const UITextChangeValue* coins = treasuryform_parts::RollOf(form->m_haveCoinText);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(std::make_tuple(coins->startValue, coins->endValue), std::make_tuple(100, 250));
    EXPECT_EQ(TextOf(form->m_addPercentText), "30%");
    EXPECT_FALSE(form->isShowWinAnimation);
    // The bursts are made as children of these two objects, so a child count above zero shows that
    // they were started.
    EXPECT_GT(form->winAnimation->GetTransform()->ChildCount(), 0);
    EXPECT_GT(form->diamondAnimation->GetTransform()->ChildCount(), 0);
}

}  // namespace UITreasuryForm_test
