/*
 * Drives DragMovePage through recording card hooks, once by a simulated pointer drag on a canvas
 * and once by direct calls with the hooks first absent and then installed.
 */
#include "ui/widgets/DragMovePage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/input/PointerData.h"
#include "engine/runtime/Runtime.h"
#include "support/engine/ui/UiTestSupport.h"
#include "support/hooks/RecordingCardUiHooks.h"

namespace DragMovePage_test {

TEST(DragMovePageTest, DragsReachTheCardsPageTurning) {
    std::vector<float> moves;
    int ends = 0;
    RecordingCardUiHooks::InSlot().onDrag = [&](const engine::PointerData& d) { moves.push_back(d.delta.x); };
    RecordingCardUiHooks::InSlot().onDragEnd = [&] { ++ends; };

    engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
    engine::uitest::MakeEventSystem();
    engine::uitest::MakeImage(canvas->Owner(), "Collection", {0, 0}, {400, 300})->Owner()->AddComponent<DragMovePage>();
    engine::InputDriver driver(*engine::Runtime::Current());
    const engine::Vector2 from = engine::uitest::ScreenOf({0, 0});
    driver.Drag(from, from + engine::Vector2{-120, 0}, 6);

    ASSERT_FALSE(moves.empty());
    float total = 0;
    for (float dx : moves) total += dx;
    // The drag covers 120 to the left; asking for just over half leaves room for movement spent
    // before the drag is recognised.
    EXPECT_LT(total, -60);
    EXPECT_EQ(ends, 1);
}

TEST(DragMovePageTest, WithoutTheCardLayerTheDragNamesTheMissingHookAndWithItEachCallArrives) {
    engine::PointerData data;
    auto* page = engine::SceneObject::CreateUi("Collection")->AddComponent<DragMovePage>();
    // InSlot() fills the slot, so it must not be called before this block, or OnDrag would find
    // hooks and not throw.
    try {
        page->OnDrag(data);
        ADD_FAILURE() << "a drag with no card layer installed went nowhere silently";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "no CardUiHooks is installed");
    }
    RecordingCardUiHooks::InSlot();
    // The same page now reaches the hooks, because the slot is looked up on each call and not kept
    // from the first.
    page->OnDrag(data);
    page->OnEndDrag(data);
    EXPECT_EQ(RecordingCardUiHooks::InSlot().CallCount("DragWithPage"), 1);
    EXPECT_EQ(RecordingCardUiHooks::InSlot().CallCount("DragWithPageEnd"), 1);
}

}  // namespace DragMovePage_test
