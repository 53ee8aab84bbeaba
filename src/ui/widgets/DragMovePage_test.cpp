#include "ui/widgets/DragMovePage.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/input/PointerData.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/hooks/UiHooks.h"

namespace DragMovePage_test {

TEST(DragMovePageTest, DragsReachTheCardsPageTurning) {
    std::vector<float> moves;
    int ends = 0;
    UiHooks::Get().DragWithPage = [&](const engine::PointerData& d) { moves.push_back(d.delta.x); };
    UiHooks::Get().DragWithPageEnd = [&] { ++ends; };

    engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
    engine::uitest::MakeEventSystem();
    engine::uitest::MakeImage(canvas->Owner(), "Collection", {0, 0}, {400, 300})->Owner()->AddComponent<DragMovePage>();
    engine::InputDriver driver(*engine::Runtime::Current());
    const engine::Vector2 from = engine::uitest::ScreenOf({0, 0});
    driver.Drag(from, from + engine::Vector2{-120, 0}, 6);

    ASSERT_FALSE(moves.empty());
    float total = 0;
    for (float dx : moves) total += dx;
    EXPECT_LT(total, -60);
    EXPECT_EQ(ends, 1);
}

TEST(DragMovePageTest, UntilTheCardsAssignThemTheHooksRecordTheirCalls) {
    engine::PointerData data;
    auto* page = engine::SceneObject::CreateUi("Collection")->AddComponent<DragMovePage>();
    page->OnDrag(data);
    page->OnEndDrag(data);
    EXPECT_EQ(UiHooks::CallCount("DragWithPage"), 1);
    EXPECT_EQ(UiHooks::CallCount("DragWithPageEnd"), 1);
}

}  // namespace DragMovePage_test
