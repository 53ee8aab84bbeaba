/*
 * Looks up the current home screen through the hub's guild system on each call, so nothing here
 * keeps a pointer to it. The deck picker and the leave question go through the lobby and message
 * box helpers, while the level arithmetic needs only the t_union table.
 */
#include "guild/screens/GuildHomeCalls.h"

#include <memory>
#include <utility>

#include "app/lobby/LobbyCalls.h"
#include "cards/screens/DeckSelect.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "net/hooks/MessageBoxCalls.h"
#include "protocol/challenge/ChallengeMessages.h"

void GuildHomeCalls::ShowDeckList(engine::SceneObject* content, Callback<> confirm) {
    LobbyCalls::ShowDeckList(content, std::move(confirm));
    // A guild challenge always asks for its deck: the picker's "do not ask again" toggle is hidden.
    if (DeckSelect* picker = DeckSelect::Instance.Get()) picker->setHideToggle(false);
}

GuildHomeCalls* GuildHomeCalls::Current() {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    return system != nullptr ? system->HomeScreen() : nullptr;
}

bool GuildHomeCalls::ChallengeWaiting() {
    const GuildHomeCalls* home = Current();
    return home != nullptr && home->OwnChallengeWaiting();
}

void GuildHomeCalls::ConfirmLeaveChallenge(bool isWarning, Callback<> then) {
    // `then` is captured by value, so it can still run after this call has returned; the cancel
    // request is sent ahead of it.
    messageboxes::Show("brul_提示", "brul_公会挑战退出提示", isWarning, 2, Callback<>([then] {
                           LabourUnionSystem::Send(ReqCancelChallengeMessage());
                           then();
                       }));
}

bool GuildHomeCalls::GetLevelProgress(std::int32_t level, std::int32_t contribute, LevelProgress& out) {
    return GetLevelProgress(level, level - 1, contribute, out);
}

bool GuildHomeCalls::GetLevelProgress(std::int32_t level, std::int32_t previousLevel, std::int32_t contribute,
                                      LevelProgress& out) {
    const auto row = [](std::int32_t lv) {
        return SrcFactory::t_unionContainer ? SrcFactory::t_unionContainer->GetBean(lv) : nullptr;
    };
    const auto cur = row(level);
    // `out` is left untouched on this path.
    if (!cur) return false;
    const auto prevRow = row(previousLevel);
    // A missing previous row counts as threshold 0.
    const std::int32_t prev = prevRow ? prevRow->Level_up() : 0;
    // With thresholds 100 and 300, a contribution of 150 gives progress 50, span 200 and fill
    // 0.25. The fill is not clamped: 350 gives 1.25.
    out.progress = contribute - prev;
    out.span = cur->Level_up() - prev;
    // A span of 0 or less has no inside: the bar shows full.
    out.fill = out.span > 0 ? static_cast<float>(out.progress) / static_cast<float>(out.span) : 1.0f;
    return true;
}
