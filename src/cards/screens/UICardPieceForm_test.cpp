/*
 * Drives the shard browser as a player would and reads back what its page shows. The fixture
 * builds a small form template with the child paths the form looks up, creates the form under a
 * canvas and runs one frame before each test body. Tests then hand over shard records, change a
 * filter, toggle or page, and compare the eight slots, the page text and the page buttons. Storing
 * records does not redraw the page, so a refresh, a toggle change or a click has to follow. The
 * comparison that orders the list is tested separately, without a form.
 */
#include "cards/screens/UICardPieceForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/screens/CardOfPlayer.h"
#include "cards/screens/ManaFilter.h"
#include "cards/screens/RaceFilter.h"
#include "config/CardInfo.h"
#include "config/DBtools.h"
#include "config/dCard_Other.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/SampleGameData.h"
#include "support/cards/screens/CardWidgetsTestFixture.h"
#include "ui/tool/UITool.h"

namespace UICardPieceForm_test {

class UICardPieceFormTest : public cardwidgetstest::CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        // The race button template goes into the catalog before the form is created, because the
        // form is expected to have its race buttons by the end of SetUp.
        engine::TemplateBuilder groove("Templates/RaceGroove");
        auto g = groove.Root("RaceGroove");
        g.Child("RaceItem").Add("Image");
        g.Child("RaceItem").Add("Button");
        g.Child("LimitIcon").Add("Image");
        g.Add("RaceFilter");
        engine::AssetCatalog::Current().Register("Templates/RaceGroove", groove.Build());

        // These child paths have to stay equal to the ones the form's SCREEN_PARTS list names, or
        // the matching controls are not found.
        engine::TemplateBuilder b("Templates/UI/CardPieceTest");
        auto root = b.Root("UICardPieceForm");
        root.Child("CardShow/PreButton").Add("Button");
        root.Child("CardShow/NextButton").Add("Button");
        root.Child("CardShow/Race/RaceMask/RacePanel/RaceFilter");
        root.Child("CardShow/close").Add("Button");
        // All four toggles start off, so a test begins with no type or rarity filter in force.
        for (const char* toggle : {"MagicToggle", "MonsterToggle", "PurposeToggle", "OrangeToggle"}) {
            root.Child(std::string("CardShow/Bg/") + toggle).Add("Toggle").Set("isOn", false);
        }
        root.Child("CardShow/GroupBG/Page/PageNum").Add("Text");
        // Cost filter indexes run from 1 to 6, not from 0.
        for (int i = 1; i <= 6; ++i) {
            root.Child("CardShow/ManaList/Mana" + std::to_string(i)).Add("ManaFilter").Set("ManaFilterIndex", i);
        }
        // Eight slots match kSlotsPerPage, and Page() reports one entry for each.
        for (int i = 0; i < 8; ++i) root.Child("CardShow/GroupBG/CardGroup/Slot" + std::to_string(i)).Add("CardOfPlayer");
        root.Add("UICardPieceForm");
        made = UITool::CreateObject(b.Build(), engine::SceneObject::CreateUi("Canvas")->GetTransform());
        ASSERT_NE(made, nullptr);
        form = made->GetComponent<UICardPieceForm>();
        ASSERT_NE(form, nullptr);
        Frames(1);
    }

    // Registers shard cards and hands their records to the form.
    void Pieces(const std::vector<cardstest::Def>& defs) {
        // Registration comes first because each record is built from the definition that
        // GetCardMod looks up by id. The records are only stored in the form here; the caller
        // still has to trigger a refresh.
        std::vector<cardstest::Def> all = defs;
        cardstest::RegisterCards(all);
        std::vector<std::shared_ptr<CardInfo>> records;
        for (const auto& d : defs) records.push_back(std::make_shared<CardInfo>(DBtools::GetCardMod(d.id)));
        form->SetPieces(records);
    }
    // Makes n shards of one race with consecutive ids and costs that repeat after eight. With
    // first 2001, both 2001 (i = 0) and 2009 (i = 8) cost 0, which gives the id tie-break
    // something to decide.
    static std::vector<cardstest::Def> Others(std::int32_t first, int n, CardRarity rarity) {
        std::vector<cardstest::Def> out;
        for (int i = 0; i < n; ++i) out.push_back({first + i, rarity, RaceEnum::Empire, CardType::Unit, i % 8});
        return out;
    }
    // The ids the page shows, slot by slot; 0 for a hidden slot.
    std::vector<std::int32_t> Page() const {
        // Follows displayCardList order, so an entry's position is its slot. An active slot
        // without a record also gives 0, which keeps the result one entry long per slot.
        std::vector<std::int32_t> out;
        for (const auto& ref : form->displayCardList) {
            const CardOfPlayer* slot = ref.TryGet();
            out.push_back(slot != nullptr && slot->Owner()->ActiveSelf() && slot->cardInfo ? slot->cardInfo->GetCardID() : 0);
        }
        return out;
    }
    std::string PageText() const { return form->pageNumText->GetText(); }
    bool PreShown() const { return form->prePageBtn->Owner()->ActiveSelf(); }
    bool NextShown() const { return form->nextPageBtn->Owner()->ActiveSelf(); }
    // SetIsOn notifies the form, so the page is refreshed without a RefreshCardAll call. Tests
    // that want to set a toggle silently use SetIsOnWithoutNotify instead.
    void Toggle(engine::Ref<engine::Toggle>& toggle, bool on) { toggle->SetIsOn(on); }

    engine::SceneObject* made = nullptr;
    UICardPieceForm* form = nullptr;
};

TEST_F(UICardPieceFormTest, SetUpFindsTheControlsAndMakesEightRaceButtons) {
    EXPECT_NE(form->prePageBtn.TryGet(), nullptr);
    EXPECT_NE(form->m_closeBtn.TryGet(), nullptr);
    EXPECT_NE(form->m_selectOrangePiece.TryGet(), nullptr);
    // No race list has been handed over yet, so the eight buttons do not depend on RaceList.
    EXPECT_EQ(form->RaceCount, 8);
    EXPECT_EQ(form->mRaceFilterList.size(), 8u);
    EXPECT_EQ(form->mManaFilterList.size(), 6u);
    EXPECT_EQ(form->displayCardList.size(), 8u);
    // Closing hides the form's object rather than destroying it, so made can still be read
    // afterwards.
    form->m_closeBtn->Press();
    EXPECT_FALSE(made->ActiveSelf());
}

TEST_F(UICardPieceFormTest, BothUniversalShardsArePinnedOnEveryPage) {
    // The pinned pair takes two of the eight slots and leaves six for paging. Thirteen ordinary
    // shards therefore need three pages of 6, 6 and 1, whereas eight free slots would give two.
    auto defs = Others(2001, 13, CardRarity::Rare);
    defs.push_back({101, CardRarity::Epic});
    defs.push_back({102, CardRarity::Legendary});
    Pieces(defs);
    form->RefreshCardAll(true);
    EXPECT_EQ(PageText(), "1/3");
    EXPECT_FALSE(PreShown());
    EXPECT_TRUE(NextShown());
    // Same rarity and race: cost ascending, then id descending.
    EXPECT_EQ(Page(), (std::vector<std::int32_t>{102, 101, 2009, 2001, 2010, 2002, 2011, 2003}));
    form->NextPageOnClick();
    EXPECT_EQ(PageText(), "2/3");
    EXPECT_TRUE(PreShown());
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(Page(), (std::vector<std::int32_t>{102, 101, 2012, 2004, 2013, 2005, 2006, 2007}));
    form->NextPageOnClick();
    // The pinned shards stay even on the last page, where 2008, the one shard of cost 7, is the
    // only ordinary one left.
    EXPECT_EQ(Page(), (std::vector<std::int32_t>{102, 101, 2008, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(NextShown());
    // One click beyond the end checks that the page number is clamped and does not become 4.
    form->NextPageOnClick();
    EXPECT_EQ(PageText(), "3/3") << "never past the last page";
}

TEST_F(UICardPieceFormTest, TheRarityTogglesNarrowTheListAndPinTheirOwnShard) {
    // Shard 101 is deliberately absent. With the epic toggle on, 102 is filtered out as legendary,
    // so nothing is pinned and all eight slots are free: nine shards make pages of 8 and 1.
    auto defs = Others(3001, 9, CardRarity::Epic);
    auto legendary = Others(4001, 2, CardRarity::Legendary);
    defs.insert(defs.end(), legendary.begin(), legendary.end());
    defs.push_back({102, CardRarity::Legendary});
    Pieces(defs);
    Toggle(form->m_selectPurplePiece, true);
    EXPECT_EQ(PageText(), "1/2") << "nine epic shards, eight to a page without the purple shard";
    for (std::int32_t id : Page()) EXPECT_TRUE(id >= 3001 && id <= 3009) << id;
    // The epic toggle goes off first so that just one rarity filter is in force. The legendary
    // page then has 102 pinned in slot 0, followed by 4001 at cost 0 and 4002 at cost 1.
    Toggle(form->m_selectPurplePiece, false);
    Toggle(form->m_selectOrangePiece, true);
    EXPECT_EQ(PageText(), "1/1");
    EXPECT_EQ(Page(), (std::vector<std::int32_t>{102, 4001, 4002, 0, 0, 0, 0, 0}));
}

// The shards of the sample content: the universal shards are pinned by the rarity their definitions give
// (101 epic, 102 legendary), the rest are paged in the browser's order.
TEST_F(UICardPieceFormTest, TheSampleContentsUniversalShardsArePinnedByTheirRarity) {
    battle::test::LoadSampleGameData();
    std::vector<std::shared_ptr<CardInfo>> records;
    // The ids are deliberately out of order, with the universal shards in the middle, so the
    // expected page can't come from the input order.
    for (std::int32_t id : {1001, 1039, 101, 2005, 1002, 102, 1003, 1004}) {
        auto card = DBtools::GetCardMod(id);
        ASSERT_NE(card, nullptr) << "no sample definition of card " << id;
        records.push_back(std::make_shared<CardInfo>(card));
    }
    form->SetPieces(records);
    form->RefreshCardAll(true);
    EXPECT_EQ(PageText(), "1/1");
    // Legendary 1004, epic 1003, rare 1002 and 2005 (race 0 before the neutral race), common 1001 and 1039
    // (cost 1 before cost 2).
    EXPECT_EQ(Page(), (std::vector<std::int32_t>{102, 101, 1004, 1003, 1002, 2005, 1001, 1039}));
    // A rarity filter drops the other universal shard as well, so 101 moves up from slot 1 to slot
    // 0 and no gap is left.
    Toggle(form->m_selectPurplePiece, true);
    EXPECT_EQ(Page(), (std::vector<std::int32_t>{101, 1003, 0, 0, 0, 0, 0, 0}));
    Toggle(form->m_selectPurplePiece, false);
    Toggle(form->m_selectOrangePiece, true);
    EXPECT_EQ(Page(), (std::vector<std::int32_t>{102, 1004, 0, 0, 0, 0, 0, 0}));
}

TEST_F(UICardPieceFormTest, WithoutShardsThereIsOnePageAndNoPageButton) {
    // An empty list still counts as one page: the text reads 1/1, not 1/0, and every slot is
    // hidden.
    form->RefreshCardAll(false);
    EXPECT_EQ(PageText(), "1/1");
    EXPECT_FALSE(PreShown());
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(Page(), std::vector<std::int32_t>(8, 0));
}

TEST_F(UICardPieceFormTest, CostRaceAndTypeFiltersActAsInTheCollection) {
    // Costs 0 and 9 lie outside the six cost buttons on purpose, to show which button takes them.
    Pieces({{5001, CardRarity::Rare, RaceEnum::Empire, CardType::Unit, 0},
            {5002, CardRarity::Rare, RaceEnum::Empire, CardType::Unit, 1},
            {5003, CardRarity::Rare, RaceEnum::Empire, CardType::Support, 6},
            {5004, CardRarity::Rare, RaceEnum::Abyss, CardType::Unit, 9},
            {5005, CardRarity::Rare, RaceEnum::Abyss, CardType::Support, 3}});
    struct Case {
        std::int32_t mana;
        std::int32_t race;
        bool units;
        bool supports;
        std::vector<std::int32_t> ids;
    };
    // A mana or race of -1 means no filter. Mana 1 takes costs 0 and 1, mana 6 takes 6 and above
    // (here 6 and 9), and mana 3 takes exactly 3. Both type toggles on give the same result as
    // both off: all five shards, Empire before Abyss, then by cost.
    const std::vector<Case> cases = {
        {1, -1, false, false, {5001, 5002}},
        {6, -1, false, false, {5003, 5004}},
        {3, -1, false, false, {5005}},
        {-1, static_cast<std::int32_t>(RaceEnum::Abyss), false, false, {5005, 5004}},
        {-1, -1, true, false, {5001, 5002, 5004}},
        {-1, -1, false, true, {5003, 5005}},
        {-1, -1, true, true, {5001, 5002, 5003, 5005, 5004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mana << " " << c.race << " " << c.units << c.supports);
        form->ManaCache = c.mana;
        form->RaceCache = c.race;
        // Set without notifying, so that the single refresh below sees the whole combination
        // instead of a half-changed one.
        form->m_selectMonsterPiece->SetIsOnWithoutNotify(c.units);
        form->m_selectMagicPiece->SetIsOnWithoutNotify(c.supports);
        form->RefreshCardAll(false);
        std::vector<std::int32_t> expected = c.ids;
        // Padded with zeros because Page() reports hidden slots too.
        expected.resize(8, 0);
        EXPECT_EQ(Page(), expected);
    }
}

TEST_F(UICardPieceFormTest, ChoosingARaceOrCostResetsTheOtherButtons) {
    // The list fills the buttons in its own order: button 0 gets race 2 and button 1 race 0.
    // RaceCache holds a race, not a button position, so the value 0 selects button 1.
    form->SetRaceList({2, 0});
    form->RaceCache = 0;
    form->ShowRaceButtons();
    EXPECT_EQ(form->mRaceFilterList[0]->RaceIndex, 2);
    EXPECT_FALSE(form->mRaceFilterList[0]->isSelected);
    EXPECT_FALSE(form->mRaceFilterList[0]->isLocked);
    EXPECT_TRUE(form->mRaceFilterList[1]->isSelected);
    EXPECT_TRUE(form->mRaceFilterList[2]->isLocked) << "a race without its own state stays locked";
    EXPECT_EQ(SpriteOf(form->mRaceFilterList[2]->IconImage.TryGet()), "Sprites/UI/Common/btn_race_img1_n");
    EXPECT_EQ(SpriteOf(form->mRaceFilterList[3]->IconImage.TryGet()), "Sprites/UI/Common/btn_race_img3_n");

    // Moved off page 1 so that the check below proves that choosing a race returns to the first
    // page.
    form->pageNow = 2;
    // The argument is a race as well: 2 belongs to button 0, while the button at position 2 is
    // locked.
    form->SelectRaceOnClick(2);
    EXPECT_FALSE(form->mRaceFilterList[1]->isSelected) << "the previous race's button is cleared";
    EXPECT_EQ(form->RaceCache, 2);
    EXPECT_EQ(form->pageNow, 1);

    form->SelectManaOnClick(3);
    EXPECT_EQ(form->ManaCache, 3);
}

TEST(UICardPieceFormSortTest, AbsentFirstThenRarityDownRaceUpCostUpIdDown) {
    auto card = [](std::int32_t id, CardRarity rarity, RaceEnum race, std::int32_t cost) {
        auto def = std::make_shared<dCard_Other>();
        def->ID = id;
        def->Rarity = rarity;
        def->Race = race;
        def->Cost = cost;
        return std::make_shared<CardInfo>(def);
    };
    const auto none = std::shared_ptr<CardInfo>();
    struct Case {
        const char* name;
        std::shared_ptr<CardInfo> x, y;
        int order;
    };
    // Each case lets a later key disagree with the one under test where it can. In the rarity case
    // x wins although its race and cost would both place it second; in the race case x loses
    // despite its lower cost.
    const std::vector<Case> cases = {
        {"absent first", none, card(1, CardRarity::Common, RaceEnum::Empire, 1), -1},
        {"two absent", none, none, 0},
        {"rarity descending", card(1, CardRarity::Legendary, RaceEnum::Abyss, 9), card(2, CardRarity::Rare, RaceEnum::Empire, 0), -1},
        {"race ascending", card(1, CardRarity::Rare, RaceEnum::Abyss, 0), card(2, CardRarity::Rare, RaceEnum::Empire, 9), 1},
        {"cost ascending", card(1, CardRarity::Rare, RaceEnum::Empire, 2), card(2, CardRarity::Rare, RaceEnum::Empire, 3), -1},
        {"id descending", card(1, CardRarity::Rare, RaceEnum::Empire, 2), card(2, CardRarity::Rare, RaceEnum::Empire, 2), 1},
        {"equal", card(2, CardRarity::Rare, RaceEnum::Empire, 2), card(2, CardRarity::Rare, RaceEnum::Empire, 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compare must return exactly -1, 0 or 1, and swapping the arguments must flip the sign. A
        // sort relies on that symmetry, also when one record is absent.
        EXPECT_EQ(CardPieceSortFunc::Compare(c.x, c.y), c.order);
        EXPECT_EQ(CardPieceSortFunc::Compare(c.y, c.x), -c.order);
    }
    EXPECT_FALSE(CardPieceSortFunc::CanCompound(card(1, CardRarity::Rare, RaceEnum::Empire, 0)));
}

}  // namespace UICardPieceForm_test
