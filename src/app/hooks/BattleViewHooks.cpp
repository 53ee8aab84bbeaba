#include "app/hooks/BattleViewHooks.h"

#include "app/core/CallLog.h"
#include "app/lobby/standins/PvpScreens.h"
#include "ui/framework/UIManager.h"

void BattleViewHooks::OpenReplayControl() {
    CallLog::Add("UIManager.Open ReplayControl");
    UIManager::Instance().Open<ReplayControl>(UILevelDefine::KNone, ReplayControl::kTemplate);
}

bool BattleViewHooks::ReplayExists() { return static_cast<bool>(ReplayControl::Instance); }

void BattleViewHooks::ReplayShow(std::int32_t tab) {
    if (ReplayControl* replay = ReplayControl::Instance.TryGet()) replay->Show(tab);
}

std::optional<std::int32_t> BattleViewHooks::ReplayFightType() {
    if (ReplayControl* replay = ReplayControl::Instance.TryGet()) return replay->mFightType;
    return std::nullopt;
}
