#pragma once

#include <memory>

#include "app/hooks/AppHook.h"
#include "support/hooks/RecordingAssetsHooks.h"
#include "support/hooks/RecordingBattleViewHooks.h"
#include "support/hooks/RecordingCardHooks.h"
#include "support/hooks/RecordingGuildHooks.h"
#include "support/hooks/RecordingPveHooks.h"
#include "support/hooks/RecordingPvpHooks.h"
#include "support/hooks/RecordingSdkHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/hooks/RecordingSocialHooks.h"
#include "support/hooks/RecordingTaskHooks.h"
#include "support/hooks/RecordingTutorialHooks.h"
#include "support/hooks/RecordingUiHooks.h"
#include "support/hooks/RecordingUpdaterHooks.h"

namespace recordinghooks {

// Each app hook of the layers above the app with its recording double; `onlyEmpty` leaves a filled slot.
template <class... Pairs>
struct Doubles;
template <class Hook, class Double>
struct Pair {};
template <class... H, class... D>
struct Doubles<Pair<H, D>...> {
    static void Install(bool onlyEmpty) {
        ((onlyEmpty && AppHook<H>::Installed() ? void() : void(AppHook<H>::Set(std::make_shared<D>()))), ...);
    }
};
using LayerDoubles =
    Doubles<Pair<AssetsHooks, RecordingAssetsHooks>, Pair<BattleViewHooks, RecordingBattleViewHooks>,
            Pair<CardHooks, RecordingCardHooks>, Pair<GuildHooks, RecordingGuildHooks>, Pair<PveHooks, RecordingPveHooks>,
            Pair<PvpHooks, RecordingPvpHooks>, Pair<SdkHooks, RecordingSdkHooks>, Pair<ShopHooks, RecordingShopHooks>,
            Pair<SocialHooks, RecordingSocialHooks>, Pair<TaskHooks, RecordingTaskHooks>,
            Pair<TutorialHooks, RecordingTutorialHooks>, Pair<UpdaterHooks, RecordingUpdaterHooks>>;

}  // namespace recordinghooks

// The recording doubles of the layers above the app (assets, battle view, cards, guild, PvE, PvP, the
// platform bridge, shop, social, tasks, tutorial, updater) in their slots, with those of the UI framework's
// hooks on the same layers, for tests that run the app without those layers; a test that installs a layer
// replaces its one. The UI framework's hook on the app itself is filled only when the test left it empty.
inline void InstallRecordingLayerHooks() {
    recordinghooks::LayerDoubles::Install(false);
    recordinguihooks::InstallAboveApp(false);
    recordinguihooks::InstallDouble<AppUiHooks, RecordingAppUiHooks>(true);
}

// The same, but only into the slots no test has filled yet.
inline void FillEmptyLayerSlotsWithRecordingHooks() {
    recordinghooks::LayerDoubles::Install(true);
    FillEmptyUiSlotsWithRecordingHooks();
}
