/*
 * Drives the card manager through its fixture and reads back widgets, stored preferences, message
 * boxes, sent message codes and logged calls. Cards are given to the player before Open(), because
 * opening builds the pages and race tabs from them; cases that need just the object call Make()
 * instead. Actions go in through button presses or direct method calls, and message boxes are
 * answered by running their stored callbacks by hand. Logs and sent messages pile up over a case,
 * so they are cleared right before the step whose effects are checked.
 */
#include "cards/screens/CardControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/GuideTypes.h"
#include "app/lobby/GameMain.h"
#include "cards/CardHooksImpl.h"
#include "cards/screens/CardOfPlayer.h"
#include "cards/screens/Deck.h"
#include "cards/screens/DeckEndTiles.h"
#include "cards/screens/ManaFilter.h"
#include "cards/screens/UIRaceSelectForm.h"
#include "engine/input/PointerData.h"
#include "engine/objects/UiRect.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextInput.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/SampleGameData.h"
#include "support/cards/screens/CardManagerTestFixture.h"

namespace CardControl_test {

class CardControlTest : public cardmanagertest::CardManagerTest {
protected:
    // Owns the given cards, one copy each.
    void OwnCards(std::int32_t units, std::int32_t stone) {
        std::vector<std::int32_t> ids;
        // Ids start at 1 above each base, so OwnCards(3, 2) gives 1001, 1002, 1003, 2001 and 2002.
        // Either count may be 0, which adds nothing from that range.
        for (std::int32_t i = 1; i <= units; ++i) ids.push_back(1000 + i);
        for (std::int32_t i = 1; i <= stone; ++i) ids.push_back(2000 + i);
        Own(ids);
    }
    static engine::PointerData Drag(float dx) {
        // The sideways part of the delta is the one value a case varies; the vertical part is 0
        // and the other fields keep their defaults.
        engine::PointerData data;
        data.delta = engine::Vector2(dx, 0);
        return data;
    }
    std::vector<std::string> DeckTileNames(CardControl* m) {
        std::vector<std::string> names;
        // Walks the children in their sibling order, so the result checks the order of the tiles
        // as well as their number. A deck tile without a record gives "?", which keeps a broken
        // tile visible in the comparison. The create tile adds "+" while it is active; deck tiles
        // are listed whether active or not.
        for (engine::Transform* child : m->DeckGroupTrans->Children()) {
            if (Deck* d = child->Owner()->GetComponent<Deck>()) names.push_back(d->myDeck ? d->myDeck->Name : "?");
            if (child->Owner()->GetComponent<CreateDeck>() != nullptr && child->Owner()->ActiveSelf()) names.push_back("+");
        }
        return names;
    }
};

TEST_F(CardControlTest, TheShippedTemplateFillsEveryPartOfTheScreenAndTheEditor) {
    CardControl* m = Make();
    ASSERT_NE(m, nullptr);
    // Each reference is paired with its field name, so a failure tells which part of the template
    // did not bind. The loop below uses EXPECT, so one run reports all the unbound fields
    // together.
    const std::vector<std::pair<const char*, bool>> manager = {
        {"bg", m->bg.TryGet() != nullptr}, {"DeckListRect", m->DeckListRect.TryGet() != nullptr},
        {"DeckDetailRect", m->DeckDetailRect.TryGet() != nullptr}, {"DeckListTweenPos", m->DeckListTweenPos.TryGet() != nullptr},
        {"DeckDetailTweenPos", m->DeckDetailTweenPos.TryGet() != nullptr}, {"DeckGroupTrans", m->DeckGroupTrans.TryGet() != nullptr},
        {"UIDeckLibrary", m->UIDeckLibrary.TryGet() != nullptr}, {"DeckLibraryObj", m->DeckLibraryObj.TryGet() != nullptr},
        {"CardRecomObj", m->CardRecomObj.TryGet() != nullptr}, {"HideCommonToggle", m->HideCommonToggle.TryGet() != nullptr},
        {"SelectUnitsToggle", m->SelectUnitsToggle.TryGet() != nullptr}, {"SelectSpellsToggle", m->SelectSpellsToggle.TryGet() != nullptr},
        {"TitleText", m->TitleText.TryGet() != nullptr}, {"pageNumText", m->pageNumText.TryGet() != nullptr},
        {"prePageBtn", m->prePageBtn.TryGet() != nullptr}, {"nextPageBtn", m->nextPageBtn.TryGet() != nullptr},
        {"RaceFilterTrans", m->RaceFilterTrans.TryGet() != nullptr}, {"tipDialogObj", m->tipDialogObj.TryGet() != nullptr},
        {"CardChangeTran", m->CardChangeTran.TryGet() != nullptr}, {"AddDeckBtn", m->AddDeckBtn.TryGet() != nullptr},
        {"BackBtn", m->BackBtn.TryGet() != nullptr}, {"RecommendRoot", m->RecommendRoot.TryGet() != nullptr},
        {"CardRecomTran", m->CardRecomTran.TryGet() != nullptr}, {"mCardRecom", m->mCardRecom.TryGet() != nullptr},
        {"uiRecommendCardsTips", m->uiRecommendCardsTips.TryGet() != nullptr},
        {"uiCardDemonstration", m->uiCardDemonstration.TryGet() != nullptr},
    };
    for (const auto& [name, set] : manager) EXPECT_TRUE(set) << name;
    // Eight tiles make one page. The page counts in the later cases rest on this number: 16
    // records fill two pages, 24 fill three.
    ASSERT_EQ(m->displayCardList.size(), 8u);
    for (const auto& tile : m->displayCardList) {
        ASSERT_NE(tile.TryGet(), nullptr);
        EXPECT_NE(tile->UIUICardCommonForm.TryGet(), nullptr);
        EXPECT_NE(tile->CountText.TryGet(), nullptr);
    }
    ASSERT_EQ(m->mManaFilterList.size(), 8u);
    // The editor is reached through its own static slot and not through the manager, so this also
    // checks that making the manager brings the editor into being.
    DeckDetail* d = DeckDetail::Instance.Get();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->mCacheCardList.size(), 30u);
    EXPECT_EQ(d->ManaList.size(), 6u);
    const std::vector<std::pair<const char*, bool>> editor = {
        {"DeckNameText", d->DeckNameText.TryGet() != nullptr}, {"DeckOptionText", d->DeckOptionText.TryGet() != nullptr},
        {"CardNowNum", d->CardNowNum.TryGet() != nullptr}, {"combatValue", d->combatValue.TryGet() != nullptr},
        {"CardInGroupTrans", d->CardInGroupTrans.TryGet() != nullptr}, {"ChangeNameInput", d->ChangeNameInput.TryGet() != nullptr},
        {"DialogObj", d->DialogObj.TryGet() != nullptr}, {"MaskBtn", d->MaskBtn.TryGet() != nullptr},
    };
    for (const auto& [name, set] : editor) EXPECT_TRUE(set) << name;
}

TEST_F(CardControlTest, OpeningResetsTheFiltersAndShowsTheRecommendationPage) {
    OwnCards(3, 2);
    Decks({30});
    CardControl* m = Make();
    ASSERT_NE(m, nullptr);
    std::vector<std::int32_t> broadcast;
    // Registered before Open(), since the broadcast under test is sent during opening.
    Callback<std::int32_t> listener([&broadcast](std::int32_t race) { broadcast.push_back(race); });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIRefreshRace, listener);
    // The toggles and caches are first set to values unlike the expected ones, or the checks would
    // pass even if opening reset nothing. Setting them without notifying keeps the toggle handlers
    // from running during this preparation.
    m->HideCommonToggle->SetIsOnWithoutNotify(true);
    m->SelectUnitsToggle->SetIsOnWithoutNotify(false);
    cards->ManaCache = 3;
    cards->RaceCache = 2;
    Open();
    // The listener holds a reference to the local vector, so it has to be removed before the case
    // ends; a later broadcast would otherwise write to a destroyed object.
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIRefreshRace, listener);
    EXPECT_FALSE(m->HideCommonToggle->isOn);
    EXPECT_TRUE(m->SelectUnitsToggle->isOn);
    EXPECT_TRUE(m->SelectSpellsToggle->isOn);
    EXPECT_EQ(cards->ManaCache, -1);
    EXPECT_EQ(cards->RaceCache, -1);
    // Exactly one element is expected, so a second broadcast during the same opening fails as well
    // as a wrong race.
    EXPECT_EQ(broadcast, std::vector<std::int32_t>{-1});
    EXPECT_EQ(TextOf(m->TitleText), "All races");
    EXPECT_EQ(m->RaceList, (std::vector<std::int32_t>{-1, 0, 2}));
    // The tab list keeps its full length of eight whatever the player owns. Tabs beyond the
    // entries of RaceList stay in the list but inactive, so code that walks it must not take its
    // size for the number of visible tabs.
    ASSERT_EQ(m->mRaceFilterList.size(), 8u);
    for (std::size_t i = 0; i < m->mRaceFilterList.size(); ++i) {
        UIRaceSelectForm* tab = m->mRaceFilterList[i].TryGet();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->Owner()->ActiveSelf(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(tab->RaceIndex, m->RaceList[i]);
        }
    }
    EXPECT_TRUE(m->mRaceFilterList[0]->isSelected);
    EXPECT_FALSE(m->mRaceFilterList[1]->isSelected);
    EXPECT_EQ(cards->curManageType, CardSystem::CardManageType::CardRecom);
    EXPECT_TRUE(Shown(m->DeckLibraryObj));
    EXPECT_FALSE(Shown(m->CardRecomObj));
    EXPECT_FALSE(Shown(m->UIDeckLibrary));
    // With the cost cache at -1 no cost button counts as selected, so the whole row shows the
    // unselected sprite.
    for (const auto& filter : m->mManaFilterList) {
        EXPECT_EQ(filter->ManaImage->sprite, CustomResources::GetSpriteByName(ManaFilter::kUnselected));
    }
}

TEST_F(CardControlTest, TheRaceTipShowsOncePerAccountWithTwoRacesAndNeverUnderATutorial) {
    const struct {
        const char* name;
        std::int32_t stone;
        bool tutorial;
        bool shown;
    } cases[] = {
        {"one race", 0, false, false},
        {"two races", 2, false, true},
        {"two races under a tutorial", 2, true, false},
    };
    for (const auto& c : cases) {
        // The shown mark is stored under the account name followed by "RaceTip". A new account for
        // each case gives each a fresh key, so the mark left by "two races" cannot hide the tip in
        // the next case.
        ClientSetting::Account = std::string("acc_") + c.name;
        OwnCards(3, c.stone);
        Tutorial().formExists = c.tutorial;
        Tutorial().guide = c.tutorial;
        CardControl* m = Open();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(Shown(m->tipDialogObj), c.shown) << c.name;
        // The mark is written together with the tip. Under a tutorial it stays 0, so the held-back
        // tip is not used up for that account.
        EXPECT_EQ(engine::Prefs::GetInt(ClientSetting::Account + "RaceTip", 0), c.shown ? 1 : 0) << c.name;
        // Hidden by hand first, so a tip visible after the second opening can come from that
        // opening alone.
        m->tipDialogObj->SetActive(false);
        Open();
        EXPECT_FALSE(Shown(m->tipDialogObj)) << c.name << ": a second opening";
    }
}

TEST_F(CardControlTest, PagesShowTheirNumberAndOnlyTheButtonsThatTurn) {
    const struct {
        std::int32_t records;
        std::vector<std::string> texts;  // page 1, then after the next button
        bool pre1, next1, pre2, next2;
    } cases[] = {
        {16, {"1/2", "2/2"}, false, true, true, false},
        {0, {"1/1", "1/1"}, false, false, false, false},
        {5, {"1/1", "1/1"}, false, false, false, false},
    };
    for (const auto& c : cases) {
        OwnCards(c.records, 0);
        CardControl* m = Open();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(TextOf(m->pageNumText), c.texts[0]) << c.records;
        EXPECT_EQ(Shown(m->prePageBtn), c.pre1) << c.records;
        EXPECT_EQ(Shown(m->nextPageBtn), c.next1) << c.records;
        std::size_t shownTiles = 0;
        for (const auto& tile : m->displayCardList) shownTiles += Shown(tile) ? 1 : 0;
        EXPECT_EQ(shownTiles, static_cast<std::size_t>(std::min(c.records, 8))) << c.records;
        // Pressed even where the button is hidden: on a single page the handler itself must keep
        // the page at 1 and not rely on the button being out of reach.
        m->nextPageBtn->Press();
        EXPECT_EQ(TextOf(m->pageNumText), c.texts[1]) << c.records;
        EXPECT_EQ(Shown(m->prePageBtn), c.pre2) << c.records;
        EXPECT_EQ(Shown(m->nextPageBtn), c.next2) << c.records;
    }
}

TEST_F(CardControlTest, EachCostButtonFiltersByItsCostAndUnselectsTheOthers) {
    OwnCards(16, 0);
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->mManaFilterList.size(), 8u);
    // Starts from page 2 so that the first cost press has a page to reset. If the filter kept the
    // old page, it could point past the end of a shorter result.
    m->nextPageBtn->Press();
    for (std::size_t i = 0; i < m->mManaFilterList.size(); ++i) {
        SCOPED_TRACE(i);
        ManaFilter* pressed = m->mManaFilterList[i].TryGet();
        ASSERT_NE(pressed, nullptr);
        ASSERT_NE(pressed->ManaBtn.TryGet(), nullptr);
        pressed->ManaBtn->Press();
        EXPECT_EQ(cards->ManaCache, pressed->ManaFilterIndex);
        EXPECT_EQ(pressed->ManaFilterIndex, static_cast<std::int32_t>(i)) << "the template numbers the costs in order";
        EXPECT_EQ(m->pageNow, 1) << "a new filter starts on the first page";
        // Checks the whole row after each press, since the newly pressed button must light up and
        // the one pressed before it must go back to unselected.
        for (const auto& filter : m->mManaFilterList) {
            const char* look = filter.TryGet() == pressed ? ManaFilter::kSelected : ManaFilter::kUnselected;
            EXPECT_EQ(filter->ManaImage->sprite, CustomResources::GetSpriteByName(look)) << filter->ManaFilterIndex;
        }
    }
}

TEST_F(CardControlTest, OneFastDragEventTurnsOnePageAndTheFirstDragTurnsNone) {
    OwnCards(16, 8);  // three pages
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    // The flag that permits a drag to turn the page starts false, so a movement past the limit
    // does nothing until a drag has ended once.
    m->DragWithPage(Drag(-31));
    EXPECT_EQ(m->pageNow, 1) << "the first drag after creation";
    m->DragWithPageEnd();
    const struct {
        float dx;
        // The limit is strict: 30 and -30 pixels leave page 2 in place, while 31 goes back and -31
        // goes on. A leftward, negative movement means the next page, and -200 still moves by one
        // page, not in proportion to the distance.
        std::int32_t from, to;
    } cases[] = {{-31, 1, 2}, {31, 2, 1}, {30, 2, 2}, {-30, 2, 2}, {-200, 1, 2}};
    for (const auto& c : cases) {
        // The page is set directly and then redrawn, so each row starts from its own page whatever
        // the row before left. Ending a drag permits the next one to turn.
        m->pageNow = c.from;
        m->PageChange();
        m->DragWithPageEnd();
        m->DragWithPage(Drag(c.dx));
        EXPECT_EQ(m->pageNow, c.to) << c.dx;
    }
    m->pageNow = 1;
    m->DragWithPageEnd();
    // Three events of -40 each pass the limit, but no drag end comes between them. The first turns
    // page 1 to 2 and takes back the permission, so the other two do nothing.
    for (int i = 0; i < 3; ++i) m->DragWithPage(Drag(-40));
    EXPECT_EQ(m->pageNow, 2) << "a long drag turns at most one page";
    EXPECT_EQ(TextOf(m->pageNumText), "2/3");
}

TEST_F(CardControlTest, ThePreviousButtonIsIgnoredAtGuideStep35) {
    OwnCards(16, 0);
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    // The page is turned before the tutorial is switched on, so the setup does not depend on how
    // the guide treats the next button.
    m->nextPageBtn->Press();
    Tutorial().formExists = true;
    Tutorial().guide = true;
    Player::PlayerData->GuideId = 35;
    m->PrePageOnClick();
    EXPECT_EQ(m->pageNow, 2);
    // Only the step number changes between the two calls, which ties the refusal to step 35 and
    // not to the tutorial being active.
    Player::PlayerData->GuideId = 36;
    m->PrePageOnClick();
    EXPECT_EQ(m->pageNow, 1);
}

// The sample content's cards in the collection, and the tutorial's deck step over them: the guide's finger
// drags card 1039 between its collection tile and the editor's row of card 1002.
TEST_F(CardControlTest, TheSampleCollectionShowsItsCardsAndTheGuidesDeckStepFindsTheTileOfCard1039) {
    battle::test::LoadSampleGameData();
    // Six ids but four different cards: the doubled 1001 and 1002 share a tile each, so four tiles
    // are expected below.
    Own({1001, 1001, 1002, 1002, 1039, 2005});
    Player::PlayerData->DeckList.clear();
    auto deck = std::make_shared<DeckRecord>();
    deck->Name = "NewbieDeck";
    deck->GroupId = 7001;
    deck->Deck = {1001, 1002};
    Player::PlayerData->DeckList.push_back(deck);
    Tutorial().formExists = true;
    Tutorial().guide = true;
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    m->ShowCurrentDeck(0);
    Frames(1);

    std::vector<std::int32_t> shown;
    const CardOfPlayer* guideTile = nullptr;
    for (const auto& ref : m->displayCardList) {
        const CardOfPlayer* tile = ref.TryGet();
        // Tiles without a card on this page stay in the list but inactive, and are skipped here.
        if (tile == nullptr || !tile->Owner()->ActiveInHierarchy()) continue;
        shown.push_back(tile->CardId);
        ASSERT_TRUE(tile->cardInfo && tile->cardInfo->dCardInfo) << "tile of " << tile->CardId << " has no definition";
        if (tile->CardId == CardControl::kGuideCollectionCard) guideTile = tile;
    }
    // Sorted so that the check covers which cards are shown and does not depend on their order on
    // the page.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::int32_t>{1001, 1002, 1039, 2005}));
    ASSERT_NE(guideTile, nullptr);
    EXPECT_FALSE(guideTile->cardInfo->isMagic()) << "card 1039 is a unit";

    const engine::Vector3 tileAt = guideTile->Owner()->GetTransform()->Position();
    ASSERT_NE(tileAt, engine::Vector3{}) << "the tile stands away from the origin, so a forgotten position shows";
    EXPECT_EQ(cards->CardofPlayerTran, tileAt);
    // Each guide path holds two points, start then end. Dragging into the deck starts at the
    // collection tile, so the tile is point 0; dragging out ends there, so it is point 1 of the
    // other path. Both are compared after UITool::CalcPos, not as raw positions.
    const auto drop = Tutorial().points.find(GuideValue(PointType::DropToDeck));
    ASSERT_NE(drop, Tutorial().points.end());
    ASSERT_EQ(drop->second.size(), 2u);
    EXPECT_EQ(drop->second[0], UITool::CalcPos(tileAt));
    const auto back = Tutorial().points.find(GuideValue(PointType::DropFromDeck));
    ASSERT_NE(back, Tutorial().points.end());
    ASSERT_EQ(back->second.size(), 2u);
    EXPECT_EQ(back->second[1], UITool::CalcPos(tileAt));
}

TEST_F(CardControlTest, AnotherRaceTabBroadcastsItsRaceResetsThePageAndRetitles) {
    OwnCards(16, 4);
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    m->nextPageBtn->Press();
    std::vector<std::int32_t> broadcast;
    // Registered after Open(), so the -1 that opening broadcasts is not recorded and the list
    // holds just the tab's own race.
    Callback<std::int32_t> listener([&broadcast](std::int32_t race) { broadcast.push_back(race); });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIRefreshRace, listener);
    m->SelectRaceOnClick(1);
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIRefreshRace, listener);
    EXPECT_EQ(broadcast, std::vector<std::int32_t>{1});
    EXPECT_EQ(cards->RaceCache, 1);
    EXPECT_EQ(m->pageNow, 1);
    EXPECT_EQ(TextOf(m->TitleText), "Stone");
}

TEST_F(CardControlTest, RaceTitleKeysFollowTheRaceValues) {
    // The values are not one unbroken range: 100 has a key while 7 has none and gives an empty
    // string. A caller therefore cannot assume that each number yields a title.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {-1, "brul_所有种族"}, {0, "brul_四芒帝国"}, {1, "brul_蛮石旷野"}, {2, "brul_炼狱深渊"}, {3, "brul_冬神使徒"},
        {4, "brul_禅意谷"},   {5, "brul_隐秘者"},   {6, "brul_天堂港"},   {100, "brul_无"},     {7, ""}};
    for (const auto& [race, key] : cases) EXPECT_EQ(RaceTitleKey(race), key) << race;
}

TEST_F(CardControlTest, DecksAddedWhileClosedGetTilesAtTheEndBeforeTheCreateTile) {
    OwnCards(3, 0);
    Decks({30, 10});
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(DeckTileNames(m), (std::vector<std::string>{"deck500", "deck501", "+"}));
    auto extra = std::make_shared<DeckRecord>();
    extra->Name = "late";
    extra->GroupId = 900;
    Player::PlayerData->DeckList.push_back(extra);
    // From the list view this hides the manager without destroying it, so the second opening meets
    // the old tiles. It has to add the missing one without repeating deck500 and deck501, and keep
    // the create tile last.
    m->QuitCardManager();
    Open();
    EXPECT_EQ(DeckTileNames(m), (std::vector<std::string>{"deck500", "deck501", "late", "+"}));
    EXPECT_EQ(cards->displayDeckList.size(), 3u);
}

TEST_F(CardControlTest, SavingAShortDeckAsksWithThirtyAndCancelKeepsTheEditor) {
    OwnCards(10, 0);
    // The numbers are card counts: deck 0 is short with 25 and deck 1 is full with 30.
    Decks({25, 30});
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    m->ShowCurrentDeck(0);
    ASSERT_TRUE(m->isSaveCardPage);
    EXPECT_FALSE(cards->isSaving);
    sent.clear();
    m->QuitCardManager();  // the back action of the editor saves
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Only 30?");
    EXPECT_EQ(boxes->boxes[0].mode, 2);
    EXPECT_TRUE(m->isClickSaveBtn);
    // While the question is open isClickSaveBtn is true and a further confirm is dropped, so quick
    // repeated presses cannot stack boxes.
    m->DeckConfirmOnClick();  // pending: ignored
    EXPECT_EQ(boxes->boxes.size(), 1u);
    // Cancelling must also lift the pending state; the confirm below could not open a second box
    // otherwise.
    boxes->boxes[0].onCancel();
    EXPECT_FALSE(cards->isSaving);
    EXPECT_TRUE(m->isSaveCardPage);
    EXPECT_TRUE(sent.empty());
    m->DeckConfirmOnClick();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    boxes->boxes[1].onOk();
    EXPECT_EQ(SentCount(104203), 1u);
    EXPECT_EQ(SentCount(104202), 1u);
}

TEST_F(CardControlTest, AFullDeckIsSavedWithoutAQuestion) {
    OwnCards(10, 0);
    Decks({30, 30});
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    // Deck 1 holds the full 30 cards, so confirming goes straight to sending and no box stands
    // between.
    m->ShowCurrentDeck(1);
    sent.clear();
    m->DeckConfirmOnClick();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(SentCount(104203), 1u);
}

TEST_F(CardControlTest, DeletingTheOnlyDeckIsRefusedAndANameNeverActsAsAFormat) {
    OwnCards(3, 0);
    Decks({30});
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    m->RemoveDeckOnClick(0);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_不能删除该卡组");
    EXPECT_TRUE(boxes->boxes[0].isWarning);
    // The decks are replaced while the manager is open. The refusal depends on the player's
    // current deck list, so the second call now gets the question instead of the warning.
    Decks({30, 30});
    // A name that is itself a broken format string. It must be inserted as plain text; formatting
    // the finished sentence once more would change it or fail.
    Player::PlayerData->DeckList[1]->Name = "{0}}";
    m->RemoveDeckOnClick(1);
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[1].text, "Delete <Color=#0F7DE8FF>{0}}</Color>?");
    EXPECT_FALSE(boxes->boxes[1].isWarning);
    // The index is already set when the question opens, so the confirm callback knows its deck,
    // but nothing is sent until the player agrees.
    EXPECT_EQ(m->currentDeckIndex, 1);
    EXPECT_EQ(SentCount(104204), 0u);
    boxes->boxes[1].onOk();
}

TEST_F(CardControlTest, LeavingTheListViewHidesTheScreenAndShowsTheCaller) {
    OwnCards(3, 0);
    Decks({30});
    engine::SceneObject* caller = engine::SceneObject::CreateUi("Caller");
    caller->SetActive(false);
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    // Stands in for the screen that opened the manager. Leaving activates it again, so it was made
    // inactive above to let the change show.
    m->m_lastCavas = caller;
    Tutorial().formExists = true;
    CallLog::Clear();
    m->BackBtn->Press();
    EXPECT_FALSE(m->Owner()->ActiveSelf());
    EXPECT_TRUE(caller->ActiveSelf());
    // The entries are searched for and not compared as a whole list, so other logged calls may lie
    // between them and their order is left open.
    const auto& log = CallLog::Entries();
    EXPECT_NE(std::find(log.begin(), log.end(), "UIGuideManagerForm.DoGuideUI 13 0"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "UIGuideManagerForm.OpenWarMapGuide"), log.end());
}

TEST_F(CardControlTest, StoredStatesUseThePlainConcatenatedKeys) {
    CardControl* m = Make();
    ASSERT_NE(m, nullptr);
    Player::PlayerData->PlayerId = 77;
    m->SetDeckState(501, true);
    // The key is the prefix, the player id and the group id joined without a separator: "Recom",
    // 77 and 501 give "Recom77501". Changing this form would lose the states players already have
    // stored. The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt("Recom77501", -1), 1);
    EXPECT_TRUE(m->GetDeckState(501));
    m->SetDeckState(501, false);
    EXPECT_FALSE(m->GetDeckState(501));
    // Collect: 0 -> 1 by the init, 1 -> 2 by the seen mark; only 1 reads true.
    m->SetCollectCardState(9);
    // Marking a card as seen before its init writes nothing, so the key is still missing.
    EXPECT_EQ(engine::Prefs::GetInt("Collect779", -1), -1);
    m->SetInitCollect(9);
    EXPECT_TRUE(m->GetCollectCardState(9));
    m->SetCollectCardState(9);
    EXPECT_EQ(engine::Prefs::GetInt("Collect779", -1), 2);
    // A repeated init must not take a seen card back from 2 to 1, or the card would be reported as
    // new again.
    m->SetInitCollect(9);
    EXPECT_FALSE(m->GetCollectCardState(9));
    m->SetInitState(4);
    EXPECT_EQ(engine::Prefs::GetInt("RecomCard774", -1), 1);
    m->SetRecomCardState(4);
    EXPECT_EQ(engine::Prefs::GetInt("RecomCard774", -1), 2);
}

TEST_F(CardControlTest, TheCombatPowerExplanationFormatsTheFiveRarityPowers) {
    // The row holds the five powers as one bracketed text. They become five separate arguments of
    // the explanation, in the same order.
    globals->Row(CardSystem::kRarityAttackRow, "[10,20,30,40,50]");
    CardControl* m = Make();
    ASSERT_NE(m, nullptr);
    m->ShowAttackValueTip();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "brul_战斗力");
    EXPECT_EQ(boxes->boxes[0].text, "<size=36>10,20,30,40,50</size>");
}

TEST_F(CardControlTest, TheCardHooksOpenAndShowTheRealManager) {
    OwnCards(3, 0);
    Decks({30});
    CardHooksImpl hooks;
    engine::SceneObject* made = hooks.OpenCardControl();
    ASSERT_NE(made, nullptr);
    // The hook returns the object first; a frame passes before the manager is looked up through
    // its static slot and shown.
    Frames(1);
    ASSERT_EQ(made, CardControl::Instance.Get()->Owner());
    engine::SceneObject* caller = engine::SceneObject::CreateUi("Caller");
    made->SetActive(true);
    hooks.ShowCardControl(made, caller);
    CardControl* m = CardControl::Instance.Get();
    // The second argument becomes the screen to bring back on leaving, so callers of the hook must
    // pass the one they hide.
    EXPECT_EQ(m->m_lastCavas.TryGet(), caller);
    EXPECT_EQ(TextOf(m->pageNumText), "1/1");
    EXPECT_EQ(DeckTileNames(m), (std::vector<std::string>{"deck500", "+"}));
}

TEST_F(CardControlTest, OpenShopLeavesForThePackShopAndDisablesItsPayAreaAfterAMoment) {
    CardControl* m = Open();
    ASSERT_NE(m, nullptr);
    CallLog::Clear();
    m->StartRoutine(m->OpenShop());
    // Starting the routine runs it up to its first wait at once, so both shop calls are logged
    // before a frame passes.
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"ShopControl.Show 0", "ShopControl.ShowShopSection 2"}));
    // After five frames the wait is still running and the log has not grown; two more frames carry
    // it past the end and the pay area call follows. Changing the delay or the fixture's frame
    // length shifts these counts.
    Frames(5);
    EXPECT_EQ(CallLog::Entries().size(), 2u);
    Frames(2);
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"ShopControl.Show 0", "ShopControl.ShowShopSection 2",
                                                            "ShopControl.PayShow"}));
}

}  // namespace CardControl_test
