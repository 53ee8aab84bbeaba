#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/StarSeaExpedition.h"
#include "foundation/Fields.h"

// The campaign content model (a campaign, its map pages, their stages), the static campaign list and the
// small PvE records. The running client takes its campaign content from the config tables; nothing loads
// PveDB's list, so its look-ups answer none and 0. Member numbers are those of a serialised copy.

// One stage of a map page: "campaign_stage" id, unlock rule, enemy, costs and rewards.
struct CampaignStage {
    // The most cards in the opening hand.
    static constexpr std::int32_t MaxOpeningHand = 9;

    std::string Id;
    std::int32_t RequiredCampaignId = 0;
    std::int32_t RequiredStageCount = 0;
    std::string Name;
    std::string IconName;
    std::int32_t ClearsToComplete = 0;
    std::vector<std::int32_t> DisplayedEnemyCardIds;
    std::int32_t IconCardId = 0;
    std::vector<std::int32_t> EnemyCardIds;
    std::vector<std::shared_ptr<BattlefieldInitialUnit>> InitialEnemyUnits;
    std::uint32_t VitalityCost = 0;
    std::int32_t FirstWinGold = 0;
    std::int32_t SecondWinGold = 0;
    std::int32_t ThirdWinGold = 0;
    std::vector<std::int32_t> FirstWinCardIds;
    float PosX = 0;
    float PosY = 0;
    bool RandomDraw = false;
    std::vector<std::int32_t> SecondWinCardIds;
    std::vector<std::int32_t> ThirdWinCardIds;
    // 0 small, 1 medium, 2 large.
    std::int32_t StageType = 0;

    template <class V>
    void Fields(V& v) {
        v.String("Id", Id, Pb{1});
        v.Int("RequiredCampaignId", RequiredCampaignId, Pb{11});
        v.Int("RequiredStageCount", RequiredStageCount, Pb{2});
        v.String("Name", Name, Pb{3});
        v.String("IconName", IconName, Pb{4});
        v.Int("ClearsToComplete", ClearsToComplete, Pb{5});
        v.List("DisplayedEnemyCardIds", DisplayedEnemyCardIds, Pb{7});
        v.Int("IconCardId", IconCardId, Pb{21});
        v.List("EnemyCardIds", EnemyCardIds, Pb{8});
        v.List("InitialEnemyUnits", InitialEnemyUnits, Pb{9});
        v.UInt32("VitalityCost", VitalityCost, Pb{10});
        v.Int("FirstWinGold", FirstWinGold, Pb{101});
        v.Int("SecondWinGold", SecondWinGold, Pb{102});
        v.Int("ThirdWinGold", ThirdWinGold, Pb{103});
        v.List("FirstWinCardIds", FirstWinCardIds, Pb{104});
        v.Float("PosX", PosX, Pb{12});
        v.Float("PosY", PosY, Pb{13});
        v.Bool("RandomDraw", RandomDraw, Pb{14});
        v.List("SecondWinCardIds", SecondWinCardIds, Pb{105});
        v.List("ThirdWinCardIds", ThirdWinCardIds, Pb{106});
        v.Int("StageType", StageType, Pb{201});
    }
};

// One map page of a campaign (a t_campaignmap id).
struct CampaignMap {
    std::int32_t Id = 0;
    std::string Name;
    std::string BackgroundSprite;
    std::vector<std::shared_ptr<CampaignStage>> Stages;

    template <class V>
    void Fields(V& v) {
        v.Int("Id", Id, Pb{1});
        v.String("Name", Name, Pb{2});
        v.String("BackgroundSprite", BackgroundSprite, Pb{3});
        v.List("Stages", Stages, Pb{4});
    }
};

// One campaign with its pages.
struct Campaign {
    std::int32_t Id = 0;
    std::string Name;
    std::string BackgroundFile;
    std::string Description;
    std::string UnlockConditionText;
    std::int32_t MainRace = 0;
    std::int32_t MainRaceMinCards = 0;
    std::vector<std::shared_ptr<CampaignMap>> Maps;
    std::string SmallIslandIcon;
    std::string LargeIslandIcon;
    bool IsShown = false;
    // Not serialised: the cached stage total (0 until computed) and the stage index by stage number.
    std::int32_t TotalStageCountCache = 0;
    std::map<std::int32_t, std::shared_ptr<CampaignStage>> dictBattles;

    template <class V>
    void Fields(V& v) {
        v.Int("Id", Id, Pb{1});
        v.String("Name", Name, Pb{2});
        v.String("BackgroundFile", BackgroundFile, Pb{10});
        v.String("Description", Description, Pb{3});
        v.String("UnlockConditionText", UnlockConditionText, Pb{4});
        v.Int("MainRace", MainRace, Pb{6});
        v.Int("MainRaceMinCards", MainRaceMinCards, Pb{7});
        v.List("Maps", Maps, Pb{8});
        v.String("SmallIslandIcon", SmallIslandIcon, Pb{12});
        v.String("LargeIslandIcon", LargeIslandIcon, Pb{13});
        v.Bool("IsShown", IsShown, Pb{14});
    }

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
