/*
 * Instantiates two bars from the real template and checks that both show the player's amounts
 * after starting, follow the currency event, and stop listening when destroyed.
 */
#include "app/profile/UIPrieceForm.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/player/Player.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/app/AppTestFixture.h"
#include "ui/framework/CustomResources.h"

namespace UIPrieceForm_test {

class PrieceFormTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::PlayerData->Diamonds = 1;
        Player::PlayerData->Gold = 2;
        Player::PlayerData->Dust = 3;
    }

    // Returns null after recording a failure when the template cannot be loaded, so the caller
    // must assert on the result before using it.
    UIPrieceForm* Bar() {
        auto shape = CustomResources::GetTemplateByName(UIPrieceForm::kTemplate);
        EXPECT_NE(shape, nullptr);
        if (!shape) return nullptr;
        return engine::Instantiate(shape)->GetComponent<UIPrieceForm>();
    }
};

TEST_F(PrieceFormTest, BarsFollowTheCurrencyEventUntilDestroyed) {
    UIPrieceForm* first = Bar();
    UIPrieceForm* second = Bar();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->m_DiamondNum.TryGet(), nullptr);
    ASSERT_NE(first->m_GoldNum.TryGet(), nullptr);
    ASSERT_NE(first->m_FenchenNum.TryGet(), nullptr);
    // Starts both bars, which fill their texts without an event having been sent.
    Frames(1);
    EXPECT_EQ(first->m_DiamondNum->text, "1");
    EXPECT_EQ(first->m_GoldNum->text, "2");
    EXPECT_EQ(first->m_FenchenNum->text, "3");

    Player::PlayerData->Diamonds = 10;
    Player::PlayerData->Gold = 20;
    Player::PlayerData->Dust = 30;
    EventManager::Instance().Broadcast(UIEventDefine::UICurrency_Refresh);
    // Both bars are checked because they register the same method on different objects; neither
    // may displace the other.
    for (UIPrieceForm* bar : {first, second}) {
        EXPECT_EQ(bar->m_DiamondNum->text, "10");
        EXPECT_EQ(bar->m_GoldNum->text, "20");
        EXPECT_EQ(bar->m_FenchenNum->text, "30");
    }

    // Counted while both bars live, so the expected drop is exactly one whatever else listens.
    const std::size_t withTwo =
        EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UICurrency_Refresh));
    engine::SceneObject::Destroy(first->Owner());
    Frames(1);
    EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::UICurrency_Refresh)),
              withTwo - 1);
    // Removing the first bar's handler must not take the second's with it: gold goes from 20 to 21
    // there.
    Player::PlayerData->Gold = 21;
    EventManager::Instance().Broadcast(UIEventDefine::UICurrency_Refresh);
    EXPECT_EQ(second->m_GoldNum->text, "21");
}

}  // namespace UIPrieceForm_test
