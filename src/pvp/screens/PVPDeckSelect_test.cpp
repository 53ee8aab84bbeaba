/*
 * Checks the deck-select panel and the PvP lobby's deck rows against a save whose deck list each
 * test sets up itself. The panel tests call ShowDeckList repeatedly on one panel, because row
 * reuse and the replacement of the stored action show up only across calls. The row test builds
 * several PvpDeck rows under one parent, since a click has to update the highlight of its siblings
 * as well.
 */
#include "pvp/screens/PVPDeckSelect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/player/PlayerSaveData.h"
#include "cards/screens/BattleDeck.h"
#include "config/DeckRecord.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pvp/screens/PvpControl.h"
#include "pvp/screens/PvpDeck.h"
#include "support/pvp/PvpTestFixture.h"
#include "support/ui/dialogs/MessageBoxTestSupport.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace PVPDeckSelect_test {

class PVPDeckSelectTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the save data must exist before SavedDecks writes
        // to its deck list.
        PVPSystemTest::SetUp();
        Player::EnsureSaveData();
    }
    static void SavedDecks(std::size_t n) {
        // Clearing first makes the list hold exactly n decks, whatever an earlier case left in it.
        Player::SaveData->DeckList.clear();
        for (std::size_t i = 0; i < n; ++i) {
            auto deck = std::make_shared<DeckRecord>();
            deck->Name = "deck " + std::to_string(i);
            Player::SaveData->DeckList.push_back(deck);
        }
    }
    static PVPDeckSelect* Panel() {
        // Made without a parent, so a later parent can come only from ShowDeckList.
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName(PVPDeckSelect::kTemplate), nullptr);
        return made != nullptr ? made->GetComponent<PVPDeckSelect>() : nullptr;
    }
    // A deck row made from the PvP lobby's own row (which carries both row components), under `parent`.
    PvpDeck* Row(engine::Transform* parent, std::int32_t number) {
        // The row template belongs to the PvP screen, so that screen is opened when no instance
        // exists yet, and one frame is run before it is read.
        if (!PvpControl::Instance) {
            Lobby()->ShowPVP(true);
            Frames(1);
        }
        PvpControl* screen = PvpControl::Instance.TryGet();
        engine::SceneObject* made =
            screen != nullptr ? UITool::CreateObject(screen->TemplatePvpDeck.TryGet(), parent) : nullptr;
        PvpDeck* row = made != nullptr ? made->GetComponent<PvpDeck>() : nullptr;
        if (row == nullptr) return nullptr;
        made->SetActive(true);
        row->DeckNumber = number;
        return row;
    }
};

TEST_F(PVPDeckSelectTest, TheListHasARowPerSavedDeckAndResetsACurrentDeckPastTheEnd) {
    PVPDeckSelect* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PVPDeckSelect::Instance.TryGet(), panel);
    engine::SceneObject* content = engine::SceneObject::CreateUi("Content");
    // The cases run in order on the same panel. The first creates three rows, the second reuses
    // them, and the third has one deck but still expects three rows, two of them inactive.
    const struct {
        std::size_t decks;
        std::int32_t current;
        std::int32_t currentAfter;
        std::size_t rows;
    } cases[] = {
        {3, 3, 0, 3},  // the current number equal to the count resets
        {3, 2, 2, 3},
        {1, 0, 0, 3},  // fewer decks than rows: the rows stay, the extra ones hidden
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decks);
        SavedDecks(c.decks);
        Player::CurrentDeckNumber(c.current);
        // Switched on beforehand, so the final check proves that ShowDeckList itself turns the
        // toggle off.
        panel->setHideToggle(true);
        panel->ShowDeckList(content->GetTransform(), {});
        EXPECT_EQ(panel->Owner()->GetTransform()->Parent(), content->GetTransform());
        EXPECT_EQ(Player::CurrentDeckIndex, c.currentAfter);
        ASSERT_EQ(panel->deckList.size(), c.rows);
        for (std::size_t i = 0; i < c.rows; ++i) {
            EXPECT_EQ(panel->deckList[i]->Owner()->ActiveSelf(), i < c.decks) << i;
            EXPECT_EQ(panel->deckList[i]->Owner()->GetTransform()->LocalScale().x, 0.7f);
        }
        // Three decks give 450 and one deck gives 150, even though three rows still exist in the
        // last case.
        EXPECT_EQ(panel->groupDeckTran->GetTransform()->AsUiRect()->SizeDelta().y, 150.0f * static_cast<float>(c.decks));
        EXPECT_FALSE(panel->m_hideToggle->ActiveSelf());
    }
}

TEST_F(PVPDeckSelectTest, TheFightButtonRunsTheCallersActionOnlyWhenThereIsOne) {
    PVPDeckSelect* panel = Panel();
    ASSERT_NE(panel, nullptr);
    SavedDecks(1);
    panel->ShowDeckList(nullptr, {});
    mbtest::Press(panel->fightBtn);  // no action: nothing happens
    int runs = 0;
    // A second call replaces the empty action, and one press must then count exactly one run.
    panel->ShowDeckList(nullptr, Callback<>([&runs] { ++runs; }));
    mbtest::Press(panel->fightBtn);
    EXPECT_EQ(runs, 1);
}

TEST_F(PVPDeckSelectTest, ARowShowsItsRacesAndAClickMarksTheRowAtItsNumber) {
    engine::SceneObject* parent = engine::SceneObject::CreateUi("Rows");
    std::vector<PvpDeck*> rows;
    for (std::int32_t i = 0; i < 3; ++i) rows.push_back(Row(parent->GetTransform(), i));
    for (PvpDeck* row : rows) ASSERT_NE(row, nullptr);
    Frames(1);
    ASSERT_TRUE(rows[0]->imageDeckRace1 && rows[0]->imageDeckRace2 && rows[0]->imageHighlight);
    // The two slots treat 0 differently: race 0 is shown in the first slot but hides the second. A
    // value of -1 hides the first slot, and positive values show either one.
    const struct {
        std::int32_t race1, race2;
        bool first, second;
    } races[] = {{0, 0, true, false}, {2, 1, true, true}, {-1, 3, false, true}};
    for (const auto& r : races) {
        auto deck = std::make_shared<DeckRecord>();
        deck->Race1 = r.race1;
        deck->Race2 = r.race2;
        rows[0]->deck = deck;
        rows[0]->Refresh();
        EXPECT_EQ(rows[0]->imageDeckRace1->Owner()->ActiveSelf(), r.first) << r.race1;
        EXPECT_EQ(rows[0]->imageDeckRace2->Owner()->ActiveSelf(), r.second) << r.race2;
    }
    // The clicked row's number becomes the current deck, and the loop expects the highlight on
    // index 1 and nowhere else.
    rows[1]->DeckOnClick();
    EXPECT_EQ(Player::CurrentDeckIndex, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->imageHighlight->Owner()->ActiveSelf(), i == 1) << i;
    // A row numbered -1 deselects every row.
    PvpDeck* unnumbered = Row(parent->GetTransform(), -1);
    ASSERT_NE(unnumbered, nullptr);
    unnumbered->DeckOnClick();
    EXPECT_EQ(Player::CurrentDeckIndex, -1);
    for (PvpDeck* row : rows) EXPECT_FALSE(row->imageHighlight->Owner()->ActiveSelf());
}

}  // namespace PVPDeckSelect_test
