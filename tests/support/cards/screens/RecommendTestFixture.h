#pragma once

// Shared by the recommended-deck screen tests: the card manager made from its template, three pages of
// recommended decks over the fixture's cards, the t_global unlock rows and the texts the screens format.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/StoredPrefs.h"
#include "cards/screens/CardRecommendControl.h"
#include "cards/screens/UIRecommendContent.h"
#include "support/cards/screens/CardManagerTestFixture.h"

namespace recommendtest {

inline constexpr std::int64_t kPlayer = 42;

class RecommendTest : public cardmanagertest::CardManagerTest {
protected:
    void SetUp() override {
        CardManagerTest::SetUp();
        uitest::LoadLanguageTable({
            {.key = "brul_卡组分页签解锁提示", .cn = "Unlock {0} decks of {1}", .en = "Unlock {0} decks of {1}"},
            {.key = "brul_卡组解锁提示", .cn = "Own {0} cards", .en = "Own {0} cards"},
            {.key = "brul_新手", .cn = "Novice", .en = "Novice"},
            {.key = "brul_进阶", .cn = "Advanced", .en = "Advanced"},
        });
        LanguageTool::LoadingLanguage();
        Player::PlayerData->PlayerId = kPlayer;
        // Deck 8: 1001-1010 three each (30 cards); deck 9: 2001-2004; deck 7: listed in row 61; deck 20 on page 1.
        std::string thirty = "[";
        for (std::int32_t id = 1001; id <= 1010; ++id) thirty += (id > 1001 ? "," : "") + ("[" + std::to_string(id) + ",3]");
        thirty += "]";
        recommend->Row(7, 0, "[0]", "[[2001,2],[2002,2]]", "Seven");
        recommend->Row(8, 0, "[0,2]", thirty, "Eight");
        recommend->Row(9, 0, "[2]", "[[2001,1],[2002,1],[2003,1],[2004,1]]", "Nine");
        recommend->Row(11, 0, "[0]", thirty, "Eleven");
        recommend->Row(20, 1, "[0]", "[[1001,2],[1011,1]]", "Twenty");
        globals->IntRow(CardSystem::kLockRaceRow, 3);
        globals->IntRow(CardSystem::kLockCardRow, 20);
        globals->IntRow(CardSystem::kListCardRow, 0);
        globals->Row(CardSystem::kUnlockedIdsRow, "[7,11]");
        cards->InitCardCommend();
    }
    // Owns `n` cards of deck 8 (three copies of each card in turn) and nothing else.
    void OwnOfEight(int n) {
        std::vector<std::int32_t> ids;
        for (int i = 0; i < n; ++i) ids.push_back(1001 + i / 3);
        OwnAndRefresh(ids);
    }
    static CardControl* Manager() { return CardControl::Instance.Get(); }
    static std::int32_t RecomCardState(std::int32_t id) { return StoredPrefs::RecomCard(kPlayer, id).Get(); }
    static std::int32_t CollectState(std::int32_t id) { return StoredPrefs::Collect(kPlayer, id).Get(); }
    static bool Active(const engine::Ref<engine::Image>& image) {
        return image.TryGet() != nullptr && image.TryGet()->Owner()->ActiveSelf();
    }
    static float ScaleOf(const engine::Ref<engine::Image>& image) {
        return image.TryGet()->Owner()->GetTransform()->LocalScale().x;
    }
};

}  // namespace recommendtest
