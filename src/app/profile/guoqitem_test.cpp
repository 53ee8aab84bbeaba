/*
 * Checks that a flag item keeps its row index and sprite, and that honour records are not shared
 * between instances.
 */
#include "app/profile/guoqitem.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/profile/PlayerRecords.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/app/AppTestFixture.h"

namespace guoqitem_test {

class GuoqitemTest : public apptest::AppTest {};

TEST_F(GuoqitemTest, InitKeepsTheRowIndexAndShowsTheFlag) {
    auto* object = engine::SceneObject::CreateUi("flag");
    auto* item = object->AddComponent<guoqitem>();
    // The template would normally set this reference; here the image is added by hand so that Init
    // has somewhere to put the sprite.
    item->icon = object->AddComponent<engine::Image>();
    auto flag = std::make_shared<engine::Sprite>();
    item->Init(flag, 3);
    EXPECT_EQ(item->index, 3);
    EXPECT_EQ(item->icon->sprite, flag);
}

// Comparing pointers shows that changing one player's records cannot alter another's.
TEST(PlayerHonorInfoTest, EachPairStartsWithItsOwnEmptyRecords) {
    PlayerHonorInfo first;
    PlayerHonorInfo second;
    ASSERT_NE(first.memberIbfo, nullptr);
    ASSERT_NE(first.honorInfo, nullptr);
    EXPECT_NE(first.memberIbfo, second.memberIbfo);
    EXPECT_NE(first.honorInfo, second.honorInfo);
}

}  // namespace guoqitem_test
