/*
 * Takes one hook slot through empty, installed, replaced and reset states, in that order, since
 * the slot is static and each step builds on the last.
 */
#include "foundation/HookSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/StaticState.h"

namespace {

struct SampleHook {
    virtual ~SampleHook() = default;
    virtual int Answer() = 0;
};

struct SampleOwner : SampleHook {
    explicit SampleOwner(int v) : value(v) {}
    int Answer() override { return value; }
    int value;
};

TEST(HookSlotTest, AnEmptySlotNamesItsInterfaceAndAnInstalledOneAnswersUntilTheStaticsReset) {
    // Clears whatever an earlier test in the same process may have installed.
    HookSlot<SampleHook>::Reset();
    EXPECT_EQ(HookSlot<SampleHook>::Installed(), nullptr);
    EXPECT_EQ(HookSlot<SampleHook>::Get(), nullptr);
    try {
        HookSlot<SampleHook>::Current();
        FAIL() << "an empty slot answered";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("SampleHook"), std::string::npos) << e.what();
        // rfind with position 0 matches only at the start, so this tests the prefix.
        EXPECT_EQ(std::string(e.what()).rfind("no ", 0), 0u) << e.what();
    }

    auto first = std::make_shared<SampleOwner>(1);
    EXPECT_EQ(HookSlot<SampleHook>::Set(first), nullptr);
    EXPECT_EQ(HookSlot<SampleHook>::Current().Answer(), 1);
    std::shared_ptr<SampleHook> replaced = HookSlot<SampleHook>::Set(std::make_shared<SampleOwner>(2));
    // Set hands back the replaced hook itself, still alive, not a copy.
    EXPECT_EQ(replaced, first);
    EXPECT_EQ(HookSlot<SampleHook>::Current().Answer(), 2);

    // The slot is emptied here because Set registered its Reset with the static state.
    ResetFoundationStatics();
    EXPECT_EQ(HookSlot<SampleHook>::Installed(), nullptr);
}

}  // namespace
