/*
 * Drives the detail panel through table rows, pack counts and button presses, then reads back its
 * texts, visibility and button state. The two table-driven tests rebuild the config tables and
 * pack counts for each case before calling Show, so no case inherits the prices or counts of the
 * one before. The others follow one panel through a refresh event, a gold purchase and the title
 * lookup.
 */
#include "shop/packs/CardPackageDetailShow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "support/shop/packs/PackDetailTestSupport.h"
#include "ui/tool/UITool.h"

namespace CardPackageDetailShow_test {

using shopscreentest::Shown;
using shopscreentest::TextOf;

class CardPackageDetailShowTest : public packdetailtest::PackDetailTest {
protected:
    // What the price buttons show: the price text of each shown button, "-" for a hidden one.
    struct Prices {
        std::string gold, diamond, dust;
        // Lets one EXPECT_EQ compare the three buttons together.
        bool operator==(const Prices&) const = default;
    };
    Prices Shown3() const {
        // Visibility is asked first, so text left on a hidden button can't affect the result.
        const auto of = [](const engine::Ref<engine::SceneObject>& o, const engine::Ref<engine::Text>& t) {
            return Shown(o) ? TextOf(t) : std::string("-");
        };
        return {of(detail->goldBtnObj, detail->goldText), of(detail->diamondBtnObj, detail->diamondText),
                of(detail->dustBtnObj, detail->dustText)};
    }
    // White stands for an unlocked pack the player can pay for, Red for a locked one whatever the
    // player owns.
    static std::string White(std::int32_t n) { return UITool::AddColor("FFFFFF", std::to_string(n)); }
    static std::string Red(std::int32_t n) { return UITool::AddColor("FF0000", std::to_string(n)); }
};

// Each case sets up just enough state for one pricing rule to win, then checks the prices, the
// interactable flag and the grey material together.
TEST_F(CardPackageDetailShowTest, ThePricesFollowTheFirstRuleThatHolds) {
    constexpr std::int32_t kLockRow = 90;  // t_function: 50 packs opened
    struct Case {
        const char* what;
        std::int32_t packId;
        std::int32_t free, opened, extractNum;
        bool daily, locked, metUnlock;
        std::int32_t gold, diamond, dust;  // the t_lotter prices of the count the rule picks
        Prices shown;
        bool buyable;
    };
    // The halved cases start from an odd 75 to pin the rounding: 75 / 2 gives 37. Pack 3 appears
    // twice with the same row, and only metUnlock differs, which separates the half price from the
    // full one in red.
    const std::vector<Case> cases = {
        {"opened fewer than Free: no gold", 21, 2, 1, 0, false, false, false, 100, 50, 0, {"-", White(50), "-"}, true},
        {"opened fewer than Free, with dust: dust only", 22, 2, 0, 0, false, false, false, 100, 50, 30, {"-", "-", White(30)}, true},
        {"a daily pack pays half its diamonds", 23, 0, 0, 0, true, false, false, 100, 75, 0, {White(100), White(37), "-"}, true},
        {"pack 3 unlocked pays half", 3, 0, 0, 0, false, true, true, 100, 75, 0, {White(100), White(37), "-"}, true},
        {"pack 3 locked pays in full, in red", 3, 0, 0, 0, false, true, false, 100, 75, 0, {Red(100), Red(75), "-"}, false},
        {"a locked pack is red and grey", 24, 0, 0, 0, false, true, false, 100, 0, 0, {Red(100), "-", "-"}, false},
        {"a dust price hides the others", 25, 0, 3, 0, false, false, false, 100, 50, 30, {"-", "-", White(30)}, true},
        {"a later purchase takes its own row", 26, 0, 0, 2, false, false, false, 100, 60, 0, {White(100), White(60), "-"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Price and Pack add rows, so the tables are emptied first and a case sees just its own.
        SrcFactory::t_cardshopContainer.reset();
        SrcFactory::t_lotterContainer.reset();
        SrcFactory::t_functionContainer.reset();
        Packs().PackTimes().Clear();
        Packs().GeHalfPackage(c.daily ? std::vector<std::int32_t>{c.packId} : std::vector<std::int32_t>{});
        playertest::FunctionRow(kLockRow, 1, 50);
        auto row = Pack(c.packId, 1, c.locked ? kLockRow : 0);
        row->SetFree(c.free);
        Packs().PackTimes()[c.packId] = c.opened;
        // Fifty openings of pack 1 satisfy the unlock row, which counts packs of every id, without
        // touching the opened count of the pack under test.
        if (c.metUnlock) Packs().PackTimes()[1] = 50;
        Price(c.packId, c.extractNum, c.gold, c.diamond, c.dust);
        if (c.extractNum > 0) Price(c.packId, 0, 1, 1, 0);  // the first purchase's row must not be taken
        Detail().Show(PackOf(row, c.extractNum));
        EXPECT_EQ(Shown3(), c.shown);
        EXPECT_EQ(detail->goldButton->IsInteractable(), c.buyable);
        // The dust button is checked even where it is hidden, because the panel switches the three
        // buttons as one.
        EXPECT_EQ(detail->dustButton->IsInteractable(), c.buyable);
        const auto* image = detail->goldButton->Owner()->GetComponent<engine::Image>();
        EXPECT_EQ(image->material, c.buyable ? nullptr : UITool::DisColor());
        EXPECT_TRUE(Shown(detail->mask));
        EXPECT_TRUE(Shown(detail->buttonGroup));
        EXPECT_FALSE(Shown(detail->buttonGroup1));
    }
}

// The expected text lists the mark, the points per purchase, the most purchases and, in states 0
// and 1, what is still missing. With 250 points and 100 per purchase the next step is 300, hence
// 50. In the locked case the last number is packs instead: 50 - 5 = 45.
TEST_F(CardPackageDetailShowTest, ThePointsPacksTellThePointsStillNeeded) {
    struct Case {
        const char* what;
        const char* buyInfo;  // t_global row 49
        std::int32_t packId;
        std::int32_t canBuyTimes;
        bool unlocked;
        std::string rule;
        bool buyable;
        bool warned;
    };
    // The last two cases lack a usable rule: the panel warns and shows 0 needed, yet stays buyable
    // because two purchases are left.
    const std::vector<Case> cases = {
        {"rights below the most", "[[13,100,5]]", 13, 2, true, "legend1 7 100 5 50", true, false},
        {"no rights left to use", "[[13,100,5]]", 13, 0, true, "legend1 7 100 5 50", false, false},
        {"every right held", "[[13,100,5]]", 13, 5, true, "legend2 7 100 5", true, false},
        {"locked: the packs still to open", "[[13,100,5]]", 13, 2, false, "legend0 7 100 5 45", false, false},
        {"the twinkle pack's own texts", "[[14,100,5]]", 14, 1, true, "twinkle1 7 100 5 50", true, false},
        {"no entry for the pack", "[[14,100,5]]", 13, 2, true, "legend1 7 0 0 0", true, true},
        {"no points per right", "[[13,0,5]]", 13, 2, true, "legend1 7 0 5 0", true, true},
    };
    Player::PlayerData->Points = 250;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SrcFactory::t_globalContainer.reset();
        SrcFactory::t_cardshopContainer.reset();
        SrcFactory::t_lotterContainer.reset();
        SrcFactory::t_functionContainer.reset();
        // The row must be in place before Initialization, which reads it once to build the
        // purchase rules. The new system starts without the earlier case's counts.
        shoptest::GlobalRow(CardPackageSystem::kBuyInfoRow, c.buyInfo);
        GameCenter::cardPackageSystem = std::make_unique<CardPackageSystem>();
        Packs().Initialization();
        playertest::FunctionRow(91, 1, 50);
        Packs().PackTimes()[1] = c.unlocked ? 50 : 5;
        auto info = std::make_shared<CardPackageCanBuyInfo>();
        info->PackageId(c.packId);
        info->CanBuyTimes(c.canBuyTimes);
        Packs().M_DicCardPackCanBuyInfos()[c.packId] = info;
        auto row = Pack(c.packId, 1, 91);
        row->SetMark(7);
        Price(c.packId, 0, 100, 0, 0);
        // Clearing here means a warning found below came from Show and not from the setup.
        console->Clear();
        Detail().Show(PackOf(row));
        EXPECT_EQ(TextOf(detail->ruleText), c.rule);
        EXPECT_EQ(detail->goldButton->IsInteractable(), c.buyable);
        EXPECT_EQ(console->Contains("CardPackageDetailShow: pack", engine::LogKind::Warning), c.warned);
    }
}

// The price row is swapped before each event, so the gold text reveals whether the panel was
// rebuilt.
TEST_F(CardPackageDetailShowTest, TheRefreshEventRebuildsOnlyTheOpenPanelOfItsPack) {
    auto row = Pack(30, 1);
    Pack(31, 2);
    Price(30, 0, 100, 0, 0);
    CardPackageDetailShow& panel = Detail();
    panel.Show(PackOf(row));
    ASSERT_EQ(TextOf(panel.goldText), White(100));
    SrcFactory::t_lotterContainer.reset();
    Price(30, 0, 120, 0, 0);
    // Pack 31 isn't the one shown, so the old price of 100 must stay although the table already
    // says 120.
    EventManager::Instance().Broadcast(UIEventDefine::UIRrefeshBuyInfo, 31);
    EXPECT_EQ(TextOf(panel.goldText), White(100));
    EventManager::Instance().Broadcast(UIEventDefine::UIRrefeshBuyInfo, 30);
    EXPECT_EQ(TextOf(panel.goldText), White(120));

    panel.Hide();
    EXPECT_FALSE(Shown(panel.mask));
    EXPECT_TRUE(Shown(panel.buttonGroup1));
    // The closed panel must ignore even its own pack's event: it stays hidden and 140 does not
    // reach the text.
    SrcFactory::t_lotterContainer.reset();
    Price(30, 0, 140, 0, 0);
    EventManager::Instance().Broadcast(UIEventDefine::UIRrefeshBuyInfo, 30);
    EXPECT_FALSE(Shown(panel.mask));
    EXPECT_EQ(TextOf(panel.goldText), White(120));
}

TEST_F(CardPackageDetailShowTest, TheGoldBuySendsThePurchaseAndMovesTheTutorialOn) {
    AppHook<TutorialHooks>::Set(std::make_shared<shopscreentest::GuidingTutorial>());
    auto row = Pack(32, 1);
    Price(32, 0, 100, 0, 0);
    Detail().Show(PackOf(row));
    // With the log emptied, the tutorial entry checked below can come only from the press.
    CallLog::Clear();
    detail->goldButton->Press();
    ASSERT_EQ(Purchases().size(), 1u);
    EXPECT_EQ(Purchases()[0], (std::vector<std::uint8_t>{0x00, 32, 0x00}));
    EXPECT_EQ(ShopControl::mPackShopConsumeType, 0);
    EXPECT_TRUE(shopscreentest::InLog({"UIGuideManagerForm.DoGuideUI 100 0"}));
    // Short of gold: the warning instead of a second request.
    CardPackPurchase::ResetStatics();
    // One gold short of the price of 100, the smallest shortage that must be refused.
    Player::PlayerData->Gold = 99;
    detail->goldButton->Press();
    EXPECT_EQ(Purchases().size(), 1u);
    ASSERT_FALSE(popups->boxes.empty());
    EXPECT_EQ(popups->boxes.back().text, "brul_你的金币不足抽取失败");
}

TEST_F(CardPackageDetailShowTest, ThePackTitleComesFromItsId) {
    struct Case {
        std::int32_t id;
        std::string key;
    };
    // Ids 11 and 0 hit empty slots of the name table, while 18 and -4 lie just past its end and
    // below its start; these four must give an empty title.
    const std::vector<Case> cases = {{1, "brul_新手包图鉴"}, {9, "brul_冬神包图鉴"}, {13, "brul_王者卡包图鉴"},
                                     {17, "brul_新卡金币包图鉴"}, {11, ""}, {0, ""}, {18, ""}, {-4, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(CardPackageDetailShow::GetCardPackageName(c.id), c.key.empty() ? "" : LanguageTool::GetTextByKey(c.key)) << c.id;
    }
}

}  // namespace CardPackageDetailShow_test
