// The start-up's install sequence fills every slot the earlier libraries call with its owner's type; the
// launch refuses to start with a slot left empty.

#include "main/HookSlots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppStatics.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "net/hooks/SignHook.h"
#include "support/RecordingCampaign.h"
#include "tutorial/TutorialServices.h"
#include "ui/hooks/AppUiHooks.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/hooks/PveUiHooks.h"
#include "ui/hooks/RewardPopupHooks.h"
#include "ui/hooks/UiSoundHooks.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "battle/BattleServices.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "support/BattleServicesDouble.h"
#include "ui/hooks/CatalogAssetLoader.h"
#include "support/NetHookDoubles.h"
#include "ui/hooks/AssetLoader.h"

namespace HookSlots_test {

using cardclient::FirstUnfilledSlot;
using cardclient::HookSlot;
using cardclient::HookSlots;
using cardclient::InstallClientLayers;

// The slots outlive a single test, so they are reset after each one; otherwise the double
// installed by the last case would still be there for whatever runs next in the process.
class HookSlotsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetAppStatics(); }
};

TEST_F(HookSlotsTest, TheInstallSequenceFillsEverySlotWithItsOwner) {
    InstallClientLayers();
    for (const HookSlot& slot : HookSlots()) {
        // Compares the names, which is stricter than the launch's own check: a slot filled by the
        // wrong class fails here, while FirstUnfilledSlot would accept it.
        EXPECT_EQ(slot.installed(), slot.ownerType) << slot.interfaceName;
    }
    EXPECT_EQ(FirstUnfilledSlot(), "");
}

// A test's double of the shop: what only a test registers.
class ShopDouble : public RecordingShopHooks {};
// Adds nothing but a name: a slot reports the class of the object it holds, so the case expects
// GuideCampaignDouble and not the name of its base.
class GuideCampaignDouble : public RecordingCampaign {};
// The bodies can stay empty because the case only installs the double and reads its type name
// back.
class TipsDouble : public LoadingTipHookDouble {
public:
    void BeginLoading(std::int32_t) override {}
    void ShowReconnect() override {}
    void HideReconnect() override {}
};

// Spoils one slot at a time after a full install and checks what its row then reports: an empty
// string for a slot that was emptied or fell back to its default, the class name for one that
// holds a double.
TEST_F(HookSlotsTest, AnEmptySlotADefaultOrADoubleIsCaught) {
    // The slot text must match a row's interfaceName exactly, since the loop below skips the rows
    // that differ. The change is a plain function pointer, so its lambda cannot capture anything.
    struct Case {
        const char* what;
        void (*change)();
        const char* slot;
        const char* holds;
    };
    const Case cases[] = {
        {"an app hook left empty", [] { AppHook<ShopHooks>::Reset(); }, "ShopHooks", ""},
        {"an app hook holding the recording double that took its default's place",
         [] { AppHook<ShopHooks>::Set(std::make_shared<RecordingShopHooks>()); }, "ShopHooks", "RecordingShopHooks"},
        {"an app hook holding a test's double", [] { AppHook<ShopHooks>::Set(std::make_shared<ShopDouble>()); },
         "ShopHooks", "ShopDouble"},
        {"the guide's campaign services holding a double",
         [] { ::HookSlot<TutorialServices>::Set(std::make_shared<GuideCampaignDouble>()); }, "TutorialServices",
         "GuideCampaignDouble"},
        {"a link hook left empty", [] { Hook<SignHook>::Set(nullptr); }, "SignHook", ""},
        {"the UI framework's app hook left empty", [] { ::HookSlot<AppUiHooks>::Reset(); }, "AppUiHooks", ""},
        {"the UI framework's card hook holding the tests' double",
         [] { ::HookSlot<CardUiHooks>::Set(std::make_shared<RecordingCardUiHooks>()); }, "CardUiHooks",
         "RecordingCardUiHooks"},
        {"the UI framework's popup hook left empty", [] { ::HookSlot<RewardPopupHooks>::Reset(); }, "RewardPopupHooks",
         ""},
        {"the UI framework's sound hook left empty", [] { ::HookSlot<UiSoundHooks>::Reset(); }, "UiSoundHooks", ""},
        {"a UI hook left empty", [] { ::HookSlot<PveUiHooks>::Reset(); }, "PveUiHooks", ""},
        {"the battle's services holding the tests' neutral double",
         [] { BattleServices::Register(std::make_shared<BattleServicesDouble>()); }, "BattleServices",
         "BattleServicesDouble"},
        {"the battle's services left empty", [] { BattleServices::Register(nullptr); }, "BattleServices", ""},
        {"the UI loader holding the tests' catalogue loader",
         [] { AssetLoader::Set(std::make_shared<CatalogAssetLoader>()); }, "AssetLoader", "CatalogAssetLoader"},
        {"the UI loader left empty", [] { AssetLoader::Set(nullptr); }, "AssetLoader", ""},
        {"the message box left empty", [] { Hook<MessageBoxHook>::Set(nullptr); }, "MessageBoxHook", ""},
        {"the loading tips holding a double",
         [] { Hook<LoadingTipHook>::Set(std::make_shared<TipsDouble>()); }, "LoadingTipHook", "TipsDouble"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh install, so the change made by the case before cannot show
        // in this one.
        ResetAppStatics();
        InstallClientLayers();
        // Proves that no slot was empty before the change, so a gap found afterwards comes from
        // this case.
        ASSERT_EQ(FirstUnfilledSlot(), "");
        c.change();
        for (const HookSlot& slot : HookSlots()) {
            if (std::string(slot.interfaceName) != c.slot) continue;
            EXPECT_EQ(slot.installed(), c.holds);
            // Guards the table of cases: a double that shared its owner's name would satisfy the
            // line above and prove nothing.
            EXPECT_NE(slot.installed(), slot.ownerType);
        }
        // Only the emptied slots are asked for here. Clearing SignHook must give "SignHook", while
        // a double counts as filled and is caught by the name comparison alone.
        if (std::string(c.holds).empty()) {
            EXPECT_EQ(FirstUnfilledSlot(), c.slot);
        }
    }
}

}  // namespace HookSlots_test
