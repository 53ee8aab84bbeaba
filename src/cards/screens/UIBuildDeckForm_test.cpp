/*
 * Runs the build-deck form as made from its template, with its seven toggles, against fixed card
 * counts and a limit of three decks. The tests flip toggles and then read the shared race list,
 * the toggle states and the tip, so a choice passes through the listeners and the UIBuildDeck
 * event on its way. Expected tips are text keys, which relies on the language lookup giving the
 * key back here.
 */
#include "cards/screens/UIBuildDeckForm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/Message.h"
#include "support/cards/CardsTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace UIBuildDeckForm_test {

using Races = std::vector<std::int32_t>;

class UIBuildDeckFormTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // Chosen around the 40-card threshold: races 0 and 2 make 39, races 0 and 3 make 40, race
        // 6 reaches 40 alone and race 5 has none.
        Player::RaceCardCounts = {10, 20, 29, 30, 5, 0, 40};
        // Changes a copy and swaps it in, so the settings object that others may hold keeps its
        // own limit.
        auto settings = std::make_shared<MiscGameData>(*GameDatas::clientGameData);
        settings->MaxDecksPerPlayer = 3;
        GameDatas::clientGameData = settings;
        screen = engine::SceneObject::CreateUi("CardManager");
        auto formTemplate = CustomResources::GetTemplateByName(UIBuildDeckForm::kTemplate);
        ASSERT_TRUE(formTemplate);
        made = UITool::CreateObject(formTemplate, screen->GetTransform());
        ASSERT_NE(made, nullptr);
        form = made->GetComponent<UIBuildDeckForm>();
        ASSERT_NE(form, nullptr);
        Frames(2);  // the form starts and makes its toggles, which start in turn
        // The form makes its toggles in race order, so items can be indexed by race; ToggleOf
        // depends on that and on the count checked below.
        for (engine::Transform* child : form->RaceGroupTrans.TryGet()->Children()) {
            if (auto* item = child->Owner()->GetComponent<UIBuildRaceItemForm>()) items.push_back(item);
        }
        ASSERT_EQ(items.size(), 7u);
    }
    void TearDown() override {
        // The counts are static and would otherwise carry over into the next test.
        Player::RaceCardCounts = std::vector<std::int32_t>(7, 0);
        CardsTest::TearDown();
    }
    engine::Toggle* ToggleOf(std::int32_t race) { return items[static_cast<std::size_t>(race)]->RaceSelect.TryGet(); }
    // Goes through SetIsOn so that the toggle's change listener runs and updates RaceIndex.
    void Choose(std::int32_t race, bool on) { ToggleOf(race)->SetIsOn(on); }
    std::string Tip() const { return form->TipText.TryGet()->GetText(); }
    // Lists races in toggle order, not in the order they were chosen.
    Races OnToggles() {
        Races on;
        for (auto* item : items) {
            if (item->RaceSelect.TryGet()->isOn) on.push_back(item->_Race);
        }
        return on;
    }
    // All entries point to one record, which is enough because the tip looks only at the size of
    // the list.
    void Decks(std::size_t n) { Player::PlayerData->DeckList.assign(n, std::make_shared<DeckRecord>()); }

    engine::SceneObject* screen = nullptr;
    engine::SceneObject* made = nullptr;
    UIBuildDeckForm* form = nullptr;
    std::vector<UIBuildRaceItemForm*> items;
};

TEST_F(UIBuildDeckFormTest, TogglesShowTheirRaceAndCount) {
    for (std::int32_t race = 0; race < 7; ++race) {
        EXPECT_EQ(items[static_cast<std::size_t>(race)]->_Race, race);
        EXPECT_EQ(items[static_cast<std::size_t>(race)]->RaceNum.TryGet()->GetText(),
                  std::to_string(Player::RaceCardCounts[static_cast<std::size_t>(race)]));
    }
    EXPECT_EQ(Tip(), "brul_不选任何种族则会创建一个空卡组");
}

TEST_F(UIBuildDeckFormTest, AThirdRaceDropsTheOldestWhoseToggleSwitchesOff) {
    Choose(1, true);
    Choose(4, true);
    EXPECT_EQ(UIBuildDeckForm::RaceIndex, (Races{1, 4}));
    // The test never touches toggle 1 again; it goes off through the broadcast that follows the
    // choice of 6.
    Choose(6, true);
    EXPECT_EQ(UIBuildDeckForm::RaceIndex, (Races{4, 6}));
    EXPECT_EQ(OnToggles(), (Races{4, 6}));
    Choose(4, false);
    EXPECT_EQ(UIBuildDeckForm::RaceIndex, (Races{6}));
    Choose(6, false);
    EXPECT_TRUE(UIBuildDeckForm::RaceIndex.empty());
    EXPECT_EQ(Tip(), "brul_不选任何种族则会创建一个空卡组");
}

TEST_F(UIBuildDeckFormTest, TipFollowsTheChoiceAndTheDeckCount) {
    struct Case {
        Races races;
        std::size_t decks;
        const char* tip;
    };
    const std::vector<Case> cases = {
        {{0, 2}, 0, "brul_你所选的种族卡牌数量过少"},   // 39
        {{1, 0}, 0, "brul_你所选的种族卡牌数量过少"},   // 30
        {{0, 3}, 0, "brul_自动组卡_可选1至2个种族"},    // 40
        {{6}, 3, "brul_自动组卡_可选1至2个种族"},       // exactly the maximum: the race tips
        {{6}, 4, "brul_卡组达到上限"},
        {{5}, 0, "brul_你所选的种族卡牌数量过少"},
        {{}, 4, "brul_不选任何种族则会创建一个空卡组"},  // no race: whatever the deck count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // Hiding and showing again drops the previous case's choice. The deck count is set in
        // between, so the tip picked on showing already uses it; the case without races depends on
        // that tip alone.
        made->SetActive(false);
        Decks(c.decks);
        made->SetActive(true);
        for (std::int32_t race : c.races) Choose(race, true);
        EXPECT_EQ(Tip(), c.tip);
    }
}

TEST_F(UIBuildDeckFormTest, ShowingAgainClearsTheChoiceAndEveryToggle) {
    Choose(2, true);
    Choose(3, true);
    made->SetActive(false);
    EXPECT_EQ(UIBuildDeckForm::RaceIndex, (Races{2, 3})) << "hiding keeps the choice";
    made->SetActive(true);
    EXPECT_TRUE(UIBuildDeckForm::RaceIndex.empty());
    // The toggles were still on while hidden; the broadcast sent on enabling switches them off
    // once the list is empty.
    EXPECT_TRUE(OnToggles().empty());
    EXPECT_EQ(Tip(), "brul_不选任何种族则会创建一个空卡组");
}

TEST_F(UIBuildDeckFormTest, BuildRunsTheQuickBuildAndHides) {
    std::vector<std::int32_t> sent;
    CardSystem::SendHook = [&sent](const Message& m) { sent.push_back(m.GetId()); };
    // Outside the editor the build asks the server for a new deck; inside it, the editor builds the open one.
    for (bool editing : {false, true}) {
        SCOPED_TRACE(editing);
        // Both records are emptied for each pass, so the editor pass can prove that no message
        // goes out.
        sent.clear();
        screens->calls.clear();
        cards->isSaving = !editing;
        // The pass before left the form hidden with race 3 on. Showing it resets that toggle, so
        // choosing 3 is a real change again.
        made->SetActive(true);
        Choose(3, true);
        form->BuildDeck();
        EXPECT_FALSE(made->ActiveSelf());
        // This is the card system's own list, filled by the build, not the form's list of the same
        // name.
        EXPECT_EQ(CardSystem::RaceIndex, (Races{3})) << "the quick build took the choice";
        EXPECT_EQ(sent, editing ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{104201});
        EXPECT_EQ(screens->calls, editing ? std::vector<std::string>{"DeckOptions"} : std::vector<std::string>{});
    }
}

TEST_F(UIBuildDeckFormTest, DestroyingTheFormLeavesNoListener) {
    int heard = 0;
    Callback<> outsider([&heard] { ++heard; });
    // A handler that belongs to neither the form nor a toggle shows that destroying the form
    // removes the whole event, outsiders included.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBuildDeck, outsider);
    engine::SceneObject::Destroy(made);
    // Gives the destruction a frame to run its OnDestroyed handlers before the broadcast.
    Frames(1);
    EXPECT_FALSE(EventManager::Instance().Broadcast(UIEventDefine::UIBuildDeck)) << "no handler of the event is left";
    EXPECT_EQ(heard, 0);
}

}  // namespace UIBuildDeckForm_test
