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

namespace HookSlots_test {

using cardclient::FirstUnfilledSlot;
using cardclient::HookSlot;
using cardclient::HookSlots;
using cardclient::InstallClientLayers;

class HookSlotsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetAppStatics(); }
};

TEST_F(HookSlotsTest, TheInstallSequenceFillsEverySlotWithItsOwner) {
    InstallClientLayers();
    for (const HookSlot& slot : HookSlots()) {
        EXPECT_EQ(slot.installed(), slot.ownerType) << slot.interfaceName;
    }
    EXPECT_EQ(FirstUnfilledSlot(), "");
}

// A test's double of the shop: what only a test registers.
class ShopDouble : public RecordingShopHooks {};
class GuideCampaignDouble : public RecordingCampaign {};

TEST_F(HookSlotsTest, AnEmptySlotADefaultOrADoubleIsCaught) {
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppStatics();
        InstallClientLayers();
        ASSERT_EQ(FirstUnfilledSlot(), "");
        c.change();
        for (const HookSlot& slot : HookSlots()) {
            if (std::string(slot.interfaceName) != c.slot) continue;
            EXPECT_EQ(slot.installed(), c.holds);
            EXPECT_NE(slot.installed(), slot.ownerType);
        }
        if (std::string(c.holds).empty()) {
            EXPECT_EQ(FirstUnfilledSlot(), c.slot);
        }
    }
}

}  // namespace HookSlots_test
