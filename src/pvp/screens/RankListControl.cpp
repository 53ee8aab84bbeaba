/*
 * Shows the ranking boards behind a row of tabs, with a pool of row objects reused for long lists.
 * GetRankList marks the tab, stores its kind in curRankType and sends the requests; the answers
 * come back over the event bus to RankFresh and RecordFresh. These drop answers for another kind,
 * take the list from the RankListSystem and set the grid's amount. The grid then calls
 * UpdateAllChildrenCallback to fill a row by its index. OnFrame writes the timer for the current
 * kind.
 */
#include "pvp/screens/RankListControl.h"

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/rank/RankMessages.h"
#include "pvp/PvpModeTools.h"
#include "pvp/ladder/UIRankInfo.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/framework/UIManager.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"

namespace ranklistcontrol_detail {

// Switches the object that carries the text, so the text itself is kept while hidden.
void ShowText(const engine::Ref<engine::Text>& ref, bool on) {
    if (engine::Text* t = ref.TryGet()) t->Owner()->SetActive(on);
}

using uiparts::SetText;

// The list kind of each tab.
constexpr NewRankType kTabKinds[] = {NewRankType::RANK_JIFEN, NewRankType::RANK_ZHOUSAI, NewRankType::RANK_MOHE,
                                     NewRankType::RANK_JINYINDAO, NewRankType::RANK_Guild};

// The bus handlers the screen holds from its making to its end.
std::vector<EventHandle> BusHandles(RankListControl* screen) {
    // Used both to register and to unregister. Removal works with freshly built callbacks, so it
    // depends on the same screen and methods being listed both times; a handler added here is
    // covered at both ends.
    const engine::Ref<RankListControl> self(screen);
    return {
        {UIEventDefine::UIRankListRefresh, Callback<std::shared_ptr<const ResRanksMessage>>(self, &RankListControl::RankFresh)},
        {UIEventDefine::UIRecordListRefresh, Callback<std::shared_ptr<const ResRecordsMessage>>(self, &RankListControl::RecordFresh)},
        {UIEventDefine::UIGuildInfoRefresh, Callback<std::shared_ptr<GuildInfo>>(self, &RankListControl::OpenCreateGuildInfoForm)},
    };
}

}  // namespace ranklistcontrol_detail

void RankListControl::OnCreated() {
    Instance = engine::Ref<RankListControl>(this);
    if (engine::SceneObject* canvas = RankCanvas.TryGet()) {
        if (auto* c = canvas->GetComponent<engine::Canvas>(); c != nullptr && UIManager::HasInstance()) {
            c->worldCamera = UIManager::Instance().UICamera();
        }
        UIManagementOf(canvas);
    }
    engine::SceneObject* content = RankDetailContentTrans.TryGet();
    engine::SceneObject* rowTemplate = RankInfoRowTemplate.TryGet();
    // Makes the pool of kRows row objects once; longer lists reuse them. Without a content object
    // or template the pool stays empty.
    for (std::size_t i = 0; i < kRows && content != nullptr && rowTemplate != nullptr; ++i) {
        engine::SceneObject* row = UITool::CreateObject(rowTemplate, content->GetTransform());
        if (row == nullptr) break;
        row->SetActive(true);
        row->GetTransform()->SetLocalScale({1, 1, 1});
        // The entry may be empty if the made row has no UIRankInfo, so readers of RankInfos go
        // through TryGet.
        RankInfos.emplace_back(row->GetComponent<UIRankInfo>());
    }
    ListenEvents(true, ranklistcontrol_detail::BusHandles(this));
    // Tells OnDestroyed that there are handlers to take off the bus.
    registered_ = true;
}

void RankListControl::OnStarted() {
    if (engine::Button* b = BackBtn.TryGet()) {
        Own(b->onClick.AddListener(Callback<>(engine::Ref<RankListControl>(this), &RankListControl::HideCanvas)));
    }
    uiparts::Show(RankCanvas, true);
}

void RankListControl::OnEnabled() {
    engine::SceneObject* canvas = RankCanvas.TryGet();
    if (UIManagement* m = canvas != nullptr ? canvas->GetComponent<UIManagement>() : nullptr) {
        // Set again on each enabling; a canvas without a UIManagement is passed over.
        m->SetOpenAction(Callback<>(engine::Ref<RankListControl>(this), &RankListControl::HideCanvas));
    }
}

void RankListControl::OnDestroyed() {
    // Cleared only while it still points here, so destroying an old screen does not wipe the entry
    // of a newer one.
    if (Instance.TryGet() == this) Instance = {};
    // The bus may already be gone at shutdown, and asking for its instance is avoided then.
    if (!registered_ || !EventManager::HasInstance()) return;
    const engine::Ref<RankListControl> self(this);
    EventManager& bus = EventManager::Instance();
    ListenEvents(false, ranklistcontrol_detail::BusHandles(this));
    // The close handler is not in BusHandles because Show adds it, not OnCreated, so it has to be
    // removed separately.
    bus.UnRegisterEventHandle(UIEventDefine::CloseCurrentForm, Callback<>(self, &RankListControl::HideCanvas));
}

// Hides the canvas alone. The bus handlers stay until OnDestroyed, so answers arriving meanwhile
// are still taken in.
void RankListControl::HideCanvas() { uiparts::Show(RankCanvas, false); }

void RankListControl::Show(std::int32_t tab) {
    const Callback<> hide(engine::Ref<RankListControl>(this), &RankListControl::HideCanvas);
    // One close handler however often the screen is shown.
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::CloseCurrentForm, hide);
    UITool::RegisterCurrentForm(hide);
    if (engine::SceneObject* canvas = RankCanvas.TryGet(); canvas != nullptr && !canvas->ActiveSelf()) {
        canvas->SetActive(true);
    }
    GetRankList(tab);
    if (InfinityGridLayoutGroup* grid = group.TryGet()) {
        // An assignment, so showing the screen again replaces the callback and does not add a
        // second one.
        grid->updateChildrenCallback = Callback<int, engine::Transform*>(engine::Ref<RankListControl>(this),
                                                                         &RankListControl::UpdateAllChildrenCallback);
    }
}

// Clears the previous board from view while the new one's answer is awaited.
void RankListControl::EmptyGrid() {
    if (InfinityGridLayoutGroup* grid = group.TryGet()) {
        grid->pullNum = 3;
        grid->trueNumber = 0;
        grid->SetAmount(0);
    }
}

void RankListControl::FillGrid(std::size_t count) {
    if (InfinityGridLayoutGroup* grid = group.TryGet()) {
        // trueNumber is limited to the kRows objects in the pool, while SetAmount gets the whole
        // length of the list. The second limit, 0x7fffffff, keeps the cast to int from
        // overflowing.
        grid->trueNumber = static_cast<int>(std::min(count, kRows));
        grid->pullNum = 3;
        grid->SetAmount(static_cast<int>(std::min<std::size_t>(count, 0x7fffffff)));
    }
}

// Nothing is returned here: the list is drawn when the answer reaches RankFresh with the same
// kind.
void RankListControl::RequestRanks(std::int32_t kind) {
    ReqRanksMessage request;
    request.RankType(kind);
    request.RankStart(0);
    request.RankEnd(99);
    pvpmode::Send(request);
}

void RankListControl::RequestRecords(std::int32_t kind) {
    ReqRecordsMessage request;
    request.RecordType(kind);
    pvpmode::Send(request);
}

void RankListControl::GetRankList(std::int32_t tab) {
    using namespace ranklistcontrol_detail;
    uiparts::Show(TreasuryTitle, false);
    ranklistcontrol_detail::SetText(GradeText, LanguageTool::GetTextByKey("brul_段位积分"));
    for (std::int32_t i = 0; i < kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The button lists come from the template and may be shorter than kTabs, so each is
        // checked by its own size.
        if (at < mButton_Down.size()) uiparts::Show(mButton_Down[at], i == tab);
        if (at < mButton_Up.size()) uiparts::Show(mButton_Up[at], i != tab);
    }
    // Checked after the buttons are drawn: a tab out of range shows all of them unselected, sends
    // nothing and leaves curRankType as it was.
    if (tab < 0 || tab >= kTabs) return;
    const auto kind = static_cast<std::int32_t>(kTabKinds[tab]);
    // Choosing the same tab again keeps its rows on screen until the fresh answer arrives; another
    // kind empties the grid so that old players do not stand under the new tab.
    if (curRankType != kind) EmptyGrid();
    // Must be stored before the requests go out, as RankFresh and RecordFresh compare answers with
    // it.
    curRankType = kind;
    switch (tab) {
        case 0:
            ShowText(WeeklyRankingHint, false);
            uiparts::Show(timeObj, false);
            RequestRanks(kind);
            break;
        case 1:
            uiparts::Show(timeObj, true);
            RequestRanks(kind);
            // Kept as a point in time on the server's clock; OnFrame subtracts the server's
            // seconds from it to get the time left. The hint text is left to RefreshRankList,
            // which knows whether the board may be shown.
            weeklocalTime = UITool::CanShowWeeklyMatchOpenTime();
            break;
        case 2:
            // This board is filled from records alone, so no ranks are requested.
            RequestRecords(kind);
            uiparts::Show(timeObj, true);
            break;
        case 3:
            uiparts::Show(timeObj, true);
            // Two answers are needed here: the ranks fill the rows, while RefreshRecords ignores
            // the record list for this kind.
            RequestRanks(kind);
            RequestRecords(kind);
            break;
        default:
            ShowText(WeeklyRankingHint, false);
            uiparts::Show(timeObj, false);
            RequestRanks(kind);
            break;
    }
}

void RankListControl::RankFresh(std::shared_ptr<const ResRanksMessage> message) {
    // Another board's answer is only stored: drawn under this tab it would show the wrong players.
    if (!message || message->RankType() != curRankType) return;
    const RankListSystem* system = CurrentRankListSystem();
    // The rows come from the RankListSystem, not from the message, which serves only to identify
    // the board. Without a system the list is null and the grid gets 0 rows.
    RefreshRankList(system != nullptr ? system->RanksOf(curRankType) : nullptr, curRankType);
}

void RankListControl::RecordFresh(std::shared_ptr<const ResRecordsMessage> message) {
    if (!message || message->RecordType() != curRankType) return;
    const RankListSystem* system = CurrentRankListSystem();
    RefreshRecords(system != nullptr ? system->RecordsOf(curRankType) : nullptr, curRankType);
}

void RankListControl::RefreshRankList(RankListSystem::RankList list, std::int32_t kind) {
    using namespace ranklistcontrol_detail;
    TempRanks = std::move(list);
    // While the weekly ranking may not be shown, the pooled rows are switched off and the hint
    // takes their place. The return skips FillGrid, so the grid is not given the stored list's
    // length.
    if (static_cast<NewRankType>(kind) == NewRankType::RANK_ZHOUSAI && !UITool::CanShowWeeklyMatchRanking()) {
        for (const auto& row : RankInfos) {
            if (UIRankInfo* r = row.TryGet()) r->Owner()->SetActive(false);
        }
        ShowText(WeeklyRankingHint, true);
        ranklistcontrol_detail::SetText(WeeklyRankingHint, LanguageTool::GetTextByKey("brul_周赛榜单提示"));
        return;
    }
    ShowText(WeeklyRankingHint, false);
    FillGrid(TempRanks ? TempRanks->size() : 0);
}

void RankListControl::RefreshRecords(RankListSystem::RecordList list, std::int32_t kind) {
    // The treasury tab takes only the refresh time from its record answer.
    if (static_cast<NewRankType>(kind) == NewRankType::RANK_JINYINDAO) return;
    ranklistcontrol_detail::ShowText(WeeklyRankingHint, false);
    // Stored before FillGrid, because UpdateAllChildrenCallback reads TempRecords when the grid
    // asks for a row.
    TempRecords = std::move(list);
    FillGrid(TempRecords ? TempRecords->size() : 0);
}

// Fills one pooled row for the entry at `index`, which counts from 0, while the rank passed on
// counts from 1: index 0 is rank 1. An index past the end of the current list leaves the row's
// contents unchanged.
void RankListControl::UpdateAllChildrenCallback(int index, engine::Transform* row) {
    if (row == nullptr || index < 0) return;
    row->Owner()->SetName("rank_" + std::to_string(index));
    UIRankInfo* info = row->Owner()->GetComponent<UIRankInfo>();
    if (info == nullptr) return;
    const auto at = static_cast<std::size_t>(index);
    const auto kind = static_cast<NewRankType>(curRankType);
    // Records and ranks are kept in separate lists, and the current kind decides which one a row
    // reads.
    if (kind == NewRankType::RANK_MOHE) {
        if (TempRecords && at < TempRecords->size()) info->RefreshRecord((*TempRecords)[at], index + 1, curRankType);
        return;
    }
    if (kind == NewRankType::RANK_JIFEN || kind == NewRankType::RANK_ZHOUSAI || kind == NewRankType::RANK_JINYINDAO ||
        kind == NewRankType::RANK_Guild) {
        if (TempRanks && at < TempRanks->size()) info->Refresh((*TempRanks)[at], index + 1, curRankType);
    }
}

void RankListControl::OpenCreateGuildInfoForm(std::shared_ptr<GuildInfo> info) {
    GuildHooks& guilds = AppHook<GuildHooks>::Current();
    // The guild info event is heard whoever asked for it; the form opens here only when GuildHooks
    // names the rank list as the place it was asked from.
    if (guilds.guildTran() != GuildHooks::RankList) return;
    engine::SceneObject* anchor = guildInfoConter.TryGet();
    guilds.ShowGuildInfoForm(anchor != nullptr ? anchor->GetTransform() : nullptr, std::move(info));
}

void RankListControl::OnFrame(float) {
    using namespace ranklistcontrol_detail;
    switch (static_cast<NewRankType>(curRankType)) {
        case NewRankType::RANK_ZHOUSAI: {
            // Once no time is left the text is no longer written, so the last value shown stays.
            const std::int64_t left = std::int64_t{weeklocalTime} - pvpmode::ServerSeconds();
            if (left > 0) ranklistcontrol_detail::SetText(timer, UITool::dateWeekMatchTime(left));
            break;
        }
        case NewRankType::RANK_MOHE:
        case NewRankType::RANK_JINYINDAO: {
            const RankListSystem* system = CurrentRankListSystem();
            // Fractions of a second are cut off, and without a system the value is 0.
            const auto s = static_cast<std::int64_t>(system != nullptr ? system->refreshTime : 0.0f);
            // Below one day the time goes through dateTime; from 86400 seconds on, whole days are
            // shown, rounded down: 172799 seconds still give 1 day.
            ranklistcontrol_detail::SetText(timer, s < 86400 ? UITool::dateTime(s) : std::to_string(s / 86400) + LanguageTool::GetTextByKey("brul_天"));
            break;
        }
        default: ranklistcontrol_detail::SetText(timer, "00:00:00"); break;
    }
}

void RegisterRankListControlType() {
    SCREEN_TYPE(RankListControl) SCREEN_METHODS(RankListControl, Show, GetRankList, HideCanvas);
}
