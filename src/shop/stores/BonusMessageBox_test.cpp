#include "shop/stores/BonusMessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "support/ui/dialogs/MessageBoxTestSupport.h"
#include "ui/framework/CustomResources.h"
#include "ui/hooks/RewardPopupHooks.h"

namespace BonusMessageBox_test {

// The reward-kind popup opened through the UI framework's message box, as the task box opens it.
class BonusMessageBoxTest : public testing::Test {
protected:
    void SetUp() override {
        stage = std::make_unique<mbtest::DialogStage>();
        InstallBonusMessageBox();
        // A sprite of its own per kind, so the icon shown can be told apart.
        for (std::int32_t kind : {0, 1, 12, 13}) {
            engine::AssetCatalog::Current().Register("Sprites/" + std::string(BonusMessageBox::IconOf(kind)),
                                                     std::make_shared<engine::Sprite>());
        }
    }

    BonusMessageBox& Open(const std::vector<std::int32_t>& kinds, const std::vector<std::int32_t>& amounts) {
        MessageBox::ShowRewardTypePopup(kinds, amounts, Callback<>([this] { ++oks; }));
        engine::SceneObject* popup = MessageBox::BonusBox.TryGet();
        EXPECT_NE(popup, nullptr);
        BonusMessageBox* box = popup != nullptr ? popup->GetComponent<BonusMessageBox>() : nullptr;
        EXPECT_NE(box, nullptr);
        return *box;
    }

    // What the popup shows now: "<icon> <amount>", or "hidden".
    static std::string Showing(const BonusMessageBox& box) {
        if (!box.Owner()->ActiveSelf()) return "hidden";
        std::string icon = "?";
        for (std::int32_t kind : {0, 1, 12, 13}) {
            if (box.Icon->sprite == CustomResources::GetSpriteByName(std::string(BonusMessageBox::IconOf(kind)))) {
                icon = std::to_string(kind);
            }
        }
        return icon + " " + box.NumText->GetText();
    }

    std::unique_ptr<mbtest::DialogStage> stage;
    int oks = 0;
};

TEST_F(BonusMessageBoxTest, EachOkShowsTheNextCurrencyUntilAnotherKindEndsTheChain) {
    struct Case {
        std::vector<std::int32_t> kinds;
        std::vector<std::int32_t> amounts;
        std::vector<std::string> shown;  // after opening, then after each OK while it shows
    };
    const std::vector<Case> cases = {
        {{0, 13, 2, 1}, {100, 5, 1, 30}, {"0 X100", "13 X5", "hidden"}},
        {{12, 1}, {7, 30}, {"12 X7", "1 X30", "hidden"}},
        {{2, 0}, {1, 100}, {"hidden"}},
        // A kind list shorter than the amounts ends the chain where it ends.
        {{0}, {100, 200, 300}, {"0 X100", "hidden"}},
        {{0, 1, 13}, {100}, {"0 X100", "hidden"}},
    };
    for (const Case& c : cases) {
        oks = 0;
        BonusMessageBox& box = Open(c.kinds, c.amounts);
        std::vector<std::string> shown = {Showing(box)};
        while (shown.back() != "hidden" && shown.size() < 10) {
            box.OkBtn->Press();
            shown.push_back(Showing(box));
        }
        EXPECT_EQ(shown, c.shown) << c.kinds.size() << " kinds";
        // The caller's OK action runs beside the popup's own, on every OK.
        EXPECT_EQ(oks, static_cast<int>(c.shown.size()) - 1);
        EXPECT_EQ(box.OkBtn->onClick.PersistentListenerCount(), 1u);
    }
}

TEST(BonusMessageBoxSeamTest, WithoutAnOpenPopupTheHooksWarnAndDoNothing) {
    mbtest::DialogStage stage;
    InstallBonusMessageBox();
    FLogger::isWriteLog = true;
    engine::test::ConsoleCapture console;
    HookSlot<RewardPopupHooks>::Current().ShowRewardPopup();
    HookSlot<RewardPopupHooks>::Current().SetUpBonusMessageBox({0}, {1}, {});
    EXPECT_EQ(console.Count(engine::LogKind::Warning), 2);
}

}  // namespace BonusMessageBox_test
