#pragma once

// Shared by the pack detail tests: the shop screen's detail panel started over a stand-in list cell
// (the real cell is the rewards layer's), the texts of the panel showing their arguments, and the
// player's purses filled.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/render/Material.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "shop/stores/ShopControl.h"
#include "support/shop/ShopScreensTestSupport.h"

namespace packdetailtest {

inline std::vector<uitest::LangRow> DetailLanguage() {
    const auto row = shopscreentest::SameText;
    std::vector<uitest::LangRow> rows = shopscreentest::ShopLanguage();
    // The last state has no fourth argument.
    for (const std::string state : {"0", "1", "2"}) {
        const std::string args = state == "2" ? " {0} {1} {2}" : " {0} {1} {2} {3}";
        rows.push_back(row("brul_传说卡包规则_状态" + state, "legend" + state + args));
        rows.push_back(row("brul_闪卡包规则_状态" + state, "twinkle" + state + args));
    }
    rows.push_back(row("brul_卡牌图鉴_卡牌列表", "cards {0}"));
    return rows;
}

// A list cell as the panel needs it: a first child with a first child that the panel places.
inline std::shared_ptr<engine::Template> CellTemplate() {
    engine::TemplateBuilder b("Templates/UI/UIBlessCardPackItem");
    auto root = b.Root("UIBlessCardPackItem").Rect(engine::Stretch);
    root.Child("Frame").Child("Card");
    return b.Build();
}

class PackDetailTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        FLogger::isWriteLog = true;  // the warnings the panel writes are part of what the tests read
        engine::AssetCatalog::Current().Register("Templates/UI/UIBlessCardPackItem", CellTemplate());
        engine::AssetCatalog::Current().Register("Shader/DisColor", std::make_shared<engine::Material>());
        uitest::LoadLanguageTable(DetailLanguage());
        LanguageTool::LoadingLanguage();
        Player::PlayerData->Gold = 1000;
        Player::PlayerData->Diamonds = 1000;
        Player::PlayerData->Dust = 1000;
    }

    // The shop screen opened and its detail panel started.
    CardPackageDetailShow& Detail() {
        if (detail == nullptr) {
            ShopControl* hub = ShopControl::Instance();
            EXPECT_NE(hub, nullptr);
            hub->Show(0);
            detail = hub->cardDesObj.TryGet();
            EXPECT_NE(detail, nullptr);
            runtime->Frames(1);
        }
        return *detail;
    }

    static PackStruc PackOf(const std::shared_ptr<T_cardshopResolve>& row, std::int32_t extractNum = 0) {
        PackStruc pack;
        pack.cardBean = row;
        pack.extractNum = extractNum;
        return pack;
    }

    CardPackageDetailShow* detail = nullptr;
};

}  // namespace packdetailtest
