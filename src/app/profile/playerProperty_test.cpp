/*
 * Uses the developer panel with its switch off and on, and reads from the log what it tried to
 * send. No link is open in these tests, so a message that reaches the older network is dropped
 * with a log line naming its type; that line is the proof of a send, and its absence proves that
 * the panel held back.
 */
#include "app/profile/playerProperty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/older/MsgType.h"
#include "support/app/AppTestFixture.h"
#include "support/app/profile/ProfileTestSupport.h"
#include "ui/tool/UITool.h"

namespace playerProperty_test {

using profiletest::Child;

class PlayerPropertyTest : public apptest::AppTest {
protected:
    // Only the buttons and inputs that the tests touch are created; the panel's other references
    // stay empty.
    void SetUp() override {
        AppTest::SetUp();
        auto* object = engine::SceneObject::CreateUi("playerProperty");
        panel = object->AddComponent<playerProperty>();
        panel->AddAllBtn = Child(object, "all")->AddComponent<engine::Button>();
        panel->UnlockBtn = Child(object, "unlock")->AddComponent<engine::Button>();
        panel->TempAddCoinInput = Child(object, "coin")->AddComponent<engine::Text>();
        panel->TempAddDiamondInput = Child(object, "diamond")->AddComponent<engine::Text>();
        panel->TempAddCrystalInput = Child(object, "crystal")->AddComponent<engine::Text>();
    }
    void Amounts(const std::string& coin, const std::string& diamond, const std::string& crystal) {
        panel->TempAddCoinInput->text = coin;
        panel->TempAddDiamondInput->text = diamond;
        panel->TempAddCrystalInput->text = crystal;
    }
    // The older link's record of a send it dropped, having no link.
    bool Dropped(VornNet::MsgType type) const { return Logged("发送消息" + VornNet::MsgTypeName(type) + "时已断开"); }

    // The frame must come first, because the panel wires its buttons when it starts and earlier
    // clicks would do nothing.
    void UseAll() {
        Frames(1);
        panel->AddAllBtn->onClick.Invoke();
        panel->UnlockBtn->onClick.Invoke();
        // The blanks around 10 make the money request depend on trimming as well.
        Amounts(" 10 ", "20", "30");
        panel->AddMoney();
    }

    playerProperty* panel = nullptr;
};

TEST_F(PlayerPropertyTest, OffByDefaultItSendsNothing) {
    // The switch is static, so this makes sure that it is really off before silence is taken as a
    // result.
    ASSERT_FALSE(playerProperty::enabled);
    UseAll();
    EXPECT_TRUE(Logged("test panel disabled"));
    // The client-side unlock must stay off too, not just the message.
    EXPECT_FALSE(UITool::isUnlockPack);
    for (auto type : {VornNet::MsgType::C2S_TempAddAllCards, VornNet::MsgType::C2S_TempUnlockCardPack,
                      VornNet::MsgType::C2S_TempAddMoney}) {
        EXPECT_FALSE(Dropped(type)) << VornNet::MsgTypeName(type);
    }
}

TEST_F(PlayerPropertyTest, OnItAsksTheDormantOlderLink) {
    playerProperty::enabled = true;
    UseAll();
    EXPECT_TRUE(UITool::isUnlockPack);
    for (auto type : {VornNet::MsgType::C2S_TempAddAllCards, VornNet::MsgType::C2S_TempUnlockCardPack,
                      VornNet::MsgType::C2S_TempAddMoney}) {
        EXPECT_TRUE(Dropped(type)) << VornNet::MsgTypeName(type);
    }
}

TEST_F(PlayerPropertyTest, AnAmountThatIsNoNumberSendsNothing) {
    playerProperty::enabled = true;
    // The bad text sits between two valid amounts, so it alone must stop the request. The cases
    // are an empty text, trailing letters, a fraction and a number too large for 32 bits.
    for (const char* bad : {"", "12a", "1.5", "99999999999"}) {
        Amounts("1", bad, "3");
        panel->AddMoney();
        EXPECT_FALSE(Dropped(VornNet::MsgType::C2S_TempAddMoney)) << bad;
    }
}

}  // namespace playerProperty_test
