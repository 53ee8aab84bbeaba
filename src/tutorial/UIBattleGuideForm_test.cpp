/*
 * Drives the battle markers through the bus and checks which are active, what the latest hint
 * listed, how the alpha moves and that a destroyed form leaves the bus. Open builds the form from
 * its template and stores the pointer that ShownMarkers reads, so it has to run first. Frames
 * moves time on for the tweens and lets a destroyed object be torn down before the next check.
 */
#include "tutorial/UIBattleGuideForm.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/tutorial/TutorialTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace UIBattleGuideForm_test {

class MarkersTest : public tutorialtest::TutorialTest {
protected:
    UIBattleGuideForm& Open() {
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(UIBattleGuideForm::kTemplate));
        // Throwing ends the test here, since the callers take a reference and cannot go on without
        // a form.
        if (made == nullptr || made->GetComponent<UIBattleGuideForm>() == nullptr) throw std::runtime_error("no markers");
        markers = made->GetComponent<UIBattleGuideForm>();
        return *markers;
    }
    void Hint(std::int32_t n) { EventManager::Instance().Broadcast(UIEventDefine::UIBattleGuide, n); }
    void Finish() { EventManager::Instance().Broadcast(UIEventDefine::UIFinishBattleGuide); }
    // The shown markers, by name.
    std::vector<std::string> ShownMarkers() const {
        std::vector<std::string> shown;
        // The array order fixes the order of the result, so expected lists must follow it: left
        // markers first, then right ones.
        const std::pair<const char*, const engine::Ref<engine::SpriteRenderer>*> all[] = {
            {"Left_GreenVorn", &markers->Left_GreenVorn}, {"Left_UpTip", &markers->Left_UpTip},
            {"Left_DownTip", &markers->Left_DownTip},     {"Right_GreenVorn", &markers->Right_GreenVorn},
            {"Right_UpTip", &markers->Right_UpTip},       {"Right_DownTip", &markers->Right_DownTip}};
        for (const auto& [name, ref] : all) {
            if (ref->TryGet() && (*ref)->Owner()->ActiveSelf()) shown.push_back(name);
        }
        return shown;
    }
    UIBattleGuideForm* markers = nullptr;
};

TEST_F(MarkersTest, HintNumbersShowAndPulseTheirMarkers) {
    struct Case {
        std::vector<std::int32_t> hints;
        std::vector<std::string> shown;
        std::size_t listed;
    };
    // Shown and listed differ on purpose in the case {2, 3}: hint 3 restarts the list with its two
    // tips while Right_GreenVorn from hint 2 stays active, giving three shown and two listed.
    const std::vector<Case> cases = {
        {{1}, {"Left_GreenVorn"}, 1},
        {{1, 2}, {"Right_GreenVorn"}, 1},
        {{3}, {"Left_UpTip", "Left_DownTip"}, 2},
        {{2, 3}, {"Left_UpTip", "Left_DownTip", "Right_GreenVorn"}, 2},
        {{4}, {"Right_UpTip", "Right_DownTip"}, 2},
        {{7}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hints));
        UIBattleGuideForm& form = Open();
        for (std::int32_t n : c.hints) Hint(n);
        EXPECT_EQ(ShownMarkers(), c.shown);
        EXPECT_EQ(form.ShowObjs.size(), c.listed);
        // Every case gets its own form. Destroying it and running a frame removes its handlers, so
        // the next case's hints reach the new form alone.
        engine::SceneObject::Destroy(form.Owner());
        Frames(1);
    }
}

TEST_F(MarkersTest, TheMarkerPulsesHalfwayAndBack) {
    UIBattleGuideForm& form = Open();
    Hint(1);
    // The fade to 0.5 lasts one second, so 30 frames stand for one second here and the next 30
    // cover the way back to 1.
    Frames(30);
    EXPECT_NEAR(form.Left_GreenVorn->color.a, 0.5f, 0.01);
    Frames(30);
    EXPECT_NEAR(form.Left_GreenVorn->color.a, 1.0f, 0.01);
}

TEST_F(MarkersTest, FinishHidesWhatTheLastHintShowedAndNothingElse) {
    UIBattleGuideForm& form = Open();
    Finish();
    EXPECT_TRUE(ShownMarkers().empty()) << "nothing shown, nothing to do";
    Hint(2);
    Hint(3);
    Finish();
    EXPECT_EQ(ShownMarkers(), std::vector<std::string>{"Right_GreenVorn"}) << "not listed by the last hint";
    EXPECT_TRUE(form.ShowObjs.empty());
    // Hint 7 lists nothing, so the finish after it has nothing to hide.
    Hint(7);
    Finish();
    EXPECT_EQ(ShownMarkers(), std::vector<std::string>{"Right_GreenVorn"});
}

TEST_F(MarkersTest, ADestroyedFormLeavesNoHandlerOnTheBus) {
    UIBattleGuideForm& form = Open();
    engine::SceneObject::Destroy(form.Owner());
    Frames(1);
    // The object is gone after that frame, so the stored pointer must not be read again.
    markers = nullptr;
    EXPECT_NO_THROW(Hint(1));
    EXPECT_NO_THROW(Finish());
    // A handler of the test's own shows that the event is still delivered, and the count of 1
    // shows that it is the only one left.
    int calls = 0;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleGuide,
                                                 Callback<std::int32_t>([&](std::int32_t) { ++calls; }));
    Hint(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(EventManager::Instance().HandlerCount(UIEventDefine::UIBattleGuide), 1u);
}

}  // namespace UIBattleGuideForm_test
