#pragma once

// Shared by the ladder world form's tests: the PvP kit with the lobby open, language texts read back as
// the tests wrote them, three ladder tiers (caps 100, 300 and 600), the lucky-race bonus and the form as
// the lobby opens it.

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"

#include <memory>
#include <string>
#include <vector>

#include "config/DeckRecord.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PvpTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pvp/ladder/UIPVPWorldForm.h"
#include "support/pvp/PvpTestFixture.h"
#include "support/ui/UiTestFixtures.h"

namespace worldformtest {

inline std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }
inline bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveSelf(); }
template <class T>
bool OwnerShown(const engine::Ref<T>& c) {
    return c && c->Owner()->ActiveSelf();
}
inline std::string SpriteOf(const engine::Image* i) {
    return i != nullptr && i->sprite ? i->sprite->Path() : std::string("<none>");
}

struct Tier {
    std::int32_t maxExp;
    std::int32_t star;
    std::int32_t starMax;
    std::string reward = "[]";
    std::int32_t rankType = 1;
};

class WorldFormTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        // Every picture a row asks for exists, so the test can read which one it drew.
        engine::AssetCatalog::Current().AnySprite(true);
        LoadKeys({
            {.key = "brul_不足{0}的卡组不能参加积分赛", .en = "need {0}"},
            {.key = "brul_天梯赛_幸运种族解锁提示", .en = "unlocked {0}"},
            {.key = "brul_天梯赛_幸运种族", .en = "lucky {0}"},
            {.key = "brul_天梯赛_幸运种族增加积分", .en = "more {0}"},
            {.key = "brul_天梯赛_幸运种族提示", .en = "tip {0}"},
            {.key = "brul_四芒帝国", .en = "Empire"},
            {.key = "brul_天堂港", .en = "Paradise"},
            {.key = "brul_Bronze", .en = "Bronze"},
            {.key = "brul_Silver", .en = "Silver"},
            {.key = "brul_Gold", .en = "Gold"},
        });
        Tiers({{100, 0, 0}, {200, 2, 3}, {300, 1, 4}});
        T_globalBean bonus;
        bonus.SetId(UIPVPWorldForm::kLuckyBonusRow);
        bonus.SetIntValue(20);
        LoadTable(SrcFactory::t_globalContainer, std::vector<T_globalBean>{bonus});
        Player::PlayerData->PlayerId = 10001;
        lobby = Lobby();
    }

    void Tiers(const std::vector<Tier>& tiers) {
        static const char* const kNames[] = {"Bronze", "Silver", "Gold", "Gold", "Gold", "Gold"};
        std::vector<T_arenaRankBean> rows;
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            T_arenaRankBean b;
            b.SetId(static_cast<std::int32_t>(i + 1));
            b.SetMax_exp(tiers[i].maxExp);
            b.SetStar(tiers[i].star);
            b.SetStar_max(tiers[i].starMax);
            b.SetReward(tiers[i].reward);
            b.SetRanktype(tiers[i].rankType);
            b.SetRank(kNames[std::min<std::size_t>(i, 5)]);
            b.SetIcon("tier" + std::to_string(i + 1));
            rows.push_back(b);
        }
        LoadTable(SrcFactory::t_arenaRankContainer, rows);
    }

    // The form as the lobby shows it; made on the first call.
    UIPVPWorldForm* Form() {
        lobby->ShowPVPWorldForm(true);
        Frames(1);
        engine::SceneObject* object = lobby->m_PVPWorldForm.TryGet();
        UIPVPWorldForm* form = object != nullptr ? object->GetComponent<UIPVPWorldForm>() : nullptr;
        EXPECT_NE(form, nullptr);
        return form;
    }

    GameMain* lobby = nullptr;
};

}  // namespace worldformtest
