/*
 * Drives the replay panel: its tabs, its pool of rows and the weekly reminder. Choosing a tab
 * stores its kind in the panel and in BattleVideoSystem and requests that list; the answer returns
 * as an event, and OnRecordListResult fills the rows from RecordList. OnStarted must have run
 * before that, as it registers the handler and makes the rows. isClick links the two halves: it
 * marks a first opening whose canvas waits for the answer.
 */
#include "battle_view/replay/ReplayControl.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/core/GameCenter.h"
#include "app/core/StoredPrefs.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "battle_view/replay/BattleVideoSystem.h"
#include "battle_view/replay/ReplayItem.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/HeartSystem.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManager.h"
#include "ui/tool/UITool.h"

namespace replaycontrol_detail {

// A reference that is unset or whose object is gone is passed over, so callers need no test of
// their own.
void SetShown(const engine::Ref<engine::SceneObject>& ref, bool on) {
    if (engine::SceneObject* o = ref.TryGet()) o->SetActive(on);
}

// The player id in front keeps the stamps of several players on one device apart: player 777 uses
// "777WeekReplay". The default 0 stands for a weekly tab that was never opened.
PrefKey<std::int32_t> WeekKey() {
    const std::int64_t id = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
    return {std::to_string(id) + ReplayControl::kWeekKey, 0};
}

std::int32_t ServerSeconds() { return GameCenter::heartSystem ? GameCenter::heartSystem->ServerTime() : 0; }

// Floor division and its remainder, so a time before the epoch still falls in its own day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace replaycontrol_detail

std::int32_t ReplayControl::FightTypeOfTab(std::int32_t tab) {
    switch (tab) {
        case 0: return 5;
        case 1: return 7;
        case 2: return 4;
        default: return -1;
    }
}

// Searches FightTypeOfTab instead of keeping a second table, so the two directions cannot
// disagree: kind 4 gives tab 2, kind 6 gives -1.
std::int32_t ReplayControl::TabOfFightType(std::int32_t fightType) {
    for (std::int32_t tab = 0; tab < kTabs; ++tab) {
        if (FightTypeOfTab(tab) == fightType) return tab;
    }
    return -1;
}

void ReplayControl::OnCreated() {
    Instance.Set(this);
    if (engine::SceneObject* canvas = SceneCanvas.TryGet()) {
        if (auto* c = canvas->GetComponent<engine::Canvas>(); c != nullptr && UIManager::HasInstance()) {
            c->worldCamera = UIManager::Instance().UICamera();
        }
        // Added only when the template's canvas does not bring one, so there are never two from
        // here.
        if (canvas->GetComponent<UIManagement>() == nullptr) canvas->AddComponent<UIManagement>();
    }
    if (engine::Transform* parent = content.TryGet()) {
        contentRect = engine::Ref<engine::UiRect>(parent->Owner()->GetComponent<engine::UiRect>());
    }
}

void ReplayControl::OnStarted() {
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIBattleVideoList, Callback<>(engine::Ref<ReplayControl>(this), &ReplayControl::OnRecordListResult));
    registered_ = true;
    engine::SceneObject* row = templateVideo.TryGet();
    engine::Transform* parent = content.TryGet();
    // Rows are made once and reused for each list. Without a row template or a parent the pool
    // stays empty, and a failed creation ends the loop with the rows made so far.
    for (std::size_t i = 0; i < kRows && row != nullptr && parent != nullptr; ++i) {
        engine::SceneObject* made = UITool::CreateObject(row, parent);
        if (made == nullptr) break;
        made->GetTransform()->SetLocalScale(engine::Vector3::one);
        replayList.emplace_back(made->GetComponent<ReplayItem>());
        made->SetActive(false);
    }
    // The canvas stays active until the rows are made and is hidden last; Show or the list answer
    // brings it back.
    replaycontrol_detail::SetShown(SceneCanvas, false);
}

void ReplayControl::OnDestroyed() {
    // Clears the slot only if it still names this panel, so destroying an old panel does not drop
    // a newer one.
    if (Instance.Get() == this) Instance.Reset();
    // A panel destroyed before it started has registered nothing, and at shutdown the event
    // manager may already be gone.
    if (!registered_ || !EventManager::HasInstance()) return;
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::UIBattleVideoList, Callback<>(engine::Ref<ReplayControl>(this), &ReplayControl::OnRecordListResult));
}

void ReplayControl::Show(std::int32_t tab) {
    // Must come before ClickBtnType: opening tab 2 stores a new stamp and hides the tip again,
    // which a later call here would work against.
    replaycontrol_detail::SetShown(weekTip, ShowWeek());
    const BattleVideoSystem* system = CurrentBattleVideoSystem();
    if (system == nullptr || system->RecordList.empty()) {
        // With no rows to show yet, the canvas waits for the answer. With a list in hand it opens
        // at once on the old rows, which the new answer then replaces.
        isClick = true;
    } else {
        replaycontrol_detail::SetShown(SceneCanvas, true);
    }
    ClickBtnType(tab);
}

// An unknown tab keeps the kind chosen before and still sends a request: after tab 0, tab 5 asks
// for kind 5 again.
void ReplayControl::ClickBtnType(std::int32_t tab) {
    SetImage(tab);
    if (tab == 2) SetTime();
    if (const std::int32_t kind = FightTypeOfTab(tab); kind >= 0) mFightType = kind;
    // Kept in the system as well, because a refused recording asks for the list again from there.
    if (BattleVideoSystem* system = CurrentBattleVideoSystem()) system->ReplayType = mFightType;
    BattleVideoSystem::RequestList(mFightType);
}

void ReplayControl::SetImage(std::int32_t tab) {
    for (std::size_t i = 0; i < mBtnSprite.size(); ++i) {
        engine::Image* image = mBtnSprite[i].TryGet();
        // A tab outside the range matches no button, so all of them get the unselected picture.
        // The size test below covers picture lists shorter than the button list.
        const auto& pictures = static_cast<std::int64_t>(i) == tab ? mBtnSpriteDown : mBtnSpriteUp;
        if (image != nullptr && i < pictures.size()) image->SetSprite(pictures[i]);
    }
}

void ReplayControl::SetTime() {
    try {
        // A failure to store the stamp is logged and goes no further, so the tip and the lobby's
        // mark are still hidden.
        replaycontrol_detail::WeekKey().Set(replaycontrol_detail::ServerSeconds(), true);
    } catch (const std::exception& e) {
        FLogger::LogException(e);
    }
    replaycontrol_detail::SetShown(weekTip, false);
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowReplayTip(false);
}

bool ReplayControl::ShowWeek() {
    return ShowWeek(replaycontrol_detail::WeekKey().Get(), replaycontrol_detail::ServerSeconds());
}

bool ReplayControl::ShowWeek(std::int64_t stamp, std::int64_t serverTime) {
    constexpr std::int64_t kDay = 86400;
    // Day number since the epoch. For 1767787200, a Wednesday noon, this is 20460, and (20460 + 4)
    // % 7 gives weekday 3, with Sunday as 0.
    const std::int64_t days = replaycontrol_detail::FloorDiv(serverTime, kDay);
    // 1970-01-01 was a Thursday.
    const std::int64_t weekday = ((days + 4) % 7 + 7) % 7;
    // 691200 is eight days. Weekday 3 leaves 8 - 3 = 5 days, Monday leaves a full 7, and Sunday
    // needs its own case because the formula would give 8 instead of 1.
    const std::int64_t untilMonday = weekday == 0 ? kDay : 691200 - kDay * weekday;
    const std::int64_t nextMonday = days * kDay + untilMonday;
    const std::int64_t thisMonday = nextMonday - 7 * kDay;
    // Only a stamp strictly between the two Mondays hides the reminder. One at or past next
    // Monday, possible if the server clock was set back, counts as not opened.
    return stamp <= thisMonday || stamp >= nextMonday;
}

void ReplayControl::OnRecordListResult() {
    try {
        const BattleVideoSystem* system = CurrentBattleVideoSystem();
        // No system counts as no records, so the loop hides the rows and never reaches the
        // dereference of system.
        const std::size_t records = system != nullptr ? system->RecordList.size() : 0;
        const std::size_t rows = std::min(replayList.size(), kRows);
        for (std::size_t i = 0; i < rows; ++i) {
            ReplayItem* row = replayList[i].TryGet();
            if (row == nullptr) continue;
            if (i < records) {
                // RecordList is sorted newest first, so when it is longer than the pool the oldest
                // entries are the ones left out.
                row->Refresh(system->RecordList[i], mFightType);
            } else {
                row->Owner()->SetActive(false);
            }
        }
        // Opens the canvas even for an empty list. The flag is cleared so that a later answer,
        // such as the one after a refused recording, does not reopen a hidden panel.
        if (isClick) {
            replaycontrol_detail::SetShown(SceneCanvas, true);
            isClick = false;
        }
        // Scrolls back to the top by resetting y alone; the horizontal position is kept.
        if (engine::UiRect* rect = contentRect.TryGet()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    } catch (const std::exception& e) {
        FLogger::LogException(e);
    }
}

void RegisterReplayControlTypes() {
    SCREEN_TYPE(ReplayControl) SCREEN_METHODS(ReplayControl, ClickBtnType);
    RegisterReplayItemType();
}
