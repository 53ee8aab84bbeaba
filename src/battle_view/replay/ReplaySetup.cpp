/*
 * Connects the replay system and the list panel to the rest of the program through hooks.
 * InstallReplays registers the types, the fallback assets and the system, then installs two hook
 * objects: one passes server answers to the replay system, the other lets callers open and query
 * the panel. Neither object keeps state; each call looks up the current system or panel again, so
 * both may be replaced or absent between calls.
 */
#include "battle_view/replay/ReplaySetup.h"

#include <memory>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "battle_view/replay/BattleVideoSystem.h"
#include "battle_view/replay/ReplayControl.h"
#include "battle_view/replay/ReplayTemplate.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/runtime/StaticResets.h"
#include "engine/templates/Template.h"
#include "net/hooks/ReplayHook.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "ui/framework/UIManager.h"

namespace replaysetup_detail {

// The main link's answers go to the replay system the hub holds now; before the hub made it, or without
// the message, they are dropped.
class ReplayReplies : public ReplayHook {
public:
    void OnFightRecord(std::shared_ptr<ResFightRecordMessage> message) override {
        if (BattleVideoSystem* system = CurrentBattleVideoSystem(); system != nullptr && message) {
            system->OnFightRecord(*message);
        }
    }
    void OnFightRecordList(std::shared_ptr<ResFightRecordListMessage> message) override {
        if (BattleVideoSystem* system = CurrentBattleVideoSystem(); system != nullptr && message) {
            system->OnFightRecordList(*message);
        }
    }
};

// Answers for the replay list without exposing the panel. When no panel exists, ReplayShow does
// nothing and ReplayFightType returns no value.
class ReplayListHooks : public BattleViewHooks {
public:
    void OpenReplayControl() override {
        // An existing panel is left alone, so repeated calls do not open a second one; without a
        // UI manager nothing can be opened.
        if (ReplayControl::Instance || !UIManager::HasInstance()) return;
        UIManager::Instance().Open<ReplayControl>(UILevelDefine::KNone, ReplayControl::KTemplatePath);
    }
    bool ReplayExists() override { return static_cast<bool>(ReplayControl::Instance); }
    void ReplayShow(std::int32_t tab) override {
        if (ReplayControl* panel = ReplayControl::Instance.Get()) panel->Show(tab);
    }
    bool ReplayShowWeek() override { return ReplayControl::ShowWeek(); }
    bool IsWatchingReplay() override {
        const BattleVideoSystem* system = CurrentBattleVideoSystem();
        // A replay counts as being watched for as long as the system holds its BattleVideoInfo.
        return system != nullptr && system->BattleVideoInfo != nullptr;
    }
    std::optional<std::int32_t> ReplayFightType() override {
        if (ReplayControl* panel = ReplayControl::Instance.Get()) return panel->mFightType;
        return std::nullopt;
    }
};

}  // namespace replaysetup_detail

void InstallReplays() {
    // Hands the panel's static state to the shared reset list, under a name of its own.
    engine::StaticResets::Register("replays", &ReplayControl::ResetStatics);
    RegisterReplayControlTypes();
    // A resources folder that ships the list panel or its tab pictures wins.
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    for (const std::string& picture : battle_view::ReplayTabPictures()) {
        if (!catalog.Exists(picture, engine::Sprite::kKind)) catalog.Register(picture, std::make_shared<engine::Sprite>(picture));
    }
    // The template is built in code only if the catalog has none at that path, which is the path
    // OpenReplayControl opens.
    if (!catalog.Exists(ReplayControl::KTemplatePath, engine::Template::kKind)) {
        catalog.Register(ReplayControl::KTemplatePath, battle_view::ReplayListTemplate().Build());
    }
    GameCenter::RegisterSystem<BattleVideoSystem>("battleVideoSystem");
    Hook<ReplayHook>::Set(std::make_shared<replaysetup_detail::ReplayReplies>());
    AppHook<BattleViewHooks>::Set(std::make_shared<replaysetup_detail::ReplayListHooks>());
}
