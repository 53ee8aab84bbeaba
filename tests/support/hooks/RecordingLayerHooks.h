#pragma once

#include <memory>

#include "app/hooks/AppHook.h"
#include "support/hooks/RecordingAssetsHooks.h"
#include "support/hooks/RecordingBattleViewHooks.h"
#include "support/hooks/RecordingCardHooks.h"
#include "support/hooks/RecordingGuildHooks.h"
#include "support/hooks/RecordingPveHooks.h"
#include "support/hooks/RecordingPvpHooks.h"

// The recording doubles of the layers above the app (assets, battle view, cards, guild, PvE, PvP) in their
// slots, for tests that run the app without those layers; a test that installs a layer replaces its one.
inline void InstallRecordingLayerHooks() {
    AppHook<AssetsHooks>::Set(std::make_shared<RecordingAssetsHooks>());
    AppHook<BattleViewHooks>::Set(std::make_shared<RecordingBattleViewHooks>());
    AppHook<CardHooks>::Set(std::make_shared<RecordingCardHooks>());
    AppHook<GuildHooks>::Set(std::make_shared<RecordingGuildHooks>());
    AppHook<PveHooks>::Set(std::make_shared<RecordingPveHooks>());
    AppHook<PvpHooks>::Set(std::make_shared<RecordingPvpHooks>());
}

// The same, but only into the slots no test has filled yet.
inline void FillEmptyLayerSlotsWithRecordingHooks() {
    if (!AppHook<AssetsHooks>::Installed()) AppHook<AssetsHooks>::Set(std::make_shared<RecordingAssetsHooks>());
    if (!AppHook<BattleViewHooks>::Installed()) AppHook<BattleViewHooks>::Set(std::make_shared<RecordingBattleViewHooks>());
    if (!AppHook<CardHooks>::Installed()) AppHook<CardHooks>::Set(std::make_shared<RecordingCardHooks>());
    if (!AppHook<GuildHooks>::Installed()) AppHook<GuildHooks>::Set(std::make_shared<RecordingGuildHooks>());
    if (!AppHook<PveHooks>::Installed()) AppHook<PveHooks>::Set(std::make_shared<RecordingPveHooks>());
    if (!AppHook<PvpHooks>::Installed()) AppHook<PvpHooks>::Set(std::make_shared<RecordingPvpHooks>());
}
