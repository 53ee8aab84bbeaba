#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "hashmap/Map.h"

class BattleDeck;

// The ranked ladder's screen (the points match): the player's tier with its name, icon, stars and score
// bar, the tier's rewards and the reward table of every tier group, the two lucky races with their bonus,
// the season countdown and the player's decks; its match button asks for a ladder match. Made once by the
// lobby, then shown and hidden; showing it refreshes it. Main thread.
class UIPVPWorldForm : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIPVPWorldForm";
    static constexpr std::string_view kTypeName = "UIPVPWorldForm";
    static constexpr const char* kTemplate = "Templates/UI/PVP/UIPVPWorldForm";
    static constexpr const char* kRewardItem = "UI/PVP/PvpRewardItem";
    static constexpr const char* kDeckRow = "UI/PVP/PvpBattleDeck";
    // The shortest pause between two accepted match requests, in seconds of the monotonic clock.
    static constexpr double kMatchGuard = 2.0;
    // The t_global row of the lucky-race score bonus.
    static constexpr std::int32_t kLuckyBonusRow = 35;
    // The score bar's full width and its least width.
    static constexpr std::int32_t kBarWidth = 342;
    static constexpr std::int32_t kBarBase = 18;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    void Refresh();
    void RefreshPVPLevel();
    void RefreshStar(std::int32_t tier);
    void RefreshReward();
    void RefreshDeck();
    void RaceRefresh();
    void GetListArenaRank();
    void LoadReward();
    void Match();
    void ShowChampionRecordUI();
    void ShowRankUI();
    void OnCloseClick();
    void RewardOnClick();
    void RaceClick();
    void HideHelpTip();

    // The lucky-race score bonus (t_global row 35; 0 without the row).
    static std::int32_t LuckyBonus();

    std::vector<engine::Ref<BattleDeck>> DeckList;
    // Tier groups: Ranktype → the tier ids of that type, in reverse table order.
    Map<std::int32_t, std::vector<std::int32_t>> DicMap;
    // Monotonic seconds of the last match request sent; none before the first.
    std::optional<double> dtLastMatchTime;
    std::shared_ptr<engine::Template> deckRowTemplate;

    // ---- set in the template ----
    SCREEN_FIELDS(UIPVPWorldForm,
        (std::shared_ptr<engine::Template>, RewardObj)
        (engine::Ref<engine::Button>, m_matchBtn)
        (engine::Ref<engine::Button>, m_championRecordBtn)
        (engine::Ref<engine::Button>, m_rankBtn)
        (engine::Ref<engine::Button>, m_closeBtn)
        (engine::Ref<engine::Text>, TextPlayerRank)
        (engine::Ref<engine::Text>, TextRankScore)
        (engine::Ref<engine::Image>, RankTierIcon)
        (engine::Ref<engine::Image>, ImageRankScoreProgress)
        (engine::Ref<engine::SceneObject>, m_starPanel1)
        (engine::Ref<engine::SceneObject>, m_starPanel2)
        (engine::Ref<engine::SceneObject>, m_starPanel3)
        (engine::Ref<engine::Image>, rewardIcon1)
        (engine::Ref<engine::Image>, rewardIcon2)
        (engine::Ref<engine::Image>, rewardIcon3)
        (engine::Ref<engine::Text>, rewardText1)
        (engine::Ref<engine::Text>, rewardText2)
        (engine::Ref<engine::Text>, rewardText3)
        (engine::Ref<engine::Text>, NoticeText)
        (engine::Ref<engine::Text>, m_endTimeText)
        (engine::Ref<engine::SceneObject>, GroupDeckContent)
        (engine::Ref<engine::SceneObject>, Content)
        (engine::Ref<engine::SceneObject>, HelpTipObj)
        (engine::Ref<engine::SceneObject>, RewardTips)
        (engine::Ref<engine::SceneObject>, RaceTips)
        (engine::Ref<engine::Text>, TipsAdd)
        (engine::Ref<engine::SceneObject>, RaceObj)
        (engine::Ref<engine::Image>, Race1)
        (engine::Ref<engine::Image>, Race2)
        (engine::Ref<engine::Image>, TitleRace1)
        (engine::Ref<engine::Image>, TitleRace2)
        (engine::Ref<engine::Text>, TitleRace1_txt)
        (engine::Ref<engine::Text>, TitleRace2_txt)
        (engine::Ref<engine::Text>, RaceAdd)
        (engine::Ref<engine::Text>, PvpReward))

private:
    bool registered_ = false;
};

// Registers UIPVPWorldForm with its template fields and button methods. Idempotent.
void RegisterUIPVPWorldFormType();
