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
