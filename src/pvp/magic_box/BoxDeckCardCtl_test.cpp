/*
 * Steps the card cell's animations in frames of 0.01 s and compares what the view does with the
 * times and distances in the class. Each test makes its own cell from the template under the UI
 * root. Since positions are sampled only between frames, the tolerances are about one frame of
 * movement or time, and a change to a duration or distance in the class needs new numbers here.
 */
#include "pvp/magic_box/BoxDeckCardCtl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/pvp/magic_box/BoxDeckTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace BoxDeckCardCtl_test {

using namespace boxdecktest;

class BoxDeckCardCtlTest : public BoxDeckTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. Callers must
    // therefore assert that the result is not null before they use it.
    BoxDeckCardCtl* Cell() {
        auto made = UITool::CreateObject(CustomResources::GetTemplateByName(BoxDeckCardCtl::kTemplate),
                                         UIManager::Instance().UIRoot()->GetTransform());
        BoxDeckCardCtl* cell = made != nullptr ? made->GetComponent<BoxDeckCardCtl>() : nullptr;
        EXPECT_NE(cell, nullptr);
        if (cell != nullptr) {
            EXPECT_NE(cell->CardView(), nullptr);
        }
        return cell;
    }
};

// With a delay of 0.3 s and a flight of 0.5 s the card is full size at 0.8 s. The top of the arc
// comes at 0.55 s, at half the starting x.
TEST_F(BoxDeckCardCtlTest, TheArrivalWaitsItsDelayThenGrowsOnAnArcIntoTheCell) {
    BoxDeckCardCtl* cell = Cell();
    ASSERT_NE(cell, nullptr);
    engine::Transform* view = cell->CardView()->GetTransform();
    // From a point level with the cell, so the height is the arc's lift alone.
    const engine::Vector3 from = cell->Owner()->GetTransform()->Position() + engine::Vector3(200, 0, 0);
    cell->NewCardAnimation(from, 0.3f);
    const engine::Vector3 start = view->LocalPosition();
    ASSERT_GT(start.x, 0);
    EXPECT_FLOAT_EQ(start.y, 0);
    float hiddenUntil = 0;
    float fullAt = -1;
    float highest = 0;
    float xAtHighest = 0;
    for (int step = 1; step <= 100; ++step) {
        Rt().StepFrames(1, 0.01);
        const float t = static_cast<float>(step) * 0.01f;
        if (view->LocalScale().x == 0) hiddenUntil = t;
        // The view has full size before the arrival starts, so only times after the delay count.
        if (fullAt < 0 && view->LocalScale().x == 1.0f && t > 0.3f) fullAt = t;
        if (view->LocalPosition().y > highest) {
            highest = view->LocalPosition().y;
            xAtHighest = view->LocalPosition().x;
        }
    }
    EXPECT_NEAR(hiddenUntil, 0.3f, 0.015f);
    EXPECT_NEAR(fullAt, 0.8f, 0.015f);
    // The lift changes by up to 4.8 units a frame, so the sampled peak may miss 120 by a little; x
    // moves by 2% of the start a frame.
    EXPECT_NEAR(highest, 120.0f, 5.0f);
    EXPECT_NEAR(xAtHighest, start.x * 0.5f, start.x * 0.03f);
    EXPECT_EQ(view->LocalPosition(), engine::Vector3::zero);
}

TEST_F(BoxDeckCardCtlTest, AutoFillSlidesAShownCardDownAndLeavesItHiddenInPlace) {
    struct Case {
        std::string name;
        bool shown;
    };
    for (const Case& c : {Case{"shown", true}, Case{"hidden", false}}) {
        SCOPED_TRACE(c.name);
        BoxDeckCardCtl* cell = Cell();
        ASSERT_NE(cell, nullptr);
        cell->Owner()->SetActive(c.shown);
        engine::Transform* view = cell->CardView()->GetTransform();
        cell->AutoFill();
        // A cell that is not active must not even start the routine.
        EXPECT_EQ(cell->RunningRoutineCount(), c.shown ? 1u : 0u);
        float lowest = 0;
        float goneAt = -1;
        for (int step = 1; step <= 50; ++step) {
            Rt().StepFrames(1, 0.01);
            lowest = std::min(lowest, view->LocalPosition().y);
            if (goneAt < 0 && !view->Owner()->ActiveSelf()) goneAt = static_cast<float>(step) * 0.01f;
        }
        if (c.shown) {
            // The exact end is not seen here: the routine reaches -400, hides the card and puts it
            // back within one frame. The lowest sample is the frame before, about -396, and the
            // card is gone at 0.34 s.
            EXPECT_NEAR(lowest, -400.0f, 15.0f);
            EXPECT_NEAR(goneAt, 0.3333f, 0.015f);
        } else {
            EXPECT_EQ(lowest, 0.0f);
            // The view's own flag stays on although its cell is hidden, so the card appears again
            // with the cell.
            EXPECT_TRUE(view->Owner()->ActiveSelf());
        }
        EXPECT_EQ(view->LocalPosition(), engine::Vector3::zero);
    }
}

TEST_F(BoxDeckCardCtlTest, ResetAnimAfterAnArrivalCutOffHalfwayLeavesTheCardWholeInPlace) {
    BoxDeckCardCtl* cell = Cell();
    ASSERT_NE(cell, nullptr);
    engine::Transform* view = cell->CardView()->GetTransform();
    cell->NewCardAnimation(cell->Owner()->GetTransform()->Position() + engine::Vector3(150, 80, 0), 0);
    // 25 frames are about half of the 0.5 s flight, so the card is still below full size.
    Rt().StepFrames(25, 0.01);
    ASSERT_LT(view->LocalScale().x, 1.0f);
    // Deactivating the cell ends its routines and leaves the view wherever the flight had brought
    // it.
    cell->Owner()->SetActive(false);
    EXPECT_EQ(cell->RunningRoutineCount(), 0u);
    cell->ResetAnim();
    cell->Owner()->SetActive(true);
    // Further frames on the active cell would show a routine that had survived, as it would shrink
    // or move the card again.
    Rt().StepFrames(10, 0.01);
    EXPECT_EQ(view->LocalScale(), engine::Vector3::one);
    EXPECT_EQ(view->LocalPosition(), engine::Vector3::zero);
}

TEST_F(BoxDeckCardCtlTest, HandlersAreCalledWithTheCellInTheOrderTheyWereAdded) {
    BoxDeckCardCtl* cell = Cell();
    ASSERT_NE(cell, nullptr);
    std::vector<std::string> calls;
    // Makes a handler that notes its label and marks a call that passes a different cell. It holds
    // `calls` by reference, so it must not run after the test body ends.
    const auto record = [&calls, cell](std::string what) {
        return Callback<BoxDeckCardCtl*>([&calls, cell, what](BoxDeckCardCtl* c) {
            calls.push_back(what + (c == cell ? "" : " of another cell"));
        });
    };
    cell->OnBeginDarg += record("begin 1");
    cell->OnBeginDarg += record("begin 2");
    cell->OnEndDarg += record("end");
    cell->OnPointerUpHandler += record("up");
    cell->BeginDrag();
    cell->EndDrag();
    cell->OnMouseDown();  // no handler: nothing happens
    cell->OnMouseUp();
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 1", "begin 2", "end", "up"}));
}

}  // namespace BoxDeckCardCtl_test
