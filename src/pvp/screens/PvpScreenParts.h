#pragma once

// What the PvP screens share: their button bindings, their older-link requests, the lobby camera they draw
// through, their skeleton entrances' live or locked look, the plain tip box of a refused press, the match
// button's guard and request, the matching countdown's line and the weekly match's open hours.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "protocol/fight/FightType.h"

struct DeckRecord;
class TreasuryPVPSystem;

namespace pvpscreens {

// A refusal or warning in the tip box with its single OK button.
void Warn(const std::string& key);

// The engine clock's monotonic seconds (0 without a runtime): match guards and countdowns run on it.
double MonotonicNow();

// ---- buttons ----
// A button of a screen's template and the screen's method its click runs.
template <class S>
struct Click {
    const engine::Ref<engine::Button>& button;
    void (S::*method)();
};
// Binds each click for as long as the screen lives; a button the template lacks is passed over.
template <class S>
void BindClicks(S* screen, std::initializer_list<std::type_identity_t<Click<S>>> clicks) {
    const engine::Ref<S> self(screen);
    for (const auto& click : clicks) {
        if (engine::Button* b = click.button.TryGet()) screen->Own(b->onClick.AddListener(Callback<>(self, click.method)));
    }
}

// ---- the older link ----
// Sends the older link's `msgType` with an empty body; with the link down, logs `dropped` instead.
void SendOlder(std::int32_t msgType, const char* dropped);

// ---- the lobby's camera ----
// Draws the screen's canvas `own` through the camera of the lobby's main canvas, as every PvP screen over
// the lobby does; nothing without a lobby, its canvas or `own`.
void ShareLobbyCamera(engine::Canvas* own);

// ---- entrances ----
// A skeleton entrance drawn as live (`animation` looping on track 0, "_active" 1) or as locked (track 0
// emptied, "_active" 0); none is passed over. Each entrance keeps a material of its own, so one entrance's
// state never shows on another.
void Entrance(engine::SkeletonUi* sg, bool unlocked, const std::string& animation);

// ---- the match button ----
// True, with "brul_操作频繁" shown, when the button is pressed again within `guard` seconds of the last
// accepted press.
bool TooSoon(const std::optional<double>& last, double guard, double now);
// The player's deck at `index`, or none with "brul_卡组异常" shown.
const DeckRecord* MatchDeck(std::int32_t index);
// The treasury run's daily loss cap of the game data (0 without it).
std::int32_t TreasuryLossCap();
// True, with the refusal shown, when the treasury run takes no more matches today: its wins at the top
// ("brul_金库登顶") or its losses used up ("brul_今日可失败次数已用完").
bool TreasuryRefused(const TreasuryPVPSystem& treasury);
// Asks the PvP system for a `type` match with `deck`; the loading tip shows until the answer.
void RequestMatch(FightType type, const DeckRecord& deck);

// ---- rank stars ----
// The marks "star1" to "star<count>" of `panel`: the first `lit` shown, the others hidden; a missing mark
// or panel is passed over.
void LightStars(engine::SceneObject* panel, std::int32_t count, std::int32_t lit);
// A tier's star panel chosen by its most stars (3: `three`, 4: `four`, 5: `five`), shown alone with `lit`
// of them lit; a tier without stars (0) hides all three, another count changes nothing.
void TierStars(std::int32_t starMax, std::int32_t lit, const engine::Ref<engine::SceneObject>& three,
               const engine::Ref<engine::SceneObject>& four, const engine::Ref<engine::SceneObject>& five);

// ---- while matching ----
// Writes the seconds left into `text` and returns true, or the time-out line and false once none are left:
// the matching countdown's step, once a second.
bool ShowMatchWait(const engine::Ref<engine::Text>& text, std::int64_t secondsLeft);

// ---- the weekly match's open hours ----
// The open UTC hours of the game data by weekday, the days in the order the data first names them, each
// day's hours sorted.
std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> WeeklyOpenDays();
// The language key of a weekday (0 Sunday); "brul_" alone for a value that is none.
std::string WeekdayKey(std::int32_t day);
// The runs of consecutive hours as "8:00~10:00 ,14:00~15:00" (each hour its hour's start, a run ending at
// the hour after its last); empty for none.
std::string HourRuns(const std::vector<std::int32_t>& hours);

}  // namespace pvpscreens
