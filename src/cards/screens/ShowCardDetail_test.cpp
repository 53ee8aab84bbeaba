/*
 * Checks what the detail view draws for a card and how it reacts to events. A card is shown
 * through the card hook, and the tests then read the view's fields, cell objects and texts. The
 * table of configurations is shared with the view, which can insert an entry into a row, so tests
 * that depend on the rows set up their own.
 */
#include "cards/screens/ShowCardDetail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "cards/CardsSetup.h"
#include "cards/model/CardScreens.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/cards/screens/CardDetailTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace ShowCardDetail_test {

class ShowCardDetailTest : public carddetailtest::CardDetailTest {
protected:
    // The shipped view, made as the lobby makes it, shown through the card hook.
    ShowCardDetail* Show(std::int32_t card) {
        // The view is made once and then reused, so several shows in one test also check that
        // nothing of the previous card stays behind.
        if (!ShowCardDetail::Instance) {
            detail = UITool::CreateObject(CustomResources::GetTemplateByName(ShowCardDetail::kTemplate),
                                          parent->GetTransform());
        }
        EXPECT_NE(detail, nullptr);
        AppHook<CardHooks>::Current().ShowCardInfo(detail, card, engine::Vector3(1, 2, 0));
        return ShowCardDetail::Instance.Get();
    }
    // Flattens a row's entries with -1 after each one, so the borders are compared too:
    // [[1001,2],[1002,1]] becomes 1001, 2, -1, 1002, 1, -1.
    static std::vector<std::int32_t> Listed(std::int32_t row) {
        std::vector<std::int32_t> out;
        for (const auto& e : SrcFactory::t_cardshowContainer->GetBean(row)->TypecardList()) {
            out.insert(out.end(), e.begin(), e.end());
            out.push_back(-1);
        }
        return out;
    }
    engine::SceneObject* detail = nullptr;
};

// Walks one view through configurations that differ in ownership, length and shape, and compares
// the cells, the badges, the deck and the total for each.
TEST_F(ShowCardDetailTest, TheConfigurationFillsCellsBadgesTmpDeckAndTotal) {
    std::string sixteen = "[";
    // Builds sixteen entries of two copies, 32 in all, which is two more than the deck takes. Only
    // the first entry goes without a leading comma.
    for (std::int32_t id = 2001; id <= 2016; ++id) sixteen += (id > 2001 ? ",[" : "[") + std::to_string(id) + ",2]";
    sixteen += "]";
    std::vector<std::int32_t> ownSixteen;
    for (std::int32_t id = 2001; id <= 2016; ++id) ownSixteen.insert(ownSixteen.end(), {id, id});
    // The deck is full after card 2015, as fifteen cards of two copies make 30.
    std::vector<std::int32_t> firstThirty;
    for (std::int32_t id = 2001; id <= 2015; ++id) firstThirty.insert(firstThirty.end(), {id, id});
    struct Cell {
        std::int32_t id, count, all;
    };
    // What one show needs and what it must produce. Badges name only the cells whose text is worth
    // comparing; the counts and the mark are checked for each used cell.
    struct Case {
        const char* name;
        std::int32_t row;
        std::string typecard;  // empty: no row
        std::int32_t shown;
        std::vector<std::int32_t> owned;
        std::vector<Cell> cells;
        std::vector<std::int32_t> tmpDeck;
        std::vector<std::pair<std::size_t, std::string>> badges;
        std::string total;
        bool done;
    };
    // In the case of a card that is absent and not owned, 1001 is put at the head with one copy.
    // AddCard refuses it, so its cell reads 0 of 1, only 1002 enters the deck and the total is 1
    // of 2. An empty list and a missing row both give 0 of 0, which counts as done.
    const std::vector<Case> cases = {
        {"an empty list", 1001, "[]", 1001, {1001}, {}, {}, {}, "<Color=#56FF81FF>0/0</Color>", true},
        {"absent and owned twice", 1001, "[[1002,1]]", 1001, {1001, 1001, 1002},
         {{1001, 2, 2}, {1002, 1, 1}}, {1001, 1001, 1002},
         {{0, "<Color=#56FF81FF>2/2</Color>"}}, "<Color=#56FF81FF>3/3</Color>", true},
        {"absent and not owned", 1001, "[[1002,1]]", 1001, {1002}, {{1001, 0, 1}, {1002, 1, 1}}, {1002},
         {{0, "<Color=#FF8585FF>0</Color>/1"}, {1, "<Color=#56FF81FF>1/1</Color>"}},
         "<Color=#FF8585FF>1</Color>/2", false},
        {"a normal and a twinkle copy asked twice", 1001, "[[1001,2]]", 1001, {1001, 101001}, {{101001, 2, 2}},
         {101001, 1001}, {{0, "<Color=#56FF81FF>2/2</Color>"}}, "<Color=#56FF81FF>2/2</Color>", true},
        {"sixteen cards of two copies", 2001, sixteen, 2001, ownSixteen, {}, firstThirty,
         {{14, "<Color=#56FF81FF>2/2</Color>"}, {15, "<Color=#FF8585FF>0</Color>/2"}},
         "<Color=#FF8585FF>30</Color>/32", false},
        {"a twinkle card uses its base row", 1001, "[[1001,1],[1002,2]]", 101001, {101001},
         {{101001, 1, 1}, {1002, 0, 2}}, {101001}, {}, "<Color=#FF8585FF>1</Color>/3", false},
        {"an entry of the wrong shape", 1001, "[[1001,1],[],[1002]]", 1001, {1001}, {{1001, 1, 1}}, {1001}, {},
         "<Color=#56FF81FF>1/1</Color>", true},
        {"no row", 0, "", 1003, {1003}, {}, {}, {}, "<Color=#56FF81FF>0/0</Color>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, because a show may have inserted an entry into a row of the
        // last one.
        show = std::make_shared<carddetailtest::ShowTable>();
        SrcFactory::t_cardshowContainer = show;
        if (!c.typecard.empty()) show->Row(c.row, c.typecard);
        OwnAndRefresh(c.owned);
        sent.clear();
        ShowCardDetail* view = Show(c.shown);
        ASSERT_NE(view, nullptr);
        // One request goes out for each show, and it carries the id as shown, so a twinkle card is
        // asked for under 101001 and not under its base id.
        EXPECT_EQ(sent, std::vector<std::string>{"send 104207 " + std::to_string(c.shown)});
        EXPECT_EQ(view->CardId, c.shown);
        EXPECT_EQ(view->TmpDeck, c.tmpDeck);
        // The sixteen cells are generated here. Row 2001 tells this case from those that really
        // expect no cells; the last card, 2016, has 0 of its 2 copies because the deck was already
        // full.
        const std::vector<Cell> expected =
            c.cells.empty() && c.row == 2001 ? [] {
                std::vector<Cell> all;
                for (std::int32_t id = 2001; id <= 2016; ++id) all.push_back({id, id == 2016 ? 0 : 2, 2});
                return all;
            }()
                                             : c.cells;
        ASSERT_EQ(view->shownCells.size(), expected.size());
        for (std::size_t j = 0; j < carddetail::kCellCount; ++j) {
            const bool used = j < expected.size();
            ASSERT_NE(view->cells.views[j].TryGet(), nullptr);
            // Unused cells must be hidden as well, since the case before may have drawn more of
            // them.
            EXPECT_EQ(view->cells.views[j]->ActiveSelf(), used) << "cell " << j;
            if (!used) continue;
            EXPECT_EQ(view->shownCells[j].ID, expected[j].id) << "cell " << j;
            EXPECT_EQ(view->shownCells[j].Count, expected[j].count) << "cell " << j;
            EXPECT_EQ(view->shownCells[j].AllCount, expected[j].all) << "cell " << j;
            EXPECT_EQ(Drawn(view->cells.faces[j]), expected[j].id) << "cell " << j;
            EXPECT_TRUE(view->cells.badges[j]->ActiveSelf());
            EXPECT_EQ(BadgeMark(view->cells.badges[j].TryGet()), expected[j].count >= expected[j].all);
        }
        for (const auto& [index, text] : c.badges) EXPECT_EQ(BadgeText(view->cells.badges[index].TryGet()), text);
        EXPECT_EQ(TextOf(view->CardNum), c.total);
        EXPECT_EQ(view->isDoneImage->ActiveSelf(), c.done);
        // Both texts depend on the row: without one they are hidden, and with one the fixture's
        // default name and description are shown.
        EXPECT_EQ(ShownText(view->RecommendText), !c.typecard.empty());
        EXPECT_EQ(ShownText(view->CardInfo), !c.typecard.empty());
        EXPECT_TRUE(view->MaskFace->ActiveSelf());
        EXPECT_EQ(Drawn(view->cardFace), c.shown);
    }
}

// The first show puts [1001,2] at the head, as two copies are owned. The second finds 1001 listed
// and must leave the row at two entries, not add a third.
TEST_F(ShowCardDetailTest, TheInsertedEntryStaysInTheRowAndASecondShowAddsNothing) {
    show->Row(1001, "[[1002,1]]", "Dragon", "a dragon deck");
    OwnAndRefresh({1001, 1001});
    ShowCardDetail* view = Show(1001);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Listed(1001), (std::vector<std::int32_t>{1001, 2, -1, 1002, 1, -1}));
    Show(1001);
    EXPECT_EQ(Listed(1001), (std::vector<std::int32_t>{1001, 2, -1, 1002, 1, -1}));
    EXPECT_EQ(TextOf(view->CardInfo), "a dragon deck");
    EXPECT_EQ(TextOf(view->RecommendText),
              LanguageTool::GetTextByKey("brul_推荐配置") + LanguageTool::GetTextByKey("brul_Dragon"));
}

// Each card from 1001 to 1005 stands for one rarity, so the loop covers five colour and name pairs
// along with the combat power.
TEST_F(ShowCardDetailTest, RarityTextColourAndCombatPower) {
    const struct {
        std::int32_t card;
        const char* key;
        const char* colour;
        const char* power;
    } cases[] = {
        {1001, "brul_普通", "FFFFFFFF", "10"}, {1002, "brul_稀有", "81DBFFFF", "20"},
        {1003, "brul_史诗", "FF81F6FF", "30"}, {1004, "brul_传说", "FFDA56FF", "40"},
        {1005, "brul_训练", "B8A88BFF", "50"},
    };
    for (const auto& c : cases) {
        ShowCardDetail* view = Show(c.card);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view->CardRarity),
                  std::string("<Color=#") + c.colour + ">" + LanguageTool::GetTextByKey(c.key) + "</Color>")
            << c.card;
        EXPECT_EQ(TextOf(view->CardAttackValue), c.power) << c.card;
    }
}

// The button is set anew on every show, so one view can go from hidden to shown when the page
// changes.
TEST_F(ShowCardDetailTest, TheCreateControlShowsUnlessComingFromNoPage) {
    const struct {
        PreCardDetailPage page;
        bool shown;
    } cases[] = {{PreCardDetailPage::None, false},
                 {PreCardDetailPage::OpenCardPackage, true},
                 {PreCardDetailPage::CardPackage, true}};
    for (const auto& c : cases) {
        GameCenter::gameMainSystem->PreCardPage = c.page;
        ShowCardDetail* view = Show(1001);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->CreateBtn->ActiveSelf(), c.shown) << static_cast<int>(c.page);
    }
}

TEST_F(ShowCardDetailTest, OnlyStatisticsOfTheShownCardAreWritten) {
    ShowCardDetail* view = Show(101001);
    ASSERT_NE(view, nullptr);
    auto& events = EventManager::Instance();
    // The first and last numbers land in the two texts: 7 fights and 55 damage.
    events.Broadcast(UIEventDefine::UICardStatistics_Refresh, Stats(101001, 7, 3, 55));
    EXPECT_EQ(TextOf(view->CardBattleCount), "7");
    EXPECT_EQ(TextOf(view->CardHurt), "55");
    events.Broadcast(UIEventDefine::UICardStatistics_Refresh, Stats(1002, 9, 9, 99));
    EXPECT_EQ(TextOf(view->CardBattleCount), "7") << "a reply for another card is ignored";
    EXPECT_EQ(TextOf(view->CardHurt), "55");
    // 1001 and the shown 101001 share the base id 1001, so this reply overwrites the earlier
    // figures, while the one for 1002 did not.
    events.Broadcast(UIEventDefine::UICardStatistics_Refresh, Stats(1001, 4, 1, 12));
    EXPECT_EQ(TextOf(view->CardBattleCount), "4") << "the base card's reply counts for its twinkle copy";
    EXPECT_EQ(TextOf(view->CardHurt), "12");
}

TEST_F(ShowCardDetailTest, CloseHidesTheMaskAndTheBackKeyClosesToo) {
    ShowCardDetail* view = Show(1001);
    ASSERT_NE(view, nullptr);
    // The show registered the view's close handler for this event, so the broadcast takes the same
    // way out as the direct call further down.
    EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm);
    EXPECT_FALSE(view->MaskFace->ActiveSelf());
    Show(1001);
    EXPECT_TRUE(view->MaskFace->ActiveSelf());
    view->CloseCardDetail();
    EXPECT_FALSE(view->MaskFace->ActiveSelf());
}

TEST_F(ShowCardDetailTest, TheShownCardIsReadByTheDeckCreationAndTheSlotResets) {
    // The hook is set up again with the installed screens, because ShownCardId has to be answered
    // from the live view here.
    AppHook<CardScreens>::Reset();
    InstallCards();
    EXPECT_EQ(AppHook<CardScreens>::Current().ShownCardId(), 0) << "before a view exists the id reads 0";
    ASSERT_NE(Show(101002), nullptr);
    EXPECT_EQ(AppHook<CardScreens>::Current().ShownCardId(), 101002);
    // Empties the Instance slot through which the shown card is found. The id then reads 0 again,
    // as it did before a view existed.
    ResetCardWidgetStatics();
    EXPECT_EQ(ShowCardDetail::Instance.Get(), nullptr);
    EXPECT_EQ(AppHook<CardScreens>::Current().ShownCardId(), 0);
}

// Guards the link between the template and the code: a field the template no longer fills stays
// null, and the view skips many null parts quietly, so the loss would otherwise be easy to miss.
TEST_F(ShowCardDetailTest, TheTemplateCarriesEveryFieldAndTheBadgeItsChildren) {
    ShowCardDetail* view = Show(1001);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->MaskFace.TryGet(), nullptr);
    EXPECT_NE(view->FaceTran.TryGet(), nullptr);
    EXPECT_NE(view->CardTran.TryGet(), nullptr);
    for (const auto* text : {&view->RecommendText, &view->CardRarity, &view->CardAttackValue, &view->CardBattleCount,
                             &view->CardHurt, &view->CardInfo, &view->CardNum}) {
        EXPECT_NE(text->TryGet(), nullptr);
    }
    EXPECT_NE(view->cardContent.TryGet(), nullptr);
    EXPECT_NE(view->CreateBtn.TryGet(), nullptr);
    EXPECT_NE(view->isDoneImage.TryGet(), nullptr);
    // Has to hold before going on, as the badge below is created from this template.
    ASSERT_TRUE(view->cardNumInfo);
    auto badge = UITool::CreateObject(view->cardNumInfo, parent->GetTransform());
    ASSERT_NE(badge, nullptr);
    EXPECT_GE(badge->GetTransform()->ChildCount(), 2);
    EXPECT_NE(badge->GetTransform()->GetChild(0)->Owner()->GetComponent<engine::Text>(), nullptr)
        << "the count is the badge's first text child";
    EXPECT_NE(view->cardFace.TryGet(), nullptr);
    // The big card hangs under CardTran, so placing that holder in ShowCardInfo also moves the
    // card.
    EXPECT_EQ(view->cardFace->Owner()->GetTransform()->Parent(), view->CardTran.TryGet());
}

}  // namespace ShowCardDetail_test
