#include "guild/screens/GuildHomeCalls.h"

#include <memory>
#include <utility>

#include "app/lobby/LobbyCalls.h"
#include "cards/screens/DeckSelect.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"

void GuildHomeCalls::ShowDeckList(engine::SceneObject* content, Callback<> confirm) {
    LobbyCalls::ShowDeckList(content, std::move(confirm));
    // A guild challenge always asks for its deck: the picker's "do not ask again" toggle is hidden.
    if (DeckSelect* picker = DeckSelect::Instance.Get()) picker->setHideToggle(false);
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
    if (!cur) return false;
    const auto prevRow = row(previousLevel);
    const std::int32_t prev = prevRow ? prevRow->Level_up() : 0;
    out.progress = contribute - prev;
    out.span = cur->Level_up() - prev;
    // A span of 0 or less has no inside: the bar shows full.
    out.fill = out.span > 0 ? static_cast<float>(out.progress) / static_cast<float>(out.span) : 1.0f;
    return true;
}
