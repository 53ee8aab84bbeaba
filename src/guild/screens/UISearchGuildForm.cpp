/*
 * Runs the guild search form, from sending a request to filling the recycled rows. Showing the
 * form resets the filter and asks for the default list; the search button sends the typed name and
 * join method instead. Answers come back through the UIRefreshGuildList event, which replaces
 * resultList and tells the grid its new size, and the grid then asks for rows by index. The
 * creation form is shared through LabourUnionSystem, so this form can reuse it or hide it.
 */
#include "guild/screens/UISearchGuildForm.h"

#include <algorithm>
#include <unordered_set>

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/SearchGuildItem.h"
#include "guild/screens/UICreateGuildForm.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManager.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"

void UISearchGuildForm::InitEntity() { FindParts(CurrentEntity()); }

// Makes the fixed set of rows under the grid once, from OnInit. Without a grid there is nothing to
// hold them, so it warns and stops; a row that cannot be made ends the loop, since the others use
// the same template.
void UISearchGuildForm::MakeRows() {
    InfinityGridLayoutGroup* grid = Grid.TryGet();
    if (grid == nullptr) {
        FLogger::LogWarning("UISearchGuildForm: the list has no recycling grid");
        return;
    }
    // The grid recycles rows on scrolls of its own view, one column.
    if (auto* view = CurrentEntity()->GetTransform()->Find("BG/left/Mask")) {
        if (auto* scroll = view->Owner()->GetComponent<engine::ScrollView>()) grid->scrollRect = engine::Ref<engine::ScrollView>(scroll);
    }
    if (auto* layout = grid->GetComponent<engine::GridLayout>()) {
        layout->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        layout->constraintCount = 1;
    }
    const auto rowTemplate = CustomResources::GetTemplateByName(kRowTemplate);
    for (int i = 0; i < kRows; ++i) {
        engine::SceneObject* row = UITool::CreateObject(rowTemplate);
        if (row == nullptr) {
            FLogger::LogWarning("UISearchGuildForm: the row template could not be made");
            return;
        }
        row->GetTransform()->SetParent(grid->GetTransform(), false);
        row->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
}

// Sets up what lasts for the form's life: buttons, rows and event handlers. The form must already
// be owned by a shared_ptr, because shared_from_this is used below.
void UISearchGuildForm::OnInit() {
    engine::SceneObject* root = CurrentEntity();
    if (root == nullptr) return;
    ment = guildforms::Management(root);
    const auto weak = guildforms::WeakSelf(*this);
    guildforms::OnClick(CloseBtn, weak, &UISearchGuildForm::OnClickCloseBtn);
    guildforms::OnClick(CreateBtn, weak, &UISearchGuildForm::OnClickCreateGuildButton);
    guildforms::OnClick(JoinAnyBtn, weak, &UISearchGuildForm::OnClickAnyBtn);
    guildforms::OnClick(JoinApplyBtn, weak, &UISearchGuildForm::OnClickApplyBtn);
    guildforms::OnClick(SearchBtn, weak, &UISearchGuildForm::ReqSearchGuildMsg);
    MakeRows();
    const std::weak_ptr<UISearchGuildForm> self = std::static_pointer_cast<UISearchGuildForm>(shared_from_this());
    // The handlers hold the form weakly, so registering them does not keep it alive; OnDestroy
    // clears them.
    handlers_.Add(UIEventDefine::UIGuildInfoRefresh,
                  Callback<std::shared_ptr<GuildInfo>>(self, &UISearchGuildForm::OpenCreateGuildInfoForm));
    handlers_.Add(UIEventDefine::UIRefreshGuildList,
                  Callback<ResultList>(self, &UISearchGuildForm::RefreshSearchResult));
    // The canvas is drawn by the shared UI camera; without a UIManager it keeps the camera it has.
    if (auto* canvas = root->GetComponent<engine::Canvas>(); canvas != nullptr && UIManager::HasInstance()) {
        canvas->worldCamera = engine::Ref<engine::Camera>(UIManager::Instance().UICamera());
    }
}

// Runs at each showing, so the name, filter and list start afresh while the rows made in OnInit
// are kept.
void UISearchGuildForm::OnShow() {
    guildforms::HideOnBack(ment, *this);
    if (engine::TextInput* input = GuildNameInput.TryGet()) input->SetText("");
    // Called directly to put joinMethod and both marks back to their starting state; it sends
    // nothing, so the default request is separate.
    OnClickAnyBtn();
    ReqDefaultMsg();
    if (InfinityGridLayoutGroup* grid = Grid.TryGet()) {
        const std::weak_ptr<UISearchGuildForm> self = std::static_pointer_cast<UISearchGuildForm>(shared_from_this());
        grid->updateChildrenCallback = UpdateChildrenCallbackDelegate(self, &UISearchGuildForm::UpdateAllChildrenCallback);
    }
    // A creation form left open from an earlier visit would otherwise still be up when the search
    // returns. It is only hidden, so the create button can show it again.
    if (LabourUnionSystem* system = CurrentLabourUnionSystem(); system != nullptr && system->createGuildForm) {
        system->createGuildForm->Hide();
    }
}

void UISearchGuildForm::OnDestroy() { handlers_.Clear(); }

// ---- requests and filters ----

void UISearchGuildForm::ReqDefaultMsg() {
    // The default list ignores the current filter and name: both are sent with fixed values.
    ReqGuildsMessage request;
    request.IsDefault(1);
    request.JoinMethod(0);
    request.Name("");
    LabourUnionSystem::Send(request);
}

// Sends the filter as it stands at the click. Without an input field the name goes out empty.
void UISearchGuildForm::ReqSearchGuildMsg() {
    ReqGuildsMessage request;
    request.IsDefault(0);
    request.JoinMethod(joinMethod);
    const engine::TextInput* input = GuildNameInput.TryGet();
    request.Name(input != nullptr ? input->GetText() : std::string());
    LabourUnionSystem::Send(request);
}

// The two filter buttons exclude each other by scaling one mark to 1 and the other to 0. The
// choice takes effect with the next search, not at the click.
void UISearchGuildForm::OnClickAnyBtn() {
    joinMethod = 0;
    guildforms::SetScale(JoinAnyMark, 1);
    guildforms::SetScale(JoinApplyMark, 0);
}

void UISearchGuildForm::OnClickApplyBtn() {
    joinMethod = 1;
    guildforms::SetScale(JoinAnyMark, 0);
    guildforms::SetScale(JoinApplyMark, 1);
}

void UISearchGuildForm::OnClickCloseBtn() { Hide(); }

void UISearchGuildForm::OnClickCreateGuildButton() {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr) return;
    // The form is reused only while it still has its scene object; otherwise a new one is made and
    // replaces it in the system.
    if (system->createGuildForm && system->createGuildForm->CurrentEntity() != nullptr) {
        system->createGuildForm->Show();
        return;
    }
    engine::SceneObject* face = GuildCreateFace.TryGet();
    engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName(kCreateTemplate),
                                                     face != nullptr ? face->GetTransform() : nullptr);
    if (made == nullptr) {
        FLogger::LogWarning("UISearchGuildForm: the creation form could not be made");
        return;
    }
    made->SetActive(true);
    auto form = std::make_shared<UICreateGuildForm>();
    // The system's shared pointer keeps the form alive after this method returns.
    system->createGuildForm = form;
    form->Init(made);
}

// ---- the list ----

void UISearchGuildForm::RefreshSearchResult(ResultList list) {
    if (!list) list = std::make_shared<std::vector<std::shared_ptr<GuildSearchResultInfo>>>();
    // An invitation repeats a guild's earlier one: only the first of each guild stays. Hits are never
    // merged, even with an invitation of the same guild.
    std::unordered_set<std::int64_t> invited;
    // Repeats are gathered first and erased afterwards, since erasing inside the loop would
    // invalidate its iterators. The list still owns the entries, so plain pointers are enough
    // here.
    std::vector<const GuildSearchResultInfo*> repeated;
    for (const auto& entry : *list) {
        if (!entry || entry->Type() != 0) continue;
        // Invitations without brief info all count as guild 0, so only the first of them stays.
        const std::int64_t id = entry->GuildBriefInfo() ? entry->GuildBriefInfo()->GuildId() : 0;
        if (!invited.insert(id).second) repeated.push_back(entry.get());
    }
    resultList = list;
    // Entries are matched by address, not by guild, so the first invitation and any hit of that
    // guild survive. Invitations A, A, B followed by a hit for A become A, B and the hit.
    for (const GuildSearchResultInfo* entry : repeated) {
        auto at = std::find_if(resultList->begin(), resultList->end(),
                               [entry](const auto& e) { return e.get() == entry; });
        if (at != resultList->end()) resultList->erase(at);
    }
    InfinityGridLayoutGroup* grid = Grid.TryGet();
    if (grid == nullptr) return;
    const int count = static_cast<int>(resultList->size());
    // The rows in use never exceed the ten that exist, while the grid gets the full count: 25
    // results give 10 and 25, 3 results give 3 and 3.
    grid->trueNumber = std::min(count, kRows);
    grid->pullNum = 3.0f;
    grid->SetAmount(count);
}

void UISearchGuildForm::UpdateAllChildrenCallback(int index, engine::Transform* row) {
    // The index is checked against the current list, which may be shorter than the one before. The
    // list itself is never null, as a null result is replaced by an empty one.
    if (row == nullptr || index < 0 || index >= static_cast<int>(resultList->size())) return;
    if (auto* item = row->Owner()->GetComponent<SearchGuildItem>()) item->Refresh((*resultList)[static_cast<std::size_t>(index)]);
}

// The refresh event can concern other screens too, so the details open here only while guildTran
// says the search asked for them. They are placed under GuildInfoFace, or given no parent when
// that is missing.
void UISearchGuildForm::OpenCreateGuildInfoForm(const std::shared_ptr<GuildInfo>& info) {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr || system->guildTran != LabourUnionSystem::ShowGuildInfoTran::Search) return;
    engine::SceneObject* face = GuildInfoFace.TryGet();
    UIGuildInfoForm::ShowIn(face != nullptr ? face->GetTransform() : nullptr, info);
}
