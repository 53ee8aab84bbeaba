// The star-sea ticket popup in the tournament lobby, fed by the entry info answer through the protocol's
// hook as the link delivers it: the texts for today, the price steps of the week, buying, and the
// countdown over a stepped clock.

#include <gtest/gtest.h>

#include "app/core/GameCenter.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/Transform.h"
#include "net/hooks/PurchaseHook.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "pve/PveSetup.h"
#include "pve/OceanStarSystem.h"
#include "pve/screens/Purchase.h"
#include "support/pvp/screens/TournamentTestFixture.h"
#include "ui/tool/UITool.h"

namespace Purchase_test {

// The fields of an entry info answer that the tests vary. refreshIn counts from the server time of
// 1000 set in SetUp, so the default 3600 is sent as RefreshTime 4600.
struct Info {
    std::int32_t ticket = 0;
    std::int32_t newbie = 0;
    std::int32_t week = 0;
    std::int32_t difficulty = 0;
    std::int32_t refreshIn = 3600;
};

// Works on the popup that belongs to the lobby scene, so consecutive Receive calls in a test reach
// the same component and show what an earlier answer left behind.
class PurchaseTest : public tournamenttest::TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        InstallPve();
        GameCenter::oceanStarSystem = std::make_unique<OceanStarSystem>();
        ServerTime(1000);
        scene = Scene();
        ASSERT_NE(scene, nullptr);
        // Each step is a currency type and a price, picked by WeekEnterTimes: 0 gives 100 of type
        // 0 (gold), 1 gives 20 of type 13 (diamonds), 2 gives 40 diamonds. Three steps also make
        // the weekly limit 3.
        PriceSteps("[[0,100];[13,20];[13,40]]");
        // Cleared last, so requests sent while the scene was set up do not count in a test.
        requests->sent.clear();
    }

    static void PriceSteps(const std::string& text) {
        T_globalBean row;
        row.SetId(Purchase::kPriceRow);
        row.SetStringValue(text);
        LoadTable(SrcFactory::t_globalContainer, std::vector<T_globalBean>{row});
    }

    // The entry info as the link hands it over; the popup it reached.
    Purchase& Receive(const Info& i) {
        auto m = std::make_shared<ResXinghaiEnterInfoMessage>();
        m->HaveTicket(i.ticket);
        m->NewbieFreeTimes(i.newbie);
        m->WeekEnterTimes(i.week);
        m->Difficulty(i.difficulty);
        // The three counts differ, so a mix-up of the difficulties would show in TextExplain.
        m->NomalCompleteTimes(4);
        m->NightmareCompleteTimes(2);
        m->HellCompleteTimes(1);
        m->RefreshTime(1000 + i.refreshIn);
        Hook<PurchaseHook>::Get()->SetPurchaseInfo(m);
        return *scene->purchasePanle->GetComponent<Purchase>();
    }
    static PlayerDataInfo& Data() { return *Player::PlayerData; }
    static std::string T(const engine::Ref<engine::Text>& t) { return tournamenttest::TextOf(t); }
    // Looks at the text's own active flag, so a text can count as on while the popup around it is
    // inactive.
    static bool On(const engine::Ref<engine::Text>& t) { return t && t->Owner()->ActiveSelf(); }

    SceneTournament* scene = nullptr;
};

TEST_F(PurchaseTest, TheEntryInfoShowsTodaysStateAndPrice) {
    struct Case {
        const char* name;
        Info info;
        std::int32_t diamonds;
        std::string price;     // TextNum
        std::string oldPrice;  // "" when hidden
        std::string freeTips;  // "" when hidden
        std::string left;      // the "(left/limit)" part of TextTips2
        bool overLimit;
    };
    // The cases run in this order on one popup, so each also checks that the previous case's texts
    // were switched off or replaced.
    const Case cases[] = {
        {"first entry of the week, short of gold", {.week = 0}, 0, "<Color=#FF7A7AFF>100</Color> ", "", "brul_每周第1次挑战免费",
         UITool::AddColor("14831EFF", "(3/3)"), false},
        {"second entry short of diamonds", {.week = 1}, 19, "<Color=#FF7A7AFF>20</Color> ", "", "",
         UITool::AddColor("14831EFF", "(2/3)"), false},
        {"second entry with the diamonds", {.week = 1}, 20, "<Color=#FFFFFFFF>20</Color> ", "", "",
         UITool::AddColor("14831EFF", "(2/3)"), false},
        {"free entries in the first entry", {.newbie = 2, .week = 0}, 0, " <Color=#FFFFFFFF>0</Color>  ", "", "newbie 2",
         UITool::AddColor("14831EFF", "(3/3)"), false},
        {"free entries later in the week", {.newbie = 1, .week = 2}, 19, " <Color=#FFFFFFFF>0</Color> ",
         " <Color=#FF7A7AFF>40</Color> ", "newbie 1", UITool::AddColor("14831EFF", "(1/3)"), false},
        {"the week's limit reached", {.week = 3}, 100, "", "", "", UITool::AddColor("BD482E", "(0/3)"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The currency is set before the answer arrives because the price colour is chosen at that
        // moment: 19 diamonds against a price of 20 give FF7A7AFF, 20 give FFFFFFFF.
        Data().Diamonds = c.diamonds;
        Data().Gold = 0;
        Purchase& p = Receive(c.info);
        if (!c.overLimit) {
            EXPECT_EQ(T(p.TextNum), c.price);
        }
        // At the weekly limit the price part keeps what the last info showed.
        if (!c.overLimit) {
            EXPECT_EQ(On(p.OldPrice), !c.oldPrice.empty());
        }
        if (!c.oldPrice.empty()) {
            EXPECT_EQ(T(p.OldPrice), c.oldPrice);
        }
        EXPECT_EQ(On(p.FreeTips), !c.freeTips.empty());
        if (!c.freeTips.empty()) {
            EXPECT_EQ(T(p.FreeTips), c.freeTips);
        }
        // The bracketed part is the limit less the entries made, over the limit: week 1 of 3 steps
        // gives (2/3).
        EXPECT_EQ(T(p.TextTips2), UITool::AddColor("6E522AFF", "brul_本周挑战次数") + c.left);
        EXPECT_EQ(On(p.OverTips), c.overLimit);
        if (c.overLimit) {
            EXPECT_EQ(T(p.OverTips), UITool::AddColor("FF0000FF", "brul_挑战次数已达上限"));
        }
        // The buy button is hidden by scaling it to 0, so the scale is checked here and not the
        // active flag.
        EXPECT_EQ(p.BuyButton->Owner()->GetTransform()->LocalScale().x, c.overLimit ? 0.0f : 1.0f);
        EXPECT_EQ(T(p.TextExplain), "brul_个人荣誉蔚蓝星海: 4 brul_个人荣誉噩梦星海: 2 brul_个人荣誉地狱星海: 1");
        EXPECT_EQ(T(p.TextTips1), "brul_当前处于" + UITool::AddColor("BD482E", "brul_个人荣誉蔚蓝星海"));
        EXPECT_EQ(p.EnterTimesLimit, 3);
    }
}

// A purchase that goes through sends one request and closes the popup. A refused one sends
// nothing, leaves the popup open and explains itself in a message box.
TEST_F(PurchaseTest, BuyingChecksTheCurrencyUnlessAFreeEntryIsLeft) {
    struct Case {
        const char* name;
        Info info;
        std::int32_t diamonds;
        bool sends;
    };
    const Case cases[] = {
        {"19 of 20 diamonds", {.week = 1}, 19, false},
        {"20 of 20 diamonds", {.week = 1}, 20, true},
        {"a free entry", {.newbie = 1, .week = 1}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests->sent.clear();
        Data().Diamonds = c.diamonds;
        Purchase& p = Receive(c.info);
        p.Owner()->SetActive(true);
        Frames(1);
        mbtest::Press(p.BuyButton);
        EXPECT_EQ(SentOf(ReqBuyXinghaiTicketMessage::ID).size(), c.sends ? 1u : 0u);
        EXPECT_EQ(p.Owner()->ActiveSelf(), !c.sends);
        if (!c.sends) {
            const modestest::BoxView box = LastBox();
            ASSERT_TRUE(box);
            EXPECT_EQ(box.text, "brul_您的钻石不足，无法购买");
            // Dismissed so that this box is not still open when the next case runs.
            box.PressOk();
            Frames(1);
        }
    }
}

// With a ticket in hand the answer leads straight to the enter request. The popup returns before
// filling its texts, which is why TextExplain is still empty.
TEST_F(PurchaseTest, ATicketWhileTheLobbyAsksEntersAtOnceWithoutRedrawing) {
    scene->IsPurchaseShow = true;
    Purchase& p = Receive({.ticket = 1});
    EXPECT_EQ(SentOf(ReqEnterXinghaiMessage::ID).size(), 1u);
    EXPECT_EQ(T(p.TextExplain), "");
    EXPECT_FALSE(p.Owner()->ActiveSelf());
    EXPECT_EQ(Hook<PurchaseHook>::Get()->CurrencyType(), std::optional<std::int32_t>(0));
    // Without a ticket the lobby's ask shows the popup.
    Receive({.ticket = 0, .week = 1});
    EXPECT_TRUE(p.Owner()->ActiveSelf());
    // Type 13 comes from the second price step, as the answer reports one entry this week.
    EXPECT_EQ(p.CurrencyType, 13);
    EXPECT_EQ(AppHook<StarSeaHook>::Current().TicketState().WeekEnterTimes, 1);
}

TEST_F(PurchaseTest, TheCountdownRunsDownAndStopsAtZero) {
    scene->IsPurchaseShow = true;
    Purchase& p = Receive({.week = 1, .refreshIn = 2});
    EXPECT_EQ(T(p.TextTime), "brul_今日剩余挑战时间" + UITool::dateTime(2));
    // More frames than the 2 seconds need. The exact comparison with 0 holds because the countdown
    // is clamped and not left slightly negative.
    Frames(90);
    EXPECT_EQ(p.CountdownTime, 0.0f);
    EXPECT_EQ(T(p.TextTime), "brul_今日剩余挑战时间" + UITool::dateTime(0));
    Frames(3);
    EXPECT_EQ(p.CountdownTime, 0.0f);
}

// Price and limit both come from the t_global row. Without it week 2 cannot show its 40, the old
// 20 stays, and the weekly text loses its (left/limit) part, while the difficulty text still
// follows the new answer.
TEST_F(PurchaseTest, WithoutThePriceRowThePricePartStaysAsItWas) {
    Data().Diamonds = 50;
    Purchase& p = Receive({.week = 1});
    ASSERT_EQ(T(p.TextNum), "<Color=#FFFFFFFF>20</Color> ");
    SrcFactory::t_globalContainer.reset();
    Receive({.week = 2, .difficulty = 2});
    EXPECT_EQ(T(p.TextNum), "<Color=#FFFFFFFF>20</Color> ");
    EXPECT_EQ(T(p.TextTips2), UITool::AddColor("6E522AFF", "brul_本周挑战次数"));
    EXPECT_EQ(T(p.TextTips1), "brul_当前处于" + UITool::AddColor("BD482E", "brul_个人荣誉地狱星海"));
}

}  // namespace Purchase_test
