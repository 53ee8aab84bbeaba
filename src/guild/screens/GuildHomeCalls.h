#pragma once

#include <cstdint>

#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

// What the guild home screen's panels, sub-forms and list items ask of the home screen. The home screen
// implements it and the guild system hands it out (LabourUnionSystem::HomeScreen()), so that those screens
// need not include the home screen, which includes them.
class GuildHomeCalls {
public:
    virtual void ShowGuildHonorTip(bool show) = 0;
    virtual void ShowGuildTaskTip(bool show) = 0;
    virtual void HonorHelpClick() = 0;
    virtual void OpenRoleDevote() = 0;
    // The anchor the guild challenge's deck picker shows under.
    virtual engine::SceneObject* DeckListObj() const = 0;
    // The red dot of the member button (pending applications).
    virtual engine::SceneObject* JoinTipObj() const = 0;
    // True while the player's own challenge waits for an opponent.
    virtual bool OwnChallengeWaiting() const = 0;
    virtual void HideHome() = 0;

    // The home screen of the hub's guild system; none without the system or while no home screen is up.
    static GuildHomeCalls* Current();
    // True while the player's own challenge waits for an opponent; false without a home screen.
    static bool ChallengeWaiting();
    // Shows the lobby's deck picker under `content` for a guild challenge.
    static void ShowDeckList(engine::SceneObject* content, Callback<> confirm);
    // Asks before the player's waiting challenge is given up ("brul_公会挑战退出提示", OK and cancel): on OK
    // the challenge is cancelled, then `then` runs.
    static void ConfirmLeaveChallenge(bool isWarning, Callback<> then);

    // Progress and span inside level `level` for contribution `contribute`; false without the level's row.
    struct LevelProgress {
        std::int32_t progress = 0;
        std::int32_t span = 0;
        float fill = 0;
    };
    static bool GetLevelProgress(std::int32_t level, std::int32_t contribute, LevelProgress& out);
    // The same, counted from the threshold of `previousLevel`.
    static bool GetLevelProgress(std::int32_t level, std::int32_t previousLevel, std::int32_t contribute,
                                 LevelProgress& out);

protected:
    virtual ~GuildHomeCalls() = default;
};
