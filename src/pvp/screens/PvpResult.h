#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The ladder result panel: the points just gained count up into the tier's bar, one every 0.04 s, with the
// tier icon and star row changing when the bar passes the tier's top, and the win-streak and lucky-race
// lines. The lobby keeps one under its canvas; the PvP lobby holds another. Main thread only.
class PvpResult : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PvpResult";
    static constexpr const char* kTemplate = "UI/PVP/UIPvpResultForm";
    static constexpr float kStep = 0.04f;
    // t_global row of the lucky race's extra points.
    static constexpr std::int32_t kLuckyRaceRow = 35;

    void OnCreated() override;

    void InfoInit(std::int32_t currentRank);
    void RefreshStar(std::int32_t playerRank);
    void PlayEffect(std::int32_t Scroe);
    engine::Routine RankEffect();

    SCREEN_FIELDS(PvpResult,
        (engine::Ref<engine::Canvas>, gameCanvas)
        (engine::Ref<engine::Text>, textPlayerName)
        (engine::Ref<engine::Text>, textPlayerRank)
        (engine::Ref<engine::Text>, textPlayerRank2)
        (engine::Ref<engine::Text>, textRankScore)
        (engine::Ref<engine::Image>, imageRankScoreProgress)
        (engine::Ref<engine::Image>, bigIcon)
        (engine::Ref<engine::Image>, smallIcon)
        (engine::Ref<engine::Text>, winText)
        (engine::Ref<engine::Text>, RaceText)
        (engine::Ref<engine::SceneObject>, m_starPanel1)
        (engine::Ref<engine::SceneObject>, m_starPanel2)
        (engine::Ref<engine::SceneObject>, m_starPanel3)
        (engine::Ref<engine::SceneObject>, ast)
        (engine::Ref<engine::Text>, addValue)
        (engine::Ref<engine::SceneObject>, m_progressPanel))
    std::int32_t _oldScroe = 0;
    std::int32_t _addScore = 0;
    std::int32_t _newRank = 0;
    std::int32_t _newScroe = 0;
    std::int32_t _maxScroe = 100;
    std::int32_t _oldMaxScore = 100;
    std::int32_t PlayerRankTier = 0;
    bool IsTierUp = false;

private:
    void ShowTier(std::int32_t tier);
    void Stars(std::int32_t tier);
    void Bar(std::int32_t points, std::int32_t width);
    engine::RoutineHandle counting_;
};

void RegisterPvpResultType();
