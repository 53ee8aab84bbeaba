#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class UIManagement;

// A compact panel of the player's own honour statistics, filled each time it shows.
class rongyu : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "rongyu";

    engine::Ref<engine::Text> Name, GoldIncome, DustIncome, RankTier, BestRankTier, CampaignClears, PacksOpened,
        OwnedCards;
    engine::Ref<engine::Text> PointsWins, FunWins, WeeklyBestPlace, WeeklyFirstPlaces, WeeklySecondPlaces,
        WeeklyThirdPlaces, NormalStarSeaClears, NightmareStarSeaClears, HellStarSeaClears, TreasuryPerfectRuns,
        MeteorBoutPerfectRuns;
    engine::Ref<engine::Image> PVPRank;
    // Star rows of tiers with 3, 5 and 4 stars.
    engine::Ref<engine::SceneObject> m_starPanel1, m_starPanel2, m_starPanel3;
    engine::Ref<engine::Button> ShareQQTextBtn, ShareQQIconBtn, ShareFbBtn;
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
