/*
 * Tests the parts of the console that need no server: the command table, the draw count parser,
 * the area buttons, the applying of results, and the sprite flipper. Methods are called directly
 * on components built by hand, and the outcome is read from static state, the player data or the
 * SDK hook. Most cases come as small tables of input and expected value.
 */
#include "app/gm/UIGM.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextInput.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/older/OlderLinkRecords.h"
#include "support/app/AppTestFixture.h"

namespace UIGM_test {

using apptest::AppTest;

TEST(UIGMTable, IndexesGiveTheirCommandsAndAnyOtherIndexNone) {
    // The cases sit on both sides of the gaps in the table: 27 and 28, 99 and 100, 105 and 106,
    // 201 and 202. Zero and -1 cover the low end.
    const struct {
        std::int32_t index;
        const char* command;
    } cases[] = {{1, "&addgold 9999"},      {3, "&adddiamond 9999"}, {27, "&AddAllGoldCard"}, {100, "&pay 0"},
                 {105, "&paydiamond 5"},    {200, "&OPPONENTSURRENDER"}, {201, "&skipnewbie"}, {0, ""},
                 {28, ""},                  {99, ""},                {106, ""},              {-1, ""},
                 {202, ""}};
    for (const auto& c : cases) EXPECT_EQ(UIGM::CommandOf(c.index), c.command) << c.index;
}

class UIGMTest : public AppTest {};

TEST_F(UIGMTest, TheDrawCountTakesWholeNumbersOnly) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("UIGM");
    UIGM* gm = root->AddComponent<UIGM>();
    gm->mChatInput = engine::SceneObject::CreateUi("input")->AddComponent<engine::TextInput>();
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {{"12", 12}, {"-3", -3}, {"abc", 0}, {"", 0}, {"7x", 0}, {"99999999999", 0}};
    for (const auto& c : cases) {
        // No case expects 555, so a result of 0 shows that the call wrote it and did not merely
        // leave an older value.
        UIGM::ChouKA = 555;
        gm->mChatInput->SetTextWithoutNotify(c.text);
        gm->SetChoukaCishu();
        EXPECT_EQ(UIGM::ChouKA, c.value) << c.text;
    }
}

TEST_F(UIGMTest, TheAreaButtonsSetTheSdkArea) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("UIGM");
    UIGM* gm = root->AddComponent<UIGM>();
    // The console's preference is not set in this test, since the area buttons do not ask for it.
    // They do need a hook in the slot, because Current() throws on an empty one.
    gm->SetThailand();
    EXPECT_EQ(AppHook<SdkHooks>::Current().Area(), "泰国");
    gm->SetYINNI();
    EXPECT_EQ(AppHook<SdkHooks>::Current().Area(), "印度尼西亚");
}

TEST_F(UIGMTest, AResultAddsItsAmountToItsFieldAndAlwaysRefreshes) {
    int refreshes = 0;
    // Counts the currency refresh events, which stand for the RefreshInfo() call that ends each
    // result.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UICurrency_Refresh,
                                                 Callback<>([&refreshes] { ++refreshes; }));
    // Each row lists all four fields as they should be after the result, starting from 100, 10, 20
    // and 30. Adding 500 gold gives 600 and leaves the rest alone; the last two kinds have no case
    // of their own and change no field.
    const struct {
        GmCommandResultKind kind;
        std::int32_t amount;
        std::int32_t gold, vitality, diamonds, points;
    } cases[] = {
        {GmCommandResultKind::AddGoldOk, 500, 600, 10, 20, 30},
        {GmCommandResultKind::AddVitalityOk, 5, 100, 15, 20, 30},
        {GmCommandResultKind::AddDiamondsOk, 7, 100, 10, 27, 30},
        {GmCommandResultKind::AddPackPointsOk, 9, 100, 10, 20, 39},
        {GmCommandResultKind::AddDustOk, 500, 100, 10, 20, 30},
        {GmCommandResultKind::SignInOk, 500, 100, 10, 20, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        PlayerDataInfo& data = *Player::PlayerData;
        // The fields are set anew for each row, so amounts do not pile up from one case to the
        // next.
        data.Gold = 100;
        data.Vitality = 10;
        data.Diamonds = 20;
        data.Points = 30;
        const int before = refreshes;
        // The claim's braces hold kind, ID and amount; the first two stay 0 because the kinds
        // tested here do not read them.
        UIGM::OnGmCommandResult(GmCommandResult(c.kind, {}), {0, 0, c.amount});
        EXPECT_EQ(data.Gold, c.gold);
        EXPECT_EQ(data.Vitality, c.vitality);
        EXPECT_EQ(data.Diamonds, c.diamonds);
        EXPECT_EQ(data.Points, c.points);
        EXPECT_EQ(refreshes, before + 1);
    }
    // A server amount that would overflow stops at the limit.
    Player::PlayerData->Gold = std::numeric_limits<std::int32_t>::max() - 1;
    // One below the limit plus 10 would pass it by 9.
    UIGM::OnGmCommandResult(GmCommandResult(GmCommandResultKind::AddGoldOk, {}), {0, 0, 10});
    EXPECT_EQ(Player::PlayerData->Gold, std::numeric_limits<std::int32_t>::max());
}

TEST_F(UIGMTest, LoopFlipInvertsTheSpriteEveryFrame) {
    engine::SceneObject* o = engine::SceneObject::Create("flip");
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<loopFlip>()->sp = sprite;
    // One frame runs before the first reading, so the test does not depend on the sprite's
    // starting flip. After that each frame must differ from the one before, which a missed or a
    // doubled flip would break.
    Frames(1);
    bool last = sprite->flipY;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        EXPECT_NE(sprite->flipY, last) << "frame " << i;
        last = sprite->flipY;
    }
}

}  // namespace UIGM_test
