#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UIManagement;

// A compact panel of the player's own honour statistics, filled each time it shows.
class rongyu : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "rongyu";

    SCREEN_FIELDS(rongyu,
        (engine::Ref<engine::Text>, Name)
        (engine::Ref<engine::Text>, GoldIncome)
        (engine::Ref<engine::Text>, DustIncome)
        (engine::Ref<engine::Text>, RankTier)
        (engine::Ref<engine::Text>, BestRankTier)
        (engine::Ref<engine::Text>, CampaignClears)
        (engine::Ref<engine::Text>, PacksOpened)
        (engine::Ref<engine::Text>, OwnedCards)
        (engine::Ref<engine::Text>, PointsWins)
        (engine::Ref<engine::Text>, FunWins)
        (engine::Ref<engine::Text>, WeeklyBestPlace)
        (engine::Ref<engine::Text>, WeeklyFirstPlaces)
        (engine::Ref<engine::Text>, WeeklySecondPlaces)
        (engine::Ref<engine::Text>, WeeklyThirdPlaces)
        (engine::Ref<engine::Text>, NormalStarSeaClears)
        (engine::Ref<engine::Text>, NightmareStarSeaClears)
        (engine::Ref<engine::Text>, HellStarSeaClears)
        (engine::Ref<engine::Text>, TreasuryPerfectRuns)
        (engine::Ref<engine::Text>, MeteorBoutPerfectRuns)
        (engine::Ref<engine::Image>, PVPRank)
        // Star rows of tiers with 3, 5 and 4 stars.
        (engine::Ref<engine::SceneObject>, m_starPanel1)
        (engine::Ref<engine::SceneObject>, m_starPanel2)
        (engine::Ref<engine::SceneObject>, m_starPanel3)
        (engine::Ref<engine::Button>, ShareQQTextBtn)
        (engine::Ref<engine::Button>, ShareQQIconBtn)
        (engine::Ref<engine::Button>, ShareFbBtn))
    engine::Ref<UIManagement> uiment;

    static void RegisterTypes();

    void ShareFB();
    void ShareQQ() {}
    // The stars of a tier; a tier without a row leaves them as they are.
    void RefreshStar(std::int32_t playerRank);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    // The statistics this panel does not fill stay as the template has them.
    void OnHonorRefresh() {}
    void Fill();
};
