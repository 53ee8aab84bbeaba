#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BoxerInfo;
class FightRecordInfo;

// One row of the replay list: the winner (Boxer1) and the loser (Boxer2) with their flags, heads and the
// figures of the row's kind, how long ago the battle was, and the play button that fetches the recording.
class ReplayItem : public engine::Script {
public:
    static constexpr const char* kTypeName = "ReplayItem";
    static constexpr const char* kJustNowKey = "brul_刚刚";
    static constexpr const char* kMinutesAgoKey = "brul_分钟前";
    static constexpr const char* kHoursAgoKey = "brul_小时前";
    static constexpr const char* kDaysAgoKey = "brul_天前";
    static constexpr const char* kNoRateKey = "brul_魔盒对决无胜率数据";
    static constexpr const char* kRateKey = "brul_魔盒对决上周胜率";
    static constexpr const char* kMeteorWinsKey = "brul_魔盒对决_当前胜场";
    static constexpr const char* kLastWeekWinsKey = "brul_冠军周赛上周胜场";
    static constexpr const char* kWeekWinsKey = "brul_冠军周赛_当前胜场";

    // The age text of a battle `ageSeconds` ago (negative: in the future).
    static std::string AgeText(std::int64_t ageSeconds);
    // The meteor-bout win rate of a figure: (param / 100) / 10 in its shortest form; none below 500.
    static std::string MeteorRate(std::int32_t param);

    void OnStarted() override;

    void Refresh(std::shared_ptr<FightRecordInfo> record, std::int32_t fightType);
    void RequestReplay();
    void ShowPlayerInfo(std::int64_t playerId);
    void RefreshWinnerStar(std::int32_t count);
    void RefreshLoserStar(std::int32_t count);
    void getTime();

    std::shared_ptr<FightRecordInfo> replayInfo;
    std::int64_t winnerPlayerID = 0;
    std::int64_t loserPlayerID = 0;

    // ---- set in the template ----
    SCREEN_FIELDS(ReplayItem,
        (engine::Ref<engine::Button>, playBtn)
        (engine::Ref<engine::Text>, winnerName)
        (engine::Ref<engine::Text>, loserName)
        (engine::Ref<engine::Text>, timeText)
        (engine::Ref<engine::Image>, winnerCountry)
        (engine::Ref<engine::Image>, loserCountry)
        (engine::Ref<engine::Image>, winnerHeadIcon)
        (engine::Ref<engine::Image>, loserHeadIcon)
        (engine::Ref<engine::Button>, winnerHeadBtn)
        (engine::Ref<engine::Button>, loserHeadBtn)
        (std::vector<engine::Ref<engine::SceneObject>>, PlayItems)
        // Points match.
        (engine::Ref<engine::Text>, winnerGrade)
        (engine::Ref<engine::Text>, loserGrade)
        (engine::Ref<engine::Text>, winnerFightValue)
        (engine::Ref<engine::Text>, loserFightValue)
        (engine::Ref<engine::Image>, winnerGrageIcon)
        (engine::Ref<engine::Image>, loserGradeIcon)
        (std::vector<engine::Ref<engine::SceneObject>>, winnerStars)
        (std::vector<engine::Ref<engine::SceneObject>>, loserStars)
        // The race icons of the three kinds (points match, meteor bout, weekly match), then their twinkle marks.
        (engine::Ref<engine::Image>, winnerRace1)
        (engine::Ref<engine::Image>, winnerRace2)
        (engine::Ref<engine::Image>, loserRace1)
        (engine::Ref<engine::Image>, loserRace2)
        (engine::Ref<engine::Image>, MohewinnerRace1)
        (engine::Ref<engine::Image>, MohewinnerRace2)
        (engine::Ref<engine::Image>, MoheloserRace1)
        (engine::Ref<engine::Image>, MoheloserRace2)
        (engine::Ref<engine::Image>, WeekwinnerRace1)
        (engine::Ref<engine::Image>, WeekwinnerRace2)
        (engine::Ref<engine::Image>, WeekloserRace1)
        (engine::Ref<engine::Image>, WeekloserRace2)
        (engine::Ref<engine::Transform>, winnerTwinkle1)
        (engine::Ref<engine::Transform>, winnerTwinkle2)
        (engine::Ref<engine::Transform>, loserTwinkle1)
        (engine::Ref<engine::Transform>, loserTwinkle2)
        (engine::Ref<engine::Transform>, MohewinnerTwinkle1)
        (engine::Ref<engine::Transform>, MohewinnerTwinkle2)
        (engine::Ref<engine::Transform>, MoheloserTwinkle1)
        (engine::Ref<engine::Transform>, MoheloserTwinkle2)
        (engine::Ref<engine::Transform>, WeekwinnerTwinkle1)
        (engine::Ref<engine::Transform>, WeekwinnerTwinkle2)
        (engine::Ref<engine::Transform>, WeekloserTwinkle1)
        (engine::Ref<engine::Transform>, WeekloserTwinkle2)
        // The meteor bout's figures, then the weekly match's.
        (engine::Ref<engine::Text>, winnertValue)
        (engine::Ref<engine::Text>, winnertValue2)
        (engine::Ref<engine::Text>, loserValue)
        (engine::Ref<engine::Text>, loserValue2)
        (engine::Ref<engine::Text>, winnertNum)
        (engine::Ref<engine::Text>, winnertNum2)
        (engine::Ref<engine::Text>, loserNum)
        (engine::Ref<engine::Text>, loserNum2))

    // One side's race icons and twinkle marks of one kind.
    struct RaceWidgets {
        engine::Ref<engine::Image>& race1;
        engine::Ref<engine::Image>& race2;
        engine::Ref<engine::Transform>& twinkle1;
        engine::Ref<engine::Transform>& twinkle2;
    };
    static void RefreshRaces(const RaceWidgets& widgets, const BoxerInfo& boxer);
};

void RegisterReplayItemType();
