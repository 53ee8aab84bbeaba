// The snapping rectangle: a drag over it remembers where it began and ended and puts it back at x 0.

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/ui/Image.h"
#include "pve/screens/MoveWorldMap.h"
#include "support/engine/ui/UiTestSupport.h"
#include "support/pve/screens/WarMapTestFixture.h"

namespace MoveWorldMap_test {

class MoveWorldMapTest : public warmaptest::WarMapTest {};

TEST_F(MoveWorldMapTest, ADragEndPutsTheRectangleBackAtXZeroKeepingItsY) {
    engine::Image* image = engine::uitest::MakeImage(canvas->Owner(), "map", {120, 30}, {300, 200});
    auto* move = image->Owner()->AddComponent<pveview::MoveWorldMap>();
    engine::UiRect* rect = move->mapRect();
    ASSERT_NE(rect, nullptr);
    engine::InputDriver driver(Rt());
    const engine::Vector2 from = engine::uitest::ScreenOf({120, 30});
    driver.Press(from);
    // A drag step moves nothing by itself; the test moves the rectangle as a scroll view would.
    driver.MoveTo({from.x + 40, from.y}, 2);
    rect->SetAnchoredPosition({170, 30});
    driver.Release();
    EXPECT_EQ(move->beginX, 120.0f);
    EXPECT_EQ(move->endX, 170.0f);
    EXPECT_EQ(rect->AnchoredPosition().x, 0.0f);
    EXPECT_EQ(rect->AnchoredPosition().y, 30.0f);
}

}  // namespace MoveWorldMap_test
