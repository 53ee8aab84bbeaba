/*
 * Follows data through the installed layer from end to end: lists go in through the net hooks,
 * land in the hub's systems and come back out through the app's shop hook, where Player's rules
 * read them. The fixture installs the layer before it starts the hub, and the test ends by
 * resetting the systems.
 */
#include "shop/ShopSetup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "app/player/Player.h"
#include "net/hooks/CardPackHook.h"
#include "net/hooks/ShopHook.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/shop/ShopTestSupport.h"

namespace ShopSetup_test {

// The hub as the client starts it: the shop layer installed, then the hub's own start-up.
class ShopSetupTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallShop();
        // Comes after InstallShop, because the hub can only start the systems that are registered
        // by then.
        GameCenter::Initialize();
    }
};

TEST_F(ShopSetupTest, TheHubHoldsTheRealSystemsAndThePlayerRulesReadTheirCounts) {
    auto* packs = GameCenter::System<CardPackageSystem>(GameCenter::cardPackageSystem);
    auto* shop = GameCenter::System<ShopSystem>(GameCenter::shopSystem);
    ASSERT_NE(packs, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(GameCenter::System<GiftSystem>(GameCenter::giftSystem), nullptr);
    EXPECT_NE(GameCenter::System<BlessSystem>(GameCenter::blessSystem), nullptr);

    // The login list and the recharge list through the protocol's hooks.
    Hook<CardPackHook>::Get()->InitCardPack(3, 4);
    // Packs 3 and 11 with 4 and 2 openings make the total of 6 expected below.
    Hook<CardPackHook>::Get()->InitCardPack(11, 2);
    auto mila = std::make_shared<RechargeInfo>();
    mila->GoodsId("com.quorvan.galdrenvoke.mila");
    mila->BuyedTimes(2);
    Hook<ShopHook>::Get()->SetRechargeInfo({mila});

    ShopHooks& hooks = AppHook<ShopHooks>::Current();
    EXPECT_EQ(hooks.PackNum(), 6);
    // Compares addresses, not contents: the hook must hand out the system's own map and not a
    // copy.
    EXPECT_EQ(&hooks.PackTimes(), &packs->PackTimes());
    EXPECT_EQ(&hooks.MapRecharge(), &shop->MapRecharge());

    // With 6 packs opened, row 40 asks for exactly 6 and is met, while row 41 asks for 7 and
    // misses by one.
    playertest::FunctionRow(40, 1, 6);
    playertest::FunctionRow(41, 1, 7);
    EXPECT_TRUE(Player::IsFunctionUnlocked(40));
    EXPECT_FALSE(Player::IsFunctionUnlocked(41));
    EXPECT_TRUE(Player::JustReachedUnlock(40));
    Player::RefreshMiraWealth();
    EXPECT_EQ(Player::MiraPacksOpened, 6);
    EXPECT_EQ(Player::MiraPurchaseCount, 2);

    // A reset empties the counts the rules read.
    GameCenter::ResetSystem();
    // The hook reference was taken before the reset, so it has to read the live counts.
    EXPECT_EQ(hooks.PackNum(), 0);
    EXPECT_EQ(hooks.MapRecharge().Count(), 0);
}

}  // namespace ShopSetup_test
