/*
 * Checks when the player card form is created, reused and moved. A bare template stands under the
 * card's name, and what the social layer does is read from the call log.
 */
#include "app/profile/PlayerCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "support/app/AppTestFixture.h"
#include "app/core/CallLog.h"
#include "app/player/Player.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/objects/Transform.h"
#include "protocol/records/PlayerRecords.h"

namespace PlayerCheck_test {

class PlayerCheckTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        // The own id in these tests; 600 and 700 are other players.
        Player::PlayerData->PlayerId = 500;
        // The shipped card carries the social layer's component; here a bare card of the same name.
        engine::TemplateBuilder card("Templates/UI/Social/UIPlayerCheckForm");
        card.Root("UIPlayerCheckForm").Rect(engine::Stretch);
        engine::AssetCatalog::Current().Register("Templates/UI/Social/UIPlayerCheckForm", card.Build());
        // Cleared last, so the counts begin at zero.
        CallLog::Clear();
    }
    // Counts entries equal to the whole text, so the Refresh entries, which carry an id, are left
    // out.
    std::size_t Shown() const {
        const auto& log = CallLog::Entries();
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), "UIPlayerCheckForm.Show"));
    }
};

// The form must stay null: the own id is refused before the template is loaded, not just before
// the card is shown.
TEST_F(PlayerCheckTest, TheOwnIdLoadsNothing) {
    PlayerCheck::Instance().Show(nullptr, std::make_shared<ShowInfo>(), 500);
    EXPECT_EQ(PlayerCheck::Instance().m_uiForm.TryGet(), nullptr);
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(PlayerCheckTest, ASecondShowReusesTheFormUnderTheNewParent) {
    auto* parent = engine::SceneObject::CreateUi("SocialPanel");
    PlayerCheck::Instance().Show(nullptr, std::make_shared<ShowInfo>(), 600);
    engine::SceneObject* first = PlayerCheck::Instance().m_uiForm.TryGet();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    // The same object must come back, now under the new parent.
    PlayerCheck::Instance().Show(parent, std::make_shared<ShowInfo>(), 700);
    EXPECT_EQ(PlayerCheck::Instance().m_uiForm.TryGet(), first);
    EXPECT_EQ(first->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(Shown(), 2u);
    const auto& log = CallLog::Entries();
    // The reused form has to be refreshed for 700 and not keep the card of 600.
    EXPECT_NE(std::find(log.begin(), log.end(), "UIPlayerCheckForm.Refresh 700"), log.end());
}

}  // namespace PlayerCheck_test
