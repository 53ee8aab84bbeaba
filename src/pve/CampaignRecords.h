#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/StarSeaExpedition.h"
#include "config/SettingFields.h"
#include "foundation/Fields.h"

// The campaign content model (a campaign, its map pages, their stages), the static campaign list and the
// small PvE records. The running client takes its campaign content from the config tables; nothing loads
// PveDB's list, so its look-ups answer none and 0. Member numbers are those of a serialised copy.

// One stage of a map page: "campaign_stage" id, unlock rule, enemy, costs and rewards.
// StageType: 0 small, 1 medium, 2 large.
struct CampaignStage {
    // The most cards in the opening hand.
    static constexpr std::int32_t MaxOpeningHand = 9;

    SETTING_FIELDS(
        (String, std::string, Id, 1)
        (Int, std::int32_t, RequiredCampaignId, 11)
        (Int, std::int32_t, RequiredStageCount, 2)
        (String, std::string, Name, 3)
        (String, std::string, IconName, 4)
        (Int, std::int32_t, ClearsToComplete, 5)
        (List, std::vector<std::int32_t>, DisplayedEnemyCardIds, 7)
        (Int, std::int32_t, IconCardId, 21)
        (List, std::vector<std::int32_t>, EnemyCardIds, 8)
        (List, std::vector<std::shared_ptr<BattlefieldInitialUnit>>, InitialEnemyUnits, 9)
        (UInt32, std::uint32_t, VitalityCost, 10)
        (Int, std::int32_t, FirstWinGold, 101)
        (Int, std::int32_t, SecondWinGold, 102)
        (Int, std::int32_t, ThirdWinGold, 103)
        (List, std::vector<std::int32_t>, FirstWinCardIds, 104)
        (Float, float, PosX, 12)
        (Float, float, PosY, 13)
        (Bool, bool, RandomDraw, 14)
        (List, std::vector<std::int32_t>, SecondWinCardIds, 105)
        (List, std::vector<std::int32_t>, ThirdWinCardIds, 106)
        (Int, std::int32_t, StageType, 201))
};

// One map page of a campaign (a t_campaignmap id).
SETTING_RECORD(CampaignMap,
    (Int, std::int32_t, Id, 1)
    (String, std::string, Name, 2)
    (String, std::string, BackgroundSprite, 3)
    (List, std::vector<std::shared_ptr<CampaignStage>>, Stages, 4));

// One campaign with its pages.
struct Campaign {
    SETTING_FIELDS(
        (Int, std::int32_t, Id, 1)
        (String, std::string, Name, 2)
        (String, std::string, BackgroundFile, 10)
        (String, std::string, Description, 3)
        (String, std::string, UnlockConditionText, 4)
        (Int, std::int32_t, MainRace, 6)
        (Int, std::int32_t, MainRaceMinCards, 7)
        (List, std::vector<std::shared_ptr<CampaignMap>>, Maps, 8)
        (String, std::string, SmallIslandIcon, 12)
        (String, std::string, LargeIslandIcon, 13)
        (Bool, bool, IsShown, 14))
    // Not serialised: the cached stage total (0 until computed) and the stage index by stage number.
    std::int32_t TotalStageCountCache = 0;
    std::map<std::int32_t, std::shared_ptr<CampaignStage>> dictBattles;

    // The stages over all pages; counted while the cache is below 1, then kept (also if pages change).
    std::int32_t TotalStageCount();
    // ClearsToComplete summed over all stages.
    std::int32_t TotalChallengeCount() const;
    // The stage of that number in dictBattles, or none.
    std::shared_ptr<CampaignStage> GetStage(std::int32_t number) const;
    std::int32_t SmallStageCount() const { return CountOfType(0); }
    std::int32_t MediumStageCount() const { return CountOfType(1); }
    std::int32_t LargeStageCount() const { return CountOfType(2); }

private:
    std::int32_t CountOfType(std::int32_t type) const;
};

// The static campaign list; absent until something assigns it (nothing in the client does).
class PveDB {
public:
    static inline std::shared_ptr<std::vector<std::shared_ptr<Campaign>>> AllCampaigns;
    static void ResetStatics() { AllCampaigns.reset(); }

    // The first campaign of that id, or none.
    static std::shared_ptr<Campaign> GetCampaign(std::int32_t id);
    // ClearsToComplete over every stage of every shown campaign; 0 without a list.
    static std::int32_t GetTotalCampaignStageCount();
};

// A stage battle's outcome (kept for the record; nothing creates or reads it).
struct PveStageResult {
    bool Won = false;
    std::int32_t CampaignId = 0;
    std::int32_t StageId = 0;

    template <class V>
    void Fields(V& v) {
        v.Bool("Won", Won);
        v.Int("CampaignId", CampaignId);
        v.Int("StageId", StageId);
    }
};

// One step of the dungeon-try price table; `num` is the price shown for that purchase.
struct PveChallengeItem {
    std::int32_t type = 0;
    std::int32_t num = 0;
    std::int32_t lifeValue = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("type", type);
        v.Int("num", num);
        v.Int("lifeValue", lifeValue);
    }
};
