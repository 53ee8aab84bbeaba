/*
 * Checks two shop screens: which claim results get a row in the fragments popup and what closing
 * it restores, and which dust amount the gift card cell reads from the global config row. The
 * first test opens the form through the ShopControl hub, so the canvases are checked along with
 * the rows; the second calls the static lookup directly and needs no form.
 */
#include "shop/stores/UIGetFragmentForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "shop/stores/ShopControl.h"
#include "shop/stores/UIGiftCardItem.h"
#include "support/shop/ShopScreensTestSupport.h"

namespace UIGetFragmentForm_test {

using shopscreentest::Shown;

class UIGetFragmentFormTest : public shopscreentest::ShopScreenTest {
protected:
    UIGetFragmentForm& Open(const std::vector<ClaimResult>& rewards) {
        hub = ShopControl::Instance();
        EXPECT_NE(hub, nullptr);
        hub->ShowGetFragmentUI(rewards);
        EXPECT_TRUE(hub->getFragmentForm);
        return *hub->getFragmentForm.Get();
    }

    static std::vector<std::string> RowNames(const UIGetFragmentForm& form) {
        std::vector<std::string> names;
        for (engine::Transform* child : form.m_itemParent->Children()) {
            // A row already marked for destruction may still hang under the parent, so it is left
            // out of the count.
            if (!child->Owner()->IsDestroyPending()) names.push_back(child->Owner()->Name());
        }
        return names;
    }

    ShopControl* hub = nullptr;
};

TEST_F(UIGetFragmentFormTest, OnlyShardsGetRowsAndClosingTwiceLeavesTheTemplateRow) {
    struct Case {
        std::vector<ClaimResult> rewards;
        std::size_t rows;
    };
    const std::vector<Case> cases = {
        {{{1, 0, 500}, {13, 0, 20}}, 0},
        {{{2, 1001, 3}, {1, 0, 500}, {2, 1002, 1}}, 2},
    };
    for (const Case& c : cases) {
        UIGetFragmentForm& form = Open(c.rewards);
        EXPECT_TRUE(form.Owner()->ActiveSelf());
        EXPECT_FALSE(Shown(hub->ShopCanvas));
        EXPECT_TRUE(Shown(hub->OpenPackCanvas));
        const std::string templ = form.m_cardItem->Name();
        // The extra row is the template: types 2, 1 and 2 give two shard rows and a count of 3,
        // types 1 and 13 a count of 1.
        EXPECT_EQ(RowNames(form).size(), c.rows + 1);
        // The second close meets an already closed form and must still spare the template.
        for (int closing = 0; closing < 2; ++closing) {
            form.CloseFragment();
            runtime->Frames(1);
            EXPECT_EQ(RowNames(form), std::vector<std::string>{templ});
        }
        EXPECT_FALSE(form.Owner()->ActiveSelf());
        EXPECT_TRUE(Shown(hub->ShopCanvas));
        EXPECT_EQ(hub->ShownSection(), 0);
    }
}

TEST_F(UIGetFragmentFormTest, AGiftCardOutsideTheDustTableGivesNoDust) {
    shoptest::GlobalRow(UIGiftCardItem::kDustRow, "[5, 20, 100, 400]");
    struct Case {
        std::int32_t rarity;
        std::int32_t dust;
    };
    // Four entries make 0 to 3 the valid rarities; 4 is one past the end and -1 lies below it.
    for (const Case& c : std::vector<Case>{{0, 5}, {3, 400}, {4, 0}, {-1, 0}}) {
        EXPECT_EQ(UIGiftCardItem::GetDustNum(c.rarity), c.dust) << c.rarity;
    }
    // A string at index 1, text that does not parse and an object in place of the array each read
    // as 0.
    for (const char* bad : {"[5, \"x\"]", "not json", "{\"1\": 20}"}) {
        SrcFactory::t_globalContainer.reset();
        shoptest::GlobalRow(UIGiftCardItem::kDustRow, bad);
        EXPECT_EQ(UIGiftCardItem::GetDustNum(1), 0) << bad;
    }
    SrcFactory::t_globalContainer.reset();
    EXPECT_EQ(UIGiftCardItem::GetDustNum(0), 0);
}

}  // namespace UIGetFragmentForm_test
