#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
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
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Text> winnerName, loserName, timeText;
    engine::Ref<engine::Image> winnerCountry, loserCountry, winnerHeadIcon, loserHeadIcon;
    engine::Ref<engine::Button> winnerHeadBtn, loserHeadBtn;
    std::vector<engine::Ref<engine::SceneObject>> PlayItems;
    // Points match.
    engine::Ref<engine::Text> winnerGrade, loserGrade, winnerFightValue, loserFightValue;
    engine::Ref<engine::Image> winnerGrageIcon, loserGradeIcon;
    std::vector<engine::Ref<engine::SceneObject>> winnerStars, loserStars;
    engine::Ref<engine::Image> winnerRace1, winnerRace2, loserRace1, loserRace2;
    engine::Ref<engine::Transform> winnerTwinkle1, winnerTwinkle2, loserTwinkle1, loserTwinkle2;
    // Meteor bout.
    engine::Ref<engine::Image> MohewinnerRace1, MohewinnerRace2, MoheloserRace1, MoheloserRace2;
    engine::Ref<engine::Transform> MohewinnerTwinkle1, MohewinnerTwinkle2, MoheloserTwinkle1, MoheloserTwinkle2;
    engine::Ref<engine::Text> winnertValue, winnertValue2, loserValue, loserValue2;
    // Weekly match.
    engine::Ref<engine::Image> WeekwinnerRace1, WeekwinnerRace2, WeekloserRace1, WeekloserRace2;
    engine::Ref<engine::Transform> WeekwinnerTwinkle1, WeekwinnerTwinkle2, WeekloserTwinkle1, WeekloserTwinkle2;
    engine::Ref<engine::Text> winnertNum, winnertNum2, loserNum, loserNum2;

    // One side's race icons and twinkle marks of one kind.
    struct RaceWidgets {
        engine::Ref<engine::Image>& race1;
        engine::Ref<engine::Image>& race2;
        engine::Ref<engine::Transform>& twinkle1;
        engine::Ref<engine::Transform>& twinkle2;
    };
    static void RefreshRaces(const RaceWidgets& widgets, const BoxerInfo& boxer);

    // The race icons and their marks of the three kinds by field name, for the template's fields.
    struct ImageField {
        const char* name;
        engine::Ref<engine::Image> ReplayItem::*member;
    };
    struct MarkField {
        const char* name;
        engine::Ref<engine::Transform> ReplayItem::*member;
    };
    static const std::vector<ImageField>& RaceImageFields();
    static const std::vector<MarkField>& RaceMarkFields();
};

void RegisterReplayItemType();
