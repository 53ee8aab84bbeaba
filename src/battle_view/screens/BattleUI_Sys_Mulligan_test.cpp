/*
 * Tests the opening card change of the battle screen on a test world whose clock moves 1/30 s per
 * frame. Cards dealt to the local player land in the slots of the change panel; the panel opens
 * through CardChangeBegin or when frames run in the change phase, and a choice ends by button,
 * timeout, back key or onChangeCard. The fixture collects what comes out: card-change requests,
 * end-of-change events and card refreshes. An open panel goes with a hand zone moved to x 5000, a
 * closed one with a zone at the origin, so several tests read both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/battle_view/BattleViewTestWorld.h"
#include "engine/math/Rng.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/fight/FightMessages.h"
#include "support/BoardBuilder.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/UIManagerSystem.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "ui/lang/LanguageTool.h"

namespace BattleUI_Sys_Mulligan_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

class MulliganTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The English texts are loaded before any prompt is read, so Prompt() can be compared with
        // plain strings; {0} takes the whole seconds left.
        uitest::LoadLanguageTable({{.key = BattleUI_Sys::kKeepOrChangeKey, .en = "Keep or change"},
                                   {.key = BattleUI_Sys::kChangeCountdownKey, .en = "Change: {0} s"}});
        LanguageTool::LoadingLanguage();
        // Other message types are dropped here, so sent holds one entry per card-change request,
        // each entry being its list of guids.
        Screen().send = [this](const Message& request) {
            if (const auto* change = dynamic_cast<const ReqChangeCardMessage*>(&request)) sent.push_back(change->Changes());
        };
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleChaneCardEnd,
                                                     Callback<>([this] { ++changeEnds; }));
        // The hook slot outlives the fixture and the new callback captures this, so the old
        // callback is kept and put back in TearDown; otherwise a later test could call into a
        // destroyed fixture.
        previousRefresh = RecordingCardUiHooks::InSlot().onRefresh;
        RecordingCardUiHooks::InSlot().onRefresh = [this](engine::SceneObject*, std::int32_t cardId,
                                                          std::int32_t guid) {
            refreshed.push_back({cardId, guid});
        };
        Screen().m_isPVP = true;
        Session().State->CurrentPhase = GamePhase::CardChangePhase;
        Session().State->HasCardChangePhase = true;
    }
    void TearDown() override { RecordingCardUiHooks::InSlot().onRefresh = previousRefresh; }

    static BattleSystem& Session() { return World::Session(); }
    BattleUI_Sys& Screen() { return *world.screen; }
    engine::SceneObject& Panel() { return *Screen().m_ChangeCardPanel; }
    engine::Vector3 HandZone() { return Screen().HandCardsZone->LocalPosition(); }
    std::string Prompt() { return Screen().changeCardTime->GetText(); }
    // A slot's children, by slot index.
    engine::SceneObject* SlotPart(std::size_t slot, const char* name) {
        // The slot list holds one child of each slot, so its siblings are looked up by name
        // through the parent. An unknown name gives null, and a slot index out of range throws
        // from at().
        engine::Transform* found = Screen().m_ChangeCardObj.at(slot)->GetTransform()->Parent()->Find(name);
        return found ? found->Owner() : nullptr;
    }
    bool SlotShown(std::size_t slot) { return Screen().m_ChangeCardObj.at(slot)->GetTransform()->Parent()->Owner()->ActiveSelf(); }
    void ClickSlot(std::size_t slot) { Screen().m_ChangeCardObj.at(slot)->GetComponent<engine::Button>()->Press(); }
    // Cards gained by the local player one by one during the card change.
    void Gain(std::int32_t count) {
        // Guids start at 1 while slots start at 0, so slot n holds guid n + 1 and card id 1001 +
        // n: slot 3 has guid 4 and card 1004.
        for (std::int32_t guid = 1; guid <= count; ++guid) world.Deal(0, BoardBuilder::UnitCard(1000 + guid, 1, 1), guid);
    }

    World world;
    std::vector<std::vector<std::int32_t>> sent;
    int changeEnds = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> refreshed;
    std::function<void(engine::SceneObject*, std::int32_t, std::int32_t)> previousRefresh;
};

TEST_F(MulliganTest, TheFirstFrameOfTheChangeOpensThePanelAndThePromptCountsDownTheLast15SecondsOfPvp) {
    // After one frame about 16.47 s remain, still above the 15 s limit, so the prompt has no
    // number yet.
    Session().State->CardChangeTimeLeft = 16.5f;
    world.runtime.Frames(1);
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(HandZone(), engine::Vector3(5000, 0, 0));
    EXPECT_TRUE(Screen().cardChagneMent);
    EXPECT_EQ(Prompt(), "Keep or change");

    struct Case {
        float left;
        bool pvp;
        std::string prompt;
    };
    const Case cases[] = {
        {15.5f, true, "Change: 15 s"}, {1.5f, true, "Change: 1 s"}, {0.5f, true, "Keep or change"},
        {15.5f, false, "Keep or change"}, {16.5f, true, "Keep or change"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Screen().m_isPVP = c.pvp;
        // The frame takes 1/30 s off before the prompt is read, so that much is added to leave
        // about c.left. Seconds are cut, not rounded: 15.5 shows 15, and 0.5 becomes 0, which
        // brings back the plain prompt.
        Session().State->CardChangeTimeLeft = c.left + 1.0f / 30;
        world.runtime.Frames(1);
        EXPECT_EQ(Prompt(), c.prompt);
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(MulliganTest, MarkedSlotsAreSentOnceInSlotOrderAndTheRulesLaterCallsOnlyKeepThePanelHidden) {
    Gain(4);
    EXPECT_EQ(refreshed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1001, 1}, {1002, 2}, {1003, 3}, {1004, 4}}));
    Screen().CardChangeBegin();
    ASSERT_TRUE(Panel().ActiveSelf());
    // Slot 3 is marked before slot 1; the request follows the slots.
    ClickSlot(3);
    ClickSlot(1);
    // A second click on a slot takes its mark off again, so slot 2 must be missing from the
    // request.
    ClickSlot(2);
    ClickSlot(2);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const bool marked = slot == 1 || slot == 3;
        // The two pictures are switched in different ways: the marked one by its object's active
        // state, the unmarked one by enabling its Image component.
        EXPECT_EQ(SlotPart(slot, "selectImage")->ActiveSelf(), marked) << slot;
        EXPECT_EQ(SlotPart(slot, "noSelectImage")->GetComponent<engine::Image>()->Enabled(), !marked) << slot;
    }
    Screen().m_changeCardBtn->Press();
    EXPECT_EQ(sent, (std::vector<std::vector<std::int32_t>>{{2, 4}}));
    EXPECT_EQ(changeEnds, 1);
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_EQ(HandZone(), engine::Vector3(0, 0, 0));

    // The time is used up: the rules call onChangeCard on every frame of the phase.
    Session().State->CardChangeTimeLeft = 0;
    world.runtime.Frames(20);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(changeEnds, 1);
    EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(MulliganTest, TimeRunningOutWithNoPressSendsAnEmptyChoiceExactlyOnce) {
    Gain(3);
    // This is one and a half frames: the first frame leaves about 0.017 s and opens the panel, and
    // the second uses up the time. The remaining frames would show a repeated send.
    Session().State->CardChangeTimeLeft = 0.05f;
    world.runtime.Frames(1);
    ASSERT_TRUE(Panel().ActiveSelf());
    world.runtime.Frames(30);
    // The expected list has one element that is itself empty: one request without guids, not the
    // absence of a request.
    EXPECT_EQ(sent, (std::vector<std::vector<std::int32_t>>{{}}));
    EXPECT_EQ(changeEnds, 1);
    EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(MulliganTest, TheBackKeyOnTheOpenPanelSendsTheCurrentChoice) {
    UIManagerSystem backKeys;
    backKeys.Initialization();
    Gain(2);
    Screen().CardChangeBegin();
    ClickSlot(0);
    // The back key reaches the screen as this broadcast. Only slot 0 is marked, so guid 1 is sent,
    // as the panel's own button would do.
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
    EXPECT_EQ(sent, (std::vector<std::vector<std::int32_t>>{{1}}));
    EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(MulliganTest, CardsFillTheSlotsInArrivalOrderAndAnEleventhIsNotShown) {
    // Checked first with an ASSERT because SlotShown would throw on a missing slot.
    ASSERT_EQ(Screen().m_ChangeCardObj.size(), 10u);
    Gain(11);
    for (std::size_t slot = 0; slot < 10; ++slot) EXPECT_TRUE(SlotShown(slot)) << slot;
    EXPECT_EQ(Screen().m_initCardCount, 10);
    EXPECT_EQ(Screen().changeCards, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The eleventh card gets no slot and so no refresh call either.
    EXPECT_EQ(refreshed.size(), 10u);
    // All eleven are in the hand.
    EXPECT_EQ(Screen().MyHandCards.Count(), 11);
}

TEST_F(MulliganTest, AReplayNeverOpensThePanel) {
    Session().State->IsReplay = true;
    Screen().CardChangeBegin();
    Session().State->CardChangeTimeLeft = 10;
    world.runtime.Frames(3);
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_EQ(HandZone(), engine::Vector3(0, 0, 0));
}

TEST_F(MulliganTest, AgainstAFakePlayerTheNoteFollowsTheLocalChoiceAndItsViewsAreReplacedAfterTheDrawnSeconds) {
    Screen().m_haveAI = true;
    for (std::int32_t guid = 11; guid <= 14; ++guid) world.Deal(1, BoardBuilder::UnitCard(1000 + guid, 1, 1), guid);
    // The fake opponent's change remakes at least the first view of its hand.
    const std::int32_t firstGuid = Screen().EmHandCards.begin()->Key;
    // The Ref is held across the change, so the old view can later be compared with whatever
    // HandView returns for the same guid.
    const engine::Ref<BattleUI_HandCard> first(Screen().HandView(firstGuid, 1));
    // A seed whose first draw in 1-14 is 4.
    engine::Rng& random = engine::Runtime::Current()->Random();
    std::uint32_t seed = 0;
    for (std::uint32_t s = 1; s < 1000; ++s) {
        // A fresh generator per seed makes the tested value the very first draw. Seed 0 stands for
        // "none found", which is why the search starts at 1.
        engine::Rng probe;
        probe.Seed(s);
        if (probe.Range(1, 15) == 4) {
            seed = s;
            break;
        }
    }
    ASSERT_NE(seed, 0u);
    // Seeded only after the deals, so nothing drawn while dealing can use up the 4.
    random.Seed(seed);
    Screen().CardChangeBegin();
    engine::SceneObject* note = Screen().m_enemyChangeCarding->GetTransform()->Parent()->Owner();
    EXPECT_FALSE(note->ActiveSelf());  // the panel is still open
    // This makes the local choice. The next CardChangeBegin then shows the note about the
    // opponent.
    Screen().onChangeCard();
    Screen().CardChangeBegin();
    EXPECT_TRUE(note->ActiveSelf());

    // 4 s on the stepped clock, less one frame: the opponent's views are the same.
    Session().State->CardChangeTimeLeft = 30;
    world.runtime.Frames(4 * 30 - 2);
    EXPECT_EQ(Screen().HandView(firstGuid, 1), first.TryGet());
    // 118 frames plus these 3 make 121, just past the 120 frames of 4 s.
    world.runtime.Frames(3);
    EXPECT_NE(Screen().HandView(firstGuid, 1), first.TryGet());
    // The inequality alone could also hold for a view that was removed and never made again.
    EXPECT_NE(Screen().HandView(firstGuid, 1), nullptr);
}

}  // namespace BattleUI_Sys_Mulligan_test
