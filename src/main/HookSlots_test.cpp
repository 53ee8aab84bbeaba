// The start-up's install sequence fills every slot the earlier libraries call with its owner's type; the
// launch refuses to start with a slot left empty.

#include "main/HookSlots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppStatics.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "net/Hooks.h"
#include "tutorial/TutorialServices.h"
#include "ui/hooks/UiHooks.h"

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
class ShopDouble : public ShopHooks {};
class GuideCampaignDouble : public TutorialServices {};

TEST_F(HookSlotsTest, AnEmptySlotADefaultOrADoubleIsCaught) {
    struct Case {
        const char* what;
        void (*change)();
        const char* slot;
        const char* holds;
    };
    const Case cases[] = {
        {"an app hook left empty", [] { AppHook<ShopHooks>::Reset(); }, "ShopHooks", ""},
        {"an app hook holding its interface's default", [] { AppHook<ShopHooks>::Set(std::make_shared<ShopHooks>()); },
         "ShopHooks", ""},
        {"an app hook holding a test's double", [] { AppHook<ShopHooks>::Set(std::make_shared<ShopDouble>()); },
         "ShopHooks", "ShopDouble"},
        {"the guide's campaign services holding a double",
         [] { TutorialServices::Set(std::make_shared<GuideCampaignDouble>()); }, "TutorialServices",
         "GuideCampaignDouble"},
        {"a link hook left empty", [] { Hook<SignHook>::Set(nullptr); }, "SignHook", ""},
        {"a UI registry member back at its default", [] { UiHooks::Get().Vitality = UiHooks::Defaults().Vitality; },
         "UiHooks::Vitality", ""},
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
