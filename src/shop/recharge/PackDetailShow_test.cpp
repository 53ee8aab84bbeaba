/*
 * Runs the detail popup inside a live ShopControl hub and checks what the player would see and be
 * able to tap in its pack mode and its pay-goods mode. The fixture shows the hub and takes the
 * popup from it, so each test works on the hub's own instance. The two larger tests are tables of
 * cases: a build function prepares the shop state and returns a row, the shared loop opens the
 * popup with it, and a check function reads the buttons and texts. Cases run one after another on
 * the same popup, so the loop puts the state back first. The remaining tests follow sequences:
 * open and close, a purchase attempt, and a recharge result for another goods.
 */
#include "shop/recharge/PackDetailShow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/GameCenter.h"
#include "engine/input/UiInput.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/recharge/RechargeMessages.h"
#include "shop/recharge/PayShop.h"
#include "shop/stores/ShopControl.h"
#include "support/shop/recharge/RechargeTestSupport.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/tool/UITool.h"

namespace PackDetailShow_test {

using RechargeGoods::Special;
using shopscreentest::Shown;
using shopscreentest::TextOf;

// A null ref answers false here and in ButtonShown, so a check on a missing button fails or passes
// as "not there" without a crash.
bool Buyable(const engine::Ref<engine::Button>& b) { return b && b->interactable; }
// Reads the button object's own active flag, so a parent that is switched off does not change the
// answer.
bool ButtonShown(const engine::Ref<engine::Button>& b) { return b && b->Owner()->ActiveSelf(); }
engine::Color ColourOf(const engine::Ref<engine::Text>& t) { return t ? t->color : engine::Color(); }

// The object of the front graphic a tap at the centre of `at` lands on, or null when nothing takes it.
engine::SceneObject* FrontHitAt(engine::SceneObject* at) {
    // Needs a UI rect and a canvas above the object; without either there is no screen point to
    // test and the result is null.
    engine::UiRect* r = at->GetTransform()->AsUiRect();
    engine::Canvas* canvas = engine::GetComponentInParentCanvas(at);
    if (r == nullptr || canvas == nullptr) return nullptr;
    // The centre is in the rect's local space. It goes to world space through the transform and
    // then to the screen through the canvas, because CandidateHit takes a screen point.
    const engine::Vector2 c = r->GetRect().center();
    const engine::Vector2 screen = canvas->WorldToScreen(r->TransformPoint({c.x, c.y, 0}));
    // The first candidate hit ends the search, so the answer is the graphic that would receive the
    // tap and not merely one that lies at that point.
    for (const engine::HitCandidate& candidate : engine::HitOrder()) {
        if (engine::CandidateHit(candidate, screen, nullptr)) return candidate.graphic->Owner();
    }
    return nullptr;
}

bool Under(const engine::SceneObject* o, const engine::SceneObject* root) {
    // The walk starts at the object itself, so an object counts as under itself. A null object,
    // which FrontHitAt returns when nothing was hit, gives false.
    for (const engine::Transform* t = o != nullptr ? o->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (t->Owner() == root) return true;
    }
    return false;
}

class PackDetailShowTest : public rechargetest::RechargeTest {
protected:
    void SetUp() override {
        RechargeTest::SetUp();
        // Enough for the usual test prices of 100 gold and 50 diamonds, so a greyed button in a
        // case comes from the limit under test. The shortage case goes above it with a price of
        // 2000.
        Player::PlayerData->Gold = 1000;
        Player::PlayerData->Diamonds = 1000;
        hub = ShopControl::Instance();
        ASSERT_NE(hub, nullptr);
        hub->Show(4);
        // A frame is run after the hub is shown and before the popup is taken from it.
        Frames(1);
        popup = hub->packDetailShow.TryGet();
        // A fatal failure in SetUp skips the test body, so the tests use popup without checking it
        // again.
        ASSERT_NE(popup, nullptr);
    }

public:
    // Public, like hub and popup below, because the case functions reach them through a
    // PackDetailShowTest reference, and protected members could not be used that way from a test's
    // derived class.
    void ShowPack(const std::shared_ptr<T_cardshopResolve>& row, std::int32_t today = 0) {
        PackStruc pack;
        pack.cardBean = row;
        pack.extractNum = today;
        popup->ShowPack(pack);
    }

    ShopControl* hub = nullptr;
    PackDetailShow* popup = nullptr;
};

TEST_F(PackDetailShowTest, OwnCanvasAboveTheShopAndTheBackgroundOnceLoaded) {
    auto* canvas = popup->Owner()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The popup has not been opened yet at this point, so its own sorting is in place from
    // creation. ClosePackDetail is what takes it away, as the tutorial test shows.
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, PackDetailShow::kSortingOrder);
    EXPECT_NE(popup->Owner()->GetComponent<engine::UiHitTester>(), nullptr);
    auto* bg = popup->Owner()->GetTransform()->Find("Mask/bg")->Owner()->GetComponent<engine::Image>();
    // The sprite may arrive some frames late. At most 5 frames are run and the wait stops as soon
    // as it is set.
    for (int i = 0; i < 5 && !bg->sprite; ++i) Frames(1);
    EXPECT_TRUE(bg->Enabled());
    EXPECT_TRUE(bg->sprite);
}

// The mask behind the popup goes with it: an open popup takes the taps meant for the shop behind it, a
// closed one (by either close or the back key) takes none.
TEST_F(PackDetailShowTest, TheMaskCatchesTapsOnlyWhileThePopupIsOpen) {
    engine::SceneObject* mask = popup->Mask.TryGet();
    ASSERT_NE(mask, nullptr);
    auto* bg = mask->GetTransform()->Find("bg")->Owner()->GetComponent<engine::Image>();
    for (int i = 0; i < 5 && !bg->sprite; ++i) Frames(1);
    // The background has to be drawn before the mask can be expected to catch a tap; otherwise the
    // hits below would say nothing about opening and closing.
    ASSERT_TRUE(bg->Enabled());
    auto row = Pack(40, 1);
    Price(40, 0, 100, 50, 0);
    // The back key's window stack.
    std::unique_ptr<UIManagerSystem> backStack;
    // Made only when the game has no window stack yet. It is owned by the test body, so it is
    // still alive when the loop reaches the back key.
    if (!GameCenter::uiManagerSystem) {
        backStack = std::make_unique<UIManagerSystem>();
        backStack->Initialization();
    }
    // Each way of closing gets its own full round of open, tap, close and tap, because one of them
    // could hide the popup and leave the mask behind.
    const std::vector<std::pair<const char*, std::function<void()>>> closes = {
        {"ClosePack", [&] { popup->ClosePack(); }},
        {"ClosePackDetail", [&] { popup->ClosePackDetail(); }},
        {"the back key", [] { EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE); }},
    };
    EXPECT_FALSE(Under(FrontHitAt(mask), popup->Owner())) << "never opened";
    for (const auto& [what, close] : closes) {
        ShowPack(row);
        // A frame passes after opening and after closing, before the hit order is read again.
        Frames(1);
        EXPECT_TRUE(Under(FrontHitAt(mask), popup->Owner())) << what << ": open";
        close();
        Frames(1);
        EXPECT_FALSE(popup->IsOpen()) << what;
        EXPECT_FALSE(mask->ActiveSelf()) << what;
        EXPECT_FALSE(Under(FrontHitAt(mask), popup->Owner())) << what << ": closed";
    }
}

TEST_F(PackDetailShowTest, PackModeButtons) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<T_cardshopResolve>(PackDetailShowTest&)> build;
        std::function<void(PackDetailShowTest&)> check;
    };
    // Captured by value in the first case's check, so the function owns its copy of the colour.
    const engine::Color grey = UITool::GreyWhiteFont;
    const std::vector<Case> cases = {
        {"the daily limit reached: both sides greyed",
         [](PackDetailShowTest& t) {
             auto row = t.Pack(40, 1);
             row->SetDayTimes(3);
             t.Price(40, 0, 100, 50, 0);
             // Purchases of today are counted in PackPayTimes and lifetime purchases in PackTimes.
             // Three bought against a daily limit of 3 reaches the limit; extractNum stays at its
             // default of 0.
             t.Packs().PackPayTimes()[40] = 3;
             return row;
         },
         [grey](PackDetailShowTest& t) {
             EXPECT_TRUE(t.popup->isTodayOver());
             EXPECT_FALSE(Buyable(t.popup->GoldBtn));
             EXPECT_FALSE(Buyable(t.popup->DiamondBtn));
             EXPECT_EQ(ColourOf(t.popup->GoldNumText), grey);
             EXPECT_EQ(ColourOf(t.popup->DiamondNumText), grey);
             // A greyed icon is recognised by having a material set on it.
             EXPECT_TRUE(t.popup->GoldIamge->material);
         }},
        {"a lifetime limit of 5 used up: sold out",
         [](PackDetailShowTest& t) {
             auto row = t.Pack(41, 1);
             row->SetNum(5);
             t.Price(41, 0, 100, 50, 0);
             // Lifetime count 5 against num 5: reaching the limit is already sold out, it need not
             // be passed.
             t.Packs().PackTimes()[41] = 5;
             return row;
         },
         [](PackDetailShowTest& t) {
             EXPECT_TRUE(t.popup->isSoldOut());
             EXPECT_FALSE(Buyable(t.popup->GoldBtn));
             EXPECT_FALSE(Buyable(t.popup->DiamondBtn));
         }},
        {"num 0 has no lifetime limit",
         [](PackDetailShowTest& t) {
             auto row = t.Pack(42, 1);
             row->SetNum(0);
             t.Price(42, 0, 100, 50, 0);
             // 40 lifetime purchases would exceed a small limit, so a buyable pack shows that num
             // 0 is not read as "none left".
             t.Packs().PackTimes()[42] = 40;
             return row;
         },
         [](PackDetailShowTest& t) {
             EXPECT_FALSE(t.popup->isSoldOut());
             EXPECT_TRUE(Buyable(t.popup->GoldBtn));
             EXPECT_TRUE(Buyable(t.popup->DiamondBtn));
         }},
        {"num -1 is never sold out",
         [](PackDetailShowTest& t) {
             auto row = t.Pack(43, 1);
             row->SetNum(-1);
             t.Price(43, 0, 100, 50, 0);
             t.Packs().PackTimes()[43] = 40;
             return row;
         },
         [](PackDetailShowTest& t) { EXPECT_TRUE(Buyable(t.popup->GoldBtn)); }},
        {"the first purchase of the day of a half-price pack",
         [](PackDetailShowTest& t) {
             auto row = t.Pack(44, 1);
             t.Price(44, 0, 100, 301, 0);
             // Marks pack 44 as half price for this system only; the loop builds a new
             // CardPackageSystem for the next case.
             t.Packs().GeHalfPackage({44});
             return row;
         },
         [](PackDetailShowTest& t) {
             // Half of 301 is 150.5 and the price is a whole number, so it is rounded down to 150.
             // The stored amount and the shown text must agree.
             EXPECT_EQ(t.popup->CurrentPackDiamond, 150);
             EXPECT_EQ(TextOf(t.popup->DiamondNumText), "150");
         }},
        {"short of gold: only the gold side greyed, its price in the shortage colour",
         [](PackDetailShowTest& t) {
             auto row = t.Pack(45, 1);
             t.Price(45, 0, 2000, 50, 0);
             return row;
         },
         [](PackDetailShowTest& t) {
             // The shortage colour is wrapped around the number inside the text, while greying at
             // a limit changes the colour of the text component. That is why this check compares
             // text and the first case compares ColourOf.
             EXPECT_EQ(TextOf(t.popup->GoldNumText), UITool::AddColor("FF7A7AFF", "2000"));
             EXPECT_FALSE(Buyable(t.popup->GoldBtn));
             EXPECT_TRUE(Buyable(t.popup->DiamondBtn));
             EXPECT_EQ(TextOf(t.popup->DiamondNumText), "50");
             EXPECT_EQ(ColourOf(t.popup->DiamondNumText), engine::Color::white);
         }},
        {"a gold price of 0: no gold button",
         [](PackDetailShowTest& t) {
             auto row = t.Pack(46, 1);
             t.Price(46, 0, 0, 50, 0);
             return row;
         },
         [](PackDetailShowTest& t) {
             // Hidden, not greyed: with a price of 0 gold is no way to pay for this pack, while
             // the diamond side stays.
             EXPECT_FALSE(ButtonShown(t.popup->GoldBtn));
             EXPECT_TRUE(ButtonShown(t.popup->DiamondBtn));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tables and purchase counts are dropped before build fills them, so the limits and the
        // half price of one case cannot reach the next.
        SrcFactory::t_lotterContainer.reset();
        SrcFactory::t_cardshopContainer.reset();
        GameCenter::cardPackageSystem = std::make_unique<CardPackageSystem>();
        ShowPack(c.build(*this));
        EXPECT_TRUE(Shown(popup->PackDetailTran));
        EXPECT_TRUE(Shown(popup->CardPackItem));
        EXPECT_FALSE(Shown(popup->PayPackItem));
        c.check(*this);
    }
}

TEST_F(PackDetailShowTest, TheTutorialStepsOfOpeningAndClosing) {
    // The hook has to be set before the popup opens, because the steps are logged during ShowPack
    // and ClosePackDetail.
    AppHook<TutorialHooks>::Set(std::make_shared<shopscreentest::GuidingTutorial>());
    auto row = Pack(47, 1);
    Price(47, 0, 100, 50, 0);
    ShowPack(row);
    EXPECT_TRUE(shopscreentest::InLog({"UIGuideManagerForm.DoGuideUI 33 0"}));
    EXPECT_FALSE(shopscreentest::InLog({"UIGuideManagerForm.DoGuideUI 32 0"}));
    popup->ClosePack();
    EXPECT_FALSE(popup->IsOpen());
    // ClosePack hides the popup but keeps its canvas sorting; ClosePackDetail below also gives the
    // sorting up and sets the order to 0.
    EXPECT_TRUE(popup->Owner()->GetComponent<engine::Canvas>()->overrideSorting);
    ShowPack(row);
    popup->ClosePackDetail();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->Owner()->GetComponent<engine::Canvas>()->overrideSorting);
    EXPECT_EQ(popup->Owner()->GetComponent<engine::Canvas>()->sortingOrder, 0);
    // Step 32 belongs to ClosePackDetail and step 33 to opening; the check before the first close
    // shows that opening alone does not run 32.
    EXPECT_TRUE(shopscreentest::InLog({"UIGuideManagerForm.DoGuideUI 32 0"}));
}

TEST_F(PackDetailShowTest, PayGoodsMode) {
    GlobalInt(PayItem::kGemBoxCardsRow, 40);
    GlobalInt(PayItem::kGemBoxSizeRow, 6);
    struct Case {
        const char* what;
        std::function<std::shared_ptr<T_gemStoreResolve>(PackDetailShowTest&)> build;
        std::function<void(PackDetailShowTest&)> check;
    };
    const std::vector<Case> cases = {
        {"the gem box with nothing earned: greyed, rule 1 with the cards missing",
         [](PackDetailShowTest& t) {
             Player::MiraGemBoxLastCardCount = 15;
             auto row = t.Special(Special::MiraGemBox, "newmila", 4);
             // The text shows 50, from the first entry of type 13; the later {13, 99} must not
             // replace it.
             row->SetRewardList({{13, 50}, {2, 1, 1001}, {13, 99}});
             return row;
         },
         [](PackDetailShowTest& t) {
             EXPECT_FALSE(Buyable(t.popup->payBtn));
             // After the 50 come the 40 cards and the size 6 set at the top, then the cards still
             // missing: 40 - 15 = 25.
             EXPECT_EQ(TextOf(t.popup->PackDesc), "rule1 50 40 6 25");
         }},
        {"the gem box with three earned: rule 2",
         [](PackDetailShowTest& t) {
             Player::MiraGemBoxOpenableCount = 3;
             auto row = t.Special(Special::MiraGemBox, "newmila", 4);
             row->SetRewardList({{13, 50}});
             return row;
         },
         [](PackDetailShowTest& t) {
             EXPECT_TRUE(Buyable(t.popup->payBtn));
             EXPECT_EQ(TextOf(t.popup->PackDesc), "rule2 50 40 6");
         }},
        {"the month card's description carries the diamonds and the days",
         [](PackDetailShowTest& t) {
             auto buffs = playertest::Table(SrcFactory::t_toolsbufContainer);
             auto buff = std::make_shared<T_toolsbufBean>();
             buff->SetId(4);
             buff->SetBuffEffect("[3,5]");
             buff->SetBuffTime(43200);
             buffs->Put(buff);
             auto gifts = playertest::Table(SrcFactory::t_giftsContainer);
             auto gift = std::make_shared<T_giftsBean>();
             gift->SetId(1);
             gift->SetGifts("[120]");
             gifts->Put(gift);
             auto row = t.Special(Special::MonthCard, "month", 1);
             row->SetRewardList({{0, 1000}, {2, 1, 1001}, {13, 300}});
             // 300 is the amount of the type 13 entry, 120 the gift, 3 and 5 the buff effect, and
             // 30 the days: 43200 / 1440, the minutes of a day.
             return row;
         },
         [](PackDetailShowTest& t) { EXPECT_EQ(TextOf(t.popup->PackDesc), "month rule 300 120 3 5 30"); }},
        {"Mira's fortune without its setting: greyed, with a warning",
         [](PackDetailShowTest& t) {
             rechargetest::RechargeTest::MiraPacks(0);
             return t.Special(Special::MiraFortune, "mila", 1);
         },
         [](PackDetailShowTest& t) {
             EXPECT_FALSE(Buyable(t.popup->payBtn));
             // PayItem::RefreshMiraWealth logs a line with this text when the setting gives no
             // usable number, so the popup's tile went through its normal refresh.
             EXPECT_TRUE(t.console->Contains("MiraFortuneUnlockPacks is not positive"));
         }},
        {"a locked goods is greyed; its description is the popup text",
         [](PackDetailShowTest& t) {
             playertest::FunctionRow(50, 1, 1000);
             auto row = t.Special(Special::WeekCard, "week", 1);
             row->SetTFunction(50);
             return row;
         },
         [](PackDetailShowTest& t) {
             EXPECT_FALSE(Buyable(t.popup->payBtn));
             // The placeholder stays as it is, since this goods has no value to put there.
             EXPECT_EQ(TextOf(t.popup->PackDesc), "popup week {0}");
             // Comparing the whole list also proves that opening reports once.
             EXPECT_EQ(t.sdk->statistics, (std::vector<std::string>{"13 weekcard"}));
             EXPECT_EQ(TextOf(t.popup->TitleText), "title week");
         }},
        {"a bought one-purchase goods has no pay button",
         [](PackDetailShowTest& t) {
             auto row = t.Special(Special::WeekCard, "week", 1);
             // Limit 0 means one purchase ever; together with a recharge count of 1 the goods is
             // used up.
             row->SetLimit(0);
             t.Shop().MapRecharge()[row->Id()] = 1;
             return row;
         },
         [](PackDetailShowTest& t) {
             EXPECT_FALSE(ButtonShown(t.popup->payBtn));
             // Called directly although the button is hidden: the click has its own guard. The
             // popup's box is a warning, while PayItem::PayItemClick shows the same text as no
             // warning.
             t.popup->PayItemClick();
             ASSERT_EQ(t.popups->boxes.size(), 1u);
             EXPECT_EQ(t.popups->boxes[0].text, "brul_该类型商品限购1次");
             EXPECT_TRUE(t.popups->boxes[0].isWarning);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset clears the state of the case before, so the two global numbers are set again for
        // the gem box texts.
        Reset();
        GlobalInt(PayItem::kGemBoxCardsRow, 40);
        GlobalInt(PayItem::kGemBoxSizeRow, 6);
        auto row = c.build(*this);
        popup->ShowPayItem(row, std::nullopt);
        EXPECT_TRUE(Shown(popup->PayPackItem));
        EXPECT_FALSE(Shown(popup->CardPackItem));
        ASSERT_TRUE(popup->mPayItem);
        EXPECT_EQ(popup->mPayItem->configCache, row);
        // The tile inside the popup shows no pay button of its own and its icon takes no taps, so
        // paying goes through the popup's button.
        EXPECT_FALSE(Shown(popup->mPayItem->payBtn));
        EXPECT_FALSE(popup->mPayItem->Icon->raycastTarget);
        c.check(*this);
    }
}

TEST_F(PackDetailShowTest, ThePayButton) {
    auto row = Special(Special::WeekCard, "week", 1);
    // Without a product the attempt ends at once and pays nothing.
    popup->ShowPayItem(row, std::nullopt);
    EXPECT_EQ(TextOf(popup->payPrice), "$5");
    const auto before = Shop().mItemInfo;
    popup->PayItemClick();
    EXPECT_EQ(Shop().mItemInfo, before);
    // Exactly one end of the loading tip: the failed attempt must not leave it on the screen.
    EXPECT_EQ(tips->ends, 1);
    EXPECT_TRUE(console->Contains("  购买商品信息有误 _mProductCache "));

    popup->ShowPayItem(row, ProductJsonObject{row->Id(), "US$4.99", "4990000", "USD"});
    EXPECT_EQ(TextOf(popup->payPrice), "$4.99");
    popup->PayItemClick();
    ASSERT_TRUE(Shop().mItemInfo);
    EXPECT_EQ(Shop().mItemInfo->item_id, row->Id());
    // The amount is in millionths of the currency: 4990000 is 4.99.
    EXPECT_EQ(Shop().mItemInfo->Price, 4990000);
    EXPECT_EQ(Shop().mItemInfo->Area, OverseaArea::google);
    ASSERT_TRUE(PayShop::Instance);
    // The purchase is tied to the tile inside the popup, not to the tile in the shop list behind
    // it.
    EXPECT_EQ(PayShop::Instance->CurrentPurchaseItem.TryGet(), popup->mPayItem.TryGet());
}

TEST_F(PackDetailShowTest, AResultForAnotherGoodsLeavesTheClosedPopupClosed) {
    auto week = Special(Special::WeekCard, "week", 4);
    auto month = Special(Special::MonthCard, "month", 4);
    popup->ShowPayItem(week, std::nullopt);
    popup->ClosePack();
    // The popup is closed but was last filled with the week card; a result for the month card must
    // not open it again.
    EventManager::Instance().Broadcast(UIEventDefine::UIShop_ResRecharge,
                                       std::shared_ptr<const ResRechargeMessage>([&] {
                                           auto msg = std::make_shared<ResRechargeMessage>();
                                           msg->GoodsId(month->Id());
                                           return msg;
                                       }()),
                                       4);
    EXPECT_FALSE(popup->IsOpen());
    // Open on the week card, a refresh for the month card changes nothing shown.
    popup->ShowPayItem(week, std::nullopt);
    popup->RefreshPayItem(month);
    // The cached row and the row of the tile are both compared, since a refresh that changed just
    // one would leave the popup showing one goods and selling another.
    EXPECT_EQ(popup->_mGemStoreBeanConfig, week);
    EXPECT_EQ(popup->mPayItem->configCache, week);
}

}  // namespace PackDetailShow_test
