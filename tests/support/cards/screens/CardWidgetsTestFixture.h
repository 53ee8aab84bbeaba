#pragma once

// Shared by the card widget tests: the card test set-up with every sprite answered, twinkle materials
// registered by name, decks made in code and recommended-deck rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/model/CardSystem.h"
#include "config/DeckRecord.h"
#include "config/SrcFactory.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/render/Material.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "support/cards/CardsTestFixture.h"

namespace cardwidgetstest {

inline constexpr const char* kTwinkleMat = "Sprites/UI/NewCardBase/TwinkleMat/";

class CardWidgetsTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        engine::AssetCatalog::Current().AnySprite(true);
        recommend = std::make_shared<cardstest::RecommendRows>();
        SrcFactory::T_cardRecommendContainer = recommend;
    }

    // Registers a bare drawing face at the shared face template's path: the screens' tests that place faces
    // check the face's card, GUID and second child, not the shipped face's art pieces (the shipped face
    // itself is drawn in UICardCommonForm_test and in the battle screen's box test).
    static void RegisterCardFace() {
        engine::TemplateBuilder face("Templates/UI/CardManager/UICardCommonForm");
        auto root = face.Root("UICardCommonForm").Rect(engine::Stretch);
        root.Add("UICardCommonForm").Ref("RecommendSign", "RecommendSign");
        root.Child("Bg");
        root.Child("Second").Active(false);
        root.Child("RecommendSign");
        root.Add("UIOnDragAndClick");
        engine::AssetCatalog::Current().Register("Templates/UI/CardManager/UICardCommonForm", face.Build());
    }

    // Registers the twinkle materials by name, so drawing one can be told from drawing none.
    void Materials(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            auto material = std::make_shared<engine::Material>();
            engine::AssetCatalog::Current().Register(kTwinkleMat + name, material);
            materials[name] = material;
        }
    }
    // The name of the registered material an image carries: "none" without one, "?" for another one.
    std::string MaterialOf(const engine::Image* image) const {
        if (image == nullptr) return "<no image>";
        if (!image->material) return "none";
        for (const auto& [name, material] : materials) {
            if (material == image->material) return name;
        }
        return "?";
    }
    static std::string SpriteOf(const engine::Image* image) {
        if (image == nullptr) return "<no image>";
        return image->sprite ? image->sprite->Path() : "none";
    }

    // A deck of `count` copies of `id` with the given races (as the recalculation leaves them).
    static std::shared_ptr<DeckRecord> MakeDeck(const std::string& name, std::size_t count, std::int32_t id,
                                                std::int32_t race1 = 0, std::int32_t race2 = -1) {
        auto deck = std::make_shared<DeckRecord>();
        deck->Name = name;
        deck->Deck.assign(count, id);
        deck->Race1 = race1;
        deck->Race2 = race2;
        deck->Race1Num = static_cast<std::int32_t>(count);
        deck->Race2Num = race2 >= 0 ? 1 : 0;
        return deck;
    }

    std::shared_ptr<cardstest::RecommendRows> recommend;
    std::map<std::string, std::shared_ptr<engine::Material>> materials;
};

}  // namespace cardwidgetstest
