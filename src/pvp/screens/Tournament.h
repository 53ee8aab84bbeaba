#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// The timed events of the tournament lobby; language keys are made from the member names.
enum class TournamentType : std::int32_t {
    TreasuryContest = 0,
    StarSeaExpedition = 1,
    MeteorBout = 2,
    GoldenWeeklyMatch = 3,
};

// "金库争夺", "远征星海", "流星拳赛" or "黄金周赛"; empty for another value.
std::string TournamentTypeName(TournamentType type);

// One event of the tournament lobby's list: its name, open times, unlock prompt and, for the star sea, the
// state of the player's entry ticket. Main thread only.
class Tournament : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "Tournament";
    // t_function rows of the two events that have an entry here.
    static constexpr std::int32_t kStarSeaRow = 10;
    static constexpr std::int32_t kTreasuryRow = 24;

    enum class TournamentState : std::int32_t { NotOpen = 0, BeforeOpenTime = 1, Open = 2, OpenTimeEnded = 3 };

    void OnStarted() override;
    void OnDestroyed() override;

    // The treasury's open-time line: the next change in `nextTime` seconds, `minutes` long.
    void Refresh(std::int32_t nextTime, double minutes, bool isOpen);
    TournamentState GetState();
    void OnClick();
    void OnStarPurchase();

    SCREEN_FIELDS(Tournament,
        (engine::Ref<engine::Text>, TextName)
        (engine::Ref<engine::Text>, TextOpenTime)
        (engine::Ref<engine::Text>, TextPrompt)
        (engine::Ref<engine::Text>, TextChallenge)
        (engine::Ref<engine::Text>, TextExplain)
        (engine::Ref<engine::Text>, TextDesc)
        (engine::Ref<engine::Image>, ImageBg)
        (TournamentType, Type, TournamentType::TreasuryContest))
    // Instants of the current or next opening; shown in the configured zone.
    std::chrono::system_clock::time_point StartTime{}, EndTime{};
    std::int32_t FirstCampaignWinCount = 0;
    bool isOpenTournament = true;
    std::int32_t newPlayerFreeTimes = 5;

private:
    bool registered_ = false;
};

// Registers Tournament, TourIcon and EditTournament with their fields and template-bound methods. Idempotent.
void RegisterTournamentTypes();
